/*
 * Works out how long a stop holds its berth: the time lost braking and accelerating plus the dwell
 * of the door model. TiempoTransf joins both parts, and TiempoPerdido looks back at the arrival
 * and departure times of the berths already passed, so these must be stored before the bus stops
 * again. When the time is up, FinTransf counts the stop and leaves the next move to a separate
 * event.
 */
#include "engine/transferencia.h"

#include <algorithm>
#include <cmath>

#include "common/numeros.h"
#include "engine/eventos.h"
#include "text/interfaz.h"

namespace vadro {

namespace {

bool Transfiere(const Bus& p, int j) {
  return p.nSuben[j] + p.nBajan[j] > 0;
}

}  // namespace

int TipoParada(const Motor& m, int k, int b) {
  const Bus* p = m.BusN(b);
  return p ? TipoParadaDe(*p, k) : 9;
}

BetasDetencion<double> BetasActuales(const Parametros& par) {
  // Filled by position, so the order must match the fields of BetasDetencion.
  return {par.BETA0.actual,   par.BETA0P.actual, par.BETA1.actual,  par.BETA1P.actual,
          par.BETA1PP.actual, par.BETA2.actual,  par.BETA2P.actual, par.BETA2PP.actual};
}

PuertasBus PuertasActuales(const Configuracion& cfg) {
  const Parametros& p = cfg.par;
  return {p.NPuertas, cfg.dp.modelo, p.C1.actual, p.C2.actual, p.C3.actual, p.C4.actual};
}

// The bus must exist. The dwell sums leave out the lost time and the initial queue, while BajSub
// counts every bus.
double TiempoTransf(Motor& m, int k, int b) {
  const Bus& p = *m.BusN(b);
  const int nS = p.nSuben[k];
  const int nB = p.nBajan[k];
  const int tipo = TipoParadaPorConteos(nS, nB);

  const int d1 = m.cfg->dp.D_BETA ? 1 : 0;
  const int d2 = nS > 3 ? 1 : 0;
  const int d3 = p.lleno ? 1 : 0;
  const Detencion<double> det = TiempoDetencionCon(BetasActuales(m.cfg->par), PuertasActuales(*m.cfg), nS, nB,
                                                   d1, d2, d3, [&m](int n) { return m.cte.expB2P[n]; });
  m.BajSub += det.nBS;

  // Only the lost time the stop uses is worked out.
  double perdido = 0;
  switch (tipo) {
    case 1:
      if (nS == 0) return 0;
      perdido = TiempoPerdido(m, m.cte.fo, p, k);
      break;
    case 2:
      if (nB == 0) return 0;
      perdido = TiempoPerdido(m, m.cte.fb, p, k);
      break;
    case 3:
      perdido = TiempoPerdido(m, m.cte.fo, p, k);
      break;
    default:
      return 0;
  }
  const double td = det.T0 + det.puertas;
  if (b > m.Linic) {
    m.SumTD += td;
    m.SumTD2 += td * td;
    ++m.nTD;
  }
  // The lost time comes first in the sum, as it always has.
  return perdido + det.T0 + det.puertas;
}

// A bus that neither transferred nor halted farther back ends with j == k and brakes from running
// speed. Otherwise it started from rest at j: with A 0.75, B 1.5, raizD 2.25 and 36 of distance,
// Tb is 0.75 * 6 / 2.25 = 2.
double TiempoPerdido(const Motor& m, const PerdidaTasa& c, const Bus& p, int k) {
  const DatosParadero& dp = m.cfg->dp;

  // The berth nearest the entrance where the bus transferred or halted.
  int j = dp.N;
  while (j > k && !Transfiere(p, j) && !(p.tLleg[j] < p.tSal[j])) --j;
  const bool paradaAdelante = TransfiereAntesDe(p, k);

  const double raizL = m.cte.raizTramo[j - k];
  const double Tb = j == k ? c.frenaSolo : c.A * raizL / c.raizD;
  const double Ta = !paradaAdelante ? c.arrancaSolo : c.B * raizL / c.raizD;
  double extra = 0;
  if (j > k && !Transfiere(p, j)) {
    const double w = p.tSal[j] - p.tLleg[j];
    // A short halt is topped up to Tb: with Tb 2, a wait of 0.5 adds 1.5 and a wait of 3 adds
    // nothing.
    if (w <= Tb) extra = Tb - w;
  }
  return Tb + Ta + extra;
}

// Adds to the same BajSub as TiempoTransf, so using both for one stop counts its passengers twice.
int PuertaSubida(Motor& m, int nB, int d2, int d3) {
  const int v = BajanPorPuertaSubida(PuertasActuales(*m.cfg), nB, d2, d3);
  m.BajSub += v;
  return v;
}

void FinTransf(Motor& m, int slot) {
  const Evento& e = m.Eventos[slot];
  if (m.AnimOn()) m.vista.animacion->MuestraPuertas(m, e.sitio, TipoParada(m, e.sitio, e.bus));
  // Decided after any other event of this instant at a berth nearer the exit.
  ProgramarEvento(m, evDecide, e.sitio, e.tiempo, e.bus);
  m.DetSitio[e.sitio] += 1;
  m.DetTotal += 1;
}

}  // namespace vadro
