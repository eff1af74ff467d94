/*
 * Decides from counts alone, before any fitting, which dwell-time parameters the observations
 * cannot determine. One pass tallies the rows; then a parameter whose effect is absent, or present
 * in every relevant row, gets a reason text. An empty text leaves it open to fitting in Ajusta.
 */
#include "calibracion/identificacion.h"

#include <set>

namespace vadro {

std::array<std::string, kParametrosDetencion> MotivosSinDatos(const std::vector<Observacion>& obs,
                                                              const PuertasBus& pu) {
  int congestion = 0, conSubida = 0, subidaCongestion = 0, subidaMas3 = 0, conBajada = 0, bajadaLleno = 0;
  std::set<int> porPuerta;  // how many alight by one door, over every door that has alighting
  for (const Observacion& o : obs) {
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
      const int nBS = BajanPorPuertaSubida(pu, o.bajan, d2, o.lleno ? 1 : 0);
      // With 5 alighting and nBS = 2 this adds 2 and 3, so a single row can supply the two
      // distinct counts BETA2P needs.
      for (int n : {nBS, o.bajan - nBS})
        if (n > 0) porPuerta.insert(n);
    }
  }
  const int n = static_cast<int>(obs.size());
  std::array<std::string, kParametrosDetencion> m;
  // With no rows both tests hold, and the zero test wins by coming first.
  if (congestion == 0)
    m[kBETA0P] = "ninguna observación con andén congestionado";
  else if (congestion == n)
    m[kBETA0P] = "todas las observaciones con andén congestionado: no se separa de BETA0";
  if (conSubida == 0) {
    m[kBETA1] = m[kBETA1P] = m[kBETA1PP] = "ningún bus con pasajeros que suben";
  } else {
    // Compared with the boarding rows, not n: if 4 of 10 rows board, all congested, BETA1P is
    // dropped even when the other 6 keep BETA0P.
    if (subidaCongestion == 0)
      m[kBETA1P] = "ningún bus con subidas en andén congestionado";
    else if (subidaCongestion == conSubida)
      m[kBETA1P] = "todas las subidas con andén congestionado: no se separa de BETA1";
    if (subidaMas3 == 0)
      m[kBETA1PP] = "ningún bus en que suban más de 3 pasajeros";
    else if (subidaMas3 == conSubida)
      m[kBETA1PP] = "en todos los buses con subidas suben más de 3: no se separa de BETA1";
  }
  if (conBajada == 0) {
    m[kBETA2] = m[kBETA2P] = m[kBETA2PP] = "ningún bus con pasajeros que bajan";
  } else {
    if (porPuerta.size() < 2)
      m[kBETA2P] = "por cada puerta baja siempre el mismo número de pasajeros: no se separa de BETA2";
    if (bajadaLleno == 0)
      m[kBETA2PP] = "ningún bus lleno con pasajeros que bajan";
    else if (bajadaLleno == conBajada)
      m[kBETA2PP] = "todos los buses con bajadas van llenos: no se separa de BETA2";
  }
  return m;
}

}  // namespace vadro
