#include "engine/repeticion.h"

#include <algorithm>
#include <utility>

#include "common/numeros.h"
#include "engine/aguasarriba.h"
#include "engine/eventos.h"

namespace vadro {

void ReiniciarCorrida(Motor& m) {
  const DatosParadero& dp = m.cfg->dp;
  for (size_t b = 1; b < m.ListaBus.size(); ++b) m.ListaBus[b] = Bus{};
  std::fill(m.nDetBus.begin(), m.nDetBus.end(), 0);
  m.nBusObj = m.nBus;
  m.nLlegUS = 0;
  if (dp.HaySemUS) PrepararUS(m);
  for (int k = 1; k <= kMaxSitios; ++k) {
    m.EstSitio[k] = 0;
    m.BusSitio[k] = 0;
  }
  LiberarEventos(m);
  for (int k = 1; k <= kMaxSitios; ++k) {
    m.OcupSitio[k] = 0;
    m.DetSitio[k] = 0;
  }
  m.DetTotal = 0;
  m.ColaPrim = 0;
  m.PColaPrim = nullptr;
  m.LCola = 0;
  m.BloqDS = false;
  m.BajSub = 0;
  m.nSalidos = 0;
  m.UltBusCap = 0;
  m.nIntCap = 0;
  m.nIntSat = 0;
  m.BusesSat = 0;
  m.TiempoSat = 0;
  m.T0Med = 0;
  m.TUltCola = 0;
  m.AreaCola = 0;
  m.TIniCrit = 0;
  m.TCrit = 0;
  m.LColaFin = -255;
  m.SinCrit = true;
  m.ColaFinTomada = false;
  m.totSS = m.totBB = m.totSBs = m.totSBb = 0;
  m.SumDemPax = m.SumDemPax2 = 0;
  m.SumEspInt = m.SumEspInt2 = 0;
  m.SumEspCola = m.SumEspCola2 = 0;
  m.SumDemDS = m.SumDemDS2 = 0;
  m.nDemDS = 0;
  m.nEspInt = 0;
  m.nEspCola = 0;
  m.nSalMed = 0;

  m.reloj = 0;
  m.busUlt = 0;
  m.EvActual = 0;
  m.TUltEvento = 0;
  m.TMedido = 0;
  m.FinForzado = false;
  m.falla = Falla::Ninguna;
  m.nEventos = 0;
  // The downstream list grows with the departures; room for every bus that
  // can leave through it before the last generated one keeps the loop free of
  // allocations.
  m.capDS = m.prep->capDS;
  m.nRegDS = m.capDS;
  m.nColaDS = 0;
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
  m.cargaNeta.assign(static_cast<size_t>(n) + 1, 0);
  m.ordenLlenos.resize(static_cast<size_t>(n));
  for (int i = 1; i <= n; ++i) {
    int carga = 0;
    if (const Bus* p = m.BusN(m.Linic + i))
      for (int k = 1; k <= N; ++k) carga += p->nSuben[k] - p->nBajan[k];
    m.cargaNeta[static_cast<size_t>(i)] = carga;
    m.ordenLlenos[static_cast<size_t>(i - 1)] = static_cast<int16_t>(i);
  }
  std::stable_sort(m.ordenLlenos.begin(), m.ordenLlenos.end(), [&m](int16_t a, int16_t b) {
    return m.cargaNeta[static_cast<size_t>(a)] < m.cargaNeta[static_cast<size_t>(b)];
  });
  const long long llenos = std::min<long long>(Trunc(n * (PBLL / 100.0)), n);
  for (long long i = 0; i < llenos; ++i)
    if (Bus* p = m.BusN(m.Linic + m.ordenLlenos[static_cast<size_t>(i)])) p->lleno = 1;
}

void MarcarPasantes(Motor& m) {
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
