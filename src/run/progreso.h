#pragma once
// Progress of a program without windows on standard error: a bar on a
// terminal, plain lines otherwise.
#include <chrono>
#include <iosfwd>
#include <string>
#include <string_view>

namespace vadro {

class Progreso {
 public:
  Progreso(std::ostream& err, bool terminal, int total);
  void Avanza(int hechas);
  // With a total that may still grow and a text after the count (a study's
  // designs and the time left).
  void Avanza(int hechas, int total, std::string_view detalle);
  void Termina();

 private:
  std::ostream& err_;
  bool terminal_;
  int total_;
  std::string detalle_;
  int ultimoPorcentaje_ = -1;
  std::chrono::steady_clock::time_point ultimaVez_{};
  bool abierta_ = false;
};

}  // namespace vadro
