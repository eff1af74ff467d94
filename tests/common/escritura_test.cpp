/*
 * Writes real files in temporary folders and checks both the target and the names beside it, so
 * that a leftover temporary file shows up as an extra entry. Faults are provoked by impossible
 * paths, a size limit in a forked child, replaced disk calls and a signal in mid-write. The
 * replaced calls share one global fault, which a scope object arms and clears, so the checks after
 * a fault run on the real disk calls.
 */
#include "common/escritura.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <string_view>
#include <thread>

#include "common/archivos.h"
#include "common/fallo.h"
#include "support/grabadora.h"

namespace vadro {
namespace {

namespace fs = std::filesystem;

std::set<std::string> Nombres(const std::string& carpeta) {
  std::set<std::string> n;
  for (const auto& e : fs::directory_iterator(carpeta)) n.insert(e.path().filename().string());
  return n;
}

// lstat looks at a link itself, not at its target, which the S_ISLNK checks rely on. A missing
// path leaves the zeroed st, so the mode is 0.
mode_t Modo(const std::string& ruta) {
  struct stat st {};
  ::lstat(ruta.c_str(), &st);
  return st.st_mode;
}

TEST(Escritura, ReemplazaSinDejarNadaYConservaElModo) {
  const std::string d = prueba::CarpetaTemporal();
  EscribeArchivo(d + "/r.res", "viejo");
  ::chmod((d + "/r.res").c_str(), 0640);
  EscribeArchivo(d + "/r.res", "nuevo");
  EXPECT_EQ(LeeArchivo(d + "/r.res"), "nuevo");
  EXPECT_EQ(Modo(d + "/r.res") & 07777, 0640u);
  // A new file gets the mode a plain creation would.
  const mode_t mascara = ::umask(027);
  // 0666 without the bits of 027 is 0640. The mask belongs to the whole process, so it is put back
  // right after the write.
  EscribeArchivo(d + "/nuevo.res", "x");
  ::umask(mascara);
  EXPECT_EQ(Modo(d + "/nuevo.res") & 07777, 0640u);
  // A name as long as the system allows: nothing is added to it.
  const std::string largo(250, 'n');
  // File systems commonly stop at 255 bytes a name, so a temporary name made by adding six
  // characters to this one would be refused.
  EscribeArchivo(d + "/" + largo, "x");
  EXPECT_EQ(Nombres(d), (std::set<std::string>{"r.res", "nuevo.res", largo}));
  // A failure leaves nothing behind either.
  EXPECT_THROW(EscribeArchivo(d + "/falta/r.res", "x"), FalloEstandar);
  EXPECT_THROW(EscribeArchivo(d, "x"), FalloEstandar);
  EXPECT_EQ(Nombres(d).size(), 3u);
}

TEST(Escritura, SigueLosEnlacesYDejaElEnlace) {
  const std::string d = prueba::CarpetaTemporal();
  fs::create_directory(d + "/otra");
  EscribeArchivo(d + "/otra/destino.res", "viejo");
  fs::create_symlink("otra/destino.res", d + "/enlace.res");
  EscribeArchivo(d + "/enlace.res", "nuevo");
  EXPECT_TRUE(S_ISLNK(Modo(d + "/enlace.res")));
  EXPECT_EQ(LeeArchivo(d + "/otra/destino.res"), "nuevo");
  EscribeArchivo(d + "/enlace.res", "+", true);
  EXPECT_EQ(LeeArchivo(d + "/otra/destino.res"), "nuevo+");
  // A link to a file that does not exist yet creates it.
  fs::create_symlink(d + "/otra/futuro.res", d + "/colgante.res");
  EscribeArchivo(d + "/colgante.res", "x");
  EXPECT_TRUE(S_ISLNK(Modo(d + "/colgante.res")));
  EXPECT_EQ(LeeArchivo(d + "/otra/futuro.res"), "x");

  // Every name of a file with hard links sees the new content.
  EscribeArchivo(d + "/duro.res", "viejo");
  fs::create_hard_link(d + "/duro.res", d + "/otra/duro.res");
  // A rename here would leave the other name on the old file, so the content has to change in
  // place. The long text followed by the short one also shows that the old tail is cut off.
  EscribeArchivo(d + "/duro.res", "nuevo, más largo");
  EXPECT_EQ(LeeArchivo(d + "/otra/duro.res"), "nuevo, más largo");
  EscribeArchivo(d + "/otra/duro.res", "corto");
  EXPECT_EQ(LeeArchivo(d + "/duro.res"), "corto");
  EXPECT_EQ(fs::hard_link_count(d + "/duro.res"), 2u);
  EXPECT_EQ(Nombres(d + "/otra"), (std::set<std::string>{"destino.res", "futuro.res", "duro.res"}));
}

TEST(Escritura, LoQueNoEsUnArchivoSeEscribeDirectamente) {
  const std::string d = prueba::CarpetaTemporal();
  const std::string fifo = d + "/tubo.res";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  std::string leido;
  // Opening a FIFO blocks until the other end is opened too, so the reader needs its own thread.
  // leido may be read only after the join.
  std::thread lector([&] { leido = LeeArchivo(fifo); });
  EscribeArchivo(fifo, "informe");
  lector.join();
  EXPECT_EQ(leido, "informe");
  EXPECT_TRUE(S_ISFIFO(Modo(fifo)));
  EXPECT_NO_THROW(EscribeArchivo("/dev/null", "informe"));
  EXPECT_EQ(Nombres(d), std::set<std::string>{"tubo.res"});
}

TEST(Escritura, AnexosAlMismoTiempoLleganEnteros) {
  // Appends onto a file that does not exist yet, two at a time.
  const std::string d = prueba::CarpetaTemporal();
  const std::string a(200000, 'a'), b(200000, 'b');
  for (int vuelta = 0; vuelta < 20; ++vuelta) {
    const std::string ruta = d + "/anexo" + std::to_string(vuelta) + ".res";
    std::thread t1([&] { EscribeArchivo(ruta, a, true); });
    std::thread t2([&] { EscribeArchivo(ruta, b, true); });
    t1.join();
    t2.join();
    const std::string s = LeeArchivo(ruta);
    // Either order will do. A size of 200000 in the message points to a lost append, 400000 to
    // mixed blocks.
    EXPECT_TRUE(s == a + b || s == b + a) << "vuelta " << vuelta << ": " << s.size() << " bytes";
  }
}

// In a child whose files may not grow past a few bytes, so that the write
// fails halfway.
int EnHijoConTopeDeTamano(const std::function<void()>& f) {
  pid_t pid = ::fork();
  if (pid == 0) {
    ::signal(SIGXFSZ, SIG_IGN);
    // With SIGXFSZ ignored, a write that crosses the limit stores what fits and the next one fails
    // with EFBIG instead of killing the child. The limit would stay with the whole process, hence
    // the fork.
    rlimit tope{10, 10};
    ::setrlimit(RLIMIT_FSIZE, &tope);
    try {
      f();
    } catch (const FalloEstandar&) {
      ::_exit(1);
    }
    ::_exit(0);
  }
  int st = 0;
  ::waitpid(pid, &st, 0);
  return WIFEXITED(st) ? WEXITSTATUS(st) : -1;
}

TEST(Escritura, UnaFallaDejaElArchivoComoEstaba) {
  const std::string d = prueba::CarpetaTemporal();
  EscribeArchivo(d + "/r.res", "viejo");
  EXPECT_EQ(EnHijoConTopeDeTamano([&] { EscribeArchivo(d + "/r.res", std::string(100, 'n')); }), 1);
  // The file already holds 5 bytes, so an append made in place gets 5 of its 100 bytes under the
  // limit of 10 before it fails, and those must be taken out again.
  EXPECT_EQ(EnHijoConTopeDeTamano([&] { EscribeArchivo(d + "/r.res", std::string(100, 'n'), true); }), 1);
  EXPECT_EQ(LeeArchivo(d + "/r.res"), "viejo");
  EXPECT_EQ(Nombres(d), std::set<std::string>{"r.res"});
}

// A disk that refuses one call: the failure must be reported and the target
// left as it was, whichever step of the write it hits.
struct Averia {
  const char* llamada = "";
  int err = 0;
};
Averia g_averia;

// Sets errno and gives -1 as a failed system call does; 0 lets the wrapper go on to the real call.
// The names are compared by content, not by pointer.
int Falla(const char* llamada) {
  if (std::string_view(g_averia.llamada) != llamada) return 0;
  errno = g_averia.err;
  return -1;
}
ssize_t WriteAveriado(int fd, const void* p, size_t n) {
  return Falla("write") ? -1 : ::write(fd, p, n);
}
ssize_t PwriteAveriado(int fd, const void* p, size_t n, off_t pos) {
  return Falla("pwrite") ? -1 : ::pwrite(fd, p, n, pos);
}
int FsyncAveriado(int fd) {
  return Falla("fsync") ? -1 : ::fsync(fd);
}
int CloseAveriado(int fd) {
  // The descriptor is closed all the same, as the system does.
  const int r = ::close(fd);
  // Falla comes after the real close, which could otherwise overwrite the errno it sets.
  return Falla("close") ? -1 : r;
}
int RenameAveriado(const char* de, const char* a) {
  return Falla("rename") ? -1 : ::rename(de, a);
}

// Installs the wrappers for one scope and keeps the calls that were in place, to restore them on
// exit even if a check leaves the scope early. A copy would restore them twice, so copying is
// barred.
class DiscoAveriado {
 public:
  explicit DiscoAveriado(Averia a)
      : antes_(CambiaLlamadasDisco(
            {WriteAveriado, PwriteAveriado, FsyncAveriado, CloseAveriado, RenameAveriado})) {
    g_averia = a;
  }
  ~DiscoAveriado() {
    g_averia = {};
    CambiaLlamadasDisco(antes_);
  }
  DiscoAveriado(const DiscoAveriado&) = delete;
  DiscoAveriado& operator=(const DiscoAveriado&) = delete;

