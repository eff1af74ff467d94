// Whole repetitions of the largest valid configuration, without signals and
// with a downstream signal, and of a saturated single-berth stop whose queue
// holds hundreds of buses. Reports the events the loop processes per second
// on one core and checks that the loop allocates nothing. The _sin_serie
// cases run without room for the queue series, so the loop samples nothing:
// against their twins they give the sampling's cost.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "engine/bucle.h"
#include "mayor.h"
#include "run/repeticion.h"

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

enum class Caso { Mayor, MayorSemaforoAbajo, UnSitioSaturado };

bool Prepara(banco::CorridaMayor& c, Caso caso) {
  switch (caso) {
    case Caso::Mayor:
      return c.Prepara();
    case Caso::MayorSemaforoAbajo:
      return c.Prepara(banco::SemaforoAbajo);
    case Caso::UnSitioSaturado:
      return c.Prepara({}, VADRO_SOURCE_DIR "/bench/data/saturado.dat");
  }
  return false;
}

void BM_Repeticion(benchmark::State& st, Caso caso, bool conSerie) {
  banco::CorridaMayor c;
  if (!Prepara(c, caso)) {
    st.SkipWithError("the configuration was refused");
    return;
  }
  if (!conSerie) std::vector<int32_t>().swap(c.m.SerieCola);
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
  long long eventos = 0, asignaciones = 0, interrumpidas = 0, muestras = 0;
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
    muestras += static_cast<long long>(c.m.SerieCola.size());
    interrumpidas += fin != FinRepeticion::Completa;
    st.ResumeTiming();
  }
  st.counters["eventos/s"] = benchmark::Counter(static_cast<double>(eventos), benchmark::Counter::kIsRate);
  st.counters["eventos/rep"] =
      benchmark::Counter(static_cast<double>(eventos), benchmark::Counter::kAvgIterations);
  st.counters["buses"] = c.prep.der.nBus;
  st.counters["asignaciones"] = static_cast<double>(asignaciones);
  st.counters["muestras/rep"] =
      benchmark::Counter(static_cast<double>(muestras), benchmark::Counter::kAvgIterations);
  if (asignaciones != 0) st.SkipWithError("the event loop allocated");
  if ((muestras > 0) != conSerie) st.SkipWithError("the queue series was not sampled as asked");
  if (interrumpidas != 0) st.SkipWithError("a repetition did not end normally");
}
BENCHMARK_CAPTURE(BM_Repeticion, mayor, Caso::Mayor, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Repeticion, mayor_sin_serie, Caso::Mayor, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Repeticion, mayor_semaforo_abajo, Caso::MayorSemaforoAbajo, true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Repeticion, mayor_semaforo_abajo_sin_serie, Caso::MayorSemaforoAbajo, false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Repeticion, un_sitio_saturado, Caso::UnSitioSaturado, true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Repeticion, un_sitio_saturado_sin_serie, Caso::UnSitioSaturado, false)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vadro

BENCHMARK_MAIN();
