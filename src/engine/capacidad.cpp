/*
 * Treats the buses from the last measured one up to the current one as a group, adding its size
 * and duration to the saturated totals when no gap is too long.
 */
#include "engine/capacidad.h"

namespace vadro {

void MideCapacidad(Motor& m, int bus) {
  if (m.UltBusCap == 0) m.UltBusCap = bus;
  if (m.UltBusCap == bus) return;
  if (bus - m.Linic > m.nBus) return;

  const int N = m.cfg->dp.N;
  const double hSat = 3600 / m.cfg->dp.fsbus;
  const int k = bus - m.UltBusCap;
  m.UltBusCap = bus;
  bool saturado = true;
  int cuenta = 0;
  // With UltBusCap 4 and bus 7, k is 3 and the pairs 4-5, 5-6 and 6-7 are checked.
  for (int j = k; j >= 1; --j) {
    const Bus* b1 = m.BusN(bus - j + 1);
    const Bus* b0 = m.BusN(bus - j);
    if (b1 && b0 && b1->tLleg[N] - b0->tSal[N] - hSat > 0.005) saturado = false;
    ++cuenta;
  }
  ++m.nIntCap;
  if (saturado) {
    ++m.nIntSat;
    m.BusesSat += cuenta;
    const Bus* fin = m.BusN(bus);
    const Bus* ini = m.BusN(bus - k);
    if (fin && ini) m.TiempoSat += fin->tLleg[N] - ini->tLleg[N];
  }
}

}  // namespace vadro
