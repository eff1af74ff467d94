/*
 * Computes each named figure of a repetition as a Cifra, which stays empty where the repetition
 * does not have that figure. ContextoDe first reduces the configuration and the engine's
 * preparation to the few constants of the stop that the formulas need, and the figure functions
 * combine these with a ResultadoCorrida. The two tables pair the functions with their names, and
 * PromedioRepeticiones averages any such function over a list of repetitions.
 */
#include "results/figuras.h"

#include <cmath>

namespace vadro {

ContextoFiguras ContextoDe(const Configuracion& cfg, const Preparacion& prep) {
  ContextoFiguras c;
  c.haySemDS = cfg.dp.HaySemDS;
  c.N = cfg.dp.N;
  const double qPasa = prep.der.qPasa;
  // A flow of 300 against an fsbus of 1500 gives 1 / (1 - 0.2) = 1.25. At or above fsbus the
  // divisor would be zero or negative, so no factor is set and the queue figures that need it come
  // out empty.
  if (cfg.dp.fsbus > 0 && qPasa < cfg.dp.fsbus) c.factorCola = 1 / (1 - qPasa / cfg.dp.fsbus);
  c.hSat = prep.der.hSat;
  const double MU = cfg.par.MU.actual;
  const double Vbus = cfg.par.Vbus.actual;
  // The two rates are chosen so that 1/A + 1/B = 2/tasaFo, whatever MU is. With tasaFo 1, MU 1.5
  // and Vbus 10, A is 0.83 and B 1.25, and the lost time is 4 s of braking plus 6 s of
  // accelerating, 10 s in all.
  const double A = prep.der.tasaFo * (MU + 1) / (2 * MU);  // acceleration rate, m/s2
  const double B = MU * A;                                 // braking rate
  c.tPerdido = Vbus / (2 * B) + Vbus / (2 * A);
  // The cast keeps the division from being a whole-number one: 30 over 90 has to give 0.33, not 0.
  if (cfg.dp.HaySemDS && cfg.dp.tc2 > 0) c.gC = static_cast<double>(cfg.dp.tv2) / cfg.dp.tc2;
  return c;
}

// Each further berth adds less: three count as 2.45, and from five on the value stays at 2.75. The
// table is indexed by N itself, so its entry 0 is only a filler.
double SitiosEfectivos(int N) {
  static const double efectivos[] = {0, 1, 1.75, 2.45, 2.65, 2.75};
  return N <= 0 ? 0 : N >= 5 ? efectivos[5] : efectivos[N];
}

// Two berths, hSat 5 s, a dwell of 20 s and 10 s lost make a cycle of 40 s, so 7200 / 40 = 180
// bus/h. No measured stop means no dwell and no figure; the negated test also turns away a NaN
// cycle.
Cifra CapacidadAnaliticaDe(const ResultadoCorrida& r, const ContextoFiguras& c) {
  if (r.nTD == 0) return std::nullopt;
  const double ciclo = c.N * c.hSat + r.TDMed + c.tPerdido;
  if (!(ciclo > 0) || !std::isfinite(ciclo)) return std::nullopt;
  return 3600 * c.N / ciclo;
}

// One berth, a dwell of 30 s with a spread of 15 s and gC 0.5 give a divisor of 10 + 15 + 10.125 =
// 35.125 and a capacity of 1800 / 35.125 = 51.2 bus/h. With a zero dwell, cv is taken as 0 to
// avoid dividing by it.
Cifra CapacidadTcqsmDe(const ResultadoCorrida& r, const ContextoFiguras& c) {
  if (r.nTD == 0) return std::nullopt;
  const double td = r.TDMed;
  const double cv = td > 0 ? r.TDDE / td : 0;
  const double den = kTcqsmDespeje + td * c.gC + kTcqsmZ * cv * td;
  if (!(den > 0) || !std::isfinite(den)) return std::nullopt;
  return SitiosEfectivos(c.N) * 3600 * c.gC / den;
}

Cifra FlujoDe(const ResultadoCorrida& r, const ContextoFiguras&) {
  return r.FlujoPar;
}
// CapPar is 0 when undetermined; returning none keeps that 0 out of the averages and histograms.
Cifra CapacidadDe(const ResultadoCorrida& r, const ContextoFiguras&) {
  return r.capDeterminada ? Cifra(r.CapPar) : std::nullopt;
}
Cifra DemoraPasajerosDe(const ResultadoCorrida& r, const ContextoFiguras&) {
  return r.DemPaxMed;
}
Cifra EsperaInternaDe(const ResultadoCorrida& r, const ContextoFiguras&) {
  return r.EspIntMed;
}
Cifra EsperaColaDe(const ResultadoCorrida& r, const ContextoFiguras&) {
  return r.EspColaMed;
}
// The downstream delay is left out of this sum and stays a figure of its own.
Cifra DemoraTotalDe(const ResultadoCorrida& r, const ContextoFiguras&) {
  return r.DemPaxMed + r.EspIntMed + r.EspColaMed;
}
Cifra DemoraAguasAbajoDe(const ResultadoCorrida& r, const ContextoFiguras& c) {
  return c.haySemDS ? Cifra(r.DemDSMed) : std::nullopt;
}
Cifra TiempoMedidoDe(const ResultadoCorrida& r, const ContextoFiguras&) {
  return r.TMedido;
}
// The mean number of queued buses times the factor: 4 buses and 1.25 give 5. The 0 that an
// unmeasured repetition holds is not passed on as a queue length.
Cifra ColaMediaDe(const ResultadoCorrida& r, const ContextoFiguras& c) {
  if (!r.medida || !c.factorCola) return std::nullopt;
  return r.ColaMed * *c.factorCola;
}
Cifra ColaMediaPeriodoDe(const ResultadoCorrida& r, const ContextoFiguras& c) {
  if (!(r.TPeriodo > 0) || !c.factorCola) return std::nullopt;
  return r.ColaMedPeriodo * *c.factorCola;
}
// ColaFin is 0 both for an empty queue and for a repetition that never reached the period's end;
// fin tells them apart.
Cifra ColaFinalDe(const ResultadoCorrida& r, const ContextoFiguras& c) {
  if (!r.fin || !c.factorCola) return std::nullopt;
  return r.ColaFin * *c.factorCola;
}
Cifra PctCriticaDe(const ResultadoCorrida& r, const ContextoFiguras&) {
  return r.medida ? Cifra(r.PctCrit) : std::nullopt;
}
Cifra DetencionesTotalDe(const ResultadoCorrida& r, const ContextoFiguras&) {
  return r.DetTotal;
}

namespace {

Cifra Entero(int v) {
  return static_cast<double>(v);
}

// A delay's spread within its repetition and the buses behind it.
Cifra DemoraPasajerosDE(const ResultadoCorrida& r, const ContextoFiguras&) {
  return r.DemPaxDE;
}
Cifra EsperaInternaDE(const ResultadoCorrida& r, const ContextoFiguras&) {
  return r.EspIntDE;
}
Cifra EsperaColaDE(const ResultadoCorrida& r, const ContextoFiguras&) {
  return r.EspColaDE;
}
Cifra DemoraAguasAbajoDE(const ResultadoCorrida& r, const ContextoFiguras& c) {
  return c.haySemDS ? Cifra(r.DemDSDE) : std::nullopt;
}

}  // namespace

// The table is built once, on the first call. Its entries are plain function pointers, so a lambda
// added here cannot capture anything; what it needs has to come through its two arguments.
const std::vector<FiguraRepeticion>& FigurasRepeticion() {
  using R = const ResultadoCorrida&;
  using M = const ContextoFiguras&;
  static const std::vector<FiguraRepeticion> figuras = {
      {"flujo", true, FlujoDe},  // a repetition's flow is a whole number (truncated)
      {"capacidad", false, CapacidadDe},
      {"capacidad_analitica", false, CapacidadAnaliticaDe},
      {"capacidad_tcqsm", false, CapacidadTcqsmDe},
      {"grado_saturacion", false,
       [](R r, M) {
         // A flow of 90 against a capacity of 120 gives 75 %. A determined capacity can still be
         // 0, hence the second test.
         return r.capDeterminada && r.CapPar > 0 ? Cifra(100 * r.FlujoPar / r.CapPar) : std::nullopt;
       }},
      {"demora_pasajeros", false, DemoraPasajerosDe},
      {"demora_pasajeros_de", false, DemoraPasajerosDE},
      {"espera_interna", false, EsperaInternaDe},
      {"espera_interna_de", false, EsperaInternaDE},
      {"espera_cola", false, EsperaColaDe},
      {"espera_cola_de", false, EsperaColaDE},
      {"demora_total", false, DemoraTotalDe},
      {"buses_medidos", true, [](R r, M) { return Entero(r.nSalMed); }},
      {"demora_aguas_abajo", false, DemoraAguasAbajoDe},
      {"demora_aguas_abajo_de", false, DemoraAguasAbajoDE},
      {"buses_aguas_abajo", true, [](R r, M c) { return c.haySemDS ? Entero(r.nDemDS) : std::nullopt; }},
      {"tiempo_medido", false, TiempoMedidoDe},
      {"cola_media", false, ColaMediaDe},
      {"cola_media_periodo", false, ColaMediaPeriodoDe},
      {"cola_final", false, ColaFinalDe},
      {"pct_critica", false, PctCriticaDe},
      {"paradas_ss1", true, [](R r, M) { return Entero(r.nSS1R); }},
      {"paradas_bb1", true, [](R r, M) { return Entero(r.nBB1R); }},
      {"paradas_sb1", true, [](R r, M) { return Entero(r.nSB1R); }},
      {"paradas_ssn", true, [](R r, M) { return Entero(r.nSSnR); }},
      {"paradas_bbn", true, [](R r, M) { return Entero(r.nBBnR); }},
      {"paradas_sbn", true, [](R r, M) { return Entero(r.nSBnR); }},
      {"esperas_internas", true, [](R r, M) { return Entero(r.nEspIntR); }},
      {"esperas_cola", true, [](R r, M) { return Entero(r.nEspColaR); }},
      {"buses", true, [](R r, M) { return Entero(r.nBusR); }},
      {"bajadas_puerta_subida", true, [](R r, M) { return Entero(r.BajSub); }},
      {"detenciones_total", true, DetencionesTotalDe},
  };
  return figuras;
}

// The index is used as given: it has to lie in 1..kMaxSitios, and entry 0 is never filled.
Cifra OcupacionSitioDe(const ResultadoCorrida& r, int sitio) {
  return r.OcupSitio[sitio];
}
Cifra DetencionesSitioDe(const ResultadoCorrida& r, int sitio) {
  return r.DetSitio[sitio];
}

// The shares of a berth follow from these and the record's measured period
// and total stops; the records leave them out to stay small in a long run.
const std::vector<FiguraSitio>& FigurasSitio() {
  static const std::vector<FiguraSitio> figuras = {
      {"ocupacion", false, OcupacionSitioDe},
      {"detenciones", true, DetencionesSitioDe},
  };
  return figuras;
}

CifraPromedio PromedioRepeticiones(const std::vector<ResultadoCorrida>& repeticiones,
                                   const std::function<Cifra(const ResultadoCorrida&)>& valor) {
  // The sums in repetition order, as the across-run statistics add them, so
  // that the means are the same numbers to the last bit.
  double suma = 0, suma2 = 0;
  // Counts only the repetitions that have the figure: 10, none and 14 average to 24 / 2 = 12, not
  // 8.
  int n = 0;
  for (const ResultadoCorrida& r : repeticiones) {
    const Cifra v = valor(r);
    if (!v) continue;
    suma += *v;
    suma2 += *v * *v;
    ++n;
  }
  if (n == 0) return std::nullopt;
  return PromedioDeSumas(suma, suma2, n);
}

}  // namespace vadro
