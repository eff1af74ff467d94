#pragma once
// The time a bus spends at a berth to let its passengers board and alight:
// braking and accelerating losses plus the dwell-time model, with the
// door-use model deciding who alights by the boarding door.
#include <algorithm>
#include <cmath>

#include "common/numeros.h"
#include "engine/motor.h"

namespace vadro {

// 1 boarding only, 2 alighting only, 3 both, 9 neither.
int TipoParada(const Motor& m, int k, int b);

double TiempoTransf(Motor& m, int k, int b);
// The braking and accelerating time lost by bus p at berth k.
double TiempoPerdido(const Motor& m, const PerdidaTasa& c, const Bus& p, int k);
int PuertaSubida(Motor& m, int nB, int d2, int d3);

void FinTransf(Motor& m, int slot);

// --- The dwell-time model, free of the engine state ----------------------
// The simulation and the calibration of the parameters evaluate the same
// formula; the calibration also evaluates it on numbers that carry their
// derivatives, hence the number type T.

template <class T>
struct BetasDetencion {
  T BETA0{}, BETA0P{}, BETA1{}, BETA1P{}, BETA1PP{}, BETA2{}, BETA2P{}, BETA2PP{};
};

// How the buses' doors are used.
struct PuertasBus {
  int NPuertas = 2;
  bool modelo = false;  // specialised doors: one boards, the other alights
  double C1 = 0, C2 = 0, C3 = 0, C4 = 0;
};

BetasDetencion<double> BetasActuales(const Parametros& par);
PuertasBus PuertasActuales(const Configuracion& cfg);

// The alighting passengers who use the boarding door.
inline int BajanPorPuertaSubida(const PuertasBus& pu, int nB, int d2, int d3) {
  if (pu.NPuertas == 1) return nB;
  if (pu.modelo) return 0;
  const long long r = RoundEnLinea(pu.C1 * nB + pu.C2 * nB * d2 + pu.C3 * d3 + pu.C4);
  return r < 0 ? 0 : r > nB ? nB : static_cast<int>(r);
}

// The dwell of one stop split as the engine adds it to the lost time: the
// dead time, then the work of the door that ends last.
template <class T>
struct Detencion {
  T T0{};
  T puertas{};
  int nBS = 0;     // alighting by the boarding door
  int nBO = 0;     // alighting by the other door
  int puerta = 0;  // the door that ends last: 1 the boarding door, 2 the other; 0 no transfer
  T Total() const { return T0 + puertas; }
};

// nS boarding and nB alighting; d1 congested platform, d2 more than 3
// boarding, d3 full bus (each 0 or 1). expB2P(n) gives exp(-BETA2P n), worked
// out only for a stop with alighting passengers.
template <class T, class ExpB2P>
Detencion<T> TiempoDetencionCon(const BetasDetencion<T>& b, const PuertasBus& pu, int nS, int nB, int d1,
                                int d2, int d3, ExpB2P&& expB2P) {
  auto r = [](int n) { return static_cast<double>(n); };
  Detencion<T> d;
  d.nBS = BajanPorPuertaSubida(pu, nB, d2, d3);
  d.nBO = nB - d.nBS;
  const T T0 = b.BETA0 + b.BETA0P * r(d1);
  const T TS = b.BETA1 + b.BETA1P * r(d1) + b.BETA1PP * r(d2);
  auto TB = [&](int n) { return T(b.BETA2 * expB2P(n) + b.BETA2PP * r(d3)); };
  d.T0 = T0;
  T subida{}, otra{};
  switch (TipoParadaPorConteos(nS, nB)) {
    case 1:
      d.puertas = T(TS * r(nS));
      d.puerta = 1;
      return d;
    case 2:
      subida = T(TB(d.nBS) * r(d.nBS));
      otra = T(TB(d.nBO) * r(d.nBO));
      break;
    case 3:
      subida = T(TS * r(nS) + TB(d.nBS) * r(d.nBS));
      otra = T(TB(d.nBO) * r(d.nBO));
      break;
    default:
      d.T0 = T(0.0);
      d.puertas = T(0.0);
      return d;
  }
  d.puerta = subida < otra ? 2 : 1;
  d.puertas = std::max(subida, otra);
  return d;
}

template <class T>
Detencion<T> TiempoDetencion(const BetasDetencion<T>& b, const PuertasBus& pu, int nS, int nB, int d1, int d2,
                             int d3) {
  return TiempoDetencionCon(b, pu, nS, nB, d1, d2, d3, [&b](int n) {
    using std::exp;
    return T(exp(-b.BETA2P * static_cast<double>(n)));
  });
}

}  // namespace vadro
