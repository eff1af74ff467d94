#pragma once
// Lines of a text file read as a stream, with memory bounded whatever the
// input: a device, a pipe or binary junk ends at once instead of filling the
// memory.
#include <string>
#include <vector>

namespace vadro {

// A line with no end within this many bytes is not a line of a text file.
inline constexpr size_t kMaxLargoLinea = 64 * 1024;

class LectorLineas {
 public:
  enum class Resultado {
    Linea,  // a line was read
    Fin,    // the file ended
    Larga,  // the line has no end within kMaxLargoLinea bytes
  };

  // Opens the file for reading; throws FalloEstandar with the wording of the
  // failure. Each line keeps at most `corte` bytes: the rest of a longer
  // line is skipped without being stored.
  LectorLineas(const std::string& ruta, size_t corte);
  ~LectorLineas();
  LectorLineas(const LectorLineas&) = delete;
  LectorLineas& operator=(const LectorLineas&) = delete;

  // The next line without its end (LF, with any CRs just before it); a last
  // line without an end is a line too. A UTF-8 byte-order mark opening the
  // file is skipped. Throws FalloEstandar when the file cannot be read.
  Resultado Siguiente(std::string& linea);
  // Number of the line read last (or being read when it was too long), from 1.
  int Numero() const { return numero_; }

 private:
  bool Rellena();  // false at the end of the file

  int fd_ = -1;
  size_t corte_;
  std::vector<char> buf_;
  size_t ini_ = 0, fin_ = 0;
  bool eof_ = false;
  int numero_ = 0;
};

}  // namespace vadro
