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

bool TieneParada(const Motor& m, int k, int b);
bool ParadaAdelante(const Motor& m, int b, int k);
bool Ocupado(const Motor& m, int k);

}  // namespace vadro
