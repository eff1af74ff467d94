#include "run/simulable.h"

#include "engine/aguasarriba.h"
#include "text/codigos.h"
#include "text/interfaz.h"

namespace vadro {

namespace {

bool Rechaza(Interfaz& ui, std::string_view codigo) {
  ui.Mensaje(codigo, 'E');
  return false;
}

}  // namespace

bool ModeloSimulable(const Configuracion& cfg, const Preparacion& prep, Interfaz& ui) {
  const DatosParadero& dp = cfg.dp;
  const Parametros& par = cfg.par;
  const Derivados& der = prep.der;

  // Arrivals and the scaled queue divide by 1 - qPasa/fsbus.
  if (!(der.qPasa < dp.fsbus) || !(der.hMedio * der.fsbusS > 1)) return Rechaza(ui, kMsgSaturacion);
  // A berth run at cruise speed must be shorter than the saturation headway,
  // or the minimum gap between buses is not a gap.
  if (!(der.tSat > 0)) return Rechaza(ui, kMsgTSat);
  // The lost times need positive braking and acceleration rates.
  if (!(par.MU.actual > 0) || !(par.fo.actual > 0) || !(par.fb.actual > 0)) return Rechaza(ui, kMsgFrenado);

  // The crossing times add hSatDS (from Df_bus / Dfsbas) and hSatDS * D_PA:
  // neither may take a bus's crossing back before its departure.
  if (dp.HaySemDS && (!(dp.Dfsbas > 0) || dp.tc2 <= 0 || !(dp.Df_bus > 0) || !(dp.D_PA >= 0)))
    return Rechaza(ui, kMsgSemaforoDS);

  if (dp.HaySemUS) {
    if (dp.tc <= 0 || !(dp.Ufsbas > 0) || !(dp.Uf_bus > 0)) return Rechaza(ui, kMsgSemaforoUS);
    const ValoresUS v = CalculaValoresUS(cfg, der);
    // A vehicle whose discharge headway exceeds the green is never served.
    const double tv = dp.tv;
    const bool bus = v.nBusUS > 0 && !(v.hBusUS <= tv);
    const bool vira = v.nViraUS > 0 && !(v.hViraUS > 0 && v.hViraUS <= tv);
    const bool recto = v.nRectoUS > 0 && !(v.hRectoUS <= tv);
    if (bus || vira || recto) return Rechaza(ui, kMsgSemaforoUS);
    // Oversaturated: some buses would never get past the signal.
    if (!(v.XUS < 1)) return Rechaza(ui, kMsgSobresaturadoUS);
  }
  return true;
}

}  // namespace vadro
