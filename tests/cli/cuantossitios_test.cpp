// How many berths: the smallest N that meets a target read from a study's
// rows (a weak or missing figure never meets it; the analytic degree of
// saturation where the simulated capacity is not firm), the sentence that
// says it, and the panels that show it.
#include <gtest/gtest.h>

#include <algorithm>

#include "study/sitios.h"

namespace vadro {
namespace {

const std::vector<std::string> kColumnas = {
    "N",
    "q",
    "repeticiones",
    "capacidad_media",
    "capacidad_n",
    "capacidad_analitica_media",
    "capacidad_analitica_n",
    "capacidad_analitica_ic95_bajo",
    "capacidad_analitica_ic95_alto",
    "grado_saturacion_media",
    "demora_total_media",
    "demora_total_n",
    "demora_total_ic95_bajo",
    "demora_total_ic95_alto",
    "cola_media_media",
    "cola_media_n",
};

// One design: its N and flow, the simulated capacity and its observations
// ("" none), the analytic capacity, the saturation, the delay's mean and
// interval, of ten repetitions.
std::vector<std::string> Fila(int n, const std::string& q, const std::string& cap, const std::string& vistas,
                              const std::string& analitica, const std::string& sat, const std::string& demora,
                              const std::string& bajo, const std::string& alto) {
  return {std::to_string(n), q,   "10",   cap,  vistas, analitica, "10",  analitica,
          analitica,         sat, demora, "10", bajo,   alto,      "0.1", "10"};
}

Variacion Var(const std::string& campo, std::vector<std::string> v) {
  Variacion x;
  x.campo = campo;
  x.valores = std::move(v);
  return x;
}

const Variacion kN = Var("N", {"1", "2", "3"});

struct Caso {
  const char* nombre;
  std::vector<std::vector<std::string>> filas;
  MetaSitios meta;
  std::optional<int> sitios;
};

TEST(CuantosSitios, ElMenorNQueCumpleLaMeta) {
  const MetaSitios sat{FiguraMeta::Saturacion, 85}, demora{FiguraMeta::Demora, 30};
  const Caso casos[] = {
      {"la simulada firme decide",
       {Fila(1, "", "90", "10", "85", "95", "50", "45", "55"),
        Fila(2, "", "100", "10", "95", "80", "29", "27", "31"),
        Fila(3, "", "150", "10", "200", "50", "25", "24", "26")},
       sat,
       2},
      // No simulated capacity at N = 1: the analytic one gives 80 / 122 = 66 %.
      {"sin capacidad simulada, la analítica",
       {Fila(1, "", "", "", "122", "", "50", "45", "55"), Fila(2, "", "", "", "220", "", "29", "27", "31")},
       sat,
       1},
      // One observation of ten is weak: its 40 % does not count, the analytic 200 % does.
      {"un punto débil no cumple",
       {Fila(1, "", "200", "1", "40", "40", "50", "45", "55"),
        Fila(2, "", "", "", "200", "", "29", "27", "31")},
       sat,
       2},
      // N = 2 has a mean below 30 s but its interval reaches 31 s.
      {"la demora por el extremo alto de su intervalo",
       {Fila(1, "", "", "", "122", "", "50", "45", "55"), Fila(2, "", "", "", "220", "", "29", "27", "31"),
        Fila(3, "", "", "", "300", "", "25", "24", "26")},
       demora,
       3},
      {"ninguno cumple",
       {Fila(1, "", "", "", "50", "", "50", "45", "55"), Fila(2, "", "", "", "60", "", "40", "35", "45")},
       demora,
       std::nullopt},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const std::vector<RespuestaSitios> r = MenoresSitios({kN}, kColumnas, c.filas, 80.0, c.meta);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].sitios, c.sitios);
    const std::string frase = FraseSitios({kN}, r, c.meta);
    if (c.sitios)
      EXPECT_NE(frase.find("es N = " + std::to_string(*c.sitios) + "."), std::string::npos) << frase;
    else
      EXPECT_EQ(frase.rfind("Ningún número de sitios de N = 1 a 3 cumple", 0), 0u) << frase;
  }
}

