// Configuration files as users edit them by hand: read as the open command
// reads them, accepted as the dialog's OK would, then through the pre-run
// chain and one repetition's generation. Nothing may crash, and whatever was
// read must save and read back to the same file.
#include <cstdint>
#include <string>

#include "common/fallo.h"
#include "common/numeros.h"
#include "comun.h"
#include "engine/motor.h"
#include "generation/chequeos.h"
#include "model/configfile.h"
#include "model/formconfig.h"
#include "model/valores.h"
#include "run/repeticion.h"
#include "run/simulable.h"

namespace vadro::fuzz {
namespace {

// The start state of the batch runner, with the shipped defaults.
const Configuracion& Inicial() {
  static const Configuracion cfg = [] {
    Configuracion c;
    InterfazSi ui;
    IniciarValores(c, ui, VADRO_SOURCE_DIR "/data/VADRO.DEF");
    return c;
  }();
  return cfg;
}

// Saving `cfg` and reading the file back must give the same file again.
void VuelveALeer(const Configuracion& cfg, const char* cuando) {
  const std::string texto = TextoConfig(cfg);
  Configuracion otra = Inicial();
  FormularioConfigMemoria f;
  InterfazSi ui;
  try {
    LeerConfig(otra, Escribe(texto, ".dat"), f, ui);
  } catch (const FalloEstandar& e) {
    Falla(cuando, std::string(e.what()) + "\n" + texto);
  }
  // Per-bus demands wait in the dialog until it is accepted.
  if (otra.dp.RGPax) {
    otra.dp.DdaSbus = StrToFloat(f.Texto(CtlConfig::DdaSbus));
    otra.dp.DdaBbus = StrToFloat(f.Texto(CtlConfig::DdaBbus));
  }
  const std::string releido = TextoConfig(otra);
  Exige(releido == texto, cuando, texto + "--- releído:\n" + releido);
}

}  // namespace
}  // namespace vadro::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t n) {
  using namespace vadro;
  using namespace vadro::fuzz;
  Configuracion cfg = Inicial();
  FormularioConfigMemoria f;
  InterfazSi ui;
  try {
    LeerConfig(cfg, Escribe(Texto(datos, n), ".dat"), f, ui);
  } catch (const FalloEstandar&) {
    return 0;  // refused with the standard wording, as it should be
  }
  VuelveALeer(cfg, "lo leído no se relee igual");
  if (!AceptaDialogoConfig(f, cfg, ui)) return 0;
  VuelveALeer(cfg, "lo aceptado no se relee igual");

  Preparacion prep;
  Motor m;
  ControlCorrida ctl;
  m.ctl = &ctl;
  m.ui = &ui;
  try {
    if (!ChequeosPrevios(cfg, prep, m, ui) || !ModeloSimulable(cfg, prep, ui)) return 0;
    // One repetition's buses; the event loop itself is left to the property
    // tests, whose configurations are bounded in time.
    if (prep.der.nBus <= 2000) PreparaRepeticion(m, 1, 1);
  } catch (const FalloEstandar&) {
    // A count beyond its field abandons the run with the standard wording.
  }
  return 0;
}
