#pragma once
// The steps of the single-stop generation. Buses are numbered here as the
// generation numbers them, 1..nBusPara; generated bus b is bus Linic + b of
// the bus table. A class range reaching past nBusPara is cut there.
#include "engine/derivados.h"
#include "engine/motor.h"

namespace vadro {

// Classes of the transferring buses by their planned counts; counts cleared.
void IniciaTipos(Motor& m);

// Counts of one class with one operation for generated buses first..last,
// each at the berth of its stop, adjusted towards the target.
void GeneraUnica(Motor& m, double X, double tau, int first, int last, int& total, int target, int operacion,
                 const DistPax& D);

// Counts of the class with both operations (the two distributions of SB1).
void GeneraAmbas(Motor& m, double XS, double XB, double tauS, double tauB, int first, int last, int& totalS,
                 int& totalB, int targetS, int targetB);

// Moves the counts of one operation of generated buses first..last towards
// the target, one passenger at a time, at most 1000 attempts: counts 1..lim
// are raised, counts 2..lim+1 lowered.
void AjustaTotal(Motor& m, int& total, int target, int first, int last, int operacion, int lim);

// The four generated totals from the counts of generated buses first..last.
void Recuenta(Motor& m, int first, int last);

}  // namespace vadro
