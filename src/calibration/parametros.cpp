/*
 * Carries the dwell parameters to the fit and back by position: one list sets the order for both
 * directions. Starting values from defaults or current values go through one shared routine,
 * differing only in the value picked from each parameter.
 */
#include "calibration/parametros.h"

namespace vadro {

namespace {

// A template, so that a const table gives pointers to const from the same list.
template <class P>
auto Todos(P& p) {
  return std::array{&p.BETA0, &p.BETA0P, &p.BETA1, &p.BETA1P, &p.BETA1PP, &p.BETA2, &p.BETA2P, &p.BETA2PP};
}

template <class F>
EntradaAjuste Entrada(const Parametros& p, int puertas, bool especializadas, F valor) {
  EntradaAjuste e;
  e.puertas = {puertas, especializadas, valor(p.C1), valor(p.C2), valor(p.C3), valor(p.C4)};
  const auto t = ParametrosDetencion(p);
  for (size_t i = 0; i < t.size(); ++i) e.defecto[i] = valor(*t[i]);
  // The search range is the stored one, whichever value `valor` picks.
  e.minBETA2P = p.BETA2P.min;
  e.maxBETA2P = p.BETA2P.max;
  return e;
}

}  // namespace

std::array<ParTres<double>*, kParametrosDetencion> ParametrosDetencion(Parametros& p) {
  return Todos(p);
}

std::array<const ParTres<double>*, kParametrosDetencion> ParametrosDetencion(const Parametros& p) {
  return Todos(p);
}

EntradaAjuste EntradaDesdeDefectos(const Parametros& p, Modo modo, int puertas, bool especializadas) {
  return Entrada(p, puertas, especializadas, [modo](const ParTres<double>& t) { return DefectoDe(t, modo); });
}

EntradaAjuste EntradaDesdeActuales(const Parametros& p, int puertas, bool especializadas) {
  return Entrada(p, puertas, especializadas, [](const ParTres<double>& t) { return t.actual; });
}

// Both ends count as inside; a NaN `v` is outside.
bool DentroDelRango(const ParTres<double>& p, double v) {
  return v >= p.min && v <= p.max;
}

void AplicaAjuste(Parametros& p, const ResultadoAjuste& r) {
  const auto t = ParametrosDetencion(p);
  // Paired by index alone; only `actual` changes, so defaults and ranges stay.
  for (size_t i = 0; i < t.size(); ++i) t[i]->actual = r.parametros[i].valor;
}

}  // namespace vadro
