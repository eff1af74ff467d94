#pragma once
// A small stop for the generation tests, and a run prepared on it: the
// pre-run chain and then repetitions of the generation, each on a freshly
// cleared bus table as the engine's reset leaves it.
#include <algorithm>
#include <cstdint>

#include "engine/motor.h"
#include "generation/chequeos.h"
#include "generation/generacion.h"
#include "support/grabadora.h"

namespace vadro::prueba {

// Three berths, 60 transferring buses an hour for an hour, 1.5 stops a bus,
// explicit shares; every mean count well above 1 and every mode 1.
inline Configuracion ConfigBase() {
  Configuracion c;
  DatosParadero& d = c.dp;
  d.N = 3;
  d.Long = 12;
  d.Lcrit = 5;
  d.fsbus = 400;
  d.tsim = 1.0;
  d.q = 60;
  d.PPara = 100;
  d.DdaS = 600;
  d.DdaB = 300;
  d.Detxb = 1.5;
  d.ed_sb1 = 1;
  d.ed_bs1 = 1;
  Parametros& p = c.par;
  p.Vbus.actual = 10;
  p.fo.actual = p.fb.actual = 1;
  p.MU.actual = 1;
  p.TAU1.actual = 3;
  p.TAU2.actual = 2.5;
  p.MaxPax.actual = 100;
  p.Lbus = 12;
  p.Ws.actual = p.Wb.actual = p.Es1.actual = p.Esn.actual = p.Eb1.actual = p.Ebn.actual = 1;
  p.AlfaS.actual = 0.157;
  p.AlfaB.actual = 0.157;
  p.ValorExplicito = true;
  p.PDSS = 30;
  p.PDBB = 20;
  p.PDSS2.actual = 30;
  p.PDBB2.actual = 20;
  return c;
}

// The single-stop form of the base stop.
inline Configuracion ConfigUnica() {
  Configuracion c = ConfigBase();
  c.dp.Det_Unica = true;
  c.dp.Detxb = 1;
  return c;
}

// Not copyable once prepared: the engine state points into it.
struct Corrida {
  Configuracion cfg;
  Preparacion prep;
  Motor m;
  ControlCorrida ctl;
  InterfazGrabadora ui;

  explicit Corrida(const Configuracion& c) : cfg(c) {}
  Corrida(const Corrida&) = delete;
  Corrida& operator=(const Corrida&) = delete;

  bool Prepara() {
    m.ui = &ui;
    m.ctl = &ctl;
    return ChequeosPrevios(cfg, prep, m, ui);
  }

  void Repeticion(uint32_t semilla) {
    for (Bus& b : m.ListaBus) b = Bus{};
    std::fill(m.gen.nDetBus.begin(), m.gen.nDetBus.end(), uint8_t{0});
    m.totSS = m.totBB = m.totSBs = m.totSBb = 0;
    m.rng.FijaSemilla(semilla);
    if (cfg.dp.Det_Unica)
      GenUnica(m);
    else
      GenMultiple(m);
  }

  const Derivados& der() const { return prep.der; }
  // Generated bus b (1..nBus).
  const Bus& Gen(int b) const { return m.ListaBus[static_cast<size_t>(m.Linic + b)]; }
};

}  // namespace vadro::prueba
