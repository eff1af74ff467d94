#include "engine/eventos.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <random>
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
                    3},
        // An equal berth of another bus does not take over: the best stays
        // slot 1's bus, so a later event of that bus is checked against it.
        CasoProximo{
            "EmpateMismoSitioOtroBusNoDesplaza", {{1, evEnSitio, 2, 5, 1}, {2, evAvance, 2, 5, 2}}, 1},
        CasoProximo{"EmpateMismoSitioOtroBusYLuegoElPrimerBus",
                    {{1, evEnSitio, 2, 5, 1}, {2, evAvance, 2, 5, 2}, {3, evSitioLibre, 3, 5, 1}},
                    0},
        // A tie at a time that a later slot beats: the rules go on past it.
        CasoProximo{"EmpateLuegoSuperadoPorUnoMasTemprano",
                    {{1, evEnSitio, 2, 7, 1},
                     {2, evAvance, 1, 7, 2},
                     {4, evDecide, 3, 5, 3},
                     {5, evEnSitio, 1, 5, 4}},
                    5},
        // Slot 1 beyond a free slot's time: the free slot 2 does not take over.
        CasoProximo{
            "RanuraLibreNoSuperaUnaPrimeraMasAllaDelInfinito",
            {{1, evEnSitio, 2, std::numeric_limits<double>::infinity(), 1}, {3, evAvance, 1, 1e31, 2}},
            3},
        CasoProximo{"MalOrdenAUnTiempoQueLuegoSeSupera",
                    {{1, evEnSitio, 2, 7, 1}, {2, evSitioLibre, 3, 7, 1}, {3, evDecide, 1, 5, 3}},
                    0}),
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
  // A type or berth whose low 16 bits are the event's is not the event's.
  EXPECT_FALSE(HayEvento(e.m, evEnSitio + 65536, 3, 7));
  EXPECT_FALSE(HayEvento(e.m, evEnSitio, 3 - 65536, 7));

  for (int i = 4; i <= kMaxEventos; ++i) EXPECT_FALSE(ProgramarEvento(e.m, evLlegada, 0, i, i));
  EXPECT_EQ(e.m.ultimaReserva, kMaxEventos);
  // With the 20 held, the reserve takes the next event, and the scans reach it.
  EXPECT_FALSE(ProgramarEvento(e.m, evCruceDS, 1, 0.5, 42));
  EXPECT_EQ(e.m.Eventos[kMaxEventos + 1].bus, 42);
  EXPECT_EQ(e.m.ultimaReserva, kMaxEventos + 1);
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

// The choice as the rules state it: a plain scan of every slot, slot 1 the
// first candidate. `empate` tells whether a time equalled the best time met
// before it (where the tie rules take part).
struct Eleccion {
  int slot;
  bool empate;
};
Eleccion EscaneoSimple(const Motor& m) {
  const Evento& p = m.Eventos[1];
  int mejor = 1, sitio = p.sitio, bus = p.bus;
  double t = p.tiempo;
  bool empate = false;
  for (int i = 2; i <= kCapacidadEventos; ++i) {
    const Evento& e = m.Eventos[i];
    if (e.tipo == evLibre) continue;
    empate |= e.tiempo == t;
    if (e.tiempo < t) {
      mejor = i;
      t = e.tiempo;
      sitio = e.sitio;
      bus = e.bus;
    } else if (e.tiempo == t && e.bus != bus) {
      if (e.sitio != 0 && e.sitio < sitio) {
        mejor = i;
        sitio = e.sitio;
        bus = e.bus;
      }
    } else if (e.tiempo == t && e.sitio != 0 && e.sitio > sitio) {
      return {0, true};
    }
  }
  return {mejor, empate};
}

int PrimeraLibre(const Motor& m) {
  for (int i = 1; i <= kCapacidadEventos; ++i)
    if (m.Eventos[i].tipo == evLibre) return i;
  return 0;
}

