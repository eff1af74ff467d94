/*
 * Records what is shown to the user, answers questions from a script, and provides fixture paths
 * and scratch folders. Mensaje and Caja take answers from the same queue, so a script lists them
 * in the order of both kinds of call.
 */
#include "support/grabadora.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace vadro::prueba {

Boton InterfazGrabadora::Caja(std::string_view texto, char tipo) {
  cajas.emplace_back(texto);
  // Other types return OK without using up an answer.
  if (tipo != 'C' && tipo != 'Q') return Boton::OK;
  if (respuestas.empty()) return porDefecto;
  Boton b = respuestas.front();
  respuestas.pop_front();
  return b;
}

Boton InterfazGrabadora::Mensaje(std::string_view codigo, char tipo, std::string_view detalle) {
  mensajes.push_back({std::string(codigo), tipo, std::string(detalle)});
  if (tipo != 'C' && tipo != 'Q') return Boton::OK;
  if (respuestas.empty()) return porDefecto;
  Boton b = respuestas.front();
  respuestas.pop_front();
  return b;
}

std::vector<std::string> InterfazGrabadora::Codigos() const {
  std::vector<std::string> c;
  for (const auto& m : mensajes) c.push_back(m.codigo);
  return c;
}

std::string RutaFuente(const std::string& relativa) {
  return std::string(VADRO_SOURCE_DIR) + "/" + relativa;
}

std::string CarpetaTemporal() {
  std::string plantilla = (std::filesystem::temp_directory_path() / "vadro-prueba-XXXXXX").string();
  // mkdtemp overwrites the six X in place, so plantilla becomes the real path. Nothing here
  // deletes the folder.
  if (!mkdtemp(plantilla.data())) throw std::runtime_error("mkdtemp");
  return plantilla;
}

}  // namespace vadro::prueba
