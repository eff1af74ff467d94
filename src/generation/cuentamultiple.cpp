/*
 * Draws a boarding or alighting count for every planned stop of the generated buses, then moves
 * single passengers until four totals meet their targets or no more can be done. CuentaMultiple
 * turns PlanBus into nSuben and nBajan; AjustaPasajeros then runs AjusteAzar on each total and, if
 * a remainder is left, AjusteOrden. Both passes read a stop's class from its present counts and
 * keep nonzero counts at 1 or more, so no stop changes class. The m.tot fields must already hold
 * the sums of the counts, since CuentaMultiple does not set them.
 */
#include "generation/cuentamultiple.h"

#include <cstdlib>

#include "common/numeros.h"
#include "generation/distribuciones.h"
#include "text/codigos.h"
#include "text/interfaz.h"

namespace vadro {

namespace {

uint8_t& Conteo(Bus& bus, int j, int operacion) {
  return operacion == kSubida ? bus.nSuben[j] : bus.nBajan[j];
}
int Conteo(const Bus& bus, int j, int operacion) {
  return operacion == kSubida ? bus.nSuben[j] : bus.nBajan[j];
}

// What one distribution needs for its draws in this repetition.
struct Sorteo {
  const DistPax* dist;
  double media;
  double tau;
  double p;  // geometric parameter, mode 1 only
};

// A mean of 0 returns before any random number is taken and without the message, which is kept for
// a class with passengers whose draw came out 0.
int Sortea(Motor& m, const Sorteo& s) {
  if (s.media == 0.0) return 0;
  int k = s.dist->moda == 1 ? GeomTrunc(s.media, s.tau, s.p, m.rng) : Poligonal(*s.dist, m.rng);
  if (k == 0 && m.ui) m.ui->Mensaje(kMsgCeroPasajeros, 'E');
  return k;
}

// The one place that reads and sets the run's warning flag, so that a run
// with several workers can guard it.
void AvisaUnaVez(Motor& m, std::string_view codigo) {
  // One flag serves all four totals: after the first warning the others stay silent while it is
  // set. Without m.ctl nothing remembers it and each call shows its message.
  if (m.ctl && m.ctl->AvisoAjuste) return;
  if (m.ctl) m.ctl->AvisoAjuste = true;
  if (m.ui) m.ui->Mensaje(codigo, 'I');
}

// With tope 5, counts 1..4 can be raised and 2..5 lowered, so a change ends within 1..5. A tope of
// 0 admits no count.
bool Elegible(int v, int tope, bool sube) {
  return sube ? v >= 1 && v <= tope - 1 : v >= 2 && v <= tope;
}

}  // namespace

int CodigoParada(const Motor& m, int b, int j) {
  return TipoParadaDe(m.Generado(b), j);
}

int TopeParada(const Motor& m, int b, int j, int operacion) {
  const Derivados& d = m.prep->der;
  const int N = m.cfg->dp.N;
  const Bus& bus = m.Generado(b);
  bool principal = true;
  // Principal here means that no higher berth has a count for this operation, whatever that stop's
  // class. The adjustment keeps nonzero counts nonzero, so the answer holds while passengers are
  // moved.
  for (int i = j + 1; i <= N && principal; ++i) principal = Conteo(bus, i, operacion) == 0;
  double media = 0.0;
  switch (CodigoParada(m, b, j)) {
    case 1:
      media = principal ? d.PSS1 : d.PSSn;
      break;
    case 2:
      media = principal ? d.PBB1 : d.PBBn;
      break;
    case 3:
      if (operacion == kSubida)
        media = principal ? d.PSSB1 : d.PSSBn;
      else
        media = principal ? d.PBSB1 : d.PBSBn;
      break;
    default:
      return 0;
  }
  return static_cast<int>(Round(m.cfg->par.TAU1.actual * media));
}

void CuentaMultiple(Motor& m, int first, int last) {
  const Derivados& d = m.prep->der;
  const Parametros& par = m.cfg->par;
  const int N = m.cfg->dp.N;
  auto prepara = [&](ClaseDist c, double media, int operacion) {
    Sorteo s{&m.prep->Dist(c), media, tauEf(operacion, media, par.TAU1.actual, par.MaxPax.actual), 0.0};
    // Solved once per distribution: the iteration can be long, and all draws of the distribution
    // share the result.
    if (s.dist->moda == 1) s.p = ParamGeom(media, s.tau);
    return s;
  };
  const Sorteo SS1 = prepara(ClaseDist::SS1, d.PSS1, kSubida);
  const Sorteo SSn = prepara(ClaseDist::SSn, d.PSSn, kSubida);
  const Sorteo BB1 = prepara(ClaseDist::BB1, d.PBB1, kBajada);
  const Sorteo BBn = prepara(ClaseDist::BBn, d.PBBn, kBajada);
  const Sorteo SB1s = prepara(ClaseDist::SB1s, d.PSSB1, kSubida);
  const Sorteo SBns = prepara(ClaseDist::SBns, d.PSSBn, kSubida);
  const Sorteo SB1b = prepara(ClaseDist::SB1b, d.PBSB1, kBajada);
  const Sorteo SBnb = prepara(ClaseDist::SBnb, d.PBSBn, kBajada);

  for (int b = first; b <= last; ++b) {
    const auto& plan = m.gen.PlanBus[static_cast<size_t>(b)];
    // Highest planned berth of each class; 0 means the bus has none and matches no j below.
    int primero[4] = {};
    for (int t = 1; t <= 3; ++t)
      for (int j = N; j >= 1 && primero[t] == 0; --j)
        if (plan[static_cast<size_t>(j)][static_cast<size_t>(t)]) primero[t] = j;
    Bus& bus = m.Generado(b);
    // The loop order decides which random number each stop gets: berths from N down, and boarding
    // before alighting at a class 3 stop.
    for (int j = N; j >= 1; --j) {
      const auto& clases = plan[static_cast<size_t>(j)];
      bus.nSuben[j] = bus.nBajan[j] = 0;
      if (clases[1]) bus.nSuben[j] = AByte(Sortea(m, j == primero[1] ? SS1 : SSn));
      if (clases[2]) bus.nBajan[j] = AByte(Sortea(m, j == primero[2] ? BB1 : BBn));
      if (clases[3]) {
        bus.nSuben[j] = AByte(Sortea(m, j == primero[3] ? SB1s : SBns));
        bus.nBajan[j] = AByte(Sortea(m, j == primero[3] ? SB1b : SBnb));
      }
    }
  }
}

bool AjusteAzar(Motor& m, int target, int& total, int codigo, int operacion) {
  const int nBusPara = m.prep->der.nBusPara;
  const int N = m.cfg->dp.N;
  const bool sube = target > total;
  int diff = std::abs(target - total);
  // An attempt takes two random numbers even when the stop drawn does not qualify. With nBusPara 0
  // nothing is drawn and a difference is returned as a remainder.
  for (int intentos = 0; diff > 0 && intentos < 10 * nBusPara; ++intentos) {
    int b = 1 + static_cast<int>(m.rng.Entero(static_cast<uint32_t>(nBusPara)));
    int j = 1 + static_cast<int>(m.rng.Entero(static_cast<uint32_t>(N)));
    uint8_t& v = Conteo(m.Generado(b), j, operacion);
    if (CodigoParada(m, b, j) == codigo && v != 0 && Elegible(v, TopeParada(m, b, j, operacion), sube)) {
      v = static_cast<uint8_t>(sube ? v + 1 : v - 1);
      total += sube ? 1 : -1;
      --diff;
    }
  }
  return diff > 0;
}

bool AjusteOrden(Motor& m, int target, int& total, int codigo, int operacion) {
  const int nBusPara = m.prep->der.nBusPara;
  const int N = m.cfg->dp.N;
  const bool sube = target > total;
  int diff = std::abs(target - total);
  // A stop changes by at most one passenger per pass: with a difference of 5 and 3 eligible stops,
  // 3 passengers are moved and the answer is true.
  for (int b = 1; b <= nBusPara && diff > 0; ++b) {
    for (int j = 1; j <= N && diff > 0; ++j) {
      uint8_t& v = Conteo(m.Generado(b), j, operacion);
      if (CodigoParada(m, b, j) == codigo && v != 0 && Elegible(v, TopeParada(m, b, j, operacion), sube)) {
        v = static_cast<uint8_t>(sube ? v + 1 : v - 1);
        total += sube ? 1 : -1;
        --diff;
      }
    }
  }
  return diff > 0;
}

void AjustaPasajeros(Motor& m) {
  const Derivados& d = m.prep->der;
  // The totals are held by pointer, so the ordered pass starts from what the random pass left in
  // m.
  const struct {
    int target;
    int* total;
    int codigo;
    int operacion;
    std::string_view aviso;
  } categorias[] = {
      {d.nPaxSuni, &m.totSS, 1, kSubida, kMsgAjusteSS},
      {d.nPaxBuni, &m.totBB, 2, kBajada, kMsgAjusteBB},
      {d.nPaxSbi, &m.totSBs, 3, kSubida, kMsgAjusteSBSubida},
      {d.nPaxBbi, &m.totSBb, 3, kBajada, kMsgAjusteSBBajada},
  };
  for (const auto& c : categorias) {
    if (!AjusteAzar(m, c.target, *c.total, c.codigo, c.operacion)) continue;
    // One ordered pass after the random one, as the adjustment is defined: a
    // category can fall short although more passes would meet it, and the
    // warning then says so once per run.
    if (AjusteOrden(m, c.target, *c.total, c.codigo, c.operacion)) AvisaUnaVez(m, c.aviso);
  }
}

}  // namespace vadro
