/*
 * Takes a bus out of its berth, or makes it wait or move up when it cannot leave yet, and adds its
 * delays to the totals. Salir picks the way out and stores the departure time before calling
 * RegistrarSalida, because MedirDemoras reads it from there. Buses of the initial queue leave and
 * wake their followers too, but stay out of the statistics.
 */
#include "engine/salida.h"

#include "engine/aguasabajo.h"
#include "engine/sitios.h"
#include "text/interfaz.h"

namespace vadro {

// Its departure record and the bus's delays are inlined (gnu::flatten).
[[gnu::flatten]] void Salir(Motor& m, int b, int k, double t) {
  const DatosParadero& dp = m.cfg->dp;
  Bus* p = m.BusN(b);
  if (Ocupado(m, k)) {
    if (!dp.hay2Pistas) {
      Esperar(m, b, k, kSitioListo);
    } else if (m.BloqDS) {
      // While buses wait for room downstream the adjacent lane is blocked too.
      Esperar(m, b, k, kSitioBloqueadoDS);
    } else {
      if (p) p->tSal[k] = t;
      RegistrarSalida(m, b, k, '1');
      m.EstSitio[k] = kSitioLibre;
      if (b > m.Linic) m.OcupSitio[k] += t - m.TSitio[k];
      Despertar(m, b, t, k);
      m.BusSitio[k] = 0;
    }
    return;
  }
  if (k != 1) {
    Avanzar(m, b, k, t);
    return;
  }
  if (dp.HaySemDS) {
    SalidaDS(m, b, t);
    return;
  }
  // Departures from berth 1 keep hSat after the previous bus number: if that one left at 100 and
  // hSat is 2, a bus ready at 101 is recorded at 102.
  double T = t;
  if (b > 1 && b <= m.Linic + m.nBus) {
    const double r = m.BusN(b - 1)->tSal[1] + m.prep->der.hSat;
    if (r > t) {
      Esperar(m, b, 1, kSitioListo);
      T = r;
    }
  }
  // The berth is free at once; the recorded departure may lie ahead.
  m.EstSitio[1] = kSitioListo;
  if (p) p->tSal[1] = T;
  RegistrarSalida(m, b, 1, '0');
  m.EstSitio[1] = kSitioLibre;
  if (b > m.Linic) m.OcupSitio[1] += T - m.TSitio[1];
  Despertar(m, b, T, 1);
  m.BusSitio[1] = 0;
}

void RegistrarSalida(Motor& m, int b, int k, char lado) {
  if (b > m.Linic && b <= m.Linic + m.nBus) {
    ++m.nSalidos;
    ++m.nSalMed;
    MedirDemoras(m, b);
  }
  if (m.AnimOn()) m.vista.animacion->SaleBus(m, b, k, lado);
}

void MedirDemoras(Motor& m, int b) {
  const Bus& p = *m.BusN(b);
  const double tSat = m.prep->der.tSat;
  double S = 0, W = 0;
  for (int i = m.cfg->dp.N; i >= 1; --i) {
    S += p.tDet[i];
    // Arrival 10, dwell 20, tSat 3 and departure 35 give a wait of 2; negative results add
    // nothing.
    const double w = p.tSal[i] - (p.tLleg[i] + p.tDet[i] + tSat);
    if (w > 0) W += w;
  }
  m.SumEspInt += W;
  m.SumEspInt2 += W * W;
  if (p.TipoDet != 4) {
    m.SumDemPax += S;
    m.SumDemPax2 += S * S;
  }
}

}  // namespace vadro