// Long random runs of scheduling, freeing and choosing, with few distinct
// times, buses and berths so that ties of every kind come up, the table
// filling from empty to past the 20 into the reserve. Every choice, every
// slot taken and every look-up must be the plain scan's.
TEST(TablaDeEventos, ConcuerdaConElEscaneoSimpleEnSecuenciasAlAzar) {
  Escenario e(3, 5);
  e.Reinicia();
  Motor& m = e.m;
  std::mt19937 azar(14);
  auto entre = [&azar](int a, int b) { return std::uniform_int_distribution<int>(a, b)(azar); };
  const int16_t tipos[] = {evLlegada, evFinTransf, evSitioLibre, evReloj,  evEnSitio,
                           evAvance,  evDecide,    evSalidaDS,   evCruceDS};
  // Equal times come from a few values near the clock; -0.0 equals 0.0.
  const double cercanos[] = {0.0, -0.0, 0.5, 1, 1, 2.25};
  // Now and then a time at or beyond a free slot's, or none.
  const double extremos[] = {kTInfinito, 2 * kTInfinito, std::numeric_limits<double>::infinity(),
                             std::numeric_limits<double>::quiet_NaN()};

  int tomadas = 0, objetivo = 5;
  double reloj = 0;
  bool libera = false;  // after a wrong order: free some slot
  long sinEmpate = 0, porReglas = 0, malOrden = 0, conReserva = 0, ranura1Libre = 0;
  for (int paso = 0; paso < 300000; ++paso) {
    if (paso % 2000 == 0) objetivo = std::vector<int>{0, 2, 4, 6, 8, 12, 19, 20, 21, 26, 40}[entre(0, 10)];
    if (paso % 50000 == 49999) {
      LiberaEventos(m);
      tomadas = 0;
    }
    // Scheduling is likelier below the level aimed at, choosing above it.
    const int accion = libera ? 8 : entre(0, 9);
    libera = false;
    if (accion < (tomadas < objetivo ? 6 : 2)) {
      const int16_t tipo = tipos[entre(0, 8)];
      const int sitio = tipo == evLlegada || tipo == evReloj ? 0 : entre(0, 6);
      const int bus = tipo == evReloj ? 0 : entre(1, 6);
      const int forma = entre(0, 59);
      const double t = forma == 0   ? extremos[entre(0, 3)]
                       : forma < 20 ? reloj + entre(0, 4000) / 100.0
                                    : reloj + cercanos[entre(0, 5)];
      const int libre = PrimeraLibre(m);
      ASSERT_FALSE(ProgramarEvento(m, tipo, sitio, t, bus));
      ASSERT_EQ(m.Eventos[libre].tipo, tipo) << "paso " << paso;
      ASSERT_TRUE(m.Eventos[libre].tiempo == t ||
                  (t != t && m.Eventos[libre].tiempo != m.Eventos[libre].tiempo));
      ++tomadas;
    } else if (accion == 8) {
      if (tomadas == 0) continue;
      // Free a slot anywhere, as the handlers' events leave holes.
      int i;
      do i = entre(1, kCapacidadEventos);
      while (m.Eventos[i].tipo == evLibre);
      LiberarEvento(m, i);
      --tomadas;
    } else if (accion == 9) {
      const Evento& x = m.Eventos[entre(1, 30)];
      const int16_t tipo = x.tipo != evLibre ? x.tipo : tipos[entre(0, 8)];
      bool hay = false;
      for (int i = 1; i <= kCapacidadEventos; ++i) {
        const Evento& y = m.Eventos[i];
        hay |= y.tipo == tipo && y.sitio == x.sitio && y.bus == x.bus;
      }
      ASSERT_EQ(HayEvento(m, tipo, x.sitio, x.bus), hay) << "paso " << paso;
    } else {
      const Eleccion esperada = EscaneoSimple(m);
      const size_t avisos = e.ui.mensajes.size();
      ASSERT_EQ(ProximoEvento(m), esperada.slot) << "paso " << paso;
      ranura1Libre += m.Eventos[1].tipo == evLibre;
      conReserva += PrimeraLibre(m) > kMaxEventos || m.Eventos[kMaxEventos + 1].tipo != evLibre;
      if (esperada.slot == 0) {
        ASSERT_EQ(e.ui.mensajes.size(), avisos + 1);
        ASSERT_EQ(e.ui.mensajes.back().codigo, "00550");
        ASSERT_TRUE(m.FinForzado);
        m.FinForzado = false;
        m.falla = Falla::Ninguna;
        ++malOrden;
        libera = true;
        continue;
      }
      ASSERT_EQ(e.ui.mensajes.size(), avisos);
      ++(esperada.empate ? porReglas : sinEmpate);
      if (m.Eventos[esperada.slot].tipo == evLibre) continue;
      if (m.Eventos[esperada.slot].tiempo < kTInfinito)
        reloj = std::max(reloj, m.Eventos[esperada.slot].tiempo);
      LiberarEvento(m, esperada.slot);
      --tomadas;
    }
  }
  // The runs must have met every case they are there for.
  EXPECT_GT(sinEmpate, 10000);
  EXPECT_GT(porReglas, 10000);
  EXPECT_GT(malOrden, 1000);
  EXPECT_GT(conReserva, 1000);
  EXPECT_GT(ranura1Libre, 1000);
}

}  // namespace
}  // namespace vadro::prueba
