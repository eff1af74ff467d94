/*
 * Runs a multiple-stop repetition in its required order: stops per bus, class split, plan, counts,
 * recount, adjustment, and a last recount of the totals.
 */
#include "generation/cuentamultiple.h"
#include "generation/generacion.h"
#include "generation/genunica.h"
#include "generation/planparadas.h"

namespace vadro {

void GenMultiple(Motor& m) {
  const Derivados& d = m.prep->der;
  NumDetenciones(m);
  const int objetivo[4] = {0, d.nSSn, d.nBBn, d.nSBn};
  ReparteTipos(m, objetivo);
  PlanParadas(m);
  CuentaMultiple(m, 1, d.nBusPara);
  Recuenta(m, 1, d.nBusPara);
  AjustaPasajeros(m);
  Recuenta(m, 1, d.nBusPara);
}

}  // namespace vadro
