#include "engine/eventos.h"

#include <gtest/gtest.h>

#include <vector>

#include "escenario.h"

namespace vadro::prueba {
namespace {

struct CasoProximo {
  const char* nombre;
  std::vector<EnRanura> tabla;
  int esperado;  // 0: the wrong order of one bus's events
};

class ProximoEventoTest : public ::testing::TestWithParam<CasoProximo> {};

TEST_P(ProximoEventoTest, EligeSegunTiempoSitioYRanura) {
  const CasoProximo& c = GetParam();
  Escenario e(3, 5);
  e.Reinicia();
  PonEnRanuras(e.m, c.tabla);
  EXPECT_EQ(ProximoEvento(e.m), c.esperado);
  if (c.esperado == 0) {
    EXPECT_EQ(e.ui.Codigos(), std::vector<std::string>{"00550"});
    EXPECT_TRUE(e.m.FinForzado);
    EXPECT_EQ(e.m.falla, Falla::OrdenEventos);
  } else {
    EXPECT_TRUE(e.ui.mensajes.empty());
    EXPECT_FALSE(e.m.FinForzado);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ProximoEventoTest,
    ::testing::Values(
        CasoProximo{"TablaVaciaDaLaPrimera", {}, 1},
        CasoProximo{"GanaElMasTemprano", {{1, evEnSitio, 2, 7, 1}, {3, evEnSitio, 3, 5, 2}}, 3},
        CasoProximo{
            "EmpateGanaElSitioMasCercanoALaSalida", {{1, evEnSitio, 3, 5, 1}, {2, evAvance, 1, 5, 2}}, 2},
        CasoProximo{
            "EmpateSitioMayorEnRanuraPosteriorNoGana", {{1, evEnSitio, 1, 5, 1}, {2, evAvance, 3, 5, 2}}, 1},
        CasoProximo{"SitioCeroPrimeroNoEsDesplazado", {{1, evLlegada, 0, 5, 4}, {2, evEnSitio, 1, 5, 2}}, 1},
        CasoProximo{"SitioCeroPosteriorNoDesplaza", {{1, evEnSitio, 2, 5, 1}, {2, evReloj, 0, 5, 0}}, 1},
        CasoProximo{"RanuraLibreNoEsCandidata", {{2, evAvance, 0, 5, 3}, {3, evEnSitio, 1, 5, 2}}, 2},
        CasoProximo{
            "MismoBusSitioMayorEnRanuraMenor", {{1, evSitioLibre, 3, 5, 1}, {2, evEnSitio, 2, 5, 1}}, 1},
        CasoProximo{"MismoBusOrdenInvertido", {{1, evEnSitio, 2, 5, 1}, {2, evSitioLibre, 3, 5, 1}}, 0},
        CasoProximo{"LaComparacionEsConElMejorDelMomento",
                    {{1, evSitioLibre, 3, 5, 1}, {2, evDecide, 2, 5, 2}, {3, evEnSitio, 1, 5, 1}},
                    3}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST(ProgramarEvento, TomaLaRanuraLibreMasBajaYLlenaAvisa00540) {
  Escenario e(3, 5);
  e.Reinicia();
  for (int i = 1; i <= 3; ++i) EXPECT_FALSE(ProgramarEvento(e.m, evLlegada, 0, i, i));
  LiberarEvento(e.m, 2);
  EXPECT_FALSE(ProgramarEvento(e.m, evEnSitio, 3, 9, 7));
  EXPECT_EQ(e.m.Eventos[2].tipo, evEnSitio);
  EXPECT_EQ(e.m.Eventos[2].bus, 7);
  EXPECT_EQ(e.m.Eventos[2].sitio, 3);
  EXPECT_TRUE(HayEvento(e.m, evEnSitio, 3, 7));
  EXPECT_FALSE(HayEvento(e.m, evEnSitio, 2, 7));

  for (int i = 4; i <= kMaxEventos; ++i) EXPECT_FALSE(ProgramarEvento(e.m, evLlegada, 0, i, i));
  EXPECT_EQ(e.m.ultimoSlot, kMaxEventos);
  // With the 20 held, the reserve takes the next event, and the scans reach it.
  EXPECT_FALSE(ProgramarEvento(e.m, evCruceDS, 1, 0.5, 42));
  EXPECT_EQ(e.m.Eventos[kMaxEventos + 1].bus, 42);
  EXPECT_EQ(e.m.ultimoSlot, kMaxEventos + 1);
  EXPECT_TRUE(HayEvento(e.m, evCruceDS, 1, 42));
  EXPECT_EQ(ProximoEvento(e.m), kMaxEventos + 1);
  for (int i = kMaxEventos + 2; i <= kCapacidadEventos; ++i)
    EXPECT_FALSE(ProgramarEvento(e.m, evLlegada, 0, i, i));
  EXPECT_TRUE(e.ui.mensajes.empty());
  EXPECT_TRUE(ProgramarEvento(e.m, evAvance, 1, 99, 99));
  EXPECT_EQ(e.ui.Codigos(), std::vector<std::string>{"00540"});
  EXPECT_FALSE(HayEvento(e.m, evAvance, 1, 99));
  EXPECT_TRUE(e.m.FinForzado);
  EXPECT_EQ(e.m.falla, Falla::TablaLlena);

  LiberarEvento(e.m, 5);
  EXPECT_EQ(e.m.Eventos[5].tipo, evLibre);
  EXPECT_EQ(e.m.Eventos[5].tiempo, kTInfinito);
  EXPECT_EQ(e.m.Eventos[5].bus, 0);
}

}  // namespace
}  // namespace vadro::prueba
