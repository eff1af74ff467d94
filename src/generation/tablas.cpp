/*
 * Estimates the run's memory and sizes the engine's tables from the configuration and the derived
 * counts. DimensionaMotor must run before a repetition, because the generation code indexes these
 * tables without growing them.
 */
#include "generation/tablas.h"

#include "common/numeros.h"
#include "engine/bucle.h"
#include "engine/motor.h"
#include "generation/chequeos.h"

namespace vadro {

int64_t EstimaMemoria(const Configuracion& cfg, const Derivados& d) {
  int32_t buses = d.nBus + cfg.dp.Linic;
  int32_t bytes = buses * 139 + buses * 29 + 156;
  if (cfg.dp.HaySemDS) bytes += d.nBus * 30;
  return bytes;
}

int TamanoRegDS(const Configuracion& cfg, const Derivados& d, int capDS) {
  return 1 + capDS + cfg.dp.Linic + d.nBus + kMaxSitios;
}

int TamanoVehUS(const Configuracion& cfg, const Derivados& d) {
  // Without the upstream signal only the unused index 0 remains.
  if (!cfg.dp.HaySemUS) return 1;
  return 1 + d.nBus + static_cast<int>(RoundReal(cfg.dp.tsim * cfg.dp.qa)) + 1;
}

void DimensionaMotor(Motor& m, const Configuracion& cfg, const Preparacion& prep) {
  const Derivados& d = prep.der;
  // The engine keeps pointers, not copies: cfg and prep must outlive its use of them.
  m.cfg = &cfg;
  m.prep = &prep;
  m.Linic = cfg.dp.Linic;
  m.nBus = d.nBus;
  m.capDS = prep.capDS;
  // At least one entry, so index 0 exists even when a count is 0.
  auto tam = [](int n) { return static_cast<size_t>(n < 1 ? 1 : n); };
  m.ListaBus.assign(tam(cfg.dp.Linic + d.nBus + 1), Bus{});
  m.RegDS.assign(tam(TamanoRegDS(cfg, d, prep.capDS)), RegistroDS{});
  m.VehUS.assign(tam(TamanoVehUS(cfg, d)), VehiculoUS{});
  // The generation tables are indexed by generated bus, 1..nBus.
  m.gen.nDetBus.assign(tam(d.nBus + 1), 0);
  m.gen.PlanBus.assign(tam(d.nBus + 1), {});
  m.gen.listaPos.assign(tam(d.nBusPara + 1), 0);
  for (int j = 0; j <= kMaxSitios; ++j) {
    m.gen.nBusDet[j] = 0;
    for (int t = 0; t < 4; ++t) m.gen.MatTipoSec[j][t] = 0;
  }
  // Clears the generated totals along with the tables, so nothing carries over from an earlier
  // run.
  m.totSS = m.totBB = m.totSBs = m.totSBb = 0;
  // Reserved, not filled: a repetition touches only the samples it takes.
  m.SerieCola.clear();
  m.SerieCola.reserve(MuestrasColaMaximas(m));
}

}  // namespace vadro
