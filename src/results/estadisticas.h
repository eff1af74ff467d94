#pragma once
// The statistics of a repetition and across repetitions.
#include <cstdint>
#include <vector>

#include "engine/motor.h"

namespace vadro {

// The figures of one repetition, computed from its engine state.
struct ResultadoCorrida {
  double FlujoPar = 0;
  double CapPar = 0;  // 0 when the capacity was not determined
  bool capDeterminada = false;
  double TMedido = 0;
  double ColaMed = 0;
  bool medida = false;  // TMedido != 0
  // The same queue over the measured part of the period only: from the
  // origin to the end of the period (or of the repetition, if earlier).
  double TPeriodo = 0;
  double ColaMedPeriodo = 0;
  int ColaFin = 0;
  bool fin = false;  // reached the end of the period
  double PctCrit = 0;
  double DemPaxMed = 0, DemPaxDE = 0;
  double EspIntMed = 0, EspIntDE = 0;
  double EspColaMed = 0, EspColaDE = 0;
  double DemDSMed = 0, DemDSDE = 0;
  int nSalMed = 0;  // buses behind the three delay pairs
  // The dwell per stop (transfer time without the lost time), over nTD stops.
  double TDMed = 0, TDDE = 0;
  int nTD = 0;
  int nDemDS = 0;  // buses behind the downstream-signal pair
  int nSS1R = 0, nBB1R = 0, nSB1R = 0, nSSnR = 0, nBBnR = 0, nSBnR = 0;
  int nEspIntR = 0, nEspColaR = 0, nBusR = 0;
  int BajSub = 0;
  double OcupSitio[kMaxSitios + 1] = {};
  double DetSitio[kMaxSitios + 1] = {};
  double DetTotal = 0;
  // The entry queue (buses, not scaled) at 13 s, 26 s, ... until the
  // repetition's end.
  std::vector<int32_t> serieCola;
};

struct Estadisticas {
  // Run counters.
  int nCorridas = 0, nCorrCap = 0, nCorrMedida = 0, nCorrFin = 0;
  // The current results: the last repetition's, or the across-run means
  // after PromedioCorridas.
  ResultadoCorrida r;
  double CapDE = 0;
  // Across-run sums.
  double SumFlujo = 0, SumCap = 0, SumCap2 = 0, SumTMedido = 0, SumColaMed = 0, SumPctCrit = 0;
  double SumDemPaxR = 0, SumDemPaxR2 = 0, SumEspIntR = 0, SumEspIntR2 = 0;
  double SumEspColaR = 0, SumEspColaR2 = 0, SumDemDSR = 0, SumDemDSR2 = 0;
  double SumOcup[kMaxSitios + 1] = {};
  double SumDetSitio[kMaxSitios + 1] = {};
  double SumDetTotal = 0;
  long long SumColaFin = 0;
  long long SumnSS1 = 0, SumnBB1 = 0, SumnSB1 = 0, SumnSSn = 0, SumnBBn = 0, SumnSBn = 0;
  long long SumnEspInt = 0, SumnEspCola = 0, SumnBus = 0;
  long long SumBajSub = 0;
  // Every repetition closed, in repetition order (repetition i + 1 at i):
  // what the exports list and what their averages are taken over.
  std::vector<ResultadoCorrida> corridas;
};

// Mean and sample standard deviation (divisor n - 1) from a sum and a sum of squares.
void MediaDesv(double suma, double suma2, int n, double& media, double& desv);

void InitAcumCorridas(Estadisticas& e);
// A repetition's results from its engine state (tFin: time of the last event,
// busUlt: its bus). Closes a critical-queue episode still open in m.
void CalculaCorrida(Motor& m, double tFin, int busUlt, ResultadoCorrida& r);
// Counts the repetition, keeps its results and makes them the current ones.
void CierreCorrida(Estadisticas& e, const ResultadoCorrida& r);
// The same from the engine state in one step.
void CierreCorrida(Estadisticas& e, Motor& m, double tFin, int busUlt);
// Adds the current results to the across-run sums (berths 1..N).
void AcumulaCorrida(Estadisticas& e, int N);
// Replaces the current results by the across-run means (berths 1..N).
void PromedioCorridas(Estadisticas& e, int N);

}  // namespace vadro
