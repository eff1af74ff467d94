/*
 * Finds, reads, splits and writes files. A bare name is tried as given and then in two
 * process-wide directories, which FijaDirectoriosDelPrograma derives from the executable's place
 * and which must be set before a lookup can use them; a name with a slash is taken only as it
 * stands. Failed reads throw FalloEstandar, while a failed lookup just gives back the name.
 */
#include "common/archivos.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "common/escritura.h"
#include "common/fallo.h"

namespace vadro {

namespace {
// A static inside a function is built on first use, so it exists even for a caller that runs
// during static initialisation.
std::string& DirDatos() {
  static std::string dir;
  return dir;
}
std::string& DirInstalado() {
  static std::string dir;
  return dir;
}

// base joined to a relative path, its leading "../" taken off base's end.
std::string Une(std::string base, std::string_view relativo) {
  // Each "../" removes one directory by text alone: "/opt/x/bin" with "../share" gives
  // "/opt/x/share".
  while (relativo.substr(0, 3) == "../") {
    auto barra = base.rfind('/');
    if (barra == std::string::npos) break;
    // Keeps the slash when the parent is the root, so "/bin" with "../x" gives "/x".
    base.erase(barra == 0 ? 1 : barra);
    relativo.remove_prefix(3);
  }
  if (relativo.empty()) return base;
  return base + (base.empty() || base.back() == '/' ? "" : "/") + std::string(relativo);
}

std::vector<std::string> Candidatas(const std::string& nombre) {
  // The order is the priority: RutaLectura takes the first candidate that exists.
  std::vector<std::string> v{nombre};
  if (nombre.find('/') != std::string::npos) return v;
  for (const std::string* dir : {&DirDatos(), &DirInstalado()})
    if (!dir->empty()) v.push_back(Une(*dir, nombre));
  return v;
}

}  // namespace

void FijaDirectorioDatos(std::string dir) {
  DirDatos() = std::move(dir);
}
const std::string& DirectorioDatos() {
  return DirDatos();
}
void FijaDirectorioInstalado(std::string dir) {
  DirInstalado() = std::move(dir);
}
const std::string& DirectorioInstalado() {
  return DirInstalado();
}

std::string DirectorioEjecutable() {
  char buf[4096];
  ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) return {};
  // readlink adds no terminating zero, so the length it returned sets the end of the path.
  std::string p(buf, static_cast<size_t>(n));
  auto barra = p.rfind('/');
  return barra == std::string::npos ? std::string() : p.substr(0, barra);
}

void FijaDirectoriosDelPrograma() {
  std::string exe = DirectorioEjecutable();
  FijaDirectorioDatos(exe);
  // With an unknown executable both directories stay empty and Candidatas skips them; joining
  // would give a path relative to the working directory.
  FijaDirectorioInstalado(exe.empty() ? std::string() : Une(exe, VADRO_DATOS_RELATIVO));
}

bool ExisteArchivo(const std::string& ruta) {
  if (ruta.empty()) return false;
  struct stat st {};
  // A directory can pass the read permission test below, so it is ruled out here.
  if (::stat(ruta.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return false;
  return ::access(ruta.c_str(), R_OK) == 0;
}

std::string RutaLectura(std::string_view nombre) {
  std::string n(nombre);
  for (std::string& ruta : Candidatas(n))
    if (ExisteArchivo(ruta)) return ruta;
  // Nothing was found: the name goes back unchanged, so that opening it fails under the name the
  // user gave.
  return n;
}

std::string LugaresBuscados(std::string_view nombre) {
  std::string texto;
  for (const std::string& ruta : Candidatas(std::string(nombre))) {
    if (!texto.empty()) texto += ", ";
    texto += ruta.find('/') == std::string::npos ? "./" + ruta : ruta;
  }
  return texto;
}

std::string LeeArchivo(const std::string& ruta, size_t limite) {
  int fd = ::open(ruta.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) throw FalloEstandar::DesdeErrno(errno);
  std::string s;
  char buf[65536];
  while (s.size() < limite) {
    // Never asks for more than is left up to the limit; a longer file comes back cut there,
    // without an error.
    ssize_t n = ::read(fd, buf, std::min(sizeof buf, limite - s.size()));
    if (n < 0) {
      if (errno == EINTR) continue;
      // Saved first because close may change errno.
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

std::string LeeArchivoTexto(const std::string& ruta) {
  std::string s = LeeArchivo(ruta, kMaxArchivoTexto);
  // Drops the UTF-8 byte order mark, which would otherwise become part of the first line.
  if (s.rfind("\xEF\xBB\xBF", 0) == 0) s.erase(0, 3);
  return s;
}

// Splits at each newline and drops the carriage returns before it: "a\r\n\nb" gives "a", "" and
// "b". A final newline adds no empty line, and an empty text gives no lines.
std::vector<std::string> ParteLineas(std::string_view t) {
  std::vector<std::string> lineas;
  size_t ini = 0;
  while (ini < t.size()) {
    size_t lf = t.find('\n', ini);
    if (lf == std::string_view::npos) {
      lineas.emplace_back(t.substr(ini));
      break;
    }
    size_t fin = lf;
    while (fin > ini && t[fin - 1] == '\r') --fin;
    lineas.emplace_back(t.substr(ini, fin - ini));
    ini = lf + 1;
  }
  return lineas;
}

void EscribeArchivo(const std::string& ruta, std::string_view contenido, bool anexar) {
  Escritura e(ruta, anexar);
  e.Escribe(contenido);
  e.Confirma();
}

}  // namespace vadro
