/*
 * Installs one handler for three signals that undoes the writes in progress and ends the process
 * at once.
 */
#include "cli/senales.h"

#include <signal.h>
#include <unistd.h>

#include "common/escritura.h"

namespace vadro {

namespace {

void AlInterrumpir(int senal) {
  // Only async-signal-safe calls here.
  DeshazEscriturasEnCurso();
  ::_exit(128 + senal);
}

}  // namespace

void InstalaSenales() {
  struct sigaction sa {};
  sa.sa_handler = AlInterrumpir;
  sigemptyset(&sa.sa_mask);
  // All three are blocked while the handler runs, so a second signal cannot break into the
  // undoing.
  for (int s : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&sa.sa_mask, s);
  for (int s : {SIGINT, SIGTERM, SIGHUP}) ::sigaction(s, &sa, nullptr);
}

}  // namespace vadro
