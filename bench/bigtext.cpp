// Loading a long results file into the big text view (100,000 lines of a
// CP437 report with box-drawing characters and tabs).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "controls/tbigtext.h"

namespace {

// Writes the file on the first call only and returns the same path afterwards. The stream closes
// when the lambda returns, so the text is flushed before a caller can open it.
std::string ArchivoLargo() {
  static const std::string ruta = [] {
    std::string r = (std::filesystem::temp_directory_path() / "vadro-bench-bigtext.res").string();
    // Binary mode keeps the CP437 bytes and the explicit \r\n as written on every platform.
    std::ofstream f(r, std::ios::binary);
    for (int i = 0; i < 100000; ++i)
      f << "\xB3 Bus " << i
        << "\t\xB3 Tiempo de detenci\xA2n  :  12.34\t\xB3 \xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4 \xB3\r\n";
    return r;
  }();
  return ruta;
}

void BM_CargaCienMilLineas(benchmark::State& state) {
  const QString ruta = QString::fromStdString(ArchivoLargo());
  vadro::TBigText vista;
  for (auto _ : state) {
    // The same view is loaded again each time, so iterations after the first also pay for
    // replacing the previous lines.
    vista.LoadFromFile(ruta, vadro::TBigText::Juego::Cp437);
    benchmark::DoNotOptimize(vista.LineCount());
  }
  state.counters["lineas"] = vista.LineCount();
}
BENCHMARK(BM_CargaCienMilLineas)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // Must run before QApplication, which picks its platform plugin on construction.
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
