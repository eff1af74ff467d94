// 999 repetitions of the largest valid configuration from the main window
// (offscreen, no animation, on every core) and with the batch runner on every
// core and on one thread. The window must not cost much more than the batch
// runner on the same cores.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <cstdlib>
#include <string>
#include <thread>

#include "common/archivos.h"
#include "mayor.h"
#include "shell/tform1.h"
#include "text/interfaz.h"

namespace vadro {
namespace {

constexpr uint32_t kSemilla = 20261222;

// Prints refusals, answers every question Yes, shows no box.
class InterfazConsola : public Interfaz {
 public:
  Boton Mensaje(std::string_view codigo, char tipo, std::string_view = {}) override {
    std::fprintf(stderr, "mensaje %.*s\n", static_cast<int>(codigo.size()), codigo.data());
    return tipo == 'C' || tipo == 'Q' ? Boton::Si : Boton::OK;
  }
  void ErrorEstandar(std::string_view t) override {
    std::fprintf(stderr, "fallo %.*s\n", static_cast<int>(t.size()), t.data());
  }
};

// The largest valid configuration for 999 repetitions without animation.
bool Mayor(Configuracion& cfg, Interfaz& ui) {
  if (!banco::LeeMayor(cfg, ui)) return false;
  cfg.NRep = 999;
  cfg.SimAnim = false;
  return true;
}

std::string Salida(const char* nombre) {
  return QDir::tempPath().toStdString() + "/" + nombre;
}

void BM_DesdeVentana(benchmark::State& st) {
  InterfazConsola consola;
  Configuracion cfg;
  TForm1 f(cfg, &consola);
  f.FijaElegirArchivo(
      [](QWidget*, const DialogoArchivo&, const QString&) { return std::optional<QString>(); });
  if (!Mayor(cfg, f.Ui())) return st.SkipWithError("configuración rechazada");
  cfg.ArchRes = Salida("bench-ventana.res");
  f.Control().semillaFijada = true;
  f.Control().semillaCorrida = kSemilla;
  f.show();
  QCoreApplication::processEvents();
  for (auto _ : st) {
    std::remove(cfg.ArchRes.c_str());
    f.Correr2->trigger();
  }
  if (!ExisteArchivo(cfg.ArchRes)) st.SkipWithError("sin informe");
}
BENCHMARK(BM_DesdeVentana)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

// The batch runner as a user starts it, with the same file and seed, on one
// thread and on every core.
void BM_Lote(benchmark::State& st) {
  InterfazConsola ui;
  Configuracion cfg;
  if (!Mayor(cfg, ui)) return st.SkipWithError("configuración rechazada");
  const std::string hilos = st.range(0) == 0 ? std::to_string(std::thread::hardware_concurrency()) : "1";
  const std::string orden = DirectorioEjecutable() + "/vadro-lote -j " + hilos + " -r 999 -s " +
                            std::to_string(kSemilla) + " -o " + Salida("bench-lote.res") + " " +
                            banco::kMayor + " > /dev/null 2>&1";
  for (auto _ : st) {
    if (std::system(orden.c_str()) != 0) st.SkipWithError("vadro-lote falló");
  }
  st.SetLabel("-j " + hilos);
}
BENCHMARK(BM_Lote)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
}  // namespace vadro

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  vadro::FijaDirectorioDatos(vadro::DirectorioEjecutable());
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
