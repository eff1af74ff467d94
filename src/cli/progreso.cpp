/*
 * Shows how many repetitions are done, as a bar redrawn in place on a terminal or as spaced plain
 * lines elsewhere; Termina ends an open bar line so that other text can follow.
 */
#include "cli/progreso.h"

#include <ostream>
#include <string>

namespace vadro {

Progreso::Progreso(std::ostream& err, bool terminal, int total)
    : err_(err), terminal_(terminal), total_(total) {}

void Progreso::Avanza(int hechas) {
  // 3 of 8 gives 37 %, which fills 14 of the 40 cells.
  int pct = total_ > 0 ? hechas * 100 / total_ : 100;
  if (terminal_) {
    if (pct == ultimoPorcentaje_ && hechas != total_) return;
    constexpr int kAncho = 40;
    int llenos = pct * kAncho / 100;
    err_ << "\rRepeticiones [" << std::string(static_cast<size_t>(llenos), '#')
         << std::string(static_cast<size_t>(kAncho - llenos), '.') << "] " << hechas << "/" << total_
         << std::flush;
    abierta_ = true;
  } else {
    // Plain lines: one per repetition for short runs, every 10 % for long ones.
    int paso = total_ > 20 ? total_ / 10 : 1;
    // With 250 repetitions a line appears every 25; the last always prints.
    if (hechas % paso != 0 && hechas != total_) return;
    err_ << "Repeticiones: " << hechas << " de " << total_ << '\n';
  }
  ultimoPorcentaje_ = pct;
}

void Progreso::Termina() {
  if (abierta_) err_ << '\n';
  abierta_ = false;
}

}  // namespace vadro
