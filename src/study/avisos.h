#pragma once
// The messages of a study's designs, without one line per design: a message
// is shown in full for the first few designs that give it, and one that
// comes back in more is summed up at the end, naming the lowest design
// numbers ("00490 en 12 345 diseños: 1, 4, 9, …").
// A message is known by its code when it has one, else by its text with its
// numbers left out, so that memory grows with the kinds of message, not
// with the designs.
#include <map>
#include <string>
#include <vector>

namespace vadro {

class AvisosEstudio {
 public:
  // What of design `diseno`'s messages (lines, each detail line indented
  // under its message) is still to be shown; empty when all were shown.
  std::vector<std::string> Nuevos(int diseno, const std::vector<std::string>& lineas);
  // One line for each message given by more designs than were shown, in the order first seen.
  std::vector<std::string> Resumen() const;

 private:
  struct Aviso {
    std::string muestra;  // as first shown
    long long disenos = 0;
    int ultimo = 0;
    std::vector<int> primeros;
    size_t orden = 0;
  };
  std::map<std::string, Aviso> avisos_;
};

// 12345 as "12 345".
std::string EnteroConMiles(long long n);

}  // namespace vadro
