#include "generation/chequeos.h"

#include <new>

#include "common/fallo.h"
#include "common/numeros.h"
#include "generation/ajustedistribuciones.h"
#include "generation/calculaderivados.h"
#include "generation/simulables.h"
#include "generation/tablas.h"
#include "text/codigos.h"
#include "text/interfaz.h"

namespace vadro {

namespace {

bool Rechaza(Interfaz& ui, std::string_view codigo) {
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
    return Rechaza(ui, kMsgPorcentajesTipos);
  if (par.PDSS == 100 && dp.DdaB > 0) return Rechaza(ui, kMsgSS1Total);
  if (par.PDBB == 100 && dp.DdaS > 0) return Rechaza(ui, kMsgBB1Total);
  // Values edited into a file beyond their fields' meaning: a share of
  // transferring buses beyond 0..100 would plan more transferring buses than
  // buses, a negative car flow a negative number of vehicles upstream.
  if (dp.PPara < 0 || dp.PPara > 100 || (dp.HaySemUS && dp.qa < 0)) throw FalloEstandar::FueraDeRango();
  // Counts beyond 16 bits are outside the model: refused here rather than
  // failing half-way through a repetition.
  if (!CalculaFlujos(cfg, d)) return Rechaza(ui, kMsgConteo16Bits);
  if (dp.HaySemUS) {
    int32_t vehiculos = static_cast<int32_t>(Round(dp.tsim * dp.qa)) + d.nBus;
    if (vehiculos > 1000) return Rechaza(ui, kMsgVehiculosUS);
  }
  if (d.qPasa == 0 && dp.q > 0) return Rechaza(ui, kMsgSinBuses);
  if (!CalculaDetenciones(cfg, d)) return Rechaza(ui, kMsgConteo16Bits);
  if (dp.N * d.qPasa < d.qDet) return Rechaza(ui, kMsgDetencionesPorHora);
  // A negative period or flow brings no bus either (and would size the
  // tables below 0).
  if (d.nBus <= 0 || d.qPasa <= 0) return Rechaza(ui, kMsgSinBuses);
  CalculaTiempos(cfg, d);
  if (d.nPaxS > 0 && d.nSS1 + d.nSSn + d.nSB1 + d.nSBn == 0) return Rechaza(ui, kMsgSinDetencionSubida);
  if (!CalculaMediasSubida(cfg, d)) return Rechaza(ui, kMsgPesoSubida);
  if (d.nPaxB > 0 && d.nBB1 + d.nBBn + d.nSB1 + d.nSBn == 0) return Rechaza(ui, kMsgSinDetencionBajada);
  if (!CalculaMediasBajada(cfg, d)) return Rechaza(ui, kMsgPesoBajada);
  if (!CalculaTotales(d)) return Rechaza(ui, kMsgConteo16Bits);
  // Every class of stop that will occur must average at least one passenger
  // of each operation it serves.
  const struct {
    int16_t paradas;
    double media;
    std::string_view codigo;
  } minimos[] = {
      {d.nSS1, d.PSS1, kMsgMediaSS1},        {d.nSSn, d.PSSn, kMsgMediaSSn},
      {d.nBB1, d.PBB1, kMsgMediaBB1},        {d.nBBn, d.PBBn, kMsgMediaBBn},
      {d.nSB1, d.PSSB1, kMsgMediaSubidaSB1}, {d.nSBn, d.PSSBn, kMsgMediaSubidaSBn},
      {d.nSB1, d.PBSB1, kMsgMediaBajadaSB1}, {d.nSBn, d.PBSBn, kMsgMediaBajadaSBn},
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
  if (dp.Linic < 0 || dp.Linic + d.nBus + 1 > 32767) return Rechaza(ui, kMsgConteo16Bits);
  prep.capDS = 0;
  if (dp.HaySemDS && !CalculaCapacidadDS(cfg, prep.capDS)) return Rechaza(ui, kMsgCapDS);
  if (EstimaMemoria(cfg, d) > kPresupuestoMemoria) return Rechaza(ui, kMsgMemoria);
  try {
    DimensionaMotor(m, cfg, prep);
  } catch (const std::bad_alloc&) {
    return Rechaza(ui, kMsgMemoria);
  }
  return true;
}

}  // namespace

bool ChequeosPrevios(Configuracion& cfg, Preparacion& prep, Motor& m, Interfaz& ui) {
  prep = Preparacion{};
  if (const std::string fuera = NoSimulables(cfg); !fuera.empty()) {
    ui.Mensaje(kMsgNoSimulable, 'E', fuera);
    return false;
  }
  return EtapaCuotasYConteos(cfg, prep.der, ui) && EtapaTablas(cfg, prep, m, ui) &&
         PreparaDistribuciones(cfg, prep, ui);
}

}  // namespace vadro
