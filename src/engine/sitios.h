#pragma once
// Movement through the berths: a bus enters at berth N, moves forward berth by
// berth without overtaking, makes its stops (or makes them where it is stuck)
// and leaves.
#include "engine/motor.h"

namespace vadro {

void EnSitio(Motor& m, int slot);
void Decidir(Motor& m, int b, int k, double t);
void Avanzar(Motor& m, int b, int k, double t);
void Avance(Motor& m, int slot);
void SitioLibre(Motor& m, int slot);
void Despertar(Motor& m, int b, double t, int k);
void Esperar(Motor& m, int b, int k, uint8_t estado);

// Whether bus p (none: no) transfers at berth k.
inline bool TieneParadaDe(const Bus* p, int k) {
  return p && p->nSuben[k] + p->nBajan[k] > 0;
}
inline bool TieneParada(const Motor& m, int k, int b) {
  return TieneParadaDe(m.BusN(b), k);
}
// Whether bus p (none: no) still has a stop ahead of berth k.
inline bool ParadaAdelanteDe(const Motor& m, const Bus* p, int k) {
  if (!p) return false;
  // At berth 1 there is nothing ahead, whatever the bus still has to do.
  if (m.cfg->dp.ProxSal) return k > 1 && p->yaDetuvo == 0;
  return TransfiereAntesDe(*p, k);
}
inline bool ParadaAdelante(const Motor& m, int b, int k) {
  return ParadaAdelanteDe(m, m.BusN(b), k);
}
inline bool Ocupado(const Motor& m, int k) {
  return k > 1 && m.EstSitio[k - 1] != kSitioLibre;
}

}  // namespace vadro
