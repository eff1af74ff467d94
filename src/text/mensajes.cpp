/*
 * Looks up a five-character code in the message file and shows its text in a box; a missing file
 * or code is reported through ErrorSimple instead, and the caller gets Boton::Ninguno.
 */
#include "text/mensajes.h"

#include "common/archivos.h"
#include "text/interfaz.h"
#include "text/lineas.h"

namespace vadro {

namespace {
constexpr size_t kAnchoCodigo = 5;
}  // namespace

std::optional<std::string> BuscaMensaje(std::string_view contenido, std::string_view codigo) {
  if (codigo.size() != kAnchoCodigo) return std::nullopt;
  for (const std::string& linea : ParteLineas(contenido)) {
    std::string_view l(linea);
    // A line shorter than five characters yields a shorter prefix that cannot equal the code, so
    // the second substr never starts past the end of the line.
    if (l.substr(0, kAnchoCodigo) == codigo) return TextoDeLinea(l.substr(kAnchoCodigo));
  }
  return std::nullopt;
}

Boton Interfaz::Mensaje(std::string_view codigo, char tipo, std::string_view detalle) {
  Estado(" ");
  std::string ruta = RutaLectura(ArchivoMensajes());
  if (!ArchivoPresente(ruta)) {
    ErrorSimple(kSinArchivoMensajes);
    return Boton::Ninguno;
  }
  std::optional<std::string> texto = BuscaMensaje(LeeArchivoTexto(ruta), codigo);
  if (!texto) {
    ErrorSimple(std::string(kSinDescripcion) + std::string(codigo));
    return Boton::Ninguno;
  }
  if (!detalle.empty()) *texto += "\n\n" + std::string(detalle);
  switch (tipo) {
    case 'E':
    case 'I':
    case 'C':
    case 'Q':
      return Caja(*texto, tipo);
    default:
      return Boton::Ninguno;
  }
}

}  // namespace vadro
