// The event loop: the clock tick, the queue and its measurements, the
// run-control poll and the ways a repetition ends.
#include "engine/bucle.h"

#include <gtest/gtest.h>

#include "engine/llegadas.h"
#include "escenario.h"

namespace vadro::prueba {
namespace {

TEST(Reloj, MuestraLaHoraDelEventoAnteriorCada13s) {
  Escenario e(1, 1);
  e.Reinicia();
  e.B(1).nSuben[1] = 3;
  EXPECT_EQ(e.Corre(), FinRepeticion::Completa);
  // Ticks at 13, 26, 39, 52 and 65; the arrival (60) and the entry (62) come
  // between the fourth and the fifth.
  ASSERT_GE(e.ui.tiempos.size(), 5u);
  EXPECT_EQ(std::vector<long>(e.ui.tiempos.begin(), e.ui.tiempos.begin() + 5),
            (std::vector<long>{0, 13, 26, 39, 62}));
}

// Bus 1 transfers 50 s from 37 to 87; bus 2 arrives at 70 and queues until
// the berth is vacated + tSat = 95; a bus beyond the table arrives at 105.
TEST(Cola, EsperaYLargoIntegradoConElBusQueSale) {
  struct Caso {
    int Lcrit;
    double TCrit;
    bool abierto;  // an episode is still open at the end
  };
  for (const Caso& c : {Caso{3, 0, false}, Caso{0, 25, true}}) {
    Escenario e(1, 2, 0, 35);
    e.cfg.dp.Lcrit = static_cast<int16_t>(c.Lcrit);
    e.Reinicia();
    e.B(1).nSuben[1] = 20;
    e.B(2).nSuben[1] = 3;
    EXPECT_EQ(e.Corre(), FinRepeticion::Completa);
    EXPECT_DOUBLE_EQ(e.B(2).tEspCola, 25);
    EXPECT_DOUBLE_EQ(e.m.SumEspCola, 25);
    EXPECT_EQ(e.m.nEspCola, 1);
    // One bus for 25 s, counted with the length before it left.
    EXPECT_DOUBLE_EQ(e.m.AreaCola, 25);
    EXPECT_DOUBLE_EQ(e.m.TCrit, c.TCrit) << c.Lcrit;
    EXPECT_EQ(!e.m.SinCrit, c.abierto);
    if (c.abierto) {
      EXPECT_DOUBLE_EQ(e.m.TIniCrit, 105);
    }
  }
}

TEST(Cola, LaFotoDelFinDelPeriodoSeTomaUnaVez) {
  // 20 s headways, 50 s stops at one berth, a 3-minute period.
  Escenario e(1, 9, 0, 20);
  e.cfg.dp.tsim = 0.05;
  e.Reinicia();
  for (int b = 1; b <= 9; ++b) e.B(b).nSuben[1] = 20;
  EXPECT_EQ(e.Corre(), FinRepeticion::Completa);
  // At 180 bus 9 joins buses 4..8 in the queue; the queue changes many
  // times afterwards.
  EXPECT_TRUE(e.m.ColaFinTomada);
  EXPECT_EQ(e.m.LColaFin, 6);
}

TEST(Cola, ElOrigenDeLaMedicionDescartaLoAnterior) {
  Escenario e(1, 3, 2);
  e.Reinicia();
  e.m.AreaCola = 64;
  e.m.TCrit = 10;
  e.ctl.AnimCorrida = true;
  MarcarOrigen(e.m, 54);
  EXPECT_DOUBLE_EQ(e.m.T0Med, 54);
  EXPECT_DOUBLE_EQ(e.m.TIniCrit, 54);
  EXPECT_DOUBLE_EQ(e.m.AreaCola, 0);
  EXPECT_DOUBLE_EQ(e.m.TCrit, 0);
  EXPECT_TRUE(e.ctl.SimAnim);
  // An update dated before the origin counts nothing and keeps the origin.
  MedirCola(e.m, 1, 50);
  EXPECT_DOUBLE_EQ(e.m.AreaCola, 0);
  EXPECT_DOUBLE_EQ(e.m.TUltCola, 54);
  MedirCola(e.m, 2, 60);
  EXPECT_DOUBLE_EQ(e.m.AreaCola, 12);
  // An episode that opened before the origin closes without a negative span.
  e.m.SinCrit = false;
  MedirCrit(e.m, 0, 50);
  EXPECT_TRUE(e.m.SinCrit);
  EXPECT_DOUBLE_EQ(e.m.TCrit, 0);

  Escenario sinCola(1, 3);
  sinCola.Reinicia();
  MarcarOrigen(sinCola.m, 54);
  EXPECT_DOUBLE_EQ(sinCola.m.T0Med, 0);
}

TEST(Cola, ConColaInicialLaMedicionEmpiezaConElPrimerBusGenerado) {
  Escenario e(1, 2, 2);
  e.Reinicia();
  for (int b = 1; b <= 4; ++b) e.B(b).nSuben[1] = 3;
  EXPECT_EQ(e.Corre(), FinRepeticion::Completa);
  // Buses 1 and 2 of the queue leave at 18 and 44; bus 3 arrives at 60 and
  // enters at once.
  EXPECT_DOUBLE_EQ(e.B(2).tSal[1], 44);
  EXPECT_DOUBLE_EQ(e.m.T0Med, 62);
  EXPECT_DOUBLE_EQ(e.m.TMedido, e.m.reloj - 62);
  EXPECT_EQ(e.m.nSalidos, 2);
}

// A stop busy enough for the order of events to matter, with random headways.
struct Concurrido : Escenario {
  Concurrido() : Escenario(3, 12, 0, 30) {
    cfg.dp.uniforme = false;
    cfg.dp.hay2Pistas = true;
    m.rng.FijaSemilla(77);
    Reinicia();
    for (int b = 1; b <= 12; ++b) {
      B(b).nSuben[1 + b % 3] = static_cast<uint8_t>(2 + b % 5);
      B(b).nBajan[1 + (b + 1) % 3] = static_cast<uint8_t>(b % 4);
    }
  }
};

void ExpectMismoResultado(Motor& a, Motor& b) {
  EXPECT_EQ(a.nSalidos, b.nSalidos);
  EXPECT_DOUBLE_EQ(a.reloj, b.reloj);
  EXPECT_DOUBLE_EQ(a.SumEspInt, b.SumEspInt);
  EXPECT_DOUBLE_EQ(a.SumEspCola, b.SumEspCola);
  EXPECT_DOUBLE_EQ(a.AreaCola, b.AreaCola);
  EXPECT_EQ(a.rng.Semilla(), b.rng.Semilla());
  for (int n = 1; n <= a.Linic + a.nBus; ++n) {
    const Bus& p = *a.BusN(n);
    const Bus& q = *b.BusN(n);
    EXPECT_DOUBLE_EQ(p.tLlegada, q.tLlegada) << n;
    for (int k = 1; k <= kMaxSitios; ++k) {
      EXPECT_DOUBLE_EQ(p.tLleg[k], q.tLleg[k]) << n << " " << k;
      EXPECT_DOUBLE_EQ(p.tSal[k], q.tSal[k]) << n << " " << k;
      EXPECT_DOUBLE_EQ(p.tDet[k], q.tDet[k]) << n << " " << k;
    }
  }
}

// The silent view gets a loop without polls: the same repetition, and a
// request left from before the loop is cleared as the first poll clears it.
TEST(Sondeo, ConLaVistaMudaLaMismaRepeticionSinSondeos) {
  Concurrido conVista, muda;
  muda.m.vista = VistaCorrida{};
  for (Concurrido* e : {&conVista, &muda}) {
    e->ctl.PidTerminar = true;
    EXPECT_EQ(e->Corre(), FinRepeticion::Completa);
    EXPECT_FALSE(e->ctl.PidTerminar);
  }
  EXPECT_GT(conVista.ui.sondeos, 100);
  EXPECT_EQ(muda.ui.sondeos, 0);
  EXPECT_EQ(muda.m.nEventos, conVista.m.nEventos);
  ExpectMismoResultado(conVista.m, muda.m);
}

TEST(Sondeo, DetenerYContinuarNoCambiaElResultado) {
  Concurrido sola;
  EXPECT_EQ(sola.Corre(), FinRepeticion::Completa);

  Concurrido pausada;
  pausada.ui.alSondear = [](ControlCorrida& c, int n) { c.PidDetener = n == 7 || n == 30; };
  pausada.ui.alEsperar = [](ControlCorrida& c, int n) { c.PidContinuar = n % 3 == 0; };
  EXPECT_EQ(pausada.Corre(), FinRepeticion::Completa);
  EXPECT_EQ(pausada.ui.esperas, 6);
  ExpectMismoResultado(sola.m, pausada.m);
}

TEST(Sondeo, SinUsuarioLaPausaTerminaEnseguida) {
  Concurrido sola;
  sola.Corre();
  Concurrido sinUsuario;
  sinUsuario.ui.usuario = false;
  sinUsuario.ui.alSondear = [](ControlCorrida& c, int) { c.PidDetener = true; };
  EXPECT_EQ(sinUsuario.Corre(), FinRepeticion::Completa);
  EXPECT_EQ(sinUsuario.ui.esperas, 0);
  ExpectMismoResultado(sola.m, sinUsuario.m);
}

TEST(Sondeo, TerminarEInterrumpirCortanLaRepeticion) {
  struct Caso {
    bool enPausa;
    bool terminar;
    FinRepeticion fin;
  };
  for (const Caso& c :
       {Caso{false, true, FinRepeticion::Terminada}, Caso{false, false, FinRepeticion::Interrumpida},
        Caso{true, true, FinRepeticion::Terminada}, Caso{true, false, FinRepeticion::Interrumpida}}) {
    Concurrido e;
    auto pide = [t = c.terminar](ControlCorrida& k) {
      if (t) {
        k.PidTerminar = true;
        k.NCorrida = 0;
      } else {
        k.PidInterrumpir = true;
      }
    };
    e.ui.alSondear = [&](ControlCorrida& k, int n) {
      if (n != 10) return;
      if (c.enPausa)
        k.PidDetener = true;
      else
        pide(k);
    };
    e.ui.alEsperar = [&](ControlCorrida& k, int n) {
      if (n == 2) pide(k);
    };
    EXPECT_EQ(e.Corre(), c.fin);
    EXPECT_EQ(e.ui.sondeos, 10);
    EXPECT_TRUE(e.m.FinForzado);
    EXPECT_LT(e.m.nSalidos, 12);
    EXPECT_DOUBLE_EQ(e.m.TMedido, e.m.reloj);
    if (c.terminar) {
      EXPECT_EQ(e.ctl.NCorrida, 0);
    }
  }
}

TEST(Sondeo, SinAnimacionApagaElDibujoYArrancaElReloj) {
  Concurrido animada;
  animada.ctl.SimAnim = true;
  double tApagado = 0;
  animada.ui.alSondear = [](ControlCorrida& c, int n) { c.PidDetener = n == 8; };
  // What the window's button does; it ends a pause begun with the animation on.
  animada.ui.alEsperar = [&](ControlCorrida& c, int) {
    c.SimAnim = false;
    c.PidSinAnim = true;
    tApagado = animada.m.reloj;
  };
  EXPECT_EQ(animada.Corre(), FinRepeticion::Completa);
  EXPECT_EQ(animada.ui.esperas, 1);
  EXPECT_GT(animada.ui.dibujos, 0);
  EXPECT_EQ(animada.ui.dibujosDespuesDeApagar, 0);
  EXPECT_FALSE(animada.ctl.AnimCorrida);
  // No tick while animated: the monitor's first tick comes 13 s after the switch.
  ASSERT_GT(tApagado, 13);
  ASSERT_FALSE(animada.ui.tiempos.empty());
  EXPECT_GE(animada.ui.tiempos.front(), static_cast<long>(tApagado));

  Concurrido sola;
  sola.Corre();
  ExpectMismoResultado(sola.m, animada.m);
}

TEST(Sondeo, DetenerYSinAnimacionEnUnMismoSondeoNoDejanLaPausaAbierta) {
  // Both buttons handled in one pass: the pause began with the animation on,
  // so Sin Animación ends it although the flag is already off.
  Concurrido animada;
  animada.ctl.SimAnim = true;
  animada.ui.alSondear = [](ControlCorrida& c, int n) {
    if (n != 8) return;
    c.PidDetener = true;
    c.SimAnim = false;
    c.PidSinAnim = true;
  };
  // Should the pause wait anyway, Continuar ends it so the test fails instead of hanging.
  animada.ui.alEsperar = [](ControlCorrida& c, int) { c.PidContinuar = true; };
  EXPECT_EQ(animada.Corre(), FinRepeticion::Completa);
  EXPECT_EQ(animada.ui.esperas, 0);
}

// A single berth that cannot keep up with its random arrivals: the queue
// grows and shrinks many times. Stops of fractional length keep every change
// off the tick instants, where the table's order would decide.
struct ConCola : Escenario {
  ConCola() : Escenario(1, 40, 0, 15) {
    cfg.dp.uniforme = false;
    cfg.par.BETA0.actual = 5.37;
    m.rng.FijaSemilla(5);
    m.SerieCola.reserve(MuestrasColaMaximas(m));
    Reinicia();
    for (int b = 1; b <= 40; ++b) B(b).nSuben[1] = static_cast<uint8_t>(2 + b % 6);
  }
};

// Every change of the entry queue is drawn while the animation is on: the
// drawing calls give its whole path.
struct CaminoCola : AnimacionCorrida {
  std::vector<std::pair<double, int>> cambios;  // (time, length from then on)
  void DibujaCola(const Motor& m) override { cambios.emplace_back(m.reloj, m.LCola); }
  int En(double t) const {
    int n = 0;
    for (const auto& [desde, largo] : cambios)
      if (desde < t) n = largo;
    return n;
  }
};

TEST(SerieCola, LaColaEnCadaTicHastaElFinDeLaRepeticion) {
  ConCola animada;
  animada.ctl.SimAnim = true;
  CaminoCola camino;
  animada.m.vista.animacion = &camino;
  EXPECT_EQ(animada.Corre(), FinRepeticion::Completa);
  const std::vector<int32_t>& serie = animada.m.SerieCola;
  ASSERT_EQ(serie.size(), static_cast<size_t>(animada.m.reloj / 13));
  int mayor = 0;
  for (size_t k = 0; k < serie.size(); ++k) {
    const double t = 13.0 * static_cast<double>(k + 1);
    for (const auto& c : camino.cambios) ASSERT_NE(c.first, t) << "a change at a tick instant";
    EXPECT_EQ(serie[k], camino.En(t)) << t;
    mayor = std::max(mayor, serie[k]);
  }
  EXPECT_GE(mayor, 5);

  // Without the animation the ticks are events of the table; switched off
  // part way, they come off the 13 s grid. The samples stay those instants'.
  ConCola muda;
  muda.m.vista = VistaCorrida{};
  ConCola apagada;
  apagada.ctl.SimAnim = true;
  double tApagado = 0;
  apagada.ui.alSondear = [&](ControlCorrida& c, int n) {
    if (n != 50) return;
    c.SimAnim = false;
    c.PidSinAnim = true;
    tApagado = apagada.m.reloj;
  };
  for (ConCola* e : {&muda, &apagada}) {
    EXPECT_EQ(e->Corre(), FinRepeticion::Completa);
    ExpectMismoResultado(animada.m, e->m);
    EXPECT_EQ(e->m.SerieCola, serie);
  }
  EXPECT_FALSE(apagada.ui.tiempos.empty());
  EXPECT_NE(std::fmod(tApagado, 13), 0);
}

TEST(Fin, ElRelojQueRetrocedeAbortaLaCorrida) {
  Escenario e(1, 3);
  e.Reinicia();
  e.ui.alSondear = [&e](ControlCorrida&, int n) {
    if (n == 4) ProgramarEvento(e.m, 3, 0, e.m.reloj - 1, 0);
  };
  EXPECT_EQ(e.Corre(), FinRepeticion::Abortada);
  EXPECT_EQ(e.ui.Codigos(), std::vector<std::string>{"00560"});
  EXPECT_EQ(e.ui.repinta, std::vector<bool>{false});
}

TEST(Fin, UnaTablaLlenaTerminaLaRepeticionEnOrden) {
  Escenario e(1, 3);
  e.Reinicia();
  for (int i = 1; i <= kCapacidadEventos - 3; ++i) ProgramarEvento(e.m, 3, 0, 1e9, 0);
  EXPECT_EQ(e.Corre(), FinRepeticion::Interrumpida);
  EXPECT_EQ(e.ui.Codigos(), std::vector<std::string>{"00540"});
  EXPECT_EQ(e.m.falla, Falla::TablaLlena);
  EXPECT_LT(e.m.reloj, 100);
}

TEST(Fin, DosEventosDeUnBusEnMalOrdenTerminanLaRepeticion) {
  Escenario e(1, 3);
  e.Reinicia();
  // Out of the way of the prologue's slots; the check fires when the scan
  // meets them at the earliest time.
  PonEnRanuras(e.m, {{5, 3, 2, 30, 5}, {6, 3, 3, 30, 5}});
  EXPECT_EQ(e.Corre(), FinRepeticion::Interrumpida);
  EXPECT_EQ(e.ui.Codigos(), std::vector<std::string>{"00550"});
  EXPECT_EQ(e.m.falla, Falla::OrdenEventos);
  EXPECT_DOUBLE_EQ(e.m.reloj, 26);
}

TEST(Fin, PasadoElLimiteDeTiempoConBusesDentroTermina) {
  Escenario e(1, 2);
  e.cfg.par.BETA0.actual = 2e6;  // a stop longer than the bound
  e.Reinicia();
  e.B(1).nSuben[1] = 1;
  EXPECT_EQ(e.Corre(), FinRepeticion::Interrumpida);
  EXPECT_EQ(e.ui.Codigos(), std::vector<std::string>{"00650"});
  EXPECT_EQ(e.m.falla, Falla::Limite);
  EXPECT_GT(e.m.reloj, LimiteReloj(e.m));
  EXPECT_LT(e.m.reloj, LimiteReloj(e.m) + 13.5);
  EXPECT_DOUBLE_EQ(LimiteReloj(e.m), 1000 * 900 + 86400);
}

TEST(Fin, SinEventosPendientesConBusesDentroTermina) {
  // A bus in its berth with its end of transfer lost: only the clock tick
  // is left, so nothing could ever move it.
  Escenario e(1, 2);
  e.Reinicia();
  e.B(1).nSuben[1] = 1;
  e.ui.alSondear = [&e](ControlCorrida&, int) {
    for (int i = 1; i <= kMaxEventos; ++i)
      if (e.m.Eventos[i].tipo == evFinTransf) LiberarEvento(e.m, i);
  };
  EXPECT_EQ(e.Corre(), FinRepeticion::Interrumpida);
  ASSERT_FALSE(e.ui.Codigos().empty());
  EXPECT_EQ(e.ui.Codigos().back(), "00657");
  EXPECT_EQ(e.m.falla, Falla::Atascada);
}

}  // namespace
}  // namespace vadro::prueba
