#include "common/fallo.h"

#include <cerrno>

namespace vadro {

FalloEstandar FalloEstandar::ArchivoNoEncontrado() {
  return FalloEstandar("File not found");
}
FalloEstandar FalloEstandar::AccesoDenegado() {
  return FalloEstandar("Access denied");
}
FalloEstandar FalloEstandar::DiscoLleno() {
  return FalloEstandar("Disk full");
}
FalloEstandar FalloEstandar::ErrorES(int codigo) {
  return FalloEstandar("I/O error " + std::to_string(codigo));
}
FalloEstandar FalloEstandar::FueraDeRango() {
  return FalloEstandar("Range check error");
}
FalloEstandar FalloEstandar::EntradaInvalida() {
  return FalloEstandar("Invalid numeric input");
}
FalloEstandar FalloEstandar::EnteroInvalido(std::string_view txt) {
  return FalloEstandar("'" + std::string(txt) + "' is not a valid integer value");
}
FalloEstandar FalloEstandar::RealInvalido(std::string_view txt) {
  return FalloEstandar("'" + std::string(txt) + "' is not a valid floating point value");
}

FalloEstandar FalloEstandar::CampoInvalido(std::string_view campo, std::string_view txt) {
  if (txt.empty()) return FalloEstandar(std::string(campo) + ": falta el valor");
  return FalloEstandar(std::string(campo) + ": '" + std::string(txt) + "' no es un número válido");
}

FalloEstandar FalloEstandar::DesdeErrno(int err) {
  switch (err) {
    case ENOENT:
    case ENOTDIR:
      return ArchivoNoEncontrado();
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
      return AccesoDenegado();
    case ENOSPC:
    case EDQUOT:
      return DiscoLleno();
    default:
      return ErrorES(err);
  }
}

}  // namespace vadro
