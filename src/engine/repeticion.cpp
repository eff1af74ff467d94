/*
 * Resets the engine for a repetition and then shapes its generated buses, which sit in the table
 * after the Linic buses of the initial queue. ReiniciarCorrida comes first, since it blanks the
 * buses that the others fill in. The two marking functions rely on the buses that stop holding the
 * first nBusPara places after Linic, so they must run before Barajar mixes them. CopiarColaInicial
 * takes its data from the finished buses.
 */
#include "engine/repeticion.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "common/numeros.h"
#include "engine/aguasarriba.h"
#include "engine/eventos.h"

namespace vadro {

namespace {

// Splits a mean rate into A for pulling away and B = MU * A for braking, with tasa as their
// harmonic mean. With tasa 1 and MU 2, A is 0.75, B is 1.5 and raizD is 2.25.
PerdidaTasa Perdida(double tasa, double MU, double Vbus) {
  PerdidaTasa c;
  c.A = tasa * (MU + 1) / (2 * MU);
  c.B = MU * c.A;
  c.raizD = std::sqrt(2 * c.A * c.B * (c.A + c.B));
  c.frenaSolo = Vbus / (2 * c.B);
  c.arrancaSolo = Vbus / (2 * c.A);
  return c;
}

void CalculaConstantes(Motor& m) {
  const Derivados& der = m.prep->der;
  const Parametros& par = m.cfg->par;
  ConstantesRepeticion& c = m.cte;
  c.pSat = 1 / (der.hMedio * der.fsbusS);
  c.unoMenosPSat = 1 - c.pSat;
  const double x = der.qPasa / m.cfg->dp.fsbus;
  c.unoMenosX = 1 - x;
  c.fo = Perdida(der.tasaFo, par.MU.actual, par.Vbus.actual);
  c.fb = Perdida(der.tasaFb, par.MU.actual, par.Vbus.actual);
  const double beta2P = par.BETA2P.actual;
  // The table is rebuilt only when the coefficient changes; the negated equality also rebuilds it
  // for a NaN.
  if (!(c.beta2P == beta2P)) {
    c.beta2P = beta2P;
    for (int n = 0; n < 256; ++n) c.expB2P[n] = std::exp(-beta2P * static_cast<double>(n));
  }
  for (int d = 0; d < kMaxSitios; ++d) c.raizTramo[d] = std::sqrt(static_cast<double>(m.cfg->dp.Long * d));
}

}  // namespace

void ReiniciarCorrida(Motor& m) {
  const DatosParadero& dp = m.cfg->dp;
  CalculaConstantes(m);
  for (size_t b = 1; b < m.ListaBus.size(); ++b) m.ListaBus[b] = Bus{};
  std::fill(m.gen.nDetBus.begin(), m.gen.nDetBus.end(), 0);
  // Assigning through the base resets just the EstadoRepeticion part of the engine.
  static_cast<EstadoRepeticion&>(m) = EstadoRepeticion{};
  m.SerieCola.clear();
  m.nBusObj = m.nBus;
  if (dp.HaySemUS) PrepararUS(m);
  // The downstream list grows with the departures; room for every bus that
  // can leave through it before the last generated one keeps the loop free of
  // allocations.
  m.capDS = m.prep->capDS;
  m.nRegDS = m.capDS;
  m.RegDS.assign(static_cast<size_t>(m.capDS) + 1, RegistroDS{});
  m.RegDS.reserve(static_cast<size_t>(m.capDS) + m.ListaBus.size() + 2 * kMaxSitios + 2);
}

void MarcarLlenos(Motor& m) {
  const int PBLL = m.cfg->dp.PBLL;
  const int n = m.prep->der.nBusPara;
  const int N = m.cfg->dp.N;
  if (PBLL <= 0 || n <= 0) return;
  if (PBLL >= 100) {
    for (int i = 1; i <= n; ++i)
      if (Bus* p = m.BusN(m.Linic + i)) p->lleno = 1;
    return;
  }
  // The buses whose load grows least run full; equal loads keep bus order.
  m.gen.cargaNeta.assign(static_cast<size_t>(n) + 1, 0);
  m.gen.ordenLlenos.resize(static_cast<size_t>(n));
  for (int i = 1; i <= n; ++i) {
    int carga = 0;
    if (const Bus* p = m.BusN(m.Linic + i))
      for (int k = 1; k <= N; ++k) carga += p->nSuben[k] - p->nBajan[k];
    m.gen.cargaNeta[static_cast<size_t>(i)] = carga;
    m.gen.ordenLlenos[static_cast<size_t>(i - 1)] = static_cast<int16_t>(i);
  }
  std::stable_sort(m.gen.ordenLlenos.begin(), m.gen.ordenLlenos.end(), [&m](int16_t a, int16_t b) {
    return m.gen.cargaNeta[static_cast<size_t>(a)] < m.gen.cargaNeta[static_cast<size_t>(b)];
  });
  // The share is taken of the buses that stop, not of nBus: 10 buses at 25 per cent give 2.5, so 2
  // are marked.
  const long long llenos = std::min<long long>(Trunc(n * (PBLL / 100.0)), n);
  for (long long i = 0; i < llenos; ++i)
    if (Bus* p = m.BusN(m.Linic + m.gen.ordenLlenos[static_cast<size_t>(i)])) p->lleno = 1;
}

void MarcarPasantes(Motor& m) {
  // With Linic 3, nBusPara 10 and nBus 12, buses 14 and 15 are marked. Having yaDetuvo set, they
  // look for no stop under ProxSal.
  const int desde = m.Linic + m.prep->der.nBusPara + 1;
  for (int b = desde; b <= m.Linic + m.nBus; ++b) {
    if (Bus* p = m.BusN(b)) {
      p->TipoDet = 4;
      p->yaDetuvo = 1;
    }
  }
}

void Barajar(Motor& m) {
  const int N = m.cfg->dp.N;
  const int n = m.nBus;
  for (int i = 1; i <= n; ++i) {
    // The draw comes before the null check, so each shuffle takes nBus numbers from the generator
    // whatever the table holds.
    const int j = 1 + static_cast<int>(m.rng.Entero(static_cast<uint32_t>(n)));
    Bus* a = m.BusN(m.Linic + i);
    Bus* b = m.BusN(m.Linic + j);
    if (!a || !b) continue;
    // Arrival times stay with the bus numbers.
    std::swap(a->TipoDet, b->TipoDet);
    std::swap(a->yaDetuvo, b->yaDetuvo);
    for (int k = 1; k <= N; ++k) {
      std::swap(a->nSuben[k], b->nSuben[k]);
      std::swap(a->nBajan[k], b->nBajan[k]);
    }
    std::swap(a->lleno, b->lleno);
  }
}

void CopiarColaInicial(Motor& m) {
  const int N = m.cfg->dp.N;
  if (m.nBus <= 0) return;
  for (int j = 1; j <= m.Linic; ++j) {
    Bus* destino = m.BusN(j);
    // The sources repeat in a cycle: with Linic 5 and nBus 3, buses 1 to 5 copy 6, 7, 8, 6, 7.
    const Bus* fuente = m.BusN(m.Linic + 1 + (j - 1) % m.nBus);
    if (!destino || !fuente) continue;
    destino->TipoDet = fuente->TipoDet;
    for (int k = 1; k <= N; ++k) {
      destino->nSuben[k] = fuente->nSuben[k];
      destino->nBajan[k] = fuente->nBajan[k];
    }
  }
}

}  // namespace vadro
