// The model of a finished run, built once from its statistics and the engine
// state of its last repetition.
#include "results/modelo.h"

#include "common/numeros.h"
#include "results/figuras.h"
#include "results/informe.h"

namespace vadro {

namespace {

// A figure every repetition has; with no repetition closed it keeps what the
// last one left, as the report does.
Promedio DeTodas(const ModeloResultados& mod, Cifra (*valor)(const ResultadoCorrida&, const ContextoFiguras&),
                 double ultimo) {
  // Each repetition is read through `valor` with the shared context, so `mod.repeticiones` and
  // `mod.contexto` must be filled before the first call.
  CifraPromedio p = PromedioRepeticiones(mod.repeticiones,
                                         [&](const ResultadoCorrida& r) { return valor(r, mod.contexto); });
  // The fallback has n = 0, so PromedioDe attaches no interval to it even though its deviation is
  // 0 rather than missing.
  return p ? *p : PromedioDe(ultimo, 0.0, 0);
}

// The delays of one repetition are averaged over its buses, with their spread
// within the repetition; over several, over the repetitions' means.
void Demoras(ModeloResultados& mod, const ResultadoCorrida& r) {
  // With several repetitions `r` already holds the across-run means, and its values serve here
  // only as the fallback of DeTodas.
  if (mod.NRep > 1) {
    mod.demoraPasajeros = DeTodas(mod, DemoraPasajerosDe, r.DemPaxMed);
    mod.esperaInterna = DeTodas(mod, EsperaInternaDe, r.EspIntMed);
    mod.esperaCola = DeTodas(mod, EsperaColaDe, r.EspColaMed);
    mod.demoraTotal = DeTodas(mod, DemoraTotalDe, r.DemPaxMed + r.EspIntMed + r.EspColaMed);
    if (mod.cfg.dp.HaySemDS) mod.demoraAguasAbajo = DeTodas(mod, DemoraAguasAbajoDe, r.DemDSMed);
    return;
  }
  // In a single repetition n counts buses, not repetitions, so the interval describes the spread
  // between buses.
  mod.demoraPasajeros = PromedioDe(r.DemPaxMed, r.DemPaxDE, r.nSalMed);
  mod.esperaInterna = PromedioDe(r.EspIntMed, r.EspIntDE, r.nSalMed);
  mod.esperaCola = PromedioDe(r.EspColaMed, r.EspColaDE, r.nSalMed);
  // The engine keeps no sum of squares of a bus's whole delay.
  mod.demoraTotal = PromedioDe(r.DemPaxMed + r.EspIntMed + r.EspColaMed, std::nullopt, r.nSalMed);
  // The downstream delay has its own count, nDemDS, because its observations are counted apart
  // from those of the other delays. Without the signal the figure stays empty, and the report then
  // leaves out its whole section.
  if (mod.cfg.dp.HaySemDS) mod.demoraAguasAbajo = PromedioDe(r.DemDSMed, r.DemDSDE, r.nDemDS);
}

// Reads `mod.tiempoMedido`, so it must run after that figure is set. Each queue figure left empty
// here becomes a dash or "Indeterminada" in the report.
void Cola(ModeloResultados& mod, const Estadisticas& e) {
  const std::optional<double>& factor = mod.contexto.factorCola;
  // Metres of kerb per queued bus: its length plus a 0.5 gap. With Lbus = 12, a queue of 4 buses
  // extends over 4 * 12.5 = 50 metres.
  const double porBus = mod.cfg.par.Lbus + 0.5;
  // Unlike DeTodas there is no fallback: when no repetition has the figure, the result stays empty
  // instead of taking the last value.
  auto deLasQueLoTienen = [&](Cifra (*valor)(const ResultadoCorrida&, const ContextoFiguras&)) {
    return PromedioRepeticiones(mod.repeticiones,
                                [&](const ResultadoCorrida& r) { return valor(r, mod.contexto); });
  };

  if (mod.tiempoMedido.media != 0) mod.colaMedia = deLasQueLoTienen(ColaMediaDe);
  if (mod.colaMedia) mod.colaMediaMetros = mod.colaMedia->media * porBus;
  mod.colaMediaPeriodo = deLasQueLoTienen(ColaMediaPeriodoDe);
  // Without a scale factor all three final-queue figures stay empty together, which lets the
  // report test one and dereference another.
  if (e.nCorrFin > 0 && factor) {
    mod.colaFinal = deLasQueLoTienen(ColaFinalDe);
    // The report counts whole buses of the truncated mean final queue.
    mod.colaFinalBuses = e.r.ColaFin * *factor;
    // Rounds to whole buses before converting, so the metres match the bus count printed beside
    // them: 3.4 buses give 3 * 12.5 = 37.5 metres, not 42.5.
    mod.colaFinalMetros = static_cast<double>(Round(*mod.colaFinalBuses)) * porBus;
  }
  if (e.nCorrMedida != 0) mod.pctCritica = deLasQueLoTienen(PctCriticaDe);
}

// Passengers per second of bus delay, from the means Demoras has already stored. With P = 600, Q =
// 60, dInt = 20 and dCola = 10, the internal indicator is 600 / 1200 = 0.5 and the queue one 600 /
// 600 = 1. The global one is 1 / (2 + 1) = 0.33, the same as P over both delays together, 600 /
// 1800.
void Eficiencia(ModeloResultados& mod) {
  const double P = mod.cfg.dp.DdaS + mod.cfg.dp.DdaB;
  const double Q = mod.prep.der.qPara;
  const double dInt = mod.demoraPasajeros.media + mod.esperaInterna.media;
  const double dCola = mod.esperaCola.media;
  // Without transferring buses no indicator is defined.
  if (dInt > 0 && Q > 0) mod.eficienciaInterna = P / (dInt * Q);
  if (dCola > 0 && Q > 0) mod.eficienciaCola = P / (dCola * Q);
  // The global indicator combines the ones that exist.
  if (mod.eficienciaInterna && mod.eficienciaCola)
    mod.eficienciaGlobal = 1 / (1 / *mod.eficienciaInterna + 1 / *mod.eficienciaCola);
  else if (mod.eficienciaInterna)
    mod.eficienciaGlobal = mod.eficienciaInterna;
  else
    mod.eficienciaGlobal = mod.eficienciaCola;
}

// Needs `mod.tiempoMedido` for the occupancy shares; the total of stops is averaged first because
// each berth's share divides by it.
void Sitios(ModeloResultados& mod, const ResultadoCorrida& r) {
  mod.detencionesTotal = DeTodas(mod, DetencionesTotalDe, r.DetTotal);
  for (int i = 1; i <= mod.cfg.dp.N; ++i) {
    // Same rule as DeTodas, repeated because the berth figures take a berth index where the others
    // take the context.
    auto deTodas = [&](Cifra (*valor)(const ResultadoCorrida&, int), double ultimo) {
      CifraPromedio p =
          PromedioRepeticiones(mod.repeticiones, [&](const ResultadoCorrida& x) { return valor(x, i); });
      return p ? *p : PromedioDe(ultimo, 0.0, 0);
    };
    SitioPromedio s;
    s.ocupacion = deTodas(OcupacionSitioDe, r.OcupSitio[i]);
    s.detenciones = deTodas(DetencionesSitioDe, r.DetSitio[i]);
    // A berth held for 900 s of a measured 3600 s gives 25 %. With nothing measured the share
    // stays empty, which avoids dividing by zero.
    if (mod.tiempoMedido.media > 0) s.ocupacionPct = 100 * s.ocupacion.media / mod.tiempoMedido.media;
    // Without any transfer stop the shares of the berths are not defined.
    if (mod.detencionesTotal.media > 0)
      s.detencionesPct = 100 * s.detenciones.media / mod.detencionesTotal.media;
    mod.sitios.push_back(s);
  }
}

void Detenciones(ModeloResultados& mod, const ResultadoCorrida& r) {
  // The cast keeps the fraction that integer division would drop: 30 stops over 120 buses give
  // 0.25, not 0.
  auto porBus = [&](int k) { return r.nBusR != 0 ? Cifra(static_cast<double>(k) / r.nBusR) : std::nullopt; };
  DetencionesPorBus& d = mod.detenciones;
  d.ss1 = porBus(r.nSS1R);
  d.bb1 = porBus(r.nBB1R);
  d.sb1 = porBus(r.nSB1R);
  d.ssn = porBus(r.nSSnR);
  d.bbn = porBus(r.nBBnR);
  d.sbn = porBus(r.nSBnR);
  d.esperaInterna = porBus(r.nEspIntR);
  d.esperaCola = porBus(r.nEspColaR);
  d.porPasajeros = porBus(r.nSS1R + r.nBB1R + r.nSB1R + r.nSSnR + r.nBBnR + r.nSBnR);
  d.congestion = porBus(r.nEspIntR + r.nEspColaR);
}

void Tasas(ModeloResultados& mod) {
  const Derivados& d = mod.prep.der;
  // A planned count of zero means there is no such stop to average over, so its rate is left empty
  // rather than shown as 0.
  auto T = [](double x, int n) { return n > 0 ? Cifra(x) : std::nullopt; };
  // Both rows test the planned principal counts.
  auto fila = [&](double a, double b, double c, double e) {
    return TasasPasajeros{T(a, d.nSS1), T(b, d.nSB1), T(c, d.nBB1), T(e, d.nSB1)};
  };
  mod.tasasPrincipal = fila(d.PSS1, d.PSSB1, d.PBB1, d.PBSB1);
  // With Det_Unica set the secondary row keeps its empty figures, and the report prints a fixed
  // row of dashes in its place.
  if (!mod.cfg.dp.Det_Unica) mod.tasasSecundaria = fila(d.PSSn, d.PSSBn, d.PBBn, d.PBSBn);
}

DistribucionResultados Distribucion(double media, uint8_t moda, double prob, const DistPax& dist) {
  DistribucionResultados r;
  r.media = media;
  r.moda = moda;
  // The polygon's ends and the mode's probability exist for a mode above 1.
  if (moda > 1) {
    r.probModa = prob;
    r.min = ExtremoDistribucion{dist.xMin, dist.pMin};
    r.max = ExtremoDistribucion{dist.xMax, dist.pMax};
  }
  return r;
}

void Buses(ModeloResultados& mod, const Motor& m) {
  const int N = mod.cfg.dp.N;
  // A run ended early lists the buses that left.
  const int nUlt = (m.FinForzado ? m.nSalidos : m.nBusObj) + m.Linic;
  mod.ultimoBusDetalle = nUlt;
  for (int i = m.Linic + 1; i <= nUlt; ++i) {
    const Bus* b = m.BusN(i);
    // An index without a bus is skipped, so `mod.buses` can be shorter than the range and a
    // position in it need not match `numero`.
    if (!b) continue;
    BusDetalle d;
    d.numero = i - m.Linic;
    d.llegada = b->tLlegada;
    d.esperaCola = b->tEspCola;
    if (mod.cfg.dp.HaySemDS) {
      const double ds = DemoraDS(m, i);
      // A result of -1 or less is taken as no record of the bus, and the figure stays empty.
      if (ds > -1) d.demoraAguasAbajo = ds;
    }
    d.lleno = b->lleno != 0;
    for (int k = 1; k <= N; ++k) {
      SitioBus& s = d.sitios[k];
      s.entra = b->tLleg[k];
      s.sale = b->tSal[k];
      s.para = b->tDet[k];
      // Time in the berth not spent stopped: entering at 100, leaving at 130 and stopping for 22
      // gives 8. A result that is not positive is stored as 0.
      const double espera = b->tSal[k] - b->tLleg[k] - b->tDet[k];
      s.espera = espera > 0 ? espera : 0.0;
      s.suben = b->nSuben[k];
      s.bajan = b->nBajan[k];
    }
    mod.buses.push_back(d);
  }
}

}  // namespace

ModeloResultados ModeloDeCorrida(const Configuracion& cfg, const Preparacion& prep, Estadisticas& e,
                                 const Motor& ultima, const ControlCorrida& ctl, const FechaHora& cuando) {
  // Must come before any value of `e.r` is used, and it changes the caller's `e`: afterwards `e.r`
  // holds means, not the last repetition.
  if (ctl.NRep > 1) PromedioCorridas(e, cfg.dp.N);
  const ResultadoCorrida& r = e.r;
  ModeloResultados mod;
  mod.cfg = cfg;
  mod.prep = prep;
  mod.cuando = cuando;
  mod.NRep = ctl.NRep;
  mod.conDetalle = ctl.ConDetalle;
  mod.parametros = FilasParametros(cfg);
  mod.corridas = e.nCorridas;
  mod.conCapacidad = e.nCorrCap;
  mod.medidas = e.nCorrMedida;
  mod.alFinal = e.nCorrFin;
  mod.interrumpida = ctl.NRep == 1 && ultima.FinForzado;
  mod.busesSalidos = ultima.nSalidos;
  mod.busesPeriodo = ultima.nBusObj;
  mod.flujoConColaInicial = ultima.nSalidos > 0 && cfg.dp.Linic > 0;
  // Repetitions and context go in before the first average below, since DeTodas and the lambdas
  // passed to PromedioRepeticiones read them from `mod`.
  mod.repeticiones = e.corridas;
  mod.contexto = ContextoDe(cfg, prep);

  mod.flujo = DeTodas(mod, FlujoDe, r.FlujoPar);
  mod.capacidad = PromedioRepeticiones(
      mod.repeticiones, [&](const ResultadoCorrida& x) { return CapacidadDe(x, mod.contexto); });
  // A ratio of the two means, not a mean of each repetition's ratio; it stays empty when no
  // capacity could be measured.
  if (mod.capacidad && mod.capacidad->media > 0)
    mod.gradoSaturacion = 100 * mod.flujo.media / mod.capacidad->media;
  mod.capacidadAnalitica = PromedioRepeticiones(
      mod.repeticiones, [&](const ResultadoCorrida& x) { return CapacidadAnaliticaDe(x, mod.contexto); });
  mod.capacidadTcqsm = PromedioRepeticiones(
      mod.repeticiones, [&](const ResultadoCorrida& x) { return CapacidadTcqsmDe(x, mod.contexto); });
  Demoras(mod, r);
  // Set before Cola and Sitios, which both divide by it or test it; Eficiencia likewise has to
  // follow Demoras.
  mod.tiempoMedido = DeTodas(mod, TiempoMedidoDe, r.TMedido);
  Cola(mod, e);
  Eficiencia(mod);
  Sitios(mod, r);
  Detenciones(mod, r);
  Tasas(mod);

  const Derivados& d = prep.der;
  mod.bajadasPuertaSubidaPct = d.nPaxB != 0 ? 100.0 * r.BajSub / d.nPaxB : 0;
  // With PDSB at zero both means are forced to 0, while mode and polygon are still filled in from
  // the configuration and the prepared distributions.
  const bool sinMixtas = cfg.par.PDSB == 0;
  mod.subidas =
      Distribucion(sinMixtas ? 0 : d.PSSB1, cfg.dp.ed_sb1, cfg.dp.p2_sb1, prep.Dist(ClaseDist::SB1s));
  mod.bajadas =
      Distribucion(sinMixtas ? 0 : d.PBSB1, cfg.dp.ed_bs1, cfg.dp.p2_bs1, prep.Dist(ClaseDist::SB1b));

  if (ctl.ConDetalle) Buses(mod, ultima);
  return mod;
}

}  // namespace vadro
