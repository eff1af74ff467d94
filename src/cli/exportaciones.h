#pragma once
// The data files a batch run writes beside its report: the results as JSON,
// the repetitions and the buses of the detail as CSV.
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>

#include "results/exportar.h"
#include "run/corrida.h"
#include "run/opcioneslote.h"

namespace CLI {
class App;
}

namespace vadro {

// --json, --csv, --csv-buses and --serie-cola, in the options group `grupo`.
void AgregaOpcionesExportacion(CLI::App& app, Exportaciones& ex, const std::string& grupo);

// Refuses, before the run, exports that could not be written as asked: the
// per-bus table without the detail, two outputs (the report included) on one
// file, where the later would replace the earlier, an output over an input,
// or one that cannot be written. Returns the exit status after printing why,
// or nothing when they can.
std::optional<int> CompruebaExportaciones(const OpcionesLote& op, std::ostream& err);

// The exports of one run: their records made as the repetitions are
// counted, the files written once the report is.
class ExportacionCorrida {
 public:
  ExportacionCorrida(const Exportaciones& ex, const CorridaPreparada& c, AcumuladorCorridas& ac);

  // Writes the files asked for, each whole or not at all. On a failure prints
  // its wording with the file's name to `err` and returns false; the files
  // written before it stay.
  bool Escribe(const ModeloResultados& mod, const DatosCorrida& datos, std::ostream& err);

 private:
  const Exportaciones& ex_;
  std::unique_ptr<RepeticionesExportadas> hechas_;
};

}  // namespace vadro
