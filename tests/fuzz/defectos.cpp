// The defaults file as users edit it: read at start-up, every number into its
// field or the standard failure; what was read must write and read back to
// the same file.
#include "model/defectos.h"

#include <cstdint>
#include <string>

#include "common/fallo.h"
#include "comun.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t n) {
  using namespace vadro;
  using namespace vadro::fuzz;
  Configuracion cfg;
  InterfazSi ui;
  try {
    LeerDefectos(cfg, ui, Escribe(Texto(datos, n), ".def"));
  } catch (const FalloEstandar&) {
    return 0;
  }
  const std::string texto = TextoDefectos(cfg.par);
  Configuracion otra;
  try {
    LeerDefectos(otra, ui, Escribe(texto, ".def"));
  } catch (const FalloEstandar& e) {
    Falla("lo escrito no se puede releer", std::string(e.what()) + "\n" + texto);
  }
  Exige(TextoDefectos(otra.par) == texto, "lo escrito no se relee igual", texto);
  return 0;
}
