// A stand-in for a desktop's clipboard manager, for the exit test: it owns
// CLIPBOARD_MANAGER, writes each request it gets on its own line and never
// answers, as a busy manager would not. With --primaria it only prints
// whether some window owns the primary selection (1 or 0) and ends.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
  Display* d = XOpenDisplay(nullptr);
  if (!d) {
    std::fprintf(stderr, "no display\n");
    return 1;
  }
  if (argc > 1 && std::strcmp(argv[1], "--primaria") == 0) {
    std::printf("%d\n", XGetSelectionOwner(d, XA_PRIMARY) != None ? 1 : 0);
    return 0;
  }
  const Window w = XCreateSimpleWindow(d, DefaultRootWindow(d), 0, 0, 1, 1, 0, 0, 0);
  XSetSelectionOwner(d, XInternAtom(d, "CLIPBOARD_MANAGER", False), w, CurrentTime);
  XSync(d, False);
  std::printf("listo\n");
  std::fflush(stdout);
  for (;;) {
    XEvent e;
    XNextEvent(d, &e);
    if (e.type != SelectionRequest) continue;
    char* nombre = XGetAtomName(d, e.xselectionrequest.target);
    std::printf("%s\n", nombre);
    std::fflush(stdout);
    XFree(nombre);
  }
}
