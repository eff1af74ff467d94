#pragma once
// Progress of a batch run on standard error: a bar on a terminal, plain
// lines otherwise.
#include <iosfwd>

namespace vadro {

class Progreso {
 public:
  Progreso(std::ostream& err, bool terminal, int total);
  void Avanza(int hechas);
  void Termina();

 private:
  std::ostream& err_;
  bool terminal_;
  int total_;
  int ultimoPorcentaje_ = -1;
  bool abierta_ = false;
};

}  // namespace vadro
