#include "model/valores.h"

#include <algorithm>
#include <cmath>

#include "common/fallo.h"
#include "common/numeros.h"
#include "model/defectos.h"
#include "text/codigos.h"
#include "text/interfaz.h"

namespace vadro {

namespace {

void ValoresFijos(Configuracion& cfg) {
  Parametros& par = cfg.par;
  cfg.NRep = 1;
  cfg.SimAnim = false;
  par.NPuertas = 2;
  par.Lbus = 10;
  par.ValorExplicito = false;
  par.PDSS = 0;
  par.PDBB = 0;
  par.PDSS2.actual = 90;
  par.PDBB2.actual = 5;
}

void FinInicio(Configuracion& cfg, Interfaz& ui) {
  cfg.ConfigValida = false;
  cfg.DesdeArchivo = false;
  ui.TituloPrincipal("VADRO versión " VADRO_VERSION);
}

}  // namespace

void IniciarValores(Configuracion& cfg, Interfaz& ui, const std::string& rutaDefectos) {
  ValoresFijos(cfg);
  // A defaults file that cannot be read is shown and start-up goes on with
  // what was read, as with a missing file: there is no command to abandon.
  try {
    LeerDefectos(cfg, ui, rutaDefectos);
  } catch (const FalloEstandar& f) {
    ui.ErrorEstandar(f.what());
  }
  FinInicio(cfg, ui);
}

void IniciaValoresSinVentanas(Configuracion& cfg, Interfaz& ui, const std::string& rutaDefectos) {
  ValoresFijos(cfg);
  LeeArchivoDefectos(cfg, rutaDefectos);
  FinInicio(cfg, ui);
}

// Overwrites current values, the user's own included. The mode comes from cfg, so a caller stores
// the new flags first, as AplicarFormalidad does.
void ElegirJuego(Configuracion& cfg) {
  const Modo m = cfg.ModoOperacion();
  Parametros& p = cfg.par;
  for (ParTres<double>* t : {&p.BETA0,   &p.BETA0P, &p.BETA1, &p.BETA1P, &p.BETA1PP, &p.BETA2, &p.BETA2P,
                             &p.BETA2PP, &p.C1,     &p.C2,    &p.C3,     &p.C4,      &p.AlfaS, &p.AlfaB,
                             &p.Ws,      &p.Wb,     &p.Es1,   &p.Esn,    &p.Eb1,     &p.Ebn})
    t->actual = DefectoDe(*t, m);
  p.PDSS2.actual = DefectoDe(p.PDSS2, m);
  p.PDBB2.actual = DefectoDe(p.PDBB2, m);
}

void AplicaFormalidad(Configuracion& cfg, bool altaFormalidad, bool segregado, Interfaz& ui) {
  const bool altaAntes = cfg.dp.AltaFormalidad;
  const bool segAntes = cfg.dp.Segregado;
  cfg.dp.AltaFormalidad = altaFormalidad;
  // Without formality the box was cleared and hidden, but the stored flag stays.
  if (altaFormalidad) cfg.dp.Segregado = segregado;

  if (!cfg.ConfigValida && !cfg.DesdeArchivo) {
    ElegirJuego(cfg);
    return;
  }
  if (cfg.dp.AltaFormalidad == altaAntes && cfg.dp.Segregado == segAntes) return;

  switch (ui.Mensaje(kMsgCambioModalidad, 'C')) {
    case Boton::Si:
      ElegirJuego(cfg);
      break;
    case Boton::No:
      cfg.dp.AltaFormalidad = altaAntes;
      cfg.dp.Segregado = segAntes;
      break;
    default:  // unanswered (no message file): neither way
      break;
  }
}

namespace {

// A range's end as a whole limit; one beyond what a limit holds (a defaults
// file edited to 1e308) is no limit on that side.
long Limite(double x) {
  constexpr double kMax = 9.2e18;
  if (x >= kMax) return static_cast<long>(kMax);
  if (x <= -kMax) return -static_cast<long>(kMax);
  return static_cast<long>(Trunc(x));
}

}  // namespace

Limites LimitesDesdeRangos(double min, double max) {
  return {Limite(min), Limite(max + 0.99)};
}

Limites LimitesVbus(double minMs, double maxMs) {
  return {Limite(minMs * 3.6), Limite((maxMs + 0.99) * 3.6)};
}

// 2.5 per bus with q = 120 and PPara = 50 gives 2.5 * 120 * 0.5 = 150. Dividing by 100.0 keeps the
// fraction an integer division would lose.
int16_t DemandaDesdePorBus(double porBus, int16_t q, int16_t PPara) {
  return RoundInt16(porBus * q * (PPara / 100.0));
}

int16_t PorcentajePrincipal(double alfa, double a, double b) {
  if (a == 0) return 0;
  if (b == 0) return 100;
  // A negative coefficient gives a negative share, which the checks refuse;
  // one far below 0 stays the most negative share rather than overflowing.
  return RoundInt16(std::max(-32768.0, 100 * (1 - std::exp(-alfa * a / b))));
}

void TomaRespaldo(Configuracion& cfg) {
  const DatosParadero& d = cfg.dp;
  Respaldo& r = cfg.RespaldoArchivo;
  r.fsbus = d.fsbus;
  r.q = d.q;
  r.DdaS = d.DdaS;
  r.DdaB = d.DdaB;
  r.N = d.N;
  r.Long = d.Long;
  r.PPara = d.PPara;
  r.PBLL = d.PBLL;
  r.Detxb = d.Detxb;
  r.tsim = d.tsim;
  r.Pasan = d.Pasan;
  r.Det_Unica = d.Det_Unica;
}

}  // namespace vadro
