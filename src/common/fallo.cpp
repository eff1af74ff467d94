/*
 * Builds the exceptions whose text reaches the user. The static factories of FalloEstandar each
 * give one wording, and DesdeErrno picks among those for files from an errno value. FalloLectura
 * gives two wordings from the same data: its constructor fixes what() through ParaVentana, while
 * Explicacion and Motivo compose the Spanish text on demand from the stored fields. The quoted
 * value goes through TextoVisible once, in the constructor, so Motivo can insert it as it is.
 */
#include "common/fallo.h"

#include <cerrno>
#include <cstdio>

#include "common/codificacion.h"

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

// Several causes share a wording: a directory opened for writing (EISDIR) reads as denied access,
// like a read-only file system. Other values keep their number, so EIO, 5 on Linux, gives "I/O
// error 5".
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

namespace {

std::string Donde(const std::string& archivo, int linea) {
  return archivo + ", línea " + std::to_string(linea);
}

// The wording the windows show: the standard one with the place after it. A
// line too long has no standard wording of its own.
std::string ParaVentana(FalloLectura::Tipo tipo, std::string_view estandar, const std::string& archivo,
                        int linea) {
  if (tipo == FalloLectura::Tipo::LineaLarga)
    return "línea " + std::to_string(linea) + " demasiado larga (" + archivo + ")";
  return std::string(estandar) + " (" + Donde(archivo, linea) + ")";
}

}  // namespace

std::string TextoVisible(std::string_view bytes) {
  std::string s;
  // Decoding comes before escaping, so the bytes of a multibyte character, all 0x80 or above, pass
  // through whole.
  for (char c : TextoArchivoAUtf8(bytes)) {
    // Where char is signed, 0xC3 would be negative and pass the test for controls below 0x20.
    const auto b = static_cast<unsigned char>(c);
    if (b < 0x20 || b == 0x7F) {
      // Backslash, x, two digits and the closing NUL: a tab becomes \x09.
      char esc[5];
      std::snprintf(esc, sizeof esc, "\\x%02X", b);
      s += esc;
    } else {
      s += c;
    }
  }
  return s;
}

// The base is initialized before the members, so ParaVentana reads `archivo` before it is moved
// from.
FalloLectura::FalloLectura(Tipo tipo, std::string_view estandar, std::string archivo, int linea,
                           std::string campo, std::string_view valor, std::string detalle)
    : FalloEstandar(ParaVentana(tipo, estandar, archivo, linea)),
      tipo_(tipo),
      archivo_(std::move(archivo)),
      linea_(linea),
      campo_(std::move(campo)),
      valor_(TextoVisible(valor)),
      detalle_(std::move(detalle)) {}

std::string FalloLectura::Explicacion() const {
  const std::string campo = campo_.empty() ? std::string() : " (" + campo_ + ")";
  if (tipo_ == Tipo::LineaLarga)
    return archivo_ + ": línea " + std::to_string(linea_) + " demasiado larga" + campo +
           ", no termina en los primeros 64 KiB";
  return Donde(archivo_, linea_) + campo + ": " + Motivo();
}

std::string FalloLectura::Motivo() const {
  switch (tipo_) {
    case Tipo::LineaLarga:
      return "no termina en los primeros 64 KiB";
    case Tipo::FaltaLinea:
      // `detalle_` is compared as text, so the count must come as plain digits: "1" selects the
      // singular.
      return "falta; el archivo " +
             (detalle_ == "0" ? std::string("está vacío")
                              : "sólo tiene " + detalle_ + (detalle_ == "1" ? " línea" : " líneas"));
    case Tipo::FueraDeCampo:
      return "'" + valor_ + "' está fuera de lo que admite el campo (" + detalle_ + ")";
    case Tipo::EnteroInvalido:
      return "'" + valor_ + "' no es un número entero válido";
    case Tipo::NumeroInvalido:
      break;
  }
  return "'" + valor_ + "' no es un número válido";
}

}  // namespace vadro
