#pragma once
// The results of a finished run as data: every figure of the report,
// unrounded, each repetition's own results and the per-bus detail. The report
// and the exports are both written from it, so they never disagree. It holds
// copies of what the run read, so it outlives the run and its configuration.
#include <optional>
#include <utility>
#include <vector>

#include "engine/derivados.h"
#include "engine/motor.h"
#include "model/datosparadero.h"
#include "results/estadisticas.h"
#include "results/fechahora.h"

namespace vadro {

// A figure that may be missing: none where the report prints "-.-" or
// "Indeterminada".
using Cifra = std::optional<double>;

// A figure averaged over n observations: the repetitions that have it or,
// in a run of one repetition, the buses behind a delay.
struct Promedio {
  double media = 0;
  // Sample standard deviation (divisor n - 1), 0 when n < 2; none when the
  // run did not measure a spread (the total delay of one repetition).
  std::optional<double> de;
  int n = 0;
  // media ± t(0.975, n - 1) · de / √n, Student's t; only with n ≥ 2 and de.
  std::optional<std::pair<double, double>> ic95;
};
using CifraPromedio = std::optional<Promedio>;

// From a sum and a sum of squares of n values, as MediaDesv takes them.
Promedio PromedioDeSumas(double suma, double suma2, int n);
// From a mean and a deviation measured elsewhere.
Promedio PromedioDe(double media, std::optional<double> de, int n);
// t(0.975, gl): the two-sided 95 % quantile of Student's t with gl degrees of freedom.
double CuantilT975(int gl);

// What a repetition's figures depend on besides the repetition: known as
// soon as the run is prepared.
struct ContextoFiguras {
  bool haySemDS = false;
  int N = 0;
  // The scale from a queue in buses to its extension, 1 / (1 - qPasa/fsbus);
  // none at or beyond the saturation flow, where it has no meaning.
  std::optional<double> factorCola;
  // What the analytic capacities take from the stop: the saturation headway
  // (s), the lost time of braking into and accelerating out of a lone stop
  // at cruise speed (s), and g/C of the downstream signal (1 without one).
  double hSat = 0, tPerdido = 0, gC = 1;
  // Whether each repetition's record carries its queue series (the charts'
  // data): it makes a long run's JSON several times larger and slower to
  // write, so the batch runner adds it only when asked.
  bool serieCola = false;
};
ContextoFiguras ContextoDe(const Configuracion& cfg, const Preparacion& prep);

// One berth across the repetitions.
struct SitioPromedio {
  Promedio ocupacion;    // s the berth was held
  Promedio detenciones;  // transfer stops made at it
  Cifra ocupacionPct;    // of the measured period; none when nothing was measured
  Cifra detencionesPct;  // of the stops made at all berths; none without any stop
};

// One berth of a bus of the detail.
struct SitioBus {
  double entra = 0, sale = 0, para = 0;
  double espera = 0;  // sale - entra - para, 0 when not positive
  int suben = 0, bajan = 0;
};

// One bus of the detail, numbered after the initial queue.
struct BusDetalle {
  int numero = 0;
  double llegada = 0, esperaCola = 0;
  Cifra demoraAguasAbajo;  // none without a downstream signal or a record of the bus
  bool lleno = false;
  SitioBus sitios[kMaxSitios + 1];  // berths 1..N
};

// A parameter the report compares with its default for the stop's mode.
struct FilaParametro {
  const char* grupo;     // the table's group title; nullptr: the group of the row before
  const char* etiqueta;  // the table's row label
  const char* nombre;    // the configuration file's name of the parameter
  double valor, defecto;
  bool Modificado() const { return valor != defecto; }
};
// The rows of the report's table of modified parameters, in its order.
std::vector<FilaParametro> FilasParametros(const Configuracion& cfg);

// The mean number of stops per bus that passes the stop area, from the
// truncated mean counts as the report divides them; none when no bus passed.
struct DetencionesPorBus {
  Cifra ss1, bb1, sb1, ssn, bbn, sbn;
  Cifra esperaInterna, esperaCola;
  Cifra porPasajeros, congestion;  // the six kinds; the two waits
};

// Planned mean passengers per stop; none where the report prints "-.-".
struct TasasPasajeros {
  Cifra subidaSola, subidaMixta, bajadaSola, bajadaMixta;
};

struct ExtremoDistribucion {
  int x = 0;  // passengers
  double p = 0;
};

// The passenger-count distribution at both-type principal stops.
struct DistribucionResultados {
  double media = 0;
  int moda = 0;
  Cifra probModa;                               // only for a mode above 1
  std::optional<ExtremoDistribucion> min, max;  // the polygon's ends, likewise
};

struct ModeloResultados {
  // What the run read.
  Configuracion cfg;
  Preparacion prep;
  FechaHora cuando;
  int NRep = 1;             // repetitions asked for
  bool conDetalle = false;  // the report carries the per-bus detail
  std::vector<FilaParametro> parametros;
  bool HayModificados() const;

  // How the repetitions went: those averaged, and among them those with a
  // capacity, with a measured period and that reached the end of the period.
  int corridas = 0, conCapacidad = 0, medidas = 0, alFinal = 0;
  bool interrumpida = false;  // one repetition, ended early
  int busesSalidos = 0;       // of the last repetition
  int busesPeriodo = 0;       // nBusObj of the last repetition
  bool flujoConColaInicial = false;

  // The figures.
  Promedio flujo;
  CifraPromedio capacidad;
  // The analytic anchors of the capacity (bus/h), each repetition's from its
  // own dwell per stop, averaged; none without a transfer stop.
  CifraPromedio capacidadAnalitica, capacidadTcqsm;
  Cifra gradoSaturacion;  // 100 · flujo / capacidad, of the means
  Promedio demoraPasajeros, esperaInterna, esperaCola, demoraTotal;
  CifraPromedio demoraAguasAbajo;  // only with a downstream signal
  Promedio tiempoMedido;
  ContextoFiguras contexto;
  // The queue's extension (the queue scaled by contexto.factorCola); none
  // where the report has none, or the scale is undefined.
  CifraPromedio colaMedia;
  Cifra colaMediaMetros;
  // The same extension over the period only, up to its end (the report's
  // mean runs until the last measured bus has left); none likewise.
  CifraPromedio colaMediaPeriodo;
  CifraPromedio colaFinal;
  Cifra colaFinalBuses;   // as the report counts it: the truncated mean final queue, scaled
  Cifra colaFinalMetros;  // of that many whole buses
  CifraPromedio pctCritica;
  Cifra eficienciaInterna, eficienciaCola, eficienciaGlobal;
  std::vector<SitioPromedio> sitios;  // berth i at i - 1
  Promedio detencionesTotal;
  DetencionesPorBus detenciones;
  TasasPasajeros tasasPrincipal, tasasSecundaria;
  double bajadasPuertaSubidaPct = 0;
  DistribucionResultados subidas, bajadas;

  // Each repetition averaged, in repetition order.
  std::vector<ResultadoCorrida> repeticiones;
  // The buses of the detail, and the table number of the last one listed
  // (initial queue included).
  std::vector<BusDetalle> buses;
  int ultimoBusDetalle = 0;
};

// The model of a finished run; with NRep > 1 it first replaces the current
// results of e by the across-run means (PromedioCorridas). `ultima` is the
// engine state of the last repetition taken.
ModeloResultados ModeloDeCorrida(const Configuracion& cfg, const Preparacion& prep, Estadisticas& e,
                                 const Motor& ultima, const ControlCorrida& ctl, const FechaHora& cuando);

}  // namespace vadro
