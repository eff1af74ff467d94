#include "engine/llegadas.h"

#include <algorithm>
#include <cmath>

#include "engine/eventos.h"
#include "text/interfaz.h"

namespace vadro {

double Intervalo(Motor& m) {
  const Derivados& der = m.prep->der;
  if (m.cfg->dp.uniforme) return der.hMedio;
  // A share p (the degree of saturation) of the headways is the saturation
  // headway; the others add an exponential part of mean hMedio.
  const double p = m.cte.pSat;
  const double u = (1 + m.rng.Entero(32766)) / 32767.0;
  const double v = std::max(p, u);
  double r = (1 - v) / m.cte.unoMenosPSat;
  if (r == 0) r = 0.0001;
  return der.hSat - der.hMedio * std::log(r);
}

// An arrival and a queue head entering happen at one event in three: what
// they call in this file (the headway, the queue's measurements) is inlined.
[[gnu::flatten]] void Llegada(Motor& m, int slot) {
  const Evento& e = m.Eventos[slot];
  const double t = e.tiempo;
  const int b = e.bus;
  const DatosParadero& dp = m.cfg->dp;
  const Derivados& der = m.prep->der;
  Bus* p = m.BusN(b);

  if (!dp.HaySemUS) {
    if (p) p->tLlegada = t;
    ProgramarEvento(m, evLlegada, 0, t + Intervalo(m), b + 1);
  } else if (!p) {
    ProgramarEvento(m, evLlegada, 0, t + Intervalo(m), b + 1);
  } else {
    ++m.nLlegUS;
    const Bus* sig = m.BusN(b + 1);
    if (sig && m.nLlegUS < m.nBusObj)
      ProgramarEvento(m, evLlegada, 0, sig->tLlegada, b + 1);
    else
      ProgramarEvento(m, evLlegada, 0, t + Intervalo(m), b + 1);
  }

  const int N = dp.N;
  if (m.LCola == 0 && m.EstSitio[N] == kSitioLibre) {
    double entrada = t + der.tLong;
    if (b != 1 && b <= m.Linic + m.nBus) entrada = std::max(entrada, m.BusN(b - 1)->tSal[N] + der.hSat);
    ProgramarEvento(m, evEnSitio, N, entrada, b);
    m.EstSitio[N] = kSitioReservado;
    m.TSitio[N] = t;
    if (b == m.Linic + 1) MarcarOrigen(m, t + der.tLong);
    if (m.AnimOn()) m.vista.animacion->MueveBus(m, b, 0, '0', 1);
  } else {
    Encolar(m, b, t);
  }
}

void Encolar(Motor& m, int bus, double t) {
  MedirCola(m, m.LCola, t);
  if (m.LCola == 0) {
    m.ColaPrim = bus;
    m.PColaPrim = m.BusN(bus);
  }
  ++m.LCola;
  if (m.AnimOn()) m.vista.animacion->DibujaCola(m);
  MedirCrit(m, m.LCola, t);
}

[[gnu::flatten]] void EntrarDesdeCola(Motor& m, double t) {
  if (m.LCola <= 0) return;
  const Derivados& der = m.prep->der;
  const int N = m.cfg->dp.N;
  --m.LCola;
  if (m.ColaPrim > m.Linic && m.PColaPrim) {
    // The interval that ends now still had the head in the queue.
    MedirCola(m, m.LCola + 1, t);
    Bus& p = *m.PColaPrim;
    p.tEspCola = std::max(0.0, t - p.tLlegada);
    if (m.ColaPrim <= m.Linic + m.nBus) {
      m.SumEspCola += p.tEspCola;
      m.SumEspCola2 += p.tEspCola * p.tEspCola;
      ++m.nEspCola;
    }
    if (m.ColaPrim == m.Linic + 1) MarcarOrigen(m, t + der.tLong);
    MedirCrit(m, m.LCola, t);
  }
  ProgramarEvento(m, evEnSitio, N, t + der.tLong, m.ColaPrim);
  m.EstSitio[N] = kSitioReservado;
  m.TSitio[N] = t;
  if (m.AnimOn()) {
    m.vista.animacion->MueveBus(m, m.ColaPrim, 0, '0', 1);
    m.vista.animacion->DibujaCola(m);
    if (m.LCola == 0) m.vista.animacion->BorraCola(m);
  }
  ++m.ColaPrim;
  m.PColaPrim = m.BusN(m.ColaPrim);
}

void MarcarOrigen(Motor& m, double T) {
  if (m.Linic == 0) return;
  m.T0Med = T;
  m.TIniCrit = T;
  m.TUltCola = T;
  // The queue figures cover the measured period only.
  m.AreaCola = 0;
  m.AreaColaPeriodo = 0;
  m.TCrit = 0;
  m.ctl->SimAnim = m.ctl->AnimCorrida;
}

void MedirCola(Motor& m, int n, double t) {
  n = std::max(n, 0);
  // An update before the origin (which may lie ahead of the clock) counts nothing.
  if (m.TUltCola <= t) {
    const double finPeriodo = m.cfg->dp.tsim * 3600;
    if (m.TUltCola < finPeriodo) m.AreaColaPeriodo += (std::min(t, finPeriodo) - m.TUltCola) * n;
    m.AreaCola += (t - m.TUltCola) * n;
    m.TUltCola = t;
  }
}

void MedirCrit(Motor& m, int n, double t) {
  n = std::max(n, 0);
  const double s = n / m.cte.unoMenosX;
  const double Lcrit = m.cfg->dp.Lcrit;
  if (s > Lcrit && m.SinCrit) {
    // The origin may lie ahead of the clock (an initial queue): an episode
    // opened before it counts from the origin, as the queue integral does.
    m.TIniCrit = std::max(t, m.T0Med);
    m.SinCrit = false;
  } else if (s <= Lcrit && !m.SinCrit) {
    m.TCrit += std::max(0.0, t - m.TIniCrit);
    m.SinCrit = true;
  }
}

}  // namespace vadro
