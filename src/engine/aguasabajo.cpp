#include "engine/aguasabajo.h"

#include <algorithm>
#include <cmath>

#include "common/numeros.h"
#include "engine/eventos.h"
#include "engine/salida.h"
#include "engine/sitios.h"
#include "text/interfaz.h"

namespace vadro {

void IniciaConstantesDS(Motor& m) {
  const DatosParadero& dp = m.cfg->dp;
  // Without a downstream signal the flow may be 0: nothing reads hSatDS then.
  m.hSatDS = dp.Dfsbas > 0 ? dp.Df_bus * 3600 / dp.Dfsbas : 0;
  m.tRecDS = dp.Lpi / m.cfg->par.Vbus.actual;
  // Held whole: the phase arithmetic is sound for any start of green.
  m.FinRojoDS = dp.D_DS + dp.tc2 - dp.tv2;
  m.nRegDS = m.capDS;
  m.nColaDS = 0;
}

void SalidaDS(Motor& m, int b, double t) {
  const DatosParadero& dp = m.cfg->dp;
  const int c = m.capDS;
  ++m.nRegDS;
  // Every departure through the section takes a record.
  if (m.nRegDS >= static_cast<int>(m.RegDS.size())) m.RegDS.resize(static_cast<size_t>(m.nRegDS) + 1);
  const size_t n = static_cast<size_t>(m.nRegDS);
  m.RegDS[n].bus = b;
  m.RegDS[n].tListo = t;

  double A;
  if (c > 0) {
    if (m.nRegDS == c + 1) IniciarDS(m);
    A = std::max(m.RegDS[n - 1].tCruce, t + m.tRecDS);
  } else {
    A = t + m.tRecDS;
  }

  const double tc2 = dp.tc2;
  const double tv2 = dp.tv2;
  const double x = A + m.hSatDS - m.FinRojoDS;
  const double y = x - std::trunc(x / tc2) * tc2;
  const bool verde = (0 <= y && y <= tv2) || y < tv2 - tc2;
  double D;
  if (verde)
    D = A + m.hSatDS;
  else if (y >= 0)
    D = A + 2 * m.hSatDS + tc2 - y;
  else
    D = A + 2 * m.hSatDS - y;  // before the first end of red: at the coming green
  RegistroDS& R = m.RegDS[n];
  R.tCruce = D;

  // Room in the section once the vehicle capDS places ahead has crossed.
  const double S = std::max(t, m.RegDS[n - static_cast<size_t>(c)].tCruce + m.hSatDS * (c - 1) - m.tRecDS);
  R.tSalida = S;
  const double E = D - (S + m.hSatDS + m.tRecDS);
  R.demDS = E;
  m.SumDemDS += E;
  m.SumDemDS2 += E * E;
  ++m.nDemDS;

  if (S == t) {
    ProgramarEvento(m, evSalidaDS, 1, S, b);
    return;
  }
  m.BloqDS = true;
  ++m.nColaDS;
  if (m.AnimOn()) m.vista.animacion->DibujaSalida(m);
  ProgramarEvento(m, evSalidaDS, 1, S, b);
  ProgramarEvento(m, evCruceDS, 1, S + m.hSatDS * dp.D_PA, b);
  if (m.AnimOn()) m.vista.animacion->RotuloSitio(m, 1, Rotulo::Espera);
  m.EstSitio[1] = kSitioListo;
  m.BusSitio[1] = b;
  ++m.nEspInt;
}

void IniciarDS(Motor& m) {
  const DatosParadero& dp = m.cfg->dp;
  const int c = m.capDS;
  const int Linic = m.Linic;
  auto R = [&m](int i) -> RegistroDS& { return m.RegDS[static_cast<size_t>(i)]; };
  auto tSal1 = [&m](int bus) {
    const Bus* p = m.BusN(bus);
    return p ? p->tSal[1] : 0.0;
  };
  const double h = 3600.0 / dp.q;

  if (Linic >= c) {
    for (int r = 1; r <= c; ++r) R(r).tListo = tSal1(r);
  } else if (Linic == 0) {
    // Virtual buses ahead at the mean headway of the bus flow.
    for (int r = 1; r <= c; ++r) R(c - r + 1).tListo = R(c + 1).tListo - r * h;
  } else {
    for (int r = 1; r <= Linic; ++r) R(c - r + 1).tListo = tSal1(c - r + 1);
    for (int r = Linic + 1; r <= c; ++r) R(c - r + 1).tListo = R(c + 1 - Linic).tListo - (r - Linic) * h;
  }

  for (int i = 1; i <= 20; ++i) m.TablaRojos[i] = AInt16((i - 11) * dp.tc2 + dp.D_DS);

  // Crossing times of the vehicles already in the section, green by green.
  const double rojo = dp.tc2 - dp.tv2;
  int i = 1;
  int j = 1;
  while (j < 20 && i < c) {
    if (R(i).tListo + m.tRecDS < m.TablaRojos[j + 1]) {
      R(i).tCruce = std::max(m.TablaRojos[j] + rojo + m.hSatDS, R(i).tListo + m.tRecDS);
      ++i;
      while (i < c) {
        const double cruce = std::max(R(i - 1).tCruce + m.hSatDS, R(i).tListo + m.tRecDS);
        if (cruce > m.TablaRojos[j + 1]) break;
        R(i).tCruce = cruce;
        ++i;
      }
    }
    ++j;
  }
}

void SalidaDiferida(Motor& m, int slot) {
  const Evento& e = m.Eventos[slot];
  const double t = e.tiempo;
  const int b = e.bus;
  if (Bus* p = m.BusN(b)) p->tSal[1] = t;
  RegistrarSalida(m, b, 1, '0');
  m.EstSitio[1] = kSitioLibre;
  if (b > m.Linic) m.OcupSitio[1] += t - m.TSitio[1];
  Despertar(m, b, t, 1);
  m.BusSitio[1] = 0;
}

void CruceDS(Motor& m, int slot) {
  (void)slot;
  --m.nColaDS;
  if (m.nColaDS == 0) {
    m.BloqDS = false;
    if (m.AnimOn()) m.vista.animacion->DibujaSalida(m);
  }
}

}  // namespace vadro
