#pragma once
// What a run of a file without windows is asked for: the file, the results
// and their exports, the repetitions, the seed, the threads and the files it
// reads. The batch runner's command line fills it; a study's designs share it.
#include <cstdint>
#include <optional>
#include <string>

#include "results/informe.h"

namespace vadro {

// Each an output name, "-" for standard output; empty when not asked for.
struct Exportaciones {
  std::string json;
  std::string csv;
  std::string csvBuses;
  bool serieCola = false;  // each repetition's queue series in the JSON
};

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

}  // namespace vadro
