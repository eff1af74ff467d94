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

// A constant dwell (BETA0 only, one braking rate for every stop) and
// hSat = 4 s >= 2 tLong = 3.6 s: platoons of N buses, as the analytic
// capacity assumes; the loading-area formula with c_v = 0 is N_el 3600 / 20.
TEST(CapacidadAnalitica, ConDetencionConstanteEsLaSimulada) {
  const std::string carpeta = CarpetaTemporal();
  const double tcqsm[] = {0, 180, 315, 441, 477};
  for (int N = 1; N <= 4; ++N) {
    SCOPED_TRACE("N = " + std::to_string(N));
    const std::string dat = Variante(Ejemplo("paradero-aislado.dat"), {{2, "500"},
                                                                       {4, "2400"},
                                                                       {5, "1800"},
                                                                       {17, std::to_string(N)},
                                                                       {44, "10"},
                                                                       {45, "0"},
                                                                       {46, "0"},
                                                                       {47, "0"},
                                                                       {48, "0"},
                                                                       {49, "0"},
                                                                       {50, "0"},
                                                                       {51, "0"},
                                                                       {62, "0.9"},
                                                                       {64, "900"}});
    const Corrida c = Corre(
        {"--semilla", "1", "-j", "2", "-o", carpeta + "/informe.res", "--json", carpeta + "/r.json", dat});
    ASSERT_EQ(c.salida, 0) << c.err;
    const nlohmann::json r = nlohmann::json::parse(LeeArchivo(carpeta + "/r.json"))["resultados"];
    ASSERT_TRUE(r["capacidad"].is_object());
    const double simulada = r["capacidad"]["media"].get<double>();
    EXPECT_NEAR(r["capacidad_analitica"]["media"].get<double>(), simulada, 0.01 * simulada);
    EXPECT_NEAR(r["capacidad_tcqsm"]["media"].get<double>(), tcqsm[N], 1e-9);
    EXPECT_EQ(r["capacidad_analitica"]["n"], 10);
  }
}

}  // namespace
}  // namespace vadro::prueba
