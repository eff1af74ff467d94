// The calibration on synthetic observation files of 10^5 and 10^6 rows:
// reading and checking the rows alone, and the whole fit from the file.
// The cost per row of the fit should not grow with the rows, and the fit
// should cost at most a few times the reading.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <random>
#include <string>

#include "calibration/ajuste.h"
#include "calibration/observaciones.h"

namespace {

using vadro::VectorBetas;

const VectorBetas kVerdad = {1.5, 2.0, 2.5, 0.6, 0.4, 1.8, 0.05, 0.9};
const vadro::PuertasBus kPuertas{2, false, 0.4, -0.2, 1.0, 0.0};

// The file of n rows, made once per size.
const std::string& Archivo(long n) {
  static std::map<long, std::string> hechos;
  auto [it, nuevo] =
      hechos.try_emplace(n, std::string(P_tmpdir) + "/vadro-bench-obs-" + std::to_string(n) + ".csv");
  if (!nuevo) return it->second;
  std::ofstream f(it->second, std::ios::binary);
  std::mt19937 g(1);
  std::uniform_int_distribution<int> pax(0, 12);
  std::bernoulli_distribution congestion(0.3), lleno(0.25);
  std::normal_distribution<double> ruido(0, 1.0);
  f << "suben,bajan,tiempo,lleno,congestion\n";
  for (long i = 0; i < n;) {
    vadro::Observacion o;
    o.suben = static_cast<uint8_t>(pax(g));
    o.bajan = static_cast<uint8_t>(pax(g));
    o.congestion = congestion(g);
    o.lleno = lleno(g);
    if (o.suben + o.bajan == 0) continue;
    const double t = vadro::TiempoModelo(kVerdad, kPuertas, o) + ruido(g);
    if (!(t > 0)) continue;
    char linea[96];
    std::snprintf(linea, sizeof linea, "%d,%d,%.3f,%d,%d\n", o.suben, o.bajan, t, o.lleno ? 1 : 0,
                  o.congestion ? 1 : 0);
    f << linea;
    ++i;
  }
  return it->second;
}

vadro::EntradaAjuste Entrada() {
  vadro::EntradaAjuste e;
  e.puertas = kPuertas;
  e.defecto = {0, 2.36, 2.99, 0.4, 0.43, 2, 0.035, 1.14};
  return e;
}

void BM_Lee(benchmark::State& st) {
  const std::string& ruta = Archivo(st.range(0));
  for (auto _ : st) benchmark::DoNotOptimize(vadro::LeeObservaciones(ruta).filas.size());
  st.SetItemsProcessed(st.iterations() * st.range(0));
}

void BM_LeeYAjusta(benchmark::State& st) {
  const std::string& ruta = Archivo(st.range(0));
  for (auto _ : st) {
    const vadro::Observaciones obs = vadro::LeeObservaciones(ruta);
    benchmark::DoNotOptimize(vadro::Ajusta(obs.filas, Entrada()).rmse);
  }
  st.SetItemsProcessed(st.iterations() * st.range(0));
}

void BM_LeeYAjustaRobusto(benchmark::State& st) {
  const std::string& ruta = Archivo(st.range(0));
  vadro::EntradaAjuste e = Entrada();
  e.robusto = true;
  for (auto _ : st) {
    const vadro::Observaciones obs = vadro::LeeObservaciones(ruta);
    benchmark::DoNotOptimize(vadro::Ajusta(obs.filas, e).rmse);
  }
  st.SetItemsProcessed(st.iterations() * st.range(0));
}

}  // namespace

BENCHMARK(BM_Lee)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LeeYAjusta)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LeeYAjustaRobusto)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
