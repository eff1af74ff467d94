#pragma once
// The study runner: every design of the grid (or of one part of it) on one
// pool of threads, its rows written as the designs complete and the table
// put in design order at the end; and the merge of a study's parts.
#include <iosfwd>

#include "cli/estudio/opciones.h"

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

// Runs the study the options describe. Messages and the seed go to `err`,
// and the progress too, unless an observer takes it. Returns the exit
// status: 0 every design with all its repetitions, 1 some design refused, 3
// some cut short (and none refused), 2 a usage, file or format error, or
// kSalidaCancelada.
int EjecutaEstudio(const OpcionesEstudio& op, std::ostream& err, ObservadorEstudio* observador = nullptr);

// `unir`: the table the whole study would have written, from its parts' tables.
int EjecutaUnir(const OpcionesEstudio& op, std::ostream& err);

}  // namespace vadro
