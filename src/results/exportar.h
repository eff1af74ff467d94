#pragma once
// The results of a run as data files: one JSON object with everything the
// model holds, and two CSV tables (a row per repetition, a row per bus of
// the detail). The fields are described in docs/resultados-json.md.
#include <cstdint>
#include <memory>
#include <string>

#include "results/modelo.h"

namespace vadro {

// Who ran the run and how it went: what the model does not hold.
struct DatosCorrida {
  std::string programa;  // "vadro-lote", "vadro"
  uint32_t semilla = 0;
  int pedidas = 0;      // repetitions asked for
  int completadas = 0;  // repetitions the report averages
  int hilos = 1;
  // "completa", "interrumpida" (the user's request), or why the engine cut a
  // repetition short: "tabla_eventos_llena", "orden_eventos", "limite_tiempo",
  // "sin_eventos".
  std::string fin = "completa";
  bool Completa() const { return fin == "completa" && completadas == pedidas; }
};

// The last run that wrote its report, as the window keeps it for exporting.
struct CorridaExportable {
  ModeloResultados modelo;
  DatosCorrida datos;
};

// The repetitions' records as the exports list them, made as each repetition
// enters the statistics: a long run on several threads makes them while its
// calling thread waits for the workers, and has them ready for its report.
class RepeticionesExportadas {
 public:
  explicit RepeticionesExportadas(const ContextoFiguras& c);
  ~RepeticionesExportadas();
  RepeticionesExportadas(const RepeticionesExportadas&) = delete;
  RepeticionesExportadas& operator=(const RepeticionesExportadas&) = delete;

  // The next repetition that entered the statistics (they come in order).
  void Agrega(const ResultadoCorrida& r);

  struct Registros;  // what the writers read
  Registros& Internos() { return *r_; }

 private:
  ContextoFiguras c_;
  std::unique_ptr<Registros> r_;
};

// {"formato": "vadro-resultados", "version": 1, ...}, UTF-8, compact, ended
// by a line end.
std::string TextoJson(const ModeloResultados& mod, const DatosCorrida& datos);
// The same text written to `ruta` as it is made (never whole in memory) and
// put in place once complete, each repetition's queue series in it when
// `serieCola` or the model's context asks for it. Throws FalloEstandar and
// leaves the file as it was.
void EscribeArchivoJson(const std::string& ruta, const ModeloResultados& mod, const DatosCorrida& datos,
                        bool serieCola);
// RFC 4180: a header row, then one row per repetition averaged; CR LF line
// ends, the full stop as decimal separator, an empty cell for a missing value.
std::string TextoCsvRepeticiones(const ModeloResultados& mod, RepeticionesExportadas* hechas = nullptr);
// Likewise, one row per bus of the detail (only a header without it).
std::string TextoCsvBuses(const ModeloResultados& mod);

}  // namespace vadro
