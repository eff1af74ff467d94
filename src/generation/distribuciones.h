#pragma once
// The passenger-count distributions: the truncated geometric sampler with the
// parameter solved for a mean, and the polygonal sampler with its fit. Every
// draw of a count takes exactly one uniform number, except a geometric draw
// with parameter 0, which takes none.
#include "common/aleatorio.h"
#include "engine/derivados.h"

namespace vadro {

class Interfaz;

// The operation a distribution serves.
inline constexpr int kSubida = 1;
inline constexpr int kBajada = 2;

// x^n by n products from 1.0 (0 when n < 0), so that every machine gets the
// same reals as a plain loop would.
double Potencia(double x, long long n);

// One step of the fixed point p = 1 / (X + tau X (1-p)^n / (1 - (1-p)^n)).
double PasoGeom(double p, double X, double tau, long long n);

// The parameter whose geometric distribution truncated at Round(X tau) has
// mean X; 0 when X is 0 or the solution falls below 0.01.
double ParamGeom(double X, double tau);

// A draw from the truncated geometric on 1..Round(X tau); Round(X) without a
// draw when p is 0.
int GeomTrunc(double X, double tau, double p, Generador& rng);

// Probability of k under the polygon of d (mode d.moda).
double ProbPoligono(const DistPax& d, int k);

// A draw from the polygon of d, xMin..xMax.
int Poligonal(const DistPax& d, Generador& rng);

// The range factor of the geometric: tau for alighting or a mean of 0,
// otherwise min(tau, maxPax / X), so that the range never exceeds a bus.
double tauEf(int operacion, double X, double tau, double maxPax);

// Fits the polygon of mode m to the mean X, starting from the mode
// probability p, which the fit may lower; writes d. Shows 00460 (mode below
// 1), 00470 (no valid polygon) or 00600 (a right end beyond 255) and answers
// false on failure.
bool AjustePoligono(int operacion, double X, double& p, int m, double tau2, double maxPax, DistPax& d,
                    Interfaz& ui);

}  // namespace vadro
