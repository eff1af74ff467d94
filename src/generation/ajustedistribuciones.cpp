/*
 * Turns the modes and mode probabilities entered for the principal stop with both operations into
 * the distributions of the other classes, and refuses a run in which a stop's count could pass
 * 255, the most its byte holds. PreparaDistribuciones fits the two principal polygons first and
 * asks the user if a fit moved a probability. DerivaModas then scales the modes to the remaining
 * classes, reading the probabilities from cfg, so an accepted change must be stored before it
 * runs. ConteoMaximo comes last because it needs the modes and xMax values that the fits leave in
 * prep. The means in prep.der must already be computed.
 */
#include "generation/ajustedistribuciones.h"

#include <algorithm>
#include <string>

#include "common/numeros.h"
#include "generation/distribuciones.h"
#include "text/codigos.h"
#include "text/interfaz.h"

namespace vadro {

namespace {

// Ties a distribution to its operation and, through a member pointer, to its mean, so one loop can
// read the mean of whichever class it handles as d.*k.media.
struct Clase {
  ClaseDist dist;
  int operacion;
  double Derivados::*media;
};

// In the order in which the multiple-stop counts take them.
constexpr Clase kClases[kNumDist] = {
    {ClaseDist::SS1, kSubida, &Derivados::PSS1},   {ClaseDist::SSn, kSubida, &Derivados::PSSn},
    {ClaseDist::BB1, kBajada, &Derivados::PBB1},   {ClaseDist::BBn, kBajada, &Derivados::PBBn},
    {ClaseDist::SB1s, kSubida, &Derivados::PSSB1}, {ClaseDist::SBns, kSubida, &Derivados::PSSBn},
    {ClaseDist::SB1b, kBajada, &Derivados::PBSB1}, {ClaseDist::SBnb, kBajada, &Derivados::PBSBn},
};

// The probabilities a question asks to change, old and new, so that the user
// sees what is being accepted.
std::string CambioProbabilidades(bool cambiaS, double antesS, double despuesS, bool cambiaB, double antesB,
                                 double despuesB) {
  std::string t;
  auto linea = [&t](const char* que, double antes, double despues) {
    if (!t.empty()) t += '\n';
    t += std::string("Probabilidad de la moda de ") + que + ": " + General5(antes) + " -> " +
         General5(despues);
  };
  if (cambiaS) linea("subida", antesS, despuesS);
  if (cambiaB) linea("bajada", antesB, despuesB);
  return t;
}

// The result is always false, so a caller can show the message and refuse in one return statement.
bool Rechaza(Interfaz& ui, std::string_view codigo) {
  ui.Mensaje(codigo, 'E');
  return false;
}

// A class without a row in kClases would be handled as SS1, so a new distribution needs its row
// there.
const Clase& ClaseDe(ClaseDist c) {
  for (const Clase& k : kClases)
    if (k.dist == c) return k;
  return kClases[0];
}

// A derived mode: 1 below a ratio of 1, else the rounded ratio, which must
// fit its byte.
bool ModaDerivada(double razon, uint8_t& moda) {
  if (razon < 1.0) {
    moda = 1;
    return true;
  }
  double r = RoundReal(razon);
  // Written as a negated comparison so that a NaN is refused along with values above 255, before
  // the cast to a byte.
  if (!(r <= 255.0)) return false;
  moda = static_cast<uint8_t>(r);
  return true;
}

// Gathers what differs between boarding and alighting so that DerivaOperacion can serve both. prob
// points into the configuration, so clearing it there changes the user's data.
struct Operacion {
  int operacion;
  uint8_t moda;      // ed_sb1 or ed_bs1
  double* prob;      // p2_sb1 or p2_bs1
  double W, E1, En;  // Ws, Es1, Esn or Wb, Eb1, Ebn
  ClaseDist principal, uni1, uniN, ambasN;
};

bool DerivaOperacion(const Operacion& op, Configuracion& cfg, Preparacion& prep, Interfaz& ui) {
  const bool unica = cfg.dp.Det_Unica;
  DistPax& sb1 = prep.Dist(op.principal);
  // A mode of 1 is drawn from the geometric distribution and needs no polygon, so whatever the
  // principal fit left in sb1 is discarded here.
  if (op.moda <= 1) {
    sb1 = DistPax{};
    sb1.moda = op.moda;
    *op.prob = 0.0;
    prep.Dist(op.uni1).moda = 1;
    if (!unica) prep.Dist(op.uniN).moda = prep.Dist(op.ambasN).moda = 1;
    return true;
  }
  const double m = op.moda;
  struct Derivada {
    ClaseDist c;
    double razon;
  };
  // Modes keep the proportions of the mean counts. With m = 4, E1 = 2, W = 1.5 and En = 1 the
  // ratios are 4/2 = 2, 4*1.5/2 = 3 and again 3. The class with a single operation must stay
  // first, since a single-stop run takes just that entry.
  Derivada derivadas[3] = {
      {op.uni1, m / op.E1}, {op.uniN, m * op.W / op.E1}, {op.ambasN, m * op.W * op.En / op.E1}};
  const int cuantas = unica ? 1 : 3;
  // All modes are derived before the first fit, so one that does not fit a byte refuses the run
  // before any derived polygon of this operation is built.
  for (int i = 0; i < cuantas; ++i) {
    DistPax& d = prep.Dist(derivadas[i].c);
    if (!ModaDerivada(derivadas[i].razon, d.moda)) return Rechaza(ui, kMsgConteoByte);
    d.pModa = *op.prob;
  }
  for (int i = 0; i < cuantas; ++i) {
    DistPax& d = prep.Dist(derivadas[i].c);
    if (d.moda <= 1) continue;
    // The fit gets a local copy, so an adjustment made for a derived class is neither put to the
    // user nor written to cfg.
    double p = d.pModa;
    if (!AjustePoligono(op.operacion, prep.der.*ClaseDe(derivadas[i].c).media, p, d.moda, cfg.par.TAU2.actual,
                        cfg.par.MaxPax.actual, d, ui))
      return false;
  }
  return true;
}

// The four classes of a single-stop run are drawn only for the buses of their
// range, which stops at the transferring buses.
bool SeDibujaUnica(const Derivados& d, ClaseDist c) {
  // The ranges follow one another: SS1 buses, then BB1, then those with both. With nSS1 = 30, nBB1
  // = 70 and nBusPara = 100 nothing is left for the last group, so SB1s and SB1b are not drawn.
  switch (c) {
    case ClaseDist::SS1:
      return std::min<int>(d.nSS1, d.nBusPara) >= 1;
    case ClaseDist::BB1:
      return d.nBB1 > 0 && d.nSS1 < d.nBusPara;
    case ClaseDist::SB1s:
    case ClaseDist::SB1b:
      return d.nSS1 + d.nBB1 < d.nBusPara;
    default:
      return false;
  }
}

}  // namespace

bool DerivaModas(Configuracion& cfg, Preparacion& prep, Interfaz& ui) {
  const Parametros& par = cfg.par;
  Operacion subida{kSubida,        cfg.dp.ed_sb1,   &cfg.dp.p2_sb1, par.Ws.actual,  par.Es1.actual,
                   par.Esn.actual, ClaseDist::SB1s, ClaseDist::SS1, ClaseDist::SSn, ClaseDist::SBns};
  Operacion bajada{kBajada,        cfg.dp.ed_bs1,   &cfg.dp.p2_bs1, par.Wb.actual,  par.Eb1.actual,
                   par.Ebn.actual, ClaseDist::SB1b, ClaseDist::BB1, ClaseDist::BBn, ClaseDist::SBnb};
  return DerivaOperacion(subida, cfg, prep, ui) && DerivaOperacion(bajada, cfg, prep, ui);
}

long long ConteoMaximo(const Configuracion& cfg, const Preparacion& prep, ClaseDist c) {
  const Derivados& d = prep.der;
  const Clase& k = ClaseDe(c);
  const double X = d.*k.media;
  const bool unica = cfg.dp.Det_Unica;
  if (X == 0.0 || (unica && !SeDibujaUnica(d, c))) return 0;
  const double tau1 = cfg.par.TAU1.actual;
  const DistPax& D = prep.Dist(c);
  const double tau = tauEf(k.operacion, X, tau1, cfg.par.MaxPax.actual);
  // The adjustments may raise a count up to their own bound.
  long long tope = 0;
  // Same limit as TopeParada applies when it raises a count, so the two must change together. TAU1
  // = 3 and a mean of 12.4 give 37.
  if (!unica)
    tope = Round(tau1 * X);
  else if (c == ClaseDist::SB1s || c == ClaseDist::SB1b || D.moda == 1)
    tope = Round(tau * X);
  else
    tope = D.xMax;
  // A bound beyond a byte already decides; the fitted parameter would cost
  // X·tau products a step (hours for a TAU1 edited to 1e12).
  if (tope > 255) return tope;
  long long maximo = 0;
  if (D.moda == 1) {
    // A parameter of 0 bounds the draw by the rounded mean alone; otherwise the bound is the
    // truncation point X * tau.
    double p = ParamGeom(X, tau);
    maximo = p == 0.0 ? Round(X) : Round(X * tau);
  } else {
    maximo = D.xMax;
  }
  return std::max(maximo, tope);
}

bool PreparaDistribuciones(Configuracion& cfg, Preparacion& prep, Interfaz& ui) {
  DatosParadero& dp = cfg.dp;
  const Parametros& par = cfg.par;
  const Derivados& d = prep.der;
  for (DistPax& x : prep.dist) x = DistPax{};
  DistPax& sb1s = prep.Dist(ClaseDist::SB1s);
  DistPax& sb1b = prep.Dist(ClaseDist::SB1b);
  sb1s.moda = dp.ed_sb1;
  sb1b.moda = dp.ed_bs1;
  sb1s.pModa = dp.p2_sb1;
  sb1b.pModa = dp.p2_bs1;
  const int mS = dp.ed_sb1, mB = dp.ed_bs1;

  if (!(mS == 1 && mB == 1)) {
    // Without a ratio the modes of the other classes cannot be scaled from
    // these ones.
    if (mS > 1 && !(par.Es1.actual > 0)) return Rechaza(ui, kMsgEs1Cero);
    if (mB > 1 && !(par.Eb1.actual > 0)) return Rechaza(ui, kMsgEb1Cero);
    // The fits work on copies, so cfg keeps its probabilities until the user accepts the new ones.
    double pS = dp.p2_sb1, pB = dp.p2_bs1;
    // With a mean of 5 and a probability of 0.4 the limit is 15 + 0.05 - 1 = 14.05: a mode of 14
    // goes on to the fit, 15 is refused.
    if (mS > 1 && mS > 3 * d.PSSB1 + pS / 8 - 1) return Rechaza(ui, kMsgModaGrande);
    if (mB > 1 && mB > 3 * d.PBSB1 + pB / 8 - 1) return Rechaza(ui, kMsgModaGrande);
    const double tau2 = par.TAU2.actual, maxPax = par.MaxPax.actual;
    if (!AjustePoligono(kSubida, d.PSSB1, pS, mS, tau2, maxPax, sb1s, ui)) return false;
    if (!AjustePoligono(kBajada, d.PBSB1, pB, mB, tau2, maxPax, sb1b, ui)) return false;

    const bool cambiaS = pS != dp.p2_sb1, cambiaB = pB != dp.p2_bs1;
    std::string_view pregunta, si, no;
    if (cambiaS && cambiaB)
      pregunta = kMsgAjusteModas, si = kMsgAjusteModasSi, no = kMsgAjusteModasNo;
    else if (cambiaS)
      pregunta = kMsgAjusteSubida, si = kMsgAjusteSubidaSi, no = kMsgAjusteSubidaNo;
    else if (cambiaB)
      pregunta = kMsgAjusteBajada, si = kMsgAjusteBajadaSi, no = kMsgAjusteBajadaNo;
    if (!pregunta.empty()) {
      const std::string cambio = CambioProbabilidades(cambiaS, dp.p2_sb1, pS, cambiaB, dp.p2_bs1, pB);
      // Any answer other than yes abandons the run with both probabilities unchanged.
      if (ui.Mensaje(pregunta, 'C', cambio) != Boton::Si) {
        ui.Mensaje(no, 'I');
        return false;
      }
      ui.Mensaje(si, 'I', cambio);
      if (cambiaS) dp.p2_sb1 = pS;
      if (cambiaB) dp.p2_bs1 = pB;
    }
  }

  if (!DerivaModas(cfg, prep, ui)) return false;

  for (const Clase& k : kClases)
    if (ConteoMaximo(cfg, prep, k.dist) > 255) return Rechaza(ui, kMsgConteoByte);
  return true;
}

}  // namespace vadro
