#pragma once
// Buses reaching the entrance of the stop area and the entry queue in front of
// it, with the queue's measurements.
#include "engine/motor.h"

namespace vadro {

// One headway between consecutive arrivals, s.
double Intervalo(Motor& m);

void Llegada(Motor& m, int slot);
void Encolar(Motor& m, int bus, double t);
// The head of the queue starts entering the entrance berth at t (also the
// handler of evAvance at berth 0).
void EntrarDesdeCola(Motor& m, double t);

void MarcarOrigen(Motor& m, double T);
void MedirCola(Motor& m, int n, double t);
void MedirCrit(Motor& m, int n, double t);

}  // namespace vadro
