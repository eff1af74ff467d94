/*
 * Keeps a study's rows in a locked work file or in a map, and at the end writes them out by design
 * number. The constructor picks between the two from the path. With a work file, Bloquea opens and
 * locks it, Empieza sets what it starts with, Agrega gathers rows that Vacia appends, and Termina
 * builds the table from it. Bloquea must come before Empieza, because the later calls use its
 * descriptor as it is. The descriptor's own position is the append point shared by those calls.
 */
#include "study/archivotabla.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <fstream>
#include <utility>

#include "common/archivos.h"
#include "common/escritura.h"
#include "common/fallo.h"

namespace vadro {

namespace {

// A steady clock, so that a change of the system time cannot stretch or cut the wait between
// writes.
long long Milisegundos() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// One write may take only part of the data, so the loop goes on from the first byte not taken. A
// call broken by a signal is repeated; another error throws, with the earlier bytes already in the
// file.
void EscribeFd(int fd, const std::string& datos) {
  const char* p = datos.data();
  size_t n = datos.size();
  while (n > 0) {
    const ssize_t k = ::write(fd, p, n);
    if (k < 0) {
      if (errno == EINTR) continue;
      throw FalloEstandar::DesdeErrno(errno);
    }
    p += k;
    n -= static_cast<size_t>(k);
  }
}

}  // namespace

// The name is split after the last slash so that both files share a directory: "a/t.csv" gives
// "a/.t.csv.parcial", and "t.csv" gives ".t.csv.parcial".
std::string ArchivoTabla::Oculto(const std::string& ruta) {
  const size_t barra = ruta.rfind('/');
  const size_t ini = barra == std::string::npos ? 0 : barra + 1;
  return ruta.substr(0, ini) + "." + ruta.substr(ini) + ".parcial";
}

// oculto_ is made from ruta_, not from the parameter already moved away, so ruta_ must stay
// declared before it.
ArchivoTabla::ArchivoTabla(std::string ruta) : ruta_(std::move(ruta)), oculto_(Oculto(ruta_)) {
  struct stat st {};
  // Standard output, a FIFO or a device get the table once, at the end; a
  // study without a file (the window's) keeps it only in memory.
  pocoAPoco_ = !ruta_.empty() && ruta_ != "-" && (::stat(ruta_.c_str(), &st) != 0 || S_ISREG(st.st_mode));
}

ArchivoTabla::~ArchivoTabla() {
  if (fd_ < 0) return;
  // A work file this study made and never wrote is no trace to leave.
  struct stat st {};
  if (::fstat(fd_, &st) == 0 && st.st_size == 0) ::unlink(oculto_.c_str());
  ::close(fd_);
}

void ArchivoTabla::Bloquea() {
  if (!pocoAPoco_ || fd_ >= 0) return;
  // Opened without O_TRUNC: until the lock is held the rows may be another study's, and afterwards
  // they may be the ones to resume from.
  const int fd = ::open(oculto_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0)
    throw FalloEstandar("no se puede crear el archivo de trabajo '" + oculto_ + "' de la tabla '" + ruta_ +
                        "': " + FalloEstandar::DesdeErrno(errno).what());
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    throw FalloEstandar("otro estudio está escribiendo la tabla '" + ruta_ + "'");
  }
  fd_ = fd;
}

std::string ArchivoTabla::Reanudable() const {
  struct stat st {};
  // Bloquea may just have made the work file, so that it exists proves nothing; its size must be
  // above zero.
  return pocoAPoco_ && ::stat(oculto_.c_str(), &st) == 0 && st.st_size > 0 ? oculto_ : ruta_;
}

