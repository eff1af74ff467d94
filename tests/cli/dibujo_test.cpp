// The programs without windows start without Qt and draw through the chart
// writer's module, found beside them or in the installed layout.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "charts/modulo.h"
#include "cli/comun.h"

namespace vadro {
namespace {

using namespace prueba;
namespace fs = std::filesystem;

TEST(Dibujo, LosProgramasSinVentanasNoCarganQt) {
  for (const char* p : {"vadro-lote", "vadro-estudio", "vadro-calibrar"}) {
    const Proceso l = Ejecuta({"ldd", std::string(VADRO_BIN_DIR) + "/" + p});
    ASSERT_EQ(l.salida, 0) << p << l.err;
    EXPECT_EQ(l.out.find("libQt"), std::string::npos) << p << ":\n" << l.out;
  }
}

// The program copied alone into a bin/ folder, the module where the case puts
// it (or nowhere): the chart is drawn, or the program says why not.
TEST(Dibujo, ElModuloJuntoAlProgramaOEnLaInstalacion) {
  const fs::path modulo = fs::path(VADRO_BIN_DIR) / VADRO_MODULO_GRAFICOS;
  if (!fs::exists(modulo)) GTEST_SKIP() << "esta compilación no tiene el módulo de gráficos";
  struct Caso {
    const char* lugar;  // relative to bin/; empty: no module
  } casos[] = {{"."}, {"../lib/vadro"}, {""}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.lugar);
    const fs::path raiz = CarpetaTemporal(), bin = raiz / "bin";
    fs::create_directories(bin);
    fs::copy_file(fs::path(VADRO_BIN_DIR) / "vadro-estudio", bin / "vadro-estudio");
    if (*c.lugar) {
      fs::create_directories(bin / c.lugar);
      fs::copy_file(modulo, bin / c.lugar / VADRO_MODULO_GRAFICOS);
    }
    const std::string png = (raiz / "e.png").string();
    const Proceso p = Ejecuta({(bin / "vadro-estudio").string(), "-s", "3", "-r", "2", "-v", "q=60,120", "-o",
                               (raiz / "e.csv").string(), "--grafico", png, "--defectos",
                               std::string(VADRO_BIN_DIR) + "/VADRO.DEF", "--mensajes",
                               std::string(VADRO_BIN_DIR) + "/VADRO.MSG", Ejemplo("paradero-aislado.dat")});
    if (*c.lugar) {
      EXPECT_EQ(p.salida, 0) << p.err;
      ASSERT_TRUE(fs::exists(png));
      EXPECT_GT(fs::file_size(png), 1000u);
    } else {
      EXPECT_EQ(p.salida, 2);
      EXPECT_NE(
          p.err.find("no se encuentra el módulo de gráficos (" + (bin / VADRO_MODULO_GRAFICOS).string()),
          std::string::npos)
          << p.err;
      EXPECT_FALSE(fs::exists(png));
      // The table is written all the same.
      EXPECT_TRUE(fs::exists(raiz / "e.csv"));
    }
  }
}

}  // namespace
}  // namespace vadro
