// The pre-run chain and one repetition's generation for the largest run the
// dialogs allow: 999 buses an hour, all transferring, 90 minutes, six berths,
// three stops a bus.
#include "generation/generacion.h"

#include <benchmark/benchmark.h>

#include <algorithm>

#include "engine/motor.h"
#include "generation/chequeos.h"
#include "text/interfaz.h"

namespace vadro {
namespace {

Configuracion Mayor(bool unica) {
  Configuracion c;
  DatosParadero& d = c.dp;
  d.N = 6;
  d.Long = 12;
  d.fsbus = 1200;
  d.tsim = 1.5;
  d.q = 999;
  d.PPara = 100;
  d.DdaS = 9000;
  d.DdaB = 7000;
  d.Detxb = unica ? 1 : 3;
  d.Det_Unica = unica;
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
  p.ValorExplicito = true;
  p.PDSS = 30;
  p.PDBB = 20;
  p.PDSS2.actual = 30;
  p.PDBB2.actual = 20;
  return c;
}

void Limpia(Motor& m) {
  for (Bus& b : m.ListaBus) b = Bus{};
  std::fill(m.nDetBus.begin(), m.nDetBus.end(), uint8_t{0});
}

void Genera(Motor& m, bool unica) {
  if (unica)
    GenUnica(m);
  else
    GenMultiple(m);
}

// What the run command costs before and in its first repetition.
void BM_ChequeosYRepeticion(benchmark::State& st) {
  const bool unica = st.range(0) != 0;
  InterfazMuda ui;
  ControlCorrida ctl;
  for (auto _ : st) {
    Configuracion cfg = Mayor(unica);
    Preparacion prep;
    Motor m;
    m.ui = &ui;
    m.ctl = &ctl;
    if (!ChequeosPrevios(cfg, prep, m, ui)) st.SkipWithError("refused");
    m.rng.FijarSemilla(12345);
    Genera(m, unica);
    benchmark::DoNotOptimize(m.totSS);
  }
}
BENCHMARK(BM_ChequeosYRepeticion)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The generation of one repetition on a prepared run.
void BM_Repeticion(benchmark::State& st) {
  const bool unica = st.range(0) != 0;
  InterfazMuda ui;
  ControlCorrida ctl;
  Configuracion cfg = Mayor(unica);
  Preparacion prep;
  Motor m;
  m.ui = &ui;
  m.ctl = &ctl;
  if (!ChequeosPrevios(cfg, prep, m, ui)) st.SkipWithError("refused");
  uint32_t semilla = 1;
  for (auto _ : st) {
    Limpia(m);
    m.rng.FijarSemilla(SemillaRepeticion(777, static_cast<int>(semilla++)));
    Genera(m, unica);
    benchmark::DoNotOptimize(m.totSS);
  }
  st.counters["buses"] = prep.der.nBusPara;
}
BENCHMARK(BM_Repeticion)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vadro

BENCHMARK_MAIN();
