// The study chart drawn from a table's rows: gaps, hollow points, intervals,
// the analytic capacities, and what a panel without points says.
#include "study/grafico.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace vadro {
namespace {

const std::vector<std::string> kColumnas = {"diseno",
                                            "q",
                                            "N",
                                            "estado",
                                            "repeticiones",
                                            "capacidad_media",
                                            "capacidad_n",
                                            "capacidad_ic95_bajo",
                                            "capacidad_ic95_alto",
                                            "capacidad_analitica_media",
                                            "demora_total_media",
                                            "grado_saturacion_media"};

std::vector<Variacion> Campos() {
  Variacion q, n;
  q.campo = "q";
  q.valores = {"60", "120", "180", "240"};
  n.campo = "N";
  n.valores = {"1", "2"};
  return {q, n};
}

const SerieGrafico& Serie(const Grafico& g, const std::string& nombre, Trazo t, bool huecos = false) {
  for (const SerieGrafico& s : g.series)
    if (s.nombre == nombre && s.trazo == t && s.huecos == huecos) return s;
  ADD_FAILURE() << "sin la serie " << nombre;
  return g.series.front();
}

// N = 1: a capacity from 9 of 10 repetitions, one from 2 of 10 (weak), a
// refused design and one missing from the table; N = 2 never saturates.
TEST(GraficoEstudio, HuecosPuntosDebilesIntervalosYAnaliticas) {
  const std::vector<std::vector<std::string>> filas = {
      {"1", "60", "1", "0", "10", "150", "9", "140", "160", "155", "30", "40"},
      {"2", "60", "2", "0", "10", "", "", "", "", "300", "20", ""},
      {"3", "120", "1", "0", "10", "180", "2", "100", "260", "170", "60", "67"},
      {"4", "120", "2", "0", "10", "", "", "", "", "320", "22", ""},
      {"5", "180", "1", "1", "0", "", "", "", "", "", "", ""},
      {"6", "180", "2", "0", "10", "", "", "", "", "340", "25", ""},
  };
  const Figura f = GraficoEstudio(Campos(), kColumnas, filas);
  ASSERT_EQ(f.graficos.size(), 3u);  // capacity, delay and saturation, each its own panel
  const Grafico& cap = f.graficos[0];
  EXPECT_EQ(f.graficos[2].y.titulo, "Grado de saturación [%]");

  const SerieGrafico& linea = Serie(cap, "N = 1", Trazo::Linea);
  ASSERT_EQ(linea.y.size(), 4u);
  EXPECT_EQ(linea.y[0], 150);
  EXPECT_EQ(linea.y[1], 180);
  EXPECT_TRUE(std::isnan(linea.y[2]));  // refused: a gap
  EXPECT_TRUE(std::isnan(linea.y[3]));  // not in the table: a gap
  EXPECT_EQ(linea.errBajo[0], 140);
  EXPECT_EQ(linea.errAlto[1], 260);

  const SerieGrafico& llenos = Serie(cap, "N = 1", Trazo::Puntos);
  const SerieGrafico& huecos = Serie(cap, "N = 1", Trazo::Puntos, true);
  EXPECT_EQ(llenos.x, std::vector<double>{60});
  EXPECT_EQ(huecos.x, std::vector<double>{120});
  ASSERT_EQ(huecos.notas.size(), 1u);
  EXPECT_NE(huecos.notas[0].find("q = 120, N = 1: capacidad 180 bus/h, IC 95 % [100, 260], de 2 "
                                 "observaciones en 10 repeticiones"),
            std::string::npos)
      << huecos.notas[0];
  // The legend says what a hollow point and a dashed line are.
  EXPECT_EQ(Serie(cap, "hueco: en menos de la mitad de las repeticiones", Trazo::Puntos, true).x.size(), 0u);
  EXPECT_TRUE(Serie(cap, "a trazos: capacidad analítica", Trazo::Linea).trazos);

  // The analytic capacity of each line, dashed, in the line's colour.
  const size_t iLinea = static_cast<size_t>(&linea - cap.series.data());
  int analiticas = 0;
  for (const SerieGrafico& s : cap.series)
    if (s.nombre == "Capacidad analítica") {
      EXPECT_TRUE(s.trazos && !s.enLeyenda);
      if (s.colorDe == static_cast<int>(iLinea)) {
        EXPECT_EQ(s.y[1], 170);
      }
      ++analiticas;
    }
  EXPECT_EQ(analiticas, 2);

  // A line without any capacity says so in the legend; its delay is drawn.
  Serie(cap, "N = 2 (sin capacidad determinada)", Trazo::Linea);
  EXPECT_EQ(Serie(f.graficos[1], "N = 2", Trazo::Puntos).x.size(), 3u);
  for (const Grafico& g : f.graficos) EXPECT_EQ(g.aviso, "") << g.titulo;
}

TEST(GraficoEstudio, UnPanelSinPuntosDicePorQue) {
  struct Caso {
    const char* nombre;
    std::vector<std::vector<std::string>> filas;
    std::string capacidad, demora;
  } casos[] = {
      {"todos rechazados",
       {{"1", "60", "1", "1", "0", "", "", "", "", "", "", ""},
        {"2", "60", "2", "1", "0", "", "", "", "", "", "", ""}},
       "Todos los diseños fueron rechazados (vea su mensaje en la tabla)",
       "Todos los diseños fueron rechazados (vea su mensaje en la tabla)"},
      {"ninguno saturó",
       {{"1", "60", "1", "0", "10", "", "", "", "", "100", "20", ""}},
       "Ningún diseño saturó: sin capacidad determinada",
       ""},
      {"ninguna fila", {}, "Ningún diseño completo", "Ningún diseño completo"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const Figura f = GraficoEstudio(Campos(), kColumnas, c.filas);
    EXPECT_EQ(f.graficos[0].aviso, c.capacidad);
    EXPECT_EQ(f.graficos[1].aviso, c.demora);
  }
}

}  // namespace
}  // namespace vadro
