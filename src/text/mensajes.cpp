#include "text/mensajes.h"

#include "common/archivos.h"
#include "common/codificacion.h"
#include "text/interfaz.h"

namespace vadro {

std::optional<std::string> BuscaMensaje(std::string_view contenido, std::string_view codigo) {
  for (const std::string& linea : PartirLineas(contenido)) {
    std::string_view l(linea);
    std::string_view cod = l.substr(0, 5);
    if (cod != codigo) continue;
    std::string_view texto = l.size() > 5 ? l.substr(5, 255) : std::string_view();
    return TextoArchivoAUtf8(texto);
  }
  return std::nullopt;
}

Boton Interfaz::Mensaje(std::string_view codigo, char tipo) {
  Estado(" ");
  if (!ExisteArchivo(ArchivoMensajes())) {
    ErrorSimple(kSinArchivoMensajes);
    return Boton::Ninguno;
  }
  std::optional<std::string> texto = BuscaMensaje(LeeArchivo(ArchivoMensajes()), codigo);
  if (!texto) {
    ErrorSimple(std::string(kSinDescripcion) + std::string(codigo));
    return Boton::Ninguno;
  }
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
