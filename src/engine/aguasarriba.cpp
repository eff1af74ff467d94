#include "engine/aguasarriba.h"

#include <algorithm>
#include <cmath>

#include "common/numeros.h"
#include "text/codigos.h"
#include "text/interfaz.h"

namespace vadro {

ValoresUS CalculaValoresUS(const Configuracion& cfg, const Derivados& der) {
  const DatosParadero& dp = cfg.dp;
  const double tsim = dp.tsim;
  const double qa = dp.qa;
  const double qPasa = der.qPasa;
  ValoresUS v;
  v.pBusUS = qPasa / (qa + qPasa);
  v.pViraUS = dp.pctv / 100.0;
  v.nBusUS = static_cast<int>(Round(tsim * qPasa));
  v.nViraUS = static_cast<int>(Round(qa * v.pViraUS * tsim));
  v.nRectoUS = static_cast<int>(Round(qa * (1 - v.pViraUS) * tsim));
  v.nVehUS = v.nBusUS + v.nViraUS + v.nRectoUS;
  v.hBusUS = 3600 * dp.Uf_bus / dp.Ufsbas;
  v.hViraUS = 3600 * dp.f_vira / dp.Ufsbas;
  v.hRectoUS = 3600 / dp.Ufsbas;
  const double q = qa + qPasa;
  const double qvira = qa * v.pViraUS;
  const double qrecto = qa * (1 - v.pViraUS);
  const double s = 3600 * q / (qvira * v.hViraUS + qPasa * v.hBusUS + qrecto * v.hRectoUS);
  v.XUS = q / (s * dp.tv / dp.tc);
  v.hUniUS = 3600 / (dp.Uf_bus * qPasa + qa);
  return v;
}

void PrepararUS(Motor& m) {
  const DatosParadero& dp = m.cfg->dp;
  const ValoresUS v = CalculaValoresUS(*m.cfg, m.prep->der);
  const int n = v.nVehUS;
  m.VehUS.assign(static_cast<size_t>(n) + 1, VehiculoUS{});
  auto V = [&m](int i) -> VehiculoUS& { return m.VehUS[static_cast<size_t>(i)]; };
  auto H = [&v, &V](int i) {
    switch (V(i).tipoUS) {
      case 1:
        return v.hBusUS;
      case 2:
        return v.hViraUS;
      default:
        return v.hRectoUS;
    }
  };

  // The sequence of types, with the exact counts of the period.
  const int cupo[4] = {0, v.nBusUS, v.nViraUS, v.nRectoUS};
  int dados[4] = {0, 0, 0, 0};
  for (int i = 1; i <= n; ++i) {
    int tipo;
    if (m.rng.Uniforme() <= v.pBusUS)
      tipo = 1;
    else
      tipo = m.rng.Uniforme() <= v.pViraUS ? 2 : 3;
    if (dados[tipo] >= cupo[tipo]) {
      const int primero = tipo == 1 ? 2 : tipo == 2 ? 1 : 2;
      const int segundo = tipo == 1 ? 3 : tipo == 2 ? 3 : 1;
      const double m1 = cupo[primero] - dados[primero];
      const double m2 = cupo[segundo] - dados[segundo];
      tipo = m.rng.Uniforme() <= m1 / (m1 + m2) ? primero : segundo;
    }
    ++dados[tipo];
    V(i).tipoUS = static_cast<uint8_t>(tipo);
  }

  // Arrivals at the stop line.
  const double qTot = dp.qa + m.prep->der.qPasa;
  const double hmin = std::max({v.hBusUS, v.hViraUS, v.hRectoUS});
  const double hMedioUS = 3600 / qTot;
  const double p = hmin * qTot / 3600;
  for (int i = 2; i <= n; ++i) {
    double h;
    if (dp.uniforme) {
      h = v.hUniUS * (V(i).tipoUS == 1 ? dp.Uf_bus : 1);
    } else {
      const double u = m.rng.Uniforme();
      const double w = std::max(p, u);
      double r = p == 1 ? 1 : (1 - w) / (1 - p);
      if (r == 0) r = 1;
      h = hmin - hMedioUS * std::log(r);
    }
    V(i).tLlegUS = V(i - 1).tLlegUS + h;
  }

  // Discharge through the signal: cycle e is red, then green for its last tv
  // seconds. A vehicle that would leave after the end of a cycle is computed
  // again in the next one.
  const double tc = dp.tc;
  const double tv = dp.tv;
  auto G = [tc, tv](double e) { return e * tc - tv; };
  const long long nc = n > 0 ? Trunc(static_cast<double>(Trunc(V(n).tLlegUS + 0.5)) / tc + 0.5) : 0;
  const bool sobresaturado = v.XUS >= 1;
  // Each cycle discharges at least the first vehicle that has arrived, so the
  // bound is never reached by a configuration the checks let through.
  const long long tope = nc + n + static_cast<long long>(V(n > 0 ? n : 0).tLlegUS / tc) + 2;
  int i = 1;
  bool hecho = n == 0;
  for (long long e = 1; !hecho; ++e) {
    if ((sobresaturado && e > nc) || e > tope) {
      V(i).tSalUS = 0;  // not discharged in the period; the rest were never computed
      break;
    }
    const double ed = static_cast<double>(e);
    const double fin = ed * tc;
    if (!(fin > V(i).tLlegUS)) continue;
    V(i).tIniUS = G(ed) + H(i);
    V(i).tSalUS = std::max(V(i).tIniUS, V(i).tLlegUS);
    while (V(i).tSalUS <= fin && i < n) {
      ++i;
      V(i).tIniUS = V(i - 1).tSalUS + H(i);
      V(i).tSalUS = std::max(V(i).tIniUS, V(i).tLlegUS);
    }
    hecho = i == n && V(i).tSalUS <= fin;
  }

  // Arrivals at the stop area, in order, for the buses discharged.
  const double tt = dp.dpar / m.cfg->par.Vbus.actual + dp.d_prom;
  int asignados = 0;
  for (int k = 1; k <= n; ++k) {
    if (V(k).tipoUS != 1 || !(V(k).tSalUS > 0)) continue;
    Bus* b = m.BusN(m.Linic + asignados + 1);
    if (!b) break;
    b->tLlegada = V(k).tSalUS + tt;
    ++asignados;
  }
  m.nBusObj = asignados;
  if (m.nBusObj != m.nBus) m.ui->Mensaje(kMsgSinLlegadasUS, 'I');
}

}  // namespace vadro
