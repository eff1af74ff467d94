// Writing the results of 999 repetitions of the largest valid configuration
// as data: the JSON object and the table of repetitions, from the model of a
// run made once (on every core) before the timings.
#include "results/exportar.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <thread>

#include "mayor.h"
#include "run/correr.h"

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
    PedidoCorrida p;
    p.repeticiones = 999;
    p.semilla = 1;
    p.hilos = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    p.soloModelo = true;
    p.programa = "vadro-lote";
    CorridaHecha hecha = CorreCorrida(cfg, ctl, ui, p);
    if (hecha.fin != FinCorrida::ConInforme) return r;
    r.modelo = std::move(hecha.modelo);
    r.datos = std::move(hecha.datos);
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
