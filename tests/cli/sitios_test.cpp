// More berths must not make a stop worse: the isolated example at a demand
// above what one or two berths serve, for 2 to 6 berths.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "comun.h"

namespace vadro::prueba {
namespace {

TEST(SitiosDelParadero, MasSitiosNoAumentanLaDemoraTotal) {
  const std::string carpeta = CarpetaTemporal();
  double anterior = 0;
  for (int N = 2; N <= 6; ++N) {
    SCOPED_TRACE("N = " + std::to_string(N));
    const std::string dat = Variante(Ejemplo("paradero-aislado.dat"), {{2, "270"}, {17, std::to_string(N)}});
    const Corrida c = Corre(
        {"--semilla", "1", "-j", "2", "-o", carpeta + "/informe.res", "--json", carpeta + "/r.json", dat});
    ASSERT_EQ(c.salida, 0) << c.err;
    const nlohmann::json r = nlohmann::json::parse(LeeArchivo(carpeta + "/r.json"))["resultados"];
    const double demora = r["demora_total"]["media"].get<double>();
    if (N > 2) {
      EXPECT_LE(demora, anterior);
    }
    anterior = demora;
  }
}

}  // namespace
}  // namespace vadro::prueba
