/*
 * Translates failure texts by comparing them with the wordings FalloEstandar itself produces, so
 * the two cannot drift apart. Text that matches nothing passes through unchanged, and
 * FalloDeArchivo compares against the original text to notice this when deciding whether to add
 * the path.
 */
#include "common/motivos.h"

#include <utility>

#include "common/fallo.h"

namespace vadro {

std::string MotivoEnEspanol(const std::exception& fallo, bool escribir) {
  return MotivoEnEspanol(fallo.what(), escribir);
}

std::string MotivoEnEspanol(std::string_view estandar, bool escribir) {
  std::string que(estandar);
  if (que == FalloEstandar::FueraDeRango().what()) return "valor fuera de rango";
  if (que == FalloEstandar::EntradaInvalida().what()) return "entrada numérica no válida";
  // Only the ending is replaced, so the quoted input survives: "'12x' is not a valid integer
  // value" becomes "'12x' no es un número entero válido".
  for (auto [ingles, espanol] : {std::pair<std::string_view, std::string_view>{
                                     "' is not a valid integer value", "' no es un número entero válido"},
                                 {"' is not a valid floating point value", "' no es un número válido"}})
    if (que.size() > ingles.size() && que[0] == '\'' &&
        que.compare(que.size() - ingles.size(), ingles.size(), ingles) == 0)
      return que.substr(0, que.size() - ingles.size()) + std::string(espanol);
  if (que == FalloEstandar::ArchivoNoEncontrado().what())
    return escribir ? "no existe su carpeta" : "no existe";
  if (que == FalloEstandar::AccesoDenegado().what()) return "acceso denegado";
  if (que == FalloEstandar::DiscoLleno().what()) return "disco lleno";
  const std::string es = "I/O error ";
  if (que.rfind(es, 0) == 0) return "error de entrada y salida " + que.substr(es.size());
  return que;
}

std::string FalloDeArchivo(std::string_view ruta, const std::exception& fallo, bool escribir) {
  std::string motivo = MotivoEnEspanol(fallo, escribir);
  const std::string archivo = "el archivo '" + std::string(ruta) + "'";
  // Matches the exact literal returned above for reading; "no existe su carpeta" goes on to the
  // general sentence.
  if (motivo == "no existe") return "no existe " + archivo;
  // Untranslated text that already contains the path is returned alone, to avoid naming the file
  // twice.
  if (motivo != fallo.what() || motivo.find(ruta) == std::string::npos)
    return std::string("no se puede ") + (escribir ? "escribir " : "leer ") + archivo + ": " + motivo;
  return motivo;
}

}  // namespace vadro
