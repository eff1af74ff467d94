#pragma once
// The dwell times observed at a real stop: a CSV file (RFC 4180, UTF-8, a
// header row) with the columns suben, bajan and tiempo and, optionally,
// lleno and congestion, in any order. Extra columns are ignored.
#include <cstdint>
#include <iosfwd>
#include <stdexcept>
#include <string>
#include <vector>

namespace vadro {

// 16 bytes: a file of millions of rows is held whole.
struct Observacion {
  int32_t linea = 0;  // where its row starts in the file, from 1
  uint8_t suben = 0;
  uint8_t bajan = 0;
  bool lleno = false;
  bool congestion = false;
  double tiempo = 0;  // s, doors open to doors closed
};

struct FilaOmitida {
  int linea = 0;
  std::string motivo;  // Spanish, UTF-8
};

struct Observaciones {
  std::vector<Observacion> filas;
  std::vector<FilaOmitida> omitidas;  // in file order
};

// The file cannot be read as observations at all (a header without the
// required columns, a line or row beyond any sensible size).
class FalloObservaciones : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Every row with a missing or invalid value, or with neither boarding nor
// alighting passengers, is left out and listed with its line and reason. An
// empty file gives no rows. Throws FalloObservaciones as said above.
Observaciones LeeObservaciones(std::istream& entrada);
// The same from a file; one that cannot be opened throws FalloEstandar.
Observaciones LeeObservaciones(const std::string& ruta);

}  // namespace vadro
