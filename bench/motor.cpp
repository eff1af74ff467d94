// Whole repetitions of the largest run the dialogs allow: 999 buses an hour,
// all transferring, 90 minutes, six berths, three stops a bus, with the
// shipped default parameters; without signals and with a downstream signal
// (the upstream one cannot take so many vehicles). Reports the events the
// loop processes per second on one core and checks that the loop allocates
// nothing.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "engine/bucle.h"
#include "engine/corrida.h"
#include "engine/simulable.h"
#include "generation/chequeos.h"
#include "model/valores.h"
#include "text/interfaz.h"

namespace {

std::atomic<long long> gAsignaciones{0};

}  // namespace

// Every allocation of the program goes through here and is counted.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n) {
  ++gAsignaciones;
  if (void* p = std::malloc(n == 0 ? 1 : n)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
#pragma GCC diagnostic pop

namespace vadro {
namespace {

struct Corrida {
  Configuracion cfg;
  Preparacion prep;
  ControlCorrida ctl;
  InterfazMuda ui;
  Motor m;

  explicit Corrida(bool semaforoDS) {
    IniciarValores(cfg, ui, VADRO_SOURCE_DIR "/data/VADRO.DEF");
    DatosParadero& d = cfg.dp;
    d.N = 6;
    d.Long = 12;
    d.Lcrit = 5;
    d.fsbus = d.fsbusEf = 1200;
    d.tsim = 1.5;
    d.q = 999;
    d.PPara = 100;
    d.PBLL = 20;
    d.DdaS = 4000;
    d.DdaB = 3000;
    d.Detxb = 3;
    d.ed_sb1 = d.ed_bs1 = 1;
    d.AltaFormalidad = true;
    if (semaforoDS) {
      d.HaySemDS = true;
      d.Lpi = 60;
      d.Dfsbas = 1800;
      d.Df_bus = 1.8;
      d.D_PA = 1;
      d.tc2 = 90;
      d.tv2 = 50;
      d.D_DS = 20;
      d.DfsbasBus = d.Dfsbas / d.Df_bus;
    }
    ElegirJuego(cfg);
    ctl.NRep = 999;
    m.ctl = &ctl;
    m.ui = &ui;
    ok = ChequeosPrevios(cfg, prep, m, ui) && ModeloSimulable(cfg, prep, ui);
  }
  bool ok = false;
};

void BM_Repeticion(benchmark::State& st) {
  Corrida c(st.range(0) != 0);
  if (!c.ok) {
    st.SkipWithError("the configuration was refused");
    return;
  }
  // The counter must see an allocation, or its zero below proves nothing.
  const long long previas = gAsignaciones.load();
  {
    std::vector<int> prueba(100);
    benchmark::DoNotOptimize(prueba.data());
  }
  if (gAsignaciones.load() == previas) {
    st.SkipWithError("the allocation counter sees nothing");
    return;
  }
  long long eventos = 0, asignaciones = 0, interrumpidas = 0;
  int r = 0;
  for (auto _ : st) {
    st.PauseTiming();
    r = r % 999 + 1;
    c.ctl.NCorrida = static_cast<int16_t>(r);
    PreparaRepeticion(c.m, 2024, r);
    const long long antes = gAsignaciones.load();
    st.ResumeTiming();
    const FinRepeticion fin = SimularCorrida(c.m);
    st.PauseTiming();
    asignaciones += gAsignaciones.load() - antes;
    eventos += c.m.nEventos;
    interrumpidas += fin != FinRepeticion::Completa;
    st.ResumeTiming();
  }
  st.counters["eventos/s"] = benchmark::Counter(static_cast<double>(eventos), benchmark::Counter::kIsRate);
  st.counters["eventos/rep"] =
      benchmark::Counter(static_cast<double>(eventos), benchmark::Counter::kAvgIterations);
  st.counters["buses"] = c.prep.der.nBus;
  st.counters["asignaciones"] = static_cast<double>(asignaciones);
  if (asignaciones != 0) st.SkipWithError("the event loop allocated");
  if (interrumpidas != 0) st.SkipWithError("a repetition did not end normally");
}
BENCHMARK(BM_Repeticion)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vadro

BENCHMARK_MAIN();
