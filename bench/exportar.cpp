// Writing the results of 999 repetitions of the largest valid configuration
// as data: the JSON object and the table of repetitions, from the model of a
// run made once (on every core) before the timings.
#include "results/exportar.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <thread>

#include "corrida/corrida.h"
#include "mayor.h"

namespace vadro {
namespace {

// The model of the whole run, and what the exports say of it.
const CorridaExportable& Corrida() {
  static const CorridaExportable corrida = [] {
    Configuracion cfg;
    InterfazMuda ui;
    CorridaExportable r;
    if (!banco::LeeMayor(cfg, ui)) return r;
    ControlCorrida ctl;
    ctl.NRep = 999;
    ctl.semillaFijada = true;
    ctl.semillaCorrida = 1;
    CorridaPreparada c;
    if (!PreparaCorrida(cfg, ctl, ui, c)) return r;
    AcumuladorCorridas ac(c.NRep, cfg.dp.N);
    OpcionesRepeticiones op;
    op.hilos = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    const DesenlaceCorrida d = CorreRepeticiones(c, ctl, ui, ac, op);
    r.modelo = ModeloDeCorrida(cfg, c.prep, ac.Estad(), *d.ultima, ctl, FechaHoraActual());
    r.datos = DatosDeCorrida(c, d, op.hilos, "vadro-lote");
    return r;
  }();
  return corrida;
}

void BM_Json(benchmark::State& st) {
  const CorridaExportable& c = Corrida();
  if (c.modelo.repeticiones.size() != 999) {
    st.SkipWithError("the run did not complete its 999 repetitions");
    return;
  }
  size_t bytes = 0;
  for (auto _ : st) {
    const std::string json = TextoJson(c.modelo, c.datos);
    bytes = json.size();
    benchmark::DoNotOptimize(json.data());
  }
  st.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_Json)->Unit(benchmark::kMillisecond);

void BM_CsvRepeticiones(benchmark::State& st) {
  const CorridaExportable& c = Corrida();
  for (auto _ : st) {
    const std::string csv = TextoCsvRepeticiones(c.modelo);
    benchmark::DoNotOptimize(csv.data());
  }
}
BENCHMARK(BM_CsvRepeticiones)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vadro

BENCHMARK_MAIN();
