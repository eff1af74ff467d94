/*
 * Computes the derived quantities of a run in groups that build on each other through Derivados.
 * The stop counts need the shares and the flows, the means need the stop counts, and the totals
 * need the means. CalculaTiempos divides by qPasa, so the flows must be computed and found nonzero
 * first. A group that answers false may already have stored some of its results.
 */
#include "generation/calculaderivados.h"

#include <algorithm>

#include "common/numeros.h"
#include "model/valores.h"

namespace vadro {

// The negated range test also refuses NaN. On failure v keeps its old value.
bool Redondea16(double x, int16_t& v) {
  double r = RoundReal(x);
  if (!(r >= -32768.0 && r <= 32767.0)) return false;
  v = static_cast<int16_t>(r);
  return true;
}

bool Cabe16(long long x, int16_t& v) {
  if (x < -32768 || x > 32767) return false;
  v = static_cast<int16_t>(x);
  return true;
}

void CalculaCuotas(Parametros& par, const DatosParadero& dp) {
  if (!par.ValorExplicito) {
    par.PDSS = PorcentajePrincipal(par.AlfaS.actual, dp.DdaS, dp.DdaB);
    par.PDBB = PorcentajePrincipal(par.AlfaB.actual, dp.DdaB, dp.DdaS);
  }
  // Taking the remainder makes the three shares add up to 100: 45 and 30 leave 25. It goes
  // negative when the first two exceed 100.
  par.PDSB = static_cast<int16_t>(100 - par.PDSS - par.PDBB);
  par.PDSB2 = static_cast<int16_t>(100 - par.PDSS2.actual - par.PDBB2.actual);
}

bool CalculaFlujos(const Configuracion& cfg, Derivados& d) {
  const DatosParadero& dp = cfg.dp;
  d.tLong = dp.Long / cfg.par.Vbus.actual;
  d.fsbusS = dp.fsbus / 3600.0;
  d.hSat = 3600.0 / dp.fsbus;
  // Time left of one saturation headway after the bus covers its own length: at 1800 buses an hour
  // and tLong = 0.6 it is 2 - 0.6 = 1.4 s.
  d.tSat = 1.0 / d.fsbusS - d.tLong;
  if (!Redondea16(static_cast<double>(dp.q) * dp.PPara / 100.0, d.qPara)) return false;
  d.qPasa = dp.Pasan ? dp.q : d.qPara;
  return Redondea16(dp.tsim * d.qPara, d.nBusPara) && Redondea16(dp.tsim * d.qPasa, d.nBus);
}

bool CalculaDetenciones(const Configuracion& cfg, Derivados& d) {
  const DatosParadero& dp = cfg.dp;
  const Parametros& par = cfg.par;
  if (!Redondea16(dp.tsim * dp.DdaS, d.nPaxS) || !Redondea16(dp.tsim * dp.DdaB, d.nPaxB) ||
      !Redondea16(dp.Detxb * d.qPara, d.qDet) || !Redondea16(dp.tsim * d.qDet, d.nDet))
    return false;
  // Each share is rounded on its own, so the class with both takes what is
  // left and never goes below 0.
  if (!Redondea16(d.nBusPara * (par.PDSS / 100.0), d.nSS1) ||
      !Redondea16(d.nBusPara * (par.PDBB / 100.0), d.nBB1))
    return false;
  if (!Cabe16(std::max(0, d.nBusPara - d.nSS1 - d.nBB1), d.nSB1)) return false;
  // Stops beyond the first of each transferring bus: nDet = 130 with nBusPara = 100 leaves 30 to
  // share out among the secondary classes.
  int s = d.nDet - d.nBusPara;
  if (!Redondea16(s * (par.PDSS2.actual / 100.0), d.nSSn) ||
      !Redondea16(s * (par.PDBB2.actual / 100.0), d.nBBn))
    return false;
  return Cabe16(std::max(0, s - d.nSSn - d.nBBn), d.nSBn);
}

void CalculaTiempos(const Configuracion& cfg, Derivados& d) {
  const Parametros& par = cfg.par;
  d.hMedio = 3600.0 / d.qPasa;
  // MU = 1 gives back the entered value; a smaller one raises the rate, so fo = 600 with MU = 0.5
  // becomes 800.
  d.tasaFo = 2.0 * par.fo.actual / (1.0 + par.MU.actual);
  d.tasaFb = 2.0 * par.fb.actual / (1.0 + par.MU.actual);
}

bool CalculaCapacidadDS(const Configuracion& cfg, uint8_t& capDS) {
  const long long cap = Trunc(cfg.dp.Lpi / (cfg.par.Lbus + 1.0));
  if (cap < 0 || cap > 255) return false;
  capDS = static_cast<uint8_t>(cap);
  return true;
}

bool TasasMedias(double total, double nUni1, double nUniN, double nSB1, double nSBn, double W, double E1,
                 double En, MediasOperacion& x) {
  x = MediasOperacion{};
  if (total <= 0) return true;
  // D expresses the stops in units of the base class. For a total of 100 with 10 base stops, 10
  // secondary at W = 0.5 and 5 with both at E1 = 1, D = 20 and x1 = 5, and 50 + 25 + 25 gives the
  // total back.
  double D = nUni1 + W * nUniN + E1 * nSB1 + W * En * nSBn;
  if (!(D > 0)) return false;
  x.x1 = total / D;
  x.xn = W * x.x1;
  x.xsb1 = E1 * x.x1;
  x.xsbn = W * En * x.x1;
  return true;
}

bool CalculaMediasSubida(const Configuracion& cfg, Derivados& d) {
  const Parametros& par = cfg.par;
  MediasOperacion x;
  bool ok =
      TasasMedias(d.nPaxS, d.nSS1, d.nSSn, d.nSB1, d.nSBn, par.Ws.actual, par.Es1.actual, par.Esn.actual, x);
  d.PSS1 = x.x1;
  d.PSSn = x.xn;
  d.PSSB1 = x.xsb1;
  d.PSSBn = x.xsbn;
  return ok;
}

bool CalculaMediasBajada(const Configuracion& cfg, Derivados& d) {
  const Parametros& par = cfg.par;
  MediasOperacion x;
  bool ok =
      TasasMedias(d.nPaxB, d.nBB1, d.nBBn, d.nSB1, d.nSBn, par.Wb.actual, par.Eb1.actual, par.Ebn.actual, x);
  d.PBB1 = x.x1;
  d.PBBn = x.xn;
  d.PBSB1 = x.xsb1;
  d.PBSBn = x.xsbn;
  return ok;
}

bool CalculaTotales(Derivados& d) {
  if (!Redondea16(d.PSS1 * d.nSS1 + d.PSSn * d.nSSn, d.nPaxSuni) ||
      !Redondea16(d.PBB1 * d.nBB1 + d.PBBn * d.nBBn, d.nPaxBuni))
    return false;
  // The stops with both operations take the remainder, so the two parts add up exactly to the
  // planned passengers despite the rounding.
  return Cabe16(d.nPaxS - d.nPaxSuni, d.nPaxSbi) && Cabe16(d.nPaxB - d.nPaxBuni, d.nPaxBbi);
}

}  // namespace vadro
