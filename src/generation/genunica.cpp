/*
 * Gives the transferring buses their class and their passenger counts for a single stop each. The
 * classes occupy consecutive bus ranges: boarding only, alighting only, then both. GenUnica clears
 * the old counts, then hands each range to a generator, which draws counts and berths and lets
 * AjustaTotal nudge them towards the planned total. Every random number comes from m.rng, so the
 * order of calls and draws decides the result.
 */
#include "generation/genunica.h"

#include <algorithm>
#include <cstdlib>

#include "common/numeros.h"
#include "generation/distribuciones.h"
#include "generation/generacion.h"

namespace vadro {

namespace {

uint8_t* Conteos(Bus& b, int operacion) {
  return operacion == kSubida ? b.nSuben : b.nBajan;
}

// Takes one random number, or none when ProxSal is set, so that switch also shifts every later
// draw.
int SitioDeParada(Motor& m) {
  const DatosParadero& dp = m.cfg->dp;
  if (dp.ProxSal) return dp.N;  // the engine moves it to the berth the bus takes
  return 1 + static_cast<int>(m.rng.Entero(static_cast<uint32_t>(dp.N)));
}

}  // namespace

void IniciaTipos(Motor& m) {
  const Derivados& d = m.prep->der;
  const int N = m.cfg->dp.N;
  for (int b = 1; b <= d.nBusPara; ++b) {
    Bus& bus = m.Generado(b);
    // With nSS1 = 3 and nBB1 = 2, buses 1..3 get 1, buses 4 and 5 get 2, and the rest get 3.
    bus.TipoDet = b <= d.nSS1 ? 1 : b <= d.nSS1 + d.nBB1 ? 2 : 3;
    // The generators write one berth per bus; counts left at other berths would be picked up by
    // AjustaTotal and Recuenta.
    for (int j = 1; j <= N; ++j) bus.nSuben[j] = bus.nBajan[j] = 0;
  }
}

void GeneraUnica(Motor& m, double X, double tau, int first, int last, int& total, int target, int operacion,
                 const DistPax& D) {
  const Parametros& par = m.cfg->par;
  last = std::min<int>(last, m.prep->der.nBusPara);
  total = 0;
  if (D.moda == 1) {
    double tauP = tauEf(operacion, X, tau, par.MaxPax.actual);
    double p = ParamGeom(X, tauP);
    for (int b = first; b <= last; ++b) {
      int k = GeomTrunc(X, tauP, p, m.rng);
      int j = SitioDeParada(m);
      Conteos(m.Generado(b), operacion)[j] = AByte(k);
      total += k;
    }
    // The limit is one below the top of the range, because a count at the limit may still rise by
    // one: with tauP * X = 10, lim is 9 and no raise goes past 10.
    AjustaTotal(m, total, target, first, last, operacion, static_cast<int>(Round(tauP * X)) - 1);
  } else {
    for (int b = first; b <= last; ++b) {
      int k = Poligonal(D, m.rng);
      int j = SitioDeParada(m);
      Conteos(m.Generado(b), operacion)[j] = AByte(k);
      total += k;
    }
    AjustaTotal(m, total, target, first, last, operacion, D.xMax - 1);
  }
}

void GeneraAmbas(Motor& m, double XS, double XB, double tauS, double tauB, int first, int last, int& totalS,
                 int& totalB, int targetS, int targetB) {
  const Parametros& par = m.cfg->par;
  const DistPax& DS = m.prep->Dist(ClaseDist::SB1s);
  const DistPax& DB = m.prep->Dist(ClaseDist::SB1b);
  last = std::min<int>(last, m.prep->der.nBusPara);
  totalS = totalB = 0;
  // Only boarding is capped by the bus capacity; the test for a mean of 0 avoids the division.
  double tauSP = XS == 0.0 ? tauS : std::min(tauS, par.MaxPax.actual / XS);
  double tauBP = tauB;
  double pS = DS.moda == 1 ? ParamGeom(XS, tauSP) : 0.0;
  double pB = DB.moda == 1 ? ParamGeom(XB, tauBP) : 0.0;
  for (int b = first; b <= last; ++b) {
    int kS = DS.moda == 1 ? GeomTrunc(XS, tauSP, pS, m.rng) : Poligonal(DS, m.rng);
    int kB = DB.moda == 1 ? GeomTrunc(XB, tauBP, pB, m.rng) : Poligonal(DB, m.rng);
    // One berth serves both operations, which makes this a combined stop. It is drawn after both
    // counts.
    int j = SitioDeParada(m);
    Bus& bus = m.Generado(b);
    bus.nSuben[j] = AByte(kS);
    bus.nBajan[j] = AByte(kB);
    totalS += kS;
    totalB += kB;
  }
  AjustaTotal(m, totalS, targetS, first, last, kSubida, static_cast<int>(Round(tauSP * XS)) - 1);
  AjustaTotal(m, totalB, targetB, first, last, kBajada, static_cast<int>(Round(tauBP * XB)) - 1);
}

void AjustaTotal(Motor& m, int& total, int target, int first, int last, int operacion, int lim) {
  if (last < first) return;  // a class without buses has nothing to move
  const int N = m.cfg->dp.N;
  const bool sube = target >= total;
  // Lowering starts at 2 so that a count never drops to 0, which would remove the stop. Zero
  // counts are skipped both ways, so none is created either.
  const int desde = sube ? 1 : 2, hasta = sube ? lim : lim + 1, paso = sube ? 1 : -1;
  const uint32_t buses = static_cast<uint32_t>(last - first + 1);
  int diff = std::abs(target - total);
  // A bus without an eligible count still uses up an attempt, so a difference may remain when the
  // loop ends.
  for (int intentos = 0; diff > 0 && intentos < 1000; ++intentos) {
    int b = first + static_cast<int>(m.rng.Entero(buses));
    uint8_t* v = Conteos(m.Generado(b), operacion);
    for (int j = 1; j <= N; ++j) {
      if (v[j] >= desde && v[j] <= hasta) {
        v[j] = static_cast<uint8_t>(v[j] + paso);
        total += paso;
        --diff;
        break;
      }
    }
  }
}

void Recuenta(Motor& m, int first, int last) {
  const int N = m.cfg->dp.N;
  m.totSS = m.totBB = m.totSBs = m.totSBb = 0;
  for (int b = first; b <= last; ++b) {
    const Bus& bus = m.Generado(b);
    for (int j = 1; j <= N; ++j) {
      int s = bus.nSuben[j], a = bus.nBajan[j];
      // The class follows from the counts, not from TipoDet: 5 boarding with 0 alighting adds 5 to
      // totSS, while 5 with 2 adds to totSBs and totSBb. An empty berth adds 0 to totBB.
      if (s == 0)
        m.totBB += a;
      else if (a == 0)
        m.totSS += s;
      else {
        m.totSBs += s;
        m.totSBb += a;
      }
    }
  }
}

void GenUnica(Motor& m) {
  const Derivados& d = m.prep->der;
  const double tau1 = m.cfg->par.TAU1.actual;
  IniciaTipos(m);
  GeneraUnica(m, d.PSS1, tau1, 1, d.nSS1, m.totSS, d.nPaxSuni, kSubida, m.prep->Dist(ClaseDist::SS1));
  GeneraUnica(m, d.PBB1, tau1, d.nSS1 + 1, d.nSS1 + d.nBB1, m.totBB, d.nPaxBuni, kBajada,
              m.prep->Dist(ClaseDist::BB1));
  GeneraAmbas(m, d.PSSB1, d.PBSB1, tau1, tau1, d.nSS1 + d.nBB1 + 1, d.nSS1 + d.nBB1 + d.nSB1, m.totSBs,
              m.totSBb, d.nPaxSbi, d.nPaxBbi);
  // The generators summed each draw before AByte converted it; this recount takes the totals from
  // the counts as stored.
  Recuenta(m, 1, d.nBusPara);
}

}  // namespace vadro
