/*
 * Turns the engine state at the end of a repetition into its figures, and the figures of many
 * repetitions into means and spreads. Estadisticas carries everything between calls: its r holds
 * the current results, which each step reads or overwrites. The order is InitAcumCorridas, then
 * CierreCorrida and AcumulaCorrida once for each repetition, then PromedioCorridas at the end.
 * AcumulaCorrida adds whatever r holds, so it has to follow the close of its own repetition and
 * must not run on the means.
 */
#include "results/estadisticas.h"

#include <algorithm>
#include <cmath>

#include "common/numeros.h"

namespace vadro {

// For the values 2, 4 and 6, suma is 12 and suma2 is 56: the mean is 4 and the spread sqrt((56 -
// 48) / 2) = 2. With n = 1 the spread is 0, and with n = 0 both results are 0.
void MediaDesv(double suma, double suma2, int n, double& media, double& desv) {
  media = n > 0 ? suma / n : 0;
  // suma2 below suma^2/n only through rounding: the spread is then 0, never a
  // square root of a negative number.
  if (n > 1 && suma2 >= suma * suma / n)
    desv = std::sqrt((suma2 - suma * suma / n) / (n - 1));
  else
    desv = 0;
}

void InitAcumCorridas(Estadisticas& e) {
  e = Estadisticas{};
}

void CalculaCorrida(Motor& m, double tFin, int busUlt, ResultadoCorrida& r) {
  const DatosParadero& dp = m.cfg->dp;
  const Derivados& der = m.prep->der;
  // Fields set only under a condition below, such as CapPar, rely on this reset to read 0 or
  // false.
  r = ResultadoCorrida{};

  // The factor credits the buses of the initial queue to the measured flow.
  if (m.nSalidos > 0)
    r.FlujoPar =
        static_cast<double>(Trunc(static_cast<double>(der.qPasa) * (m.Linic + m.nSalidos) / m.nSalidos));
  else
    r.FlujoPar = der.qPasa;

  // A capacity counts only when at least 85 % of the nIntCap intervals were saturated: 17 of 20 is
  // enough, 16 is not. 50 buses in 1800 s of TiempoSat give 100 bus/h.
  if (m.nIntCap > 0 && m.TiempoSat != 0) {
    const double cap = 3600 * m.BusesSat / m.TiempoSat;
    if (static_cast<double>(m.nIntSat) / m.nIntCap >= 0.85) {
      r.CapPar = cap;
      r.capDeterminada = true;
    }
  }

  r.TMedido = tFin - m.T0Med;
  r.medida = r.TMedido != 0;
  r.ColaMed = r.medida ? m.AreaCola / r.TMedido : 0;
  {
    // tsim is in hours, the engine's times in seconds. With the last change at 3500 s, two buses
    // queued and the period ending at 3600 s, 200 bus-seconds are added to the area.
    const double finPeriodo = std::min(tFin, dp.tsim * 3600);
    double area = m.AreaColaPeriodo;
    // The queue has kept its length since its last change.
    if (m.TUltCola < finPeriodo) area += (finPeriodo - m.TUltCola) * std::max(m.LCola, 0);
    // A repetition that ends before the measuring origin gets a length of 0, not a negative one,
    // and so a mean of 0.
    r.TPeriodo = std::max(finPeriodo - m.T0Med, 0.0);
    r.ColaMedPeriodo = r.TPeriodo > 0 ? area / r.TPeriodo : 0;
  }

  r.fin = tFin > dp.tsim * 3600 || busUlt == m.nBusObj;
  r.ColaFin = r.fin ? m.LColaFin : 0;

  if (!m.SinCrit) {
    // The origin may have set the episode's start after this instant.
    if (tFin > m.TIniCrit) m.TCrit += tFin - m.TIniCrit;
    // Marks the episode as closed, so a second call on the same engine state does not add its time
    // again.
    m.SinCrit = true;
  }
  r.PctCrit = r.medida ? 100 * m.TCrit / r.TMedido : 0;

  MediaDesv(m.SumDemPax, m.SumDemPax2, m.nSalMed, r.DemPaxMed, r.DemPaxDE);
  MediaDesv(m.SumEspInt, m.SumEspInt2, m.nSalMed, r.EspIntMed, r.EspIntDE);
  MediaDesv(m.SumEspCola, m.SumEspCola2, m.nSalMed, r.EspColaMed, r.EspColaDE);
  MediaDesv(m.SumDemDS, m.SumDemDS2, m.nDemDS, r.DemDSMed, r.DemDSDE);
  r.nSalMed = m.nSalMed;
  MediaDesv(m.SumTD, m.SumTD2, m.nTD, r.TDMed, r.TDDE);
  r.nTD = m.nTD;
  r.nDemDS = m.nDemDS;

  r.nSS1R = der.nSS1;
  r.nBB1R = der.nBB1;
  r.nSB1R = der.nSB1;
  r.nSSnR = der.nSSn;
  r.nBBnR = der.nBBn;
  r.nSBnR = der.nSBn;
  r.nEspIntR = m.nEspInt;
  r.nEspColaR = m.nEspCola;
  r.nBusR = der.nBus;

  r.BajSub = m.BajSub;
  for (int i = 1; i <= kMaxSitios; ++i) {
    r.OcupSitio[i] = m.OcupSitio[i];
    r.DetSitio[i] = m.DetSitio[i];
  }
  r.DetTotal = m.DetTotal;
  r.serieCola = m.SerieCola;
}

// The three conditional counters are the divisors PromedioCorridas uses for figures that some
// repetitions lack.
void CierreCorrida(Estadisticas& e, const ResultadoCorrida& r) {
  ++e.nCorridas;
  if (r.capDeterminada) ++e.nCorrCap;
  if (r.medida) ++e.nCorrMedida;
  if (r.fin) ++e.nCorrFin;
  e.r = r;
  e.corridas.push_back(r);
}

void CierreCorrida(Estadisticas& e, Motor& m, double tFin, int busUlt) {
  ResultadoCorrida r;
  CalculaCorrida(m, tFin, busUlt, r);
  CierreCorrida(e, r);
}

// A figure the repetition lacks is 0 in r and leaves its sum unchanged, so dividing by the count
// of those that have it gives the right mean.
void AcumulaCorrida(Estadisticas& e, int N) {
  const ResultadoCorrida& r = e.r;
  e.SumFlujo += r.FlujoPar;
  e.SumCap += r.CapPar;
  e.SumCap2 += r.CapPar * r.CapPar;
  e.SumTMedido += r.TMedido;
  e.SumColaMed += r.ColaMed;
  e.SumColaFin += r.ColaFin;
  e.SumPctCrit += r.PctCrit;
  e.SumDemPaxR += r.DemPaxMed;
  e.SumDemPaxR2 += r.DemPaxMed * r.DemPaxMed;
  e.SumEspIntR += r.EspIntMed;
  e.SumEspIntR2 += r.EspIntMed * r.EspIntMed;
  e.SumEspColaR += r.EspColaMed;
  e.SumEspColaR2 += r.EspColaMed * r.EspColaMed;
  e.SumDemDSR += r.DemDSMed;
  e.SumDemDSR2 += r.DemDSMed * r.DemDSMed;
  e.SumnSS1 += r.nSS1R;
  e.SumnBB1 += r.nBB1R;
  e.SumnSB1 += r.nSB1R;
  e.SumnSSn += r.nSSnR;
  e.SumnBBn += r.nBBnR;
  e.SumnSBn += r.nSBnR;
  e.SumnEspInt += r.nEspIntR;
  e.SumnEspCola += r.nEspColaR;
  e.SumnBus += r.nBusR;
  e.SumBajSub += r.BajSub;
  for (int i = 1; i <= N; ++i) {
    e.SumOcup[i] += r.OcupSitio[i];
    e.SumDetSitio[i] += r.DetSitio[i];
  }
  e.SumDetTotal += r.DetTotal;
}

void PromedioCorridas(Estadisticas& e, int N) {
  // No repetition closed: every figure keeps what the last one left.
  if (e.nCorridas <= 0) return;
  // From here r changes meaning: its DE fields become the spread between the repetitions' means,
  // no longer that within one repetition. Fields not assigned below, such as TDMed and serieCola,
  // keep the last repetition's values.
  ResultadoCorrida& r = e.r;
  const long long n = e.nCorridas;

  r.FlujoPar = e.SumFlujo / e.nCorridas;
  if (e.nCorrCap > 0) MediaDesv(e.SumCap, e.SumCap2, e.nCorrCap, r.CapPar, e.CapDE);
  if (e.nCorrMedida > 0) {
    r.ColaMed = e.SumColaMed / e.nCorrMedida;
    r.PctCrit = e.SumPctCrit / e.nCorrMedida;
  }
  // The mean is cut to a whole number of buses: a sum of 7 over 2 repetitions gives 3.
  if (e.nCorrFin > 0) r.ColaFin = static_cast<int>(e.SumColaFin / e.nCorrFin);

  MediaDesv(e.SumDemPaxR, e.SumDemPaxR2, e.nCorridas, r.DemPaxMed, r.DemPaxDE);
  MediaDesv(e.SumEspIntR, e.SumEspIntR2, e.nCorridas, r.EspIntMed, r.EspIntDE);
  MediaDesv(e.SumEspColaR, e.SumEspColaR2, e.nCorridas, r.EspColaMed, r.EspColaDE);
  MediaDesv(e.SumDemDSR, e.SumDemDSR2, e.nCorridas, r.DemDSMed, r.DemDSDE);

  // Integer division cuts towards zero, as Trunc does.
  r.nSS1R = static_cast<int>(e.SumnSS1 / n);
  r.nBB1R = static_cast<int>(e.SumnBB1 / n);
  r.nSB1R = static_cast<int>(e.SumnSB1 / n);
  r.nSSnR = static_cast<int>(e.SumnSSn / n);
  r.nBBnR = static_cast<int>(e.SumnBBn / n);
  r.nSBnR = static_cast<int>(e.SumnSBn / n);
  r.nEspIntR = static_cast<int>(e.SumnEspInt / n);
  r.nEspColaR = static_cast<int>(e.SumnEspCola / n);
  r.nBusR = static_cast<int>(e.SumnBus / n);
  r.BajSub = static_cast<int>(e.SumBajSub / n);

  r.TMedido = e.SumTMedido / e.nCorridas;
  for (int i = 1; i <= N; ++i) {
    r.OcupSitio[i] = e.SumOcup[i] / e.nCorridas;
    r.DetSitio[i] = e.SumDetSitio[i] / e.nCorridas;
  }
  r.DetTotal = e.SumDetTotal / e.nCorridas;
}

}  // namespace vadro
