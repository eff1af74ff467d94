#pragma once
// The batch runner's command line.
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>

#include "cli/exportaciones.h"
#include "results/informe.h"

namespace CLI {
class App;
}

namespace vadro {

struct OpcionesLote {
  std::string programa = "vadro-lote";   // how its messages name it
  std::string configuracion;             // CONFIG.dat
  std::string salida;                    // results file; empty: CONFIG with .res
  std::optional<int> repeticiones;       // 1..999; default: line 68 of the file
  std::optional<uint32_t> semilla;       // run seed; default: a fresh one (SemillaNueva)
  bool detalle = false;                  // per-bus detail (one repetition only)
  bool anexar = false;                   // append instead of replacing
  int hilos = 0;                         // 0: the machine's cores
  std::string defectos;                  // defaults file; empty: VADRO.DEF as found
  std::string mensajes;                  // message file; empty: VADRO.MSG as found
  bool aceptarFueraDeRango = false;      // run values outside the dialogs' limits, with a warning each
  RelojInforme reloj = FechaHoraActual;  // the report header's date and time
  Exportaciones exportar;                // data files beside the report
};

// Parses the command line. Returns nothing when the run should go on, or the
// exit status (0 after the usage text or the version, 2 after a usage error,
// all printed). Numbers are read in decimal only.
std::optional<int> AnalizaOpciones(int argc, const char* const* argv, OpcionesLote& op, std::ostream& salida,
                                   std::ostream& errores);

// The options of a run that every program without windows takes as
// vadro-lote does: -r, -s, -j, --defectos, --mensajes,
// --aceptar-fuera-de-rango, the help and the version.
void OpcionesDeCorrida(CLI::App& app, OpcionesLote& op, const std::string& grupo);
// The machine's cores: the threads when -j is not given.
int HilosPorDefecto();

// The results file of a configuration: the same name with the extension .res.
std::string SalidaPorDefecto(const std::string& configuracion);

}  // namespace vadro
