#pragma once
// Shared by the batch runner's tests: the examples, variants of them, the
// runner in-process and the real executable as a child process.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "cli/lote.h"
#include "cli/opciones.h"
#include "common/archivos.h"
#include "support/archivos.h"
#include "support/grabadora.h"

namespace vadro::prueba {

inline std::string Ejemplo(const std::string& nombre) {
  return RutaFuente("examples/" + nombre);
}

struct Corrida {
  int salida;
  std::string err;
  std::string out;
};

// The batch runner in-process, as main() calls it.
inline Corrida Corre(std::vector<std::string> args) {
  FijaDirectorioDatos(VADRO_BIN_DIR);
  std::vector<const char*> argv{"vadro-lote"};
  for (const auto& a : args) argv.push_back(a.c_str());
  std::ostringstream out, err;
  OpcionesLote op;
  if (auto s = AnalizaOpciones(static_cast<int>(argv.size()), argv.data(), op, out, err))
    return {*s, err.str(), out.str()};
  int s = EjecutaLote(op, err);
  return {s, err.str(), out.str()};
}

inline std::string Programa() {
  return std::string(VADRO_BIN_DIR) + "/vadro-lote";
}

// A child process: its exit status (128 + the signal when a signal ended
// it), what it wrote, and its peak memory.
struct Proceso {
  int salida = -1;
  std::string out, err;
  long maxRssKiB = 0;
};

// Runs argv[0] with the arguments, `entrada` on its standard input (or
// nothing), in `carpeta` when given; `antes` runs in the child before exec.
// `durante` is called with the child's pid once it has written `espera` to
// its standard error.
inline Proceso Ejecuta(const std::vector<std::string>& argv, const std::string& carpeta = {},
                       const std::function<void()>& antes = {}, const std::string& espera = {},
                       const std::function<void(pid_t)>& durante = {}) {
  int out[2], err[2];
  // Close-on-exec, so that a child started meanwhile by another thread keeps no end of them.
  if (::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(err, O_CLOEXEC) != 0) return {};
  pid_t pid = ::fork();
  if (pid == 0) {
    int nulo = ::open("/dev/null", O_RDONLY);
    ::dup2(nulo, 0);
    ::dup2(out[1], 1);
    ::dup2(err[1], 2);
    for (int fd : {out[0], out[1], err[0], err[1], nulo}) ::close(fd);
    if (!carpeta.empty() && ::chdir(carpeta.c_str()) != 0) ::_exit(126);
    if (antes) antes();
    std::vector<char*> a;
    for (const auto& s : argv) a.push_back(const_cast<char*>(s.c_str()));
    a.push_back(nullptr);
    ::execvp(a[0], a.data());
    ::_exit(127);
  }
  ::close(out[1]);
  ::close(err[1]);
  Proceso p;
  bool avisado = espera.empty();
  pollfd fds[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
  int abiertos = 2;
  while (abiertos > 0) {
    if (::poll(fds, 2, -1) < 0) break;
    for (int i = 0; i < 2; ++i) {
      if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP))) continue;
      char buf[65536];
      ssize_t n = ::read(fds[i].fd, buf, sizeof buf);
      if (n <= 0) {
        ::close(fds[i].fd);
        fds[i].fd = -1;
        --abiertos;
        continue;
      }
      (i == 0 ? p.out : p.err).append(buf, static_cast<size_t>(n));
    }
    if (!avisado && p.err.find(espera) != std::string::npos) {
      avisado = true;
      if (durante) durante(pid);
    }
  }
  int st = 0;
  rusage uso{};
  ::wait4(pid, &st, 0, &uso);
  p.salida = WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st);
  p.maxRssKiB = uso.ru_maxrss;
  return p;
}

// The real executable with these arguments.
inline Proceso Lote(std::vector<std::string> args, const std::string& carpeta = {}) {
  args.insert(args.begin(), Programa());
  return Ejecuta(args, carpeta);
}

}  // namespace vadro::prueba
