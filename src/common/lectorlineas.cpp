#include "common/lectorlineas.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "common/fallo.h"

namespace vadro {

namespace {
constexpr char kBom[] = "\xEF\xBB\xBF";
}  // namespace

LectorLineas::LectorLineas(const std::string& ruta, size_t corte) : corte_(corte), buf_(kMaxLargoLinea) {
  fd_ = ::open(ruta.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
  if (fd_ < 0) throw FalloEstandar::DesdeErrno(errno);
}

LectorLineas::~LectorLineas() {
  if (fd_ >= 0) ::close(fd_);
}

bool LectorLineas::Rellena() {
  if (eof_) return false;
  if (ini_ > 0) {
    std::memmove(buf_.data(), buf_.data() + ini_, fin_ - ini_);
    fin_ -= ini_;
    ini_ = 0;
  }
  for (;;) {
    ssize_t n = ::read(fd_, buf_.data() + fin_, buf_.size() - fin_);
    if (n < 0) {
      if (errno == EINTR) continue;
      throw FalloEstandar::DesdeErrno(errno);
    }
    if (n == 0) {
      eof_ = true;
      return false;
    }
    fin_ += static_cast<size_t>(n);
    return true;
  }
}

LectorLineas::Resultado LectorLineas::Siguiente(std::string& linea) {
  linea.clear();
  if (numero_ == 0) {
    // The mark may arrive in pieces from a pipe.
    while (fin_ - ini_ < 3 && Rellena()) {
    }
    if (fin_ - ini_ >= 3 && std::memcmp(buf_.data() + ini_, kBom, 3) == 0) ini_ += 3;
  }
  if (ini_ == fin_ && !Rellena()) return Resultado::Fin;
  ++numero_;
  size_t largo = 0;  // bytes of this line seen, stored or not
  for (;;) {
    if (ini_ == fin_ && !Rellena()) break;  // a last line without an end
    const char* p = buf_.data() + ini_;
    const size_t hay = fin_ - ini_;
    const void* lf = std::memchr(p, '\n', hay);
    const size_t tramo = lf ? static_cast<size_t>(static_cast<const char*>(lf) - p) : hay;
    if (largo + tramo >= kMaxLargoLinea) return Resultado::Larga;
    if (linea.size() < corte_) linea.append(p, std::min(tramo, corte_ - linea.size()));
    largo += tramo;
    ini_ += tramo;
    if (lf) {
      ++ini_;
      break;
    }
  }
  // A CR before the end is part of the end; so are stray ones.
  while (!linea.empty() && linea.back() == '\r') linea.pop_back();
  return Resultado::Linea;
}

}  // namespace vadro
