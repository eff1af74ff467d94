#pragma once
// The study runner: every design of the grid (or of one part of it) on one
// pool of threads, its rows written as the designs complete and the table
// put in design order at the end; and the merge of a study's parts.
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "charts/grafico.h"
#include "study/plan.h"

namespace vadro {

// What a study tells as it goes and how it is stopped: the study window's
// progress bar and its Cancelar. Called on the thread that runs the study.
class ObservadorEstudio {
 public:
  virtual ~ObservadorEstudio() = default;
  // Repetitions taken of those expected (a total that grows when a design
  // needs more for its precision), and designs done of those to run.
  virtual void Avance(long hechas, long total, int disenos, int deDisenos) {
    (void)hechas, (void)total, (void)disenos, (void)deDisenos;
  }
  // Asked every twentieth of a second or so: true stops the study. No
  // further work begins, the designs in progress are left out, and the
  // outputs hold the designs complete so far.
  virtual bool Cancelado() { return false; }
};

// The status of a study its observer stopped, as an interrupted program's (128 + SIGINT).
inline constexpr int kSalidaCancelada = 130;

// What a study's designs came to, as its exit status weighs them.
struct DesenlaceEstudio {
  bool rechazado = false;     // a design refused by a check (a row of the table like any other)
  bool corto = false;         // a design with fewer repetitions than asked
  bool sinPrecision = false;  // a design that ended short of a precision target
  bool error = false;         // a design that failed on a file or its format
  bool cancelado = false;     // stopped by its observer
};

// The study's exit status: kSalidaCancelada when stopped, 2 a design's
// format error, 3 a design short of its repetitions or of a precision
// target, 1 a refused design only when `estricto`, 0 otherwise.
int SalidaDelEstudio(const DesenlaceEstudio& d, bool estricto);

// What a study came to: its exit status (SalidaDelEstudio, or 2 for a
// usage, file or format error of the study itself) and, once it has a seed,
// its table, every row (those kept included) in design order.
struct ResultadoEstudio {
  int estado = 0;
  uint32_t semilla = 0;
  std::string tabla;                            // the whole table, as its file holds it
  std::vector<std::string> columnas;            // the table's column names
  std::vector<std::vector<std::string>> filas;  // each row's cells
  std::string json;                             // the designs' JSON, when the plan asks for it
};

// Writes a figure to a file as its extension says (the study's --grafico);
// throws FalloEstandar when it cannot.
using DibujoFigura = std::function<void(const Figura& f, const std::string& ruta)>;

// Runs the study the plan describes. Messages and the seed go to `err`, and
// the progress too, unless an observer takes it. The table goes to the
// plan's file, when it names one; the chart is drawn with `dibuja` (without
// one, a chart asked for is an error of the study).
ResultadoEstudio CorreEstudio(const PlanEstudio& plan, std::ostream& err,
                              ObservadorEstudio* observador = nullptr, const DibujoFigura& dibuja = {});

// `unir`: the table the whole study would have written, from its parts' tables.
int EjecutaUnir(const PlanEstudio& op, std::ostream& err);

}  // namespace vadro
