#pragma once
// The study runner: every design of the grid (or of one part of it) on one
// pool of threads, its rows written as the designs complete and the table
// put in design order at the end; and the merge of a study's parts.
#include <iosfwd>

#include "cli/estudio/opciones.h"

namespace vadro {

// Runs the study the options describe. Messages, progress and the seed go to
// `err`. Returns the exit status: 0 every design with all its repetitions,
// 1 some design refused, 3 some cut short (and none refused), 2 a usage,
// file or format error.
int EjecutaEstudio(const OpcionesEstudio& op, std::ostream& err);

// `unir`: the table the whole study would have written, from its parts' tables.
int EjecutaUnir(const OpcionesEstudio& op, std::ostream& err);

}  // namespace vadro