void ArchivoTabla::Empieza(const std::string& cabecera, const std::map<int, std::string>& guardadas,
                           bool sigueOculto) {
  cabecera_ = cabecera;
  ultima_ = Milisegundos();
  if (!pocoAPoco_) {
    filas_ = guardadas;
    return;
  }
  if (sigueOculto) {
    // A row cut short by the interruption goes; the whole ones stay.
    const std::string texto = LeeArchivo(oculto_);
    // "ab\ncd" keeps 3 bytes. With no line end at all, npos + 1 wraps to 0 and the whole text
    // goes.
    const size_t enteras = texto.rfind('\n') + 1;
    if (::ftruncate(fd_, static_cast<off_t>(enteras)) != 0) throw FalloEstandar::DesdeErrno(errno);
    // ftruncate does not move the descriptor, so it is set at the end for the next row to follow
    // the last whole one.
    if (::lseek(fd_, 0, SEEK_END) < 0) throw FalloEstandar::DesdeErrno(errno);
    return;
  }
  if (::ftruncate(fd_, 0) != 0 || ::lseek(fd_, 0, SEEK_SET) < 0) throw FalloEstandar::DesdeErrno(errno);
  std::string s = cabecera;
  for (const auto& [d, f] : guardadas) s += f;
  EscribeOculto(s);
}

void ArchivoTabla::EscribeOculto(const std::string& datos) {
  EscribeFd(fd_, datos);
}

void ArchivoTabla::Agrega(int diseno, const std::string& fila) {
  if (!pocoAPoco_) {
    filas_[diseno] = fila;
    return;
  }
  // The clock is looked at only when a row arrives, so in a lull the caller has to call Vacia for
  // the gathered rows to reach the file.
  pendiente_ += fila;
  // Gathered for a moment, so that a study of many quick designs does not
  // wait on the disk for each.
  if (Milisegundos() - ultima_ >= 250) Vacia();
}

void ArchivoTabla::Vacia() {
  if (pocoAPoco_ && !pendiente_.empty()) EscribeOculto(pendiente_);
  pendiente_.clear();
  ultima_ = Milisegundos();
}

void ArchivoTabla::Termina(int disenos, const std::function<void(const std::string&)>& cadaFila) {
  if (ruta_.empty()) {
    for (const auto& [d, f] : filas_) cadaFila(f);
    return;
  }
  Escritura w(ruta_, false);
  std::string bloque = cabecera_;
  auto sale = [&](const std::string& fila) {
    cadaFila(fila);
    bloque += fila;
    if (bloque.size() >= (1u << 20)) {
      w.Escribe(bloque);
      bloque.clear();
    }
  };
  if (!pocoAPoco_) {
    for (const auto& [d, f] : filas_) sale(f);
  } else {
    // The rows still gathered must be in the file before it is read back below.
    Vacia();
    // Where each design's row stands in the work file: its rows came in the
    // order the designs completed.
    std::vector<std::pair<long long, int>> donde(static_cast<size_t>(disenos) + 1, {-1, 0});
    {
      std::ifstream in(oculto_, std::ios::binary);
      std::string l;
      long long pos = 0;
      bool enCabecera = true;
      while (std::getline(in, l)) {
        const long long largo = static_cast<long long>(l.size()) + 1;
        if (!enCabecera) {
          long long d = 0;
          // Stopping above `disenos` keeps the number from overflowing: with 12 designs, "125"
          // goes 1, 12, 125 and is skipped. A line that starts with no digit gives 0 and is
          // skipped too. If a design has two rows, the later one counts.
          for (char c : l) {
            if (c < '0' || c > '9') break;
            d = d * 10 + (c - '0');
            if (d > disenos) break;
          }
          if (d >= 1 && d <= disenos) donde[static_cast<size_t>(d)] = {pos, static_cast<int>(largo)};
        } else if (l.rfind("diseno", 0) == 0) {
          enCabecera = false;
        }
        pos += largo;
      }
    }
    std::string fila;
    for (size_t d = 1; d < donde.size(); ++d) {
      if (donde[d].first < 0) continue;
      fila.resize(static_cast<size_t>(donde[d].second));
      if (::pread(fd_, fila.data(), fila.size(), donde[d].first) != static_cast<ssize_t>(fila.size()))
        throw FalloEstandar("no se puede leer el archivo de trabajo '" + oculto_ + "'");
      sale(fila);
    }
  }
  w.Escribe(bloque);
  w.Confirma();
  // Removed only after Confirma has returned, so a failure before that leaves the rows to resume
  // from.
  if (fd_ >= 0) {
    ::unlink(oculto_.c_str());
    ::close(fd_);
    fd_ = -1;
  }
}

}  // namespace vadro
