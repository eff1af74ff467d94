// Buses through the berths on small stops whose times are worked out by hand
// (see escenario.h for the round numbers).
#include "engine/sitios.h"

#include <gtest/gtest.h>

#include "engine/salida.h"
#include "escenario.h"

namespace vadro::prueba {
namespace {

TEST(Recorrido, UnBusPorUnSitio) {
  Escenario e(1, 1);
  e.Reinicia();
  e.B(1).nSuben[1] = 3;
  EXPECT_EQ(e.Corre(), FinRepeticion::Completa);

  // Arrives after one headway, reaches the berth tLong later, transfers
  // 2.5 + 2.5 + 5 + 2*3 s and leaves.
  const Bus& b = e.B(1);
  EXPECT_DOUBLE_EQ(b.tLlegada, 60);
  EXPECT_DOUBLE_EQ(b.tLleg[1], 62);
  EXPECT_DOUBLE_EQ(b.tDet[1], 16);
  EXPECT_DOUBLE_EQ(b.tSal[1], 78);
  EXPECT_EQ(b.yaDetuvo, 1);
  EXPECT_DOUBLE_EQ(e.m.reloj, 78);
  EXPECT_EQ(e.m.nSalidos, 1);
  EXPECT_DOUBLE_EQ(e.m.SumDemPax, 16);
  EXPECT_DOUBLE_EQ(e.m.SumEspInt, 0);
  EXPECT_DOUBLE_EQ(e.m.OcupSitio[1], 18);  // from the reservation at 60
  EXPECT_DOUBLE_EQ(e.m.DetSitio[1], 1);
  EXPECT_EQ(e.m.EstSitio[1], 0);
  EXPECT_TRUE(e.ui.mensajes.empty());
}

TEST(Recorrido, SeguidorEntraUnIntervaloDeSaturacionDespuesDelQueSale) {
  Escenario e(1, 2, 0, 20);
  e.Reinicia();
  e.B(1).nSuben[1] = 3;
  e.B(2).nSuben[1] = 3;
  EXPECT_EQ(e.Corre(), FinRepeticion::Completa);
  // Bus 1 leaves at 38; bus 2 arrives at 40 to a free berth but cannot reach
  // it before 38 + hSat.
  EXPECT_DOUBLE_EQ(e.B(1).tSal[1], 38);
  EXPECT_DOUBLE_EQ(e.B(2).tLlegada, 40);
  EXPECT_DOUBLE_EQ(e.B(2).tLleg[1], 48);
  EXPECT_DOUBLE_EQ(e.B(2).tSal[1], 64);
  // Bus 2 began its transfer at the entrance berth: a group of one bus
  // reaching it exactly hSat after its leader left.
  EXPECT_EQ(e.m.nIntCap, 1);
  EXPECT_EQ(e.m.nIntSat, 1);
  EXPECT_DOUBLE_EQ(e.m.BusesSat, 1);
  EXPECT_DOUBLE_EQ(e.m.TiempoSat, 48 - 22);
}

TEST(Recorrido, SeguidorAvanzaAlSitio1UnIntervaloDeSaturacionDespues) {
  Escenario e(2, 2, 0, 20);
  e.Reinicia();
  e.B(1).nSuben[1] = 3;
  e.B(2).nSuben[1] = 3;
  EXPECT_EQ(e.Corre(), FinRepeticion::Completa);
  // Bus 1: berth 2 at 22, berth 1 at 24, transfer 16 s, leaves at 40.
  EXPECT_DOUBLE_EQ(e.B(1).tSal[2], 22);
  EXPECT_DOUBLE_EQ(e.B(1).tLleg[1], 24);
  EXPECT_DOUBLE_EQ(e.B(1).tSal[1], 40);
  // Bus 2 reaches berth 2 at 42 and must wait there until 40 + tSat.
  EXPECT_DOUBLE_EQ(e.B(2).tLleg[2], 42);
  EXPECT_DOUBLE_EQ(e.B(2).tSal[2], 48);
  EXPECT_DOUBLE_EQ(e.B(2).tLleg[1], 50);
  // It halted one berth behind its stop: braking over 10 m from standstill,
  // sqrt(10) / 2 s, instead of 2.5 s from cruise speed.
  EXPECT_NEAR(e.B(2).tDet[1], std::sqrt(10.0) / 2 + 2.5 + 5 + 6, 1e-12);
}

TEST(Recorrido, ProxSalCorreAlSitioLibreMasCercanoALaSalida) {
  Escenario e(3, 2, 0, 20);
  e.cfg.dp.Det_Unica = e.cfg.dp.ProxSal = true;
  e.Reinicia();
  e.B(1).nSuben[3] = 20;  // generated at the entrance berth
  e.B(2).nSuben[3] = 3;
  EXPECT_EQ(e.Corre(), FinRepeticion::Completa);
  // Bus 1 runs on to berth 1 and transfers there.
  EXPECT_DOUBLE_EQ(e.B(1).tLleg[1], 26);
  EXPECT_EQ(e.B(1).nSuben[1], 20);
  EXPECT_EQ(e.B(1).nSuben[3], 0);
  EXPECT_DOUBLE_EQ(e.B(1).tDet[1], 50);
  // Bus 2 finds berth 1 busy and transfers at berth 2.
  EXPECT_DOUBLE_EQ(e.B(2).tLleg[2], 44);
  EXPECT_EQ(e.B(2).nSuben[2], 3);
  EXPECT_EQ(e.B(2).nSuben[3], 0);
  EXPECT_GT(e.B(2).tDet[2], 0);
  EXPECT_DOUBLE_EQ(e.B(2).tDet[1], 0);
}

// hSat = 3 s < 2 tLong: the follower reaches berth 3 while the leader is still
// pulling out of berth 2. It does not stop at the entrance for that: it waits
// behind the leaving bus, is woken when berth 2 clears and runs to berth 1.
TEST(Recorrido, ProxSalNoParaDetrasDeUnBusQueSale) {
  Escenario e(3, 2, 0, 1);
  e.cfg.dp.Det_Unica = e.cfg.dp.ProxSal = true;
  e.cfg.dp.fsbus = e.cfg.dp.fsbusEf = 1200;
  e.Deriva();
  e.Reinicia();
  e.B(1).TipoDet = 4;  // the leader passes without stopping
  e.B(1).yaDetuvo = 1;
  e.B(2).nSuben[3] = 3;
  EXPECT_EQ(e.Corre(), FinRepeticion::Completa);
  // Leader: berth 3 at 3, pulls out of berth 2 from 5 to 7.
  EXPECT_DOUBLE_EQ(e.B(1).tSal[2], 5);
  // Follower: berth 3 at 6 (woken tSat after the leader left it), waits,
  // leaves it tSat after berth 2 cleared, berth 2 at 10, berth 1 at 12.
  const Bus& b = e.B(2);
  EXPECT_DOUBLE_EQ(b.tLleg[3], 6);
  EXPECT_DOUBLE_EQ(b.tSal[3], 8);
  EXPECT_DOUBLE_EQ(b.tLleg[1], 12);
  EXPECT_EQ(b.nSuben[1], 3);
  EXPECT_EQ(b.nSuben[3], 0);
  EXPECT_DOUBLE_EQ(b.tDet[3], 0);
  // Braking from its halt at berth 3, 20 m behind: sqrt(20) / 2 s, of which
  // the 2 s halt already took part; leaving at cruise speed 2.5 s.
  EXPECT_NEAR(b.tDet[1], std::sqrt(20.0) - 2 + 2.5 + 5 + 6, 1e-12);
}

TEST(Recorrido, PasanteNoTransfiereNiConProxSal) {
  Escenario e(3, 1);
  e.cfg.dp.Det_Unica = e.cfg.dp.ProxSal = true;
  e.Reinicia();
  e.B(1).TipoDet = 4;
  e.B(1).yaDetuvo = 1;
  EXPECT_EQ(e.Corre(), FinRepeticion::Completa);
  // Through berths 3, 2 and 1 without stopping.
  EXPECT_DOUBLE_EQ(e.B(1).tLleg[1], 66);
  EXPECT_DOUBLE_EQ(e.B(1).tSal[1], 66);
  EXPECT_DOUBLE_EQ(e.m.DetTotal, 0);
  EXPECT_DOUBLE_EQ(e.m.SumDemPax, 0);
}

// A bus that has not stopped yet but has nothing to transfer (an initial-queue
// bus copying a passing one, say) leaves from berth 1 instead of trying to
// move on past it.
TEST(Recorrido, ProxSalSinNadaQueTransferirSaleDelSitio1) {
  Escenario e(2, 1);
  e.cfg.dp.Det_Unica = e.cfg.dp.ProxSal = true;
  e.Reinicia();
  EXPECT_EQ(e.Corre(), FinRepeticion::Completa);
  EXPECT_DOUBLE_EQ(e.B(1).tSal[1], 64);
  EXPECT_EQ(e.m.nSalidos, 1);
}

TEST(Recorrido, BusAtascadoHaceDondeEstaSuParadaSiguiente) {
  Escenario e(4, 2, 0, 20);
  e.Reinicia();
  e.B(1).nSuben[3] = 20;  // transfers at berth 3 from 24 to 74
  e.B(2).nSuben[2] = 3;   // next stop at berth 2, stuck at berth 4
  EXPECT_EQ(e.Corre(), FinRepeticion::Completa);
  EXPECT_DOUBLE_EQ(e.B(1).tDet[3], 50);
  EXPECT_DOUBLE_EQ(e.B(2).tLleg[4], 42);
  EXPECT_EQ(e.B(2).nSuben[4], 3);
  EXPECT_EQ(e.B(2).nSuben[2], 0);
  EXPECT_DOUBLE_EQ(e.B(2).tDet[4], 16);
  EXPECT_DOUBLE_EQ(e.B(2).tDet[2], 0);
}

TEST(Recorrido, Salepor2PistasYDespiertaALaCola) {
  Escenario e(3, 3, 0, 20);
  e.cfg.dp.hay2Pistas = true;
  e.Reinicia();
  e.B(1).nSuben[2] = 30;  // berth 2 from 24 to 94
  e.B(2).nSuben[3] = 10;  // berth 3 from 42 to 72
  e.B(3).nSuben[3] = 3;   // arrives at 60 and queues
  EXPECT_EQ(e.Corre(), FinRepeticion::Completa);
  // Bus 2 leaves from berth 3 by the adjacent lane while bus 1 transfers.
  EXPECT_DOUBLE_EQ(e.B(2).tSal[3], 72);
  EXPECT_DOUBLE_EQ(e.B(2).tSal[2], 0);
  EXPECT_DOUBLE_EQ(e.B(1).tSal[1], 96);
  // The queue head enters tSat after the berth was vacated.
  EXPECT_DOUBLE_EQ(e.B(3).tEspCola, 20);
  EXPECT_DOUBLE_EQ(e.B(3).tLleg[3], 82);
  EXPECT_EQ(e.m.nEspCola, 1);
}

TEST(Recorrido, SinSegundaPistaEsperaYSigueEnFila) {
  Escenario e(3, 2, 0, 20);
  e.Reinicia();
  e.B(1).nSuben[2] = 30;
  e.B(2).nSuben[3] = 10;
  EXPECT_EQ(e.Corre(), FinRepeticion::Completa);
  // Bus 2 waits in berth 3 until bus 1 has left berth 2, then follows it.
  EXPECT_DOUBLE_EQ(e.B(1).tSal[2], 94);
  EXPECT_DOUBLE_EQ(e.B(2).tSal[3], 94 + 8);
  EXPECT_DOUBLE_EQ(e.B(2).tLleg[2], 104);
  EXPECT_GT(e.B(2).tSal[1], e.B(1).tSal[1]);
  EXPECT_GE(e.m.nEspInt, 1);
}

// The adjacent lane is refused while the downstream section is full.
TEST(Salir, PorLaPistaAdyacenteSoloSinBloqueoAguasAbajo) {
  for (bool bloqueo : {true, false}) {
    Escenario e(3, 3);
    e.cfg.dp.hay2Pistas = true;
    e.Reinicia();
    e.m.EstSitio[2] = kSitioTransfiere;
    e.m.EstSitio[3] = kSitioTransfiere;
    e.m.BusSitio[3] = 2;
    e.m.TSitio[3] = 30;
    e.m.BloqDS = bloqueo;
    Salir(e.m, 2, 3, 50);
    if (bloqueo) {
      EXPECT_EQ(e.m.EstSitio[3], 5);
      EXPECT_EQ(e.m.BusSitio[3], 2);
      EXPECT_EQ(e.m.nSalidos, 0);
      EXPECT_EQ(e.m.nEspInt, 1);
    } else {
      EXPECT_EQ(e.m.EstSitio[3], 0);
      EXPECT_EQ(e.m.BusSitio[3], 0);
      EXPECT_EQ(e.m.nSalidos, 1);
      EXPECT_DOUBLE_EQ(e.B(2).tSal[3], 50);
      EXPECT_DOUBLE_EQ(e.m.OcupSitio[3], 20);
    }
  }
}

// Two departures from berth 1 closer than hSat: the second is recorded hSat
// after the first and counts as a wait.
TEST(Salir, DosSalidasDelSitio1SeparadasPorHSat) {
  Escenario e(2, 3);
  e.Reinicia();
  e.B(1).tSal[1] = 45;
  e.B(2).tLleg[1] = 40;
  e.m.EstSitio[1] = kSitioReservado;
  e.m.BusSitio[1] = 2;
  e.m.TSitio[1] = 38;
  Salir(e.m, 2, 1, 50);
  EXPECT_DOUBLE_EQ(e.B(2).tSal[1], 55);
  EXPECT_EQ(e.m.nEspInt, 1);
  EXPECT_EQ(e.m.EstSitio[1], 0);
  EXPECT_EQ(e.m.nSalidos, 1);
  EXPECT_DOUBLE_EQ(e.m.OcupSitio[1], 55 - 38);
  EXPECT_DOUBLE_EQ(e.m.SumEspInt, 55 - (40 + 8));
}

TEST(Avance, EventoViejoNoHaceNada) {
  Escenario e(3, 2);
  e.Reinicia();
  e.m.EstSitio[2] = kSitioLibre;  // the bus already left the berth
  ProgramarEvento(e.m, evAvance, 2, 30, 1);
  Avance(e.m, 1);
  EXPECT_EQ(e.m.EstSitio[1], 0);
  EXPECT_DOUBLE_EQ(e.B(1).tSal[2], 0);
  EXPECT_FALSE(HayEvento(e.m, evSitioLibre, 2, 1));
}

}  // namespace
}  // namespace vadro::prueba
