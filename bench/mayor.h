#pragma once
// The largest valid configuration, bench/data/mayor.dat (six berths, 999
// buses an hour all transferring, 90 minutes, three stops a bus, the shipped
// default parameters), or another file of bench/data/, read and accepted as
// the batch runner does; and a run prepared on it.
#include <functional>

#include "engine/motor.h"
#include "generation/chequeos.h"
#include "model/configfile.h"
#include "model/formconfig.h"
#include "model/valores.h"
#include "run/simulable.h"
#include "text/interfaz.h"

namespace vadro::banco {

inline constexpr const char* kMayor = VADRO_SOURCE_DIR "/bench/data/mayor.dat";

// `ajusta` may change the dialog's fields before it is accepted. False when
// the dialog refused it (its message shown through `ui`).
inline bool LeeMayor(Configuracion& cfg, Interfaz& ui,
                     const std::function<void(FormularioConfig&)>& ajusta = {},
                     const char* archivo = kMayor) {
  IniciarValores(cfg, ui, VADRO_SOURCE_DIR "/data/VADRO.DEF");
  FormularioConfigMemoria f;
  LeerConfig(cfg, archivo, f, ui);
  if (ajusta) ajusta(f);
  return AceptaDialogoConfig(f, cfg, ui);
}

// The single-stop form: every transferring bus stops once.
inline void DetencionUnica(FormularioConfig& f) {
  f.FijaMarcado(CtlConfig::Det_Unica, true);
  AlClicDetUnica(f);
}

// With a downstream signal (the upstream one cannot take so many vehicles).
inline void SemaforoAbajo(FormularioConfig& f) {
  f.FijaMarcado(CtlConfig::HaySemDS, true);
  f.FijaTexto(CtlConfig::Lpi, "60");
  f.FijaTexto(CtlConfig::Dfsbas, "1800");
  f.FijaTexto(CtlConfig::Df_bus, "1.8");
  f.FijaTexto(CtlConfig::D_PA, "1");
  f.FijaTexto(CtlConfig::tc2, "90");
  f.FijaTexto(CtlConfig::tv2, "50");
  f.FijaTexto(CtlConfig::D_DS, "20");
}

// Not copyable once prepared: the engine state points into it.
struct CorridaMayor {
  Configuracion cfg;
  Preparacion prep;
  ControlCorrida ctl;
  InterfazMuda ui;
  Motor m;

  CorridaMayor() = default;
  CorridaMayor(const CorridaMayor&) = delete;
  CorridaMayor& operator=(const CorridaMayor&) = delete;

  // The pre-run chain and the model checks for 999 repetitions; false when
  // anything refused the run.
  bool Prepara(const std::function<void(FormularioConfig&)>& ajusta = {}, const char* archivo = kMayor) {
    if (!LeeMayor(cfg, ui, ajusta, archivo)) return false;
    ctl.NRep = 999;
    m.ctl = &ctl;
    m.ui = &ui;
    return ChequeosPrevios(cfg, prep, m, ui) && ModeloSimulable(cfg, prep, ui);
  }
};

}  // namespace vadro::banco