// With the flow as second field each flow gets its answer, the analytic
// saturation at that flow, all in one sentence.
TEST(CuantosSitios, UnaRespuestaPorCadaFlujo) {
  const std::vector<std::vector<std::string>> filas = {
      Fila(1, "60", "", "", "100", "", "30", "28", "32"), Fila(1, "120", "", "", "100", "", "80", "70", "90"),
      Fila(2, "60", "", "", "200", "", "25", "24", "26"), Fila(2, "120", "", "", "200", "", "40", "35", "45"),
      Fila(3, "60", "", "", "300", "", "24", "23", "25"), Fila(3, "120", "", "", "300", "", "30", "28", "32"),
  };
  const std::vector<Variacion> campos = {kN, Var("q", {"60", "120", "240"})};
  const MetaSitios meta{FiguraMeta::Saturacion, 85};
  const std::vector<RespuestaSitios> r = MenoresSitios(campos, kColumnas, filas, 80.0, meta);
  ASSERT_EQ(r.size(), 3u);
  EXPECT_EQ(r[0].sitios, 1);             // 60 / 100 = 60 %
  EXPECT_EQ(r[1].sitios, 2);             // 120 / 100 = 120 %, 120 / 200 = 60 %
  EXPECT_EQ(r[2].sitios, std::nullopt);  // no designs at 240 bus/h
  const std::string frase = FraseSitios(campos, r, meta);
  const std::string fin =
      "con q = 60, basta 1 sitio; con q = 120, bastan 2 sitios; con q = 240, ningún N lo cumple.";
  EXPECT_EQ(frase.rfind("Para cumplir grado de saturación ≤ 85 %", 0), 0u) << frase;
  EXPECT_EQ(frase.substr(frase.size() - std::min(frase.size(), fin.size())), fin) << frase;
}

// The panels: the intervals as bars, a weak point as a ring, a missing
// design as a gap in the line, the target on its own panel.
TEST(CuantosSitios, LosPanelesMuestranIntervalosDebilesHuecosYMeta) {
  const std::vector<std::vector<std::string>> filas = {
      Fila(1, "", "90", "10", "85", "95", "50", "45", "55"),
      Fila(2, "", "300", "2", "95", "30", "", "", ""),
      Fila(3, "", "150", "10", "200", "50", "25", "24", "26"),
  };
  const Figura f = GraficoSitios({kN}, kColumnas, filas, 80.0, MetaSitios{FiguraMeta::Saturacion, 85});
  ASSERT_EQ(f.graficos.size(), 4u);
  auto series = [&](size_t panel, auto cumple) {
    const auto& s = f.graficos[panel].series;
    return std::count_if(s.begin(), s.end(), cumple);
  };
  // Capacity: N = 2 stands on two observations of ten.
  EXPECT_EQ(series(0, [](const SerieGrafico& s) { return s.huecos && s.x == std::vector<double>{2}; }), 1);
  // Delay: two intervals; no line across the missing N = 2.
  EXPECT_EQ(series(1, [](const SerieGrafico& s) { return s.x.size() == 2 && s.x[0] == s.x[1]; }), 2);
  EXPECT_EQ(series(1,
                   [](const SerieGrafico& s) {
                     return s.trazo == Trazo::Linea && s.x.size() > 1 && s.x[0] != s.x[1];
                   }),
            0);
  // The target only on the saturation panel, across the N axis.
  for (size_t p = 0; p < 4; ++p)
    EXPECT_EQ(series(p, [](const SerieGrafico& s) { return s.nombre == "Meta ≤ 85 %"; }), p == 3 ? 1 : 0);
  EXPECT_EQ(f.graficos[3].x.min, 0);
  EXPECT_EQ(f.graficos[3].x.max, 4);
}

}  // namespace
}  // namespace vadro
