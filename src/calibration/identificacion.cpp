/*
 * Counts in one pass how often each indicator holds among the rows where its parameter could act,
 * then turns the counts into a reason per parameter. An empty string leaves the parameter open to
 * fitting, and BETA0 is never given a reason here.
 */
#include "calibration/identificacion.h"

#include <set>

namespace vadro {

std::array<std::string, kParametrosDetencion> MotivosSinDatos(const std::vector<Observacion>& obs,
                                                              const PuertasBus& pu) {
  int congestion = 0, conSubida = 0, subidaCongestion = 0, subidaMas3 = 0, conBajada = 0, bajadaLleno = 0;
  std::set<int> porPuerta;  // how many alight by one door, over every door that has alighting
  for (const Observacion& o : obs) {
    // 3 boarding gives 0, 4 gives 1; the door split below needs it as well.
    const int d2 = o.suben > 3 ? 1 : 0;
    congestion += o.congestion;
    if (o.suben > 0) {
      ++conSubida;
      subidaCongestion += o.congestion;
      subidaMas3 += d2;
    }
    if (o.bajan > 0) {
      ++conBajada;
      bajadaLleno += o.lleno;
      // The alighting passengers divide into two shares: 5 with nBS 2 adds 2 and 3. A share of
      // zero is no count to compare and stays out.
      const int nBS = BajanPorPuertaSubida(pu, o.bajan, d2, o.lleno ? 1 : 0);
      for (int n : {nBS, o.bajan - nBS})
        if (n > 0) porPuerta.insert(n);
    }
  }
  const int n = static_cast<int>(obs.size());
  // A term whose indicator holds in none of the rows it could act on, or in
  // all of them (then it adds to the basic term it modifies).
  auto separa = [](int con, int de, const char* ninguna, const char* todas) {
    // Zero is tested first, so an empty group (0 of 0) reads as none, not all; 4 of 10 gives no
    // reason.
    return std::string(con == 0 ? ninguna : con == de ? todas : "");
  };
  std::array<std::string, kParametrosDetencion> m;
  m[kBETA0P] = separa(congestion, n, "ninguna observación con andén congestionado",
                      "todas las observaciones con andén congestionado: no se separa de BETA0");
  // BETA1 itself fails only here; once anyone boards, just its two modifiers can still be
  // inseparable.
  if (conSubida == 0) {
    m[kBETA1] = m[kBETA1P] = m[kBETA1PP] = "ningún bus con pasajeros que suben";
  } else {
    m[kBETA1P] = separa(subidaCongestion, conSubida, "ningún bus con subidas en andén congestionado",
                        "todas las subidas con andén congestionado: no se separa de BETA1");
    m[kBETA1PP] = separa(subidaMas3, conSubida, "ningún bus en que suban más de 3 pasajeros",
                         "en todos los buses con subidas suben más de 3: no se separa de BETA1");
  }
  if (conBajada == 0) {
    m[kBETA2] = m[kBETA2P] = m[kBETA2PP] = "ningún bus con pasajeros que bajan";
  } else {
    // Two different counts are enough, even from a single row whose doors take unequal shares.
    if (porPuerta.size() < 2)
      m[kBETA2P] = "por cada puerta baja siempre el mismo número de pasajeros: no se separa de BETA2";
    m[kBETA2PP] = separa(bajadaLleno, conBajada, "ningún bus lleno con pasajeros que bajan",
                         "todos los buses con bajadas van llenos: no se separa de BETA2");
  }
  return m;
}

}  // namespace vadro
