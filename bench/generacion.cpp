// The pre-run chain and one repetition's generation for the largest valid
// configuration, with several stops a bus and with a single one.
#include "generation/generacion.h"

#include <benchmark/benchmark.h>

#include "engine/repeticion.h"
#include "mayor.h"

namespace vadro {
namespace {

using banco::CorridaMayor;

void Genera(Motor& m) {
  if (m.cfg->dp.Det_Unica)
    GenUnica(m);
  else
    GenMultiple(m);
}

bool Prepara(CorridaMayor& c, benchmark::State& st) {
  const bool ok = st.range(0) != 0 ? c.Prepara(banco::DetencionUnica) : c.Prepara();
  if (!ok) st.SkipWithError("refused");
  return ok;
}

// What the run command costs before and in its first repetition.
void BM_ChequeosYRepeticion(benchmark::State& st) {
  CorridaMayor c;
  if (!Prepara(c, st)) return;
  for (auto _ : st) {
    // The chain writes back into the configuration: each run starts from the accepted one.
    Configuracion cfg = c.cfg;
    Preparacion prep;
    Motor m;
    m.ui = &c.ui;
    m.ctl = &c.ctl;
    if (!ChequeosPrevios(cfg, prep, m, c.ui)) st.SkipWithError("refused");
    m.rng.FijaSemilla(12345);
    Genera(m);
    benchmark::DoNotOptimize(m.totSS);
  }
}
BENCHMARK(BM_ChequeosYRepeticion)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The generation of one repetition on a prepared run, after the engine's reset.
void BM_Repeticion(benchmark::State& st) {
  CorridaMayor c;
  if (!Prepara(c, st)) return;
  uint32_t semilla = 1;
  for (auto _ : st) {
    st.PauseTiming();
    ReiniciarCorrida(c.m);
    c.m.rng.FijaSemilla(SemillaRepeticion(777, static_cast<int>(semilla++)));
    st.ResumeTiming();
    Genera(c.m);
    benchmark::DoNotOptimize(c.m.totSS);
  }
  st.counters["buses"] = c.prep.der.nBusPara;
}
BENCHMARK(BM_Repeticion)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vadro

BENCHMARK_MAIN();
