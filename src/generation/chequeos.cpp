#include "generation/chequeos.h"

#include <new>

#include "common/fallo.h"
#include "common/numeros.h"
#include "generation/ajustedistribuciones.h"
#include "generation/calculaderivados.h"
#include "generation/tablas.h"
#include "text/interfaz.h"

namespace vadro {

namespace {

bool Rechaza(Interfaz& ui, const char* codigo) {
  ui.Mensaje(codigo, 'E');
  return false;
}

// Shares and counts, with the derived quantities between the checks.
bool EtapaCuotasYConteos(Configuracion& cfg, Derivados& d, Interfaz& ui) {
  const DatosParadero& dp = cfg.dp;
  Parametros& par = cfg.par;
  CalculaCuotas(par, dp);
  // A negative share (a negative coefficient, or a share edited into a file)
  // puts the other two above 100 and plans a negative number of stops.
  if (par.PDSS + par.PDBB > 100 || par.PDSS2.actual + par.PDBB2.actual > 100 || par.PDSS < 0 ||
      par.PDBB < 0 || par.PDSS2.actual < 0 || par.PDBB2.actual < 0)
    return Rechaza(ui, "00130");
  if (par.PDSS == 100 && dp.DdaB > 0) return Rechaza(ui, "00140");
  if (par.PDBB == 100 && dp.DdaS > 0) return Rechaza(ui, "00150");
  // Values edited into a file beyond their fields' meaning: a share of
  // transferring buses beyond 0..100 would plan more transferring buses than
  // buses, a negative car flow a negative number of vehicles upstream.
  if (dp.PPara < 0 || dp.PPara > 100 || (dp.HaySemUS && dp.qa < 0)) throw FalloEstandar::FueraDeRango();
  // Counts beyond 16 bits are outside the model: refused here rather than
  // failing half-way through a repetition.
  if (!CalculaFlujos(cfg, d)) return Rechaza(ui, "00610");
  if (dp.HaySemUS) {
    int32_t vehiculos = static_cast<int32_t>(Round(dp.tsim * dp.qa)) + d.nBus;
    if (vehiculos > 1000) return Rechaza(ui, "00590");
  }
  if (d.qPasa == 0 && dp.q > 0) return Rechaza(ui, "00330");
  if (!CalculaDetenciones(cfg, d)) return Rechaza(ui, "00610");
  if (dp.N * d.qPasa < d.qDet) return Rechaza(ui, "00340");
  // A negative period or flow brings no bus either (and would size the
  // tables below 0).
  if (d.nBus <= 0 || d.qPasa <= 0) return Rechaza(ui, "00330");
  CalculaTiempos(cfg, d);
  if (d.nPaxS > 0 && d.nSS1 + d.nSSn + d.nSB1 + d.nSBn == 0) return Rechaza(ui, "00246");
  if (!CalculaMediasSubida(cfg, d)) return Rechaza(ui, "00620");
  if (d.nPaxB > 0 && d.nBB1 + d.nBBn + d.nSB1 + d.nSBn == 0) return Rechaza(ui, "00247");
  if (!CalculaMediasBajada(cfg, d)) return Rechaza(ui, "00621");
  if (!CalculaTotales(d)) return Rechaza(ui, "00610");
  // Every class of stop that will occur must average at least one passenger
  // of each operation it serves.
  const struct {
    int16_t paradas;
    double media;
    const char* codigo;
  } minimos[] = {
      {d.nSS1, d.PSS1, "00250"},  {d.nSSn, d.PSSn, "00260"},  {d.nBB1, d.PBB1, "00270"},
      {d.nBBn, d.PBBn, "00280"},  {d.nSB1, d.PSSB1, "00290"}, {d.nSBn, d.PSSBn, "00300"},
      {d.nSB1, d.PBSB1, "00310"}, {d.nSBn, d.PBSBn, "00320"},
  };
  for (const auto& k : minimos)
    if (k.paradas > 0 && k.media < 1.0) return Rechaza(ui, k.codigo);
  return true;
}

// The memory check and the tables of the run.
bool EtapaTablas(const Configuracion& cfg, Preparacion& prep, Motor& m, Interfaz& ui) {
  const DatosParadero& dp = cfg.dp;
  const Derivados& d = prep.der;
  // Bus numbers are 16-bit throughout the engine.
  if (dp.Linic < 0 || dp.Linic + d.nBus + 1 > 32767) return Rechaza(ui, "00610");
  prep.capDS = 0;
  if (dp.HaySemDS) {
    long long cap = Trunc(dp.Lpi / (cfg.par.Lbus + 1.0));
    if (cap < 0 || cap > 255) return Rechaza(ui, "00640");
    prep.capDS = static_cast<uint8_t>(cap);
  }
  if (EstimaMemoria(cfg, d) > kPresupuestoMemoria) return Rechaza(ui, "00450");
  try {
    DimensionaMotor(m, cfg, prep);
  } catch (const std::bad_alloc&) {
    return Rechaza(ui, "00450");
  }
  return true;
}

}  // namespace

bool ChequeosPrevios(Configuracion& cfg, Preparacion& prep, Motor& m, Interfaz& ui) {
  prep = Preparacion{};
  return EtapaCuotasYConteos(cfg, prep.der, ui) && EtapaTablas(cfg, prep, m, ui) &&
         PreparaDistribuciones(cfg, prep, ui);
}

}  // namespace vadro
