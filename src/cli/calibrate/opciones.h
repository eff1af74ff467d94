#pragma once
// vadro-calibrar's command line.
#include <iosfwd>
#include <optional>
#include <string>

#include "model/datosparadero.h"

namespace vadro {

struct OpcionesCalibrar {
  std::string observaciones;  // OBSERVACIONES.csv
  int puertas = 2;
  bool especializadas = false;
  bool robusto = false;  // Huber's loss
  bool aceptarFueraDeRango = false;
  Modo modo = Modo::Formal;
  std::string defectos;  // empty: VADRO.DEF as found
  std::string json;      // "-": standard output
  std::string grafico;   // .png or .svg
  std::string escribir;  // configuration whose lines 44-51 get the values
};

// Parses the command line. Returns nothing when the fit should go on, or the
// exit status (0 after the help or the version, 2 after a usage error, both
// printed).
std::optional<int> AnalizaOpcionesCalibrar(int argc, const char* const* argv, OpcionesCalibrar& op,
                                           std::ostream& salida, std::ostream& errores);

const char* NombreModo(Modo m);  // "segregado", "formal", "informal"

}  // namespace vadro
