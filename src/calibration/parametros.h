#pragma once
// Between the parameter table and the fit: what the fit starts from (the
// defaults of an operating mode, or the current values), the ranges of the
// defaults file, and the fitted values put back as current values.
#include <array>

#include "calibration/ajuste.h"
#include "model/datosparadero.h"

namespace vadro {

// The eight dwell parameters of the table in the order of the fit.
std::array<ParTres<double>*, kParametrosDetencion> ParametrosDetencion(Parametros& p);
std::array<const ParTres<double>*, kParametrosDetencion> ParametrosDetencion(const Parametros& p);

// Starting values, door-use coefficients and the BETA2P search range from
// the defaults of `modo`, for buses with `puertas` doors.
EntradaAjuste EntradaDesdeDefectos(const Parametros& p, Modo modo, int puertas, bool especializadas);
// The same from the current values: what the simulation would use now.
EntradaAjuste EntradaDesdeActuales(const Parametros& p, int puertas, bool especializadas);

// Whether a value lies within its parameter's stored range.
bool DentroDelRango(const ParTres<double>& p, double v);

// The fitted values (and the starting values of what was not fitted) as the
// current values.
void AplicaAjuste(Parametros& p, const ResultadoAjuste& r);

}  // namespace vadro