 private:
  LlamadasDisco antes_;
};

TEST(Escritura, UnaLlamadaQueFallaSeInformaYNoCambiaNada) {
  enum Caso { Nuevo, Reemplazo, EnlaceDuro, Anexo };
  struct {
    Caso caso;
    // A row must name a call that its case really makes: otherwise nothing is thrown and the row
    // fails. pwrite stands only with the hard link, whose content is rewritten in place.
    Averia averia;
  } const casos[] = {
      {Nuevo, {"write", ENOSPC}},     {Nuevo, {"fsync", EIO}},        {Nuevo, {"close", EIO}},
      {Nuevo, {"rename", EXDEV}},     {Reemplazo, {"write", ENOSPC}}, {Reemplazo, {"fsync", EIO}},
      {Reemplazo, {"fsync", ENOSPC}}, {Reemplazo, {"close", EIO}},    {Reemplazo, {"rename", EIO}},
      {EnlaceDuro, {"write", EIO}},   {EnlaceDuro, {"fsync", EIO}},   {EnlaceDuro, {"pwrite", ENOSPC}},
      {Anexo, {"write", ENOSPC}},     {Anexo, {"fsync", EIO}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::to_string(c.caso) + " " + c.averia.llamada + " " + std::strerror(c.averia.err));
    const std::string d = prueba::CarpetaTemporal();
    const std::string r = d + "/r.res";
    if (c.caso != Nuevo) EscribeArchivo(r, "viejo");
    if (c.caso == EnlaceDuro) fs::create_hard_link(r, d + "/duro.res");
    {
      DiscoAveriado disco(c.averia);
      EXPECT_THROW(EscribeArchivo(r, std::string(100000, 'n'), c.caso == Anexo), FalloEstandar);
    }
    if (c.caso == Nuevo) {
      EXPECT_TRUE(Nombres(d).empty());
    } else {
      EXPECT_EQ(LeeArchivo(r), "viejo");
      EXPECT_EQ(Nombres(d).size(), c.caso == EnlaceDuro ? 2u : 1u);
    }
    if (c.caso == EnlaceDuro) {
      EXPECT_EQ(LeeArchivo(d + "/duro.res"), "viejo");
    }
  }
  // The same disk, healthy, writes: the failures above are the disk's.
  DiscoAveriado sano({});
  const std::string d = prueba::CarpetaTemporal();
  EscribeArchivo(d + "/r.res", "nuevo");
  EXPECT_EQ(LeeArchivo(d + "/r.res"), "nuevo");
}

// _exit runs no destructors, so the open write has to be undone by the call here, which finds it
// without an argument. 128 plus the signal number is the shell's convention; SIGTERM gives 143.
void AlTerminar(int senal) {
  DeshazEscriturasEnCurso();
  ::_exit(128 + senal);
}

TEST(Escritura, UnaSenalDeshaceLaEscrituraEnCurso) {
  const std::string d = prueba::CarpetaTemporal();
  EscribeArchivo(d + "/r.res", "viejo");
  for (bool anexar : {false, true}) {
    SCOPED_TRACE(anexar ? "anexar" : "reemplazar");
    pid_t pid = ::fork();
    if (pid == 0) {
      ::signal(SIGTERM, AlTerminar);
      Escritura e(d + "/r.res", anexar);
      // raise returns only after the handler has run, so an exit code of 0 would mean that the
      // handler did not end the child.
      e.Escribe("la mitad de un informe");
      ::raise(SIGTERM);
      ::_exit(0);
    }
    int st = 0;
    ::waitpid(pid, &st, 0);
    ASSERT_TRUE(WIFEXITED(st));
    EXPECT_EQ(WEXITSTATUS(st), 128 + SIGTERM);
    EXPECT_EQ(LeeArchivo(d + "/r.res"), "viejo");
    EXPECT_EQ(Nombres(d), std::set<std::string>{"r.res"});
  }
}

TEST(Escritura, MismoArchivoPorCualquierNombre) {
  const std::string d = prueba::CarpetaTemporal();
  EscribeArchivo(d + "/a.dat", "a");
  EscribeArchivo(d + "/b.dat", "a");
  fs::create_symlink("a.dat", d + "/enlace.dat");
  fs::create_hard_link(d + "/a.dat", d + "/duro.dat");
  EXPECT_TRUE(MismoArchivo(d + "/a.dat", d + "/a.dat"));
  EXPECT_TRUE(MismoArchivo(d + "/enlace.dat", d + "/a.dat"));
  EXPECT_TRUE(MismoArchivo(d + "/duro.dat", d + "/a.dat"));
  // Neither path exists and there is no folder nada, so the names themselves have to be compared
  // once the dots are resolved.
  EXPECT_TRUE(MismoArchivo(d + "/nada/../x.res", d + "/x.res"));
  EXPECT_FALSE(MismoArchivo(d + "/b.dat", d + "/a.dat"));
  EXPECT_FALSE(MismoArchivo(d + "/x.res", d + "/a.dat"));
  EXPECT_FALSE(MismoArchivo("/dev/null", "/dev/null"));  // not a regular file: nothing to protect
}

}  // namespace
}  // namespace vadro
