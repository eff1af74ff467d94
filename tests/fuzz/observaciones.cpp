// The observations of a calibration as spreadsheets write them: every row is
// taken or left out with its line and reason, or the whole file is refused;
// a taken row holds a time the dwell model can produce.
#include "calibration/observaciones.h"

#include <cmath>
#include <cstdint>
#include <sstream>
#include <string>

#include "comun.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t n) {
  using namespace vadro;
  using namespace vadro::fuzz;
  std::istringstream entrada(std::string(reinterpret_cast<const char*>(datos), n));
  Observaciones o;
  try {
    o = LeeObservaciones(entrada);
  } catch (const FalloObservaciones&) {
    return 0;
  }
  int anterior = 0;
  for (const Observacion& f : o.filas) {
    Exige(f.linea > anterior, "filas fuera de orden o sin línea");
    anterior = f.linea;
    Exige(std::isfinite(f.tiempo) && f.tiempo >= 0 && f.tiempo <= 3600, "un tiempo que el modelo no da",
          std::to_string(f.tiempo));
    Exige(f.suben > 0 || f.bajan > 0, "una fila sin pasajeros");
  }
  for (const FilaOmitida& f : o.omitidas) Exige(f.linea >= 1 && !f.motivo.empty(), "fila omitida sin línea");
  return 0;
}
