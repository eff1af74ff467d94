#include "common/archivos.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>

#include "common/fallo.h"

namespace vadro {

namespace {
std::string& DirDatos() {
  static std::string dir;
  return dir;
}

void EscribeTodo(int fd, std::string_view c) {
  size_t hecho = 0;
  while (hecho < c.size()) {
    ssize_t n = ::write(fd, c.data() + hecho, c.size() - hecho);
    if (n < 0) {
      if (errno == EINTR) continue;
      throw FalloEstandar::DesdeErrno(errno);
    }
    hecho += static_cast<size_t>(n);
  }
}
}  // namespace

void FijarDirectorioDatos(std::string dir) {
  DirDatos() = std::move(dir);
}
const std::string& DirectorioDatos() {
  return DirDatos();
}

std::string DirectorioEjecutable() {
  char buf[4096];
  ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) return {};
  std::string p(buf, static_cast<size_t>(n));
  auto barra = p.rfind('/');
  return barra == std::string::npos ? std::string() : p.substr(0, barra);
}

bool ExisteArchivo(const std::string& ruta) {
  if (ruta.empty()) return false;
  struct stat st {};
  if (::stat(ruta.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return false;
  return ::access(ruta.c_str(), R_OK) == 0;
}

std::string RutaLectura(std::string_view nombre) {
  std::string n(nombre);
  if (ExisteArchivo(n) || DirDatos().empty() || n.find('/') != std::string::npos) return n;
  std::string otra = DirDatos() + "/" + n;
  return ExisteArchivo(otra) ? otra : n;
}

std::string LeeArchivo(const std::string& ruta) {
  int fd = ::open(ruta.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) throw FalloEstandar::DesdeErrno(errno);
  std::string s;
  char buf[65536];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      int e = errno;
      ::close(fd);
      throw FalloEstandar::DesdeErrno(e);
    }
    if (n == 0) break;
    s.append(buf, static_cast<size_t>(n));
  }
  ::close(fd);
  return s;
}

std::vector<std::string> PartirLineas(std::string_view t) {
  std::vector<std::string> lineas;
  size_t ini = 0;
  while (ini < t.size()) {
    size_t lf = t.find('\n', ini);
    if (lf == std::string_view::npos) {
      lineas.emplace_back(t.substr(ini));
      break;
    }
    size_t fin = lf;
    if (fin > ini && t[fin - 1] == '\r') --fin;
    lineas.emplace_back(t.substr(ini, fin - ini));
    ini = lf + 1;
  }
  return lineas;
}

void EscribeArchivo(const std::string& ruta, std::string_view contenido, bool anexar) {
  if (anexar && ExisteArchivo(ruta)) {
    int fd = ::open(ruta.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    if (fd < 0) throw FalloEstandar::DesdeErrno(errno);
    struct stat st {};
    ::fstat(fd, &st);
    try {
      EscribeTodo(fd, contenido);
    } catch (...) {
      // Take back a partial append so the old content stays as it was.
      if (::ftruncate(fd, st.st_size) != 0) {
      }
      ::close(fd);
      throw;
    }
    if (::close(fd) != 0) throw FalloEstandar::DesdeErrno(errno);
    return;
  }
  std::string tmp = ruta + ".tmp-" + std::to_string(::getpid());
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) throw FalloEstandar::DesdeErrno(errno);
  try {
    EscribeTodo(fd, contenido);
    if (::fsync(fd) != 0 && errno != EINVAL) throw FalloEstandar::DesdeErrno(errno);
  } catch (...) {
    ::close(fd);
    ::unlink(tmp.c_str());
    throw;
  }
  if (::close(fd) != 0) {
    int e = errno;
    ::unlink(tmp.c_str());
    throw FalloEstandar::DesdeErrno(e);
  }
  if (::rename(tmp.c_str(), ruta.c_str()) != 0) {
    int e = errno;
    ::unlink(tmp.c_str());
    throw FalloEstandar::DesdeErrno(e);
  }
}

}  // namespace vadro
