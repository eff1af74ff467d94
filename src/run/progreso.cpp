/*
 * Reports how many repetitions are done, as a bar redrawn in place on a terminal or as separate
 * lines elsewhere. The longer Avanza stores its total and text, which later calls keep using, and
 * hands over to the shorter one, which does the writing. Termina ends the line of an open bar, so
 * it belongs after the last Avanza.
 */
#include "run/progreso.h"

#include <ostream>
#include <string>

namespace vadro {

Progreso::Progreso(std::ostream& err, bool terminal, int total)
    : err_(err), terminal_(terminal), total_(total) {}

void Progreso::Avanza(int hechas, int total, std::string_view detalle) {
  total_ = total;
  detalle_ = std::string(detalle);
  Avanza(hechas);
}

void Progreso::Avanza(int hechas) {
  // With 7 of 20 done this is 35, and the bar gets 35 * 40 / 100 = 14 marks.
  int pct = total_ > 0 ? hechas * 100 / total_ : 100;
  const std::string detalle = detalle_.empty() ? std::string() : "  " + detalle_;
  if (terminal_) {
    // A changing text is redrawn a few times a second at most.
    const auto ahora = std::chrono::steady_clock::now();
    if (pct == ultimoPorcentaje_ && hechas != total_ &&
        (detalle.empty() || ahora - ultimaVez_ < std::chrono::milliseconds(200)))
      return;
    ultimaVez_ = ahora;
    constexpr int kAncho = 40;
    int llenos = pct * kAncho / 100;
    err_ << "\rRepeticiones [" << std::string(static_cast<size_t>(llenos), '#')
         << std::string(static_cast<size_t>(kAncho - llenos), '.') << "] " << hechas << "/" << total_
         << detalle << "\x1b[K" << std::flush;
    abierta_ = true;
  } else {
    // Plain lines: one per repetition for short runs, every 10 % for long ones.
    const int paso = total_ > 20 ? total_ / 10 : 1;
    // For a total of 45 paso is 4: lines at 4, 8 and so on to 44, then the last at 45.
    if (hechas % paso != 0 && hechas != total_) return;
    err_ << "Repeticiones: " << hechas << " de " << total_ << (detalle_.empty() ? "" : "; " + detalle_)
         << '\n';
  }
  ultimoPorcentaje_ = pct;
}

void Progreso::Termina() {
  if (abierta_) err_ << '\n';
  abierta_ = false;
}

}  // namespace vadro
