#pragma once
// The study runner's command line: a study (`vadro-estudio [opciones]
// BASE.dat`) or the merge of its parts (`vadro-estudio unir -o FILE.csv
// PARTE.csv...`).
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "cli/estudio/diseno.h"
#include "cli/opciones.h"
#include "estudio/variar.h"

namespace vadro {

struct OpcionesEstudio {
  OpcionesLote lote;  // the base file (configuracion) and the options of a run
  std::vector<std::string> variar;
  std::vector<Variacion> campos;
  std::vector<std::string> precisionDada;
  std::vector<Objetivo> precision;
  std::string salida;  // the table; default BASE-estudio.csv
  std::string json;
  std::string grafico;
  bool reanudar = false;
  bool estricto = false;      // a refused design makes the status 1
  int parte = 1, partes = 1;  // --parte K/N
  // unir
  bool unir = false;
  std::vector<std::string> partesUnir;
};

// Parses the command line. Returns nothing when the program should go on,
// or the exit status (0 after the help or the version, 2 after a usage
// error, printed).
std::optional<int> AnalizaOpcionesEstudio(int argc, const char* const* argv, OpcionesEstudio& op,
                                          std::ostream& salida, std::ostream& errores);

// An argument as a shell reads it back: quoted when it holds anything but
// letters, digits and _./=:,+-.
std::string ArgumentoCitado(const std::string& s);

// The table of a base file: BASE-estudio.csv beside it.
std::string TablaPorDefecto(const std::string& base);

// The command line that reruns the study: the options that decide its rows
// (the seed, repetitions, precision, fields, base, defaults and messages),
// none of those that only say where its outputs go or how it is run.
std::string OrdenDelEstudio(const OpcionesEstudio& op, uint32_t semilla);

}  // namespace vadro
