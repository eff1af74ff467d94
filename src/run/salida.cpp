/*
 * Compares a results path with the run's inputs and words that path for messages.
 */
#include "run/salida.h"

#include "common/escritura.h"

namespace vadro {

std::optional<std::string> SalidaSobreEntrada(const std::string& salida,
                                              const std::vector<Entrada>& entradas) {
  if (salida == "-") return std::nullopt;
  // Inputs with an empty path are skipped, and the first match in list order is the one named.
  for (const auto& [que, ruta] : entradas)
    if (!ruta.empty() && MismoArchivo(salida, ruta))
      return "el archivo de resultados '" + salida + "' es el mismo archivo que " + que + " '" + ruta +
             "'; no se escribe sobre él (indique otro con -o)";
  return std::nullopt;
}

std::string NombreSalida(const std::string& salida) {
  return salida == "-" ? std::string("la salida estándar") : "'" + salida + "'";
}

}  // namespace vadro
