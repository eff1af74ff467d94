#pragma once
// The figures of one repetition, by name: each repetition's record in the
// exports, and what the model's averages are taken over, so a mean always
// equals the mean of the repetitions' own values.
#include <functional>
#include <vector>

#include "results/estadisticas.h"
#include "results/modelo.h"

namespace vadro {

struct FiguraRepeticion {
  const char* nombre;
  bool entera;  // a count, written without decimals
  // The value in repetition r of a run of the stop `c` describes; none where
  // the repetition does not have it.
  Cifra (*valor)(const ResultadoCorrida& r, const ContextoFiguras& c);
};

// In the order of the records.
const std::vector<FiguraRepeticion>& FigurasRepeticion();

// The same for berth `sitio` (1..N).
struct FiguraSitio {
  const char* nombre;
  bool entera;
  Cifra (*valor)(const ResultadoCorrida& r, int sitio);
};
const std::vector<FiguraSitio>& FigurasSitio();

// The averages of a figure over the repetitions that have it; none when no
// repetition does.
CifraPromedio PromedioRepeticiones(const std::vector<ResultadoCorrida>& repeticiones,
                                   const std::function<Cifra(const ResultadoCorrida&)>& valor);

// The figures the averages and the records share.
Cifra FlujoDe(const ResultadoCorrida& r, const ContextoFiguras& c);
Cifra CapacidadDe(const ResultadoCorrida& r, const ContextoFiguras& c);
Cifra DemoraPasajerosDe(const ResultadoCorrida& r, const ContextoFiguras& c);
Cifra EsperaInternaDe(const ResultadoCorrida& r, const ContextoFiguras& c);
Cifra EsperaColaDe(const ResultadoCorrida& r, const ContextoFiguras& c);
Cifra DemoraTotalDe(const ResultadoCorrida& r, const ContextoFiguras& c);
Cifra DemoraAguasAbajoDe(const ResultadoCorrida& r, const ContextoFiguras& c);
Cifra TiempoMedidoDe(const ResultadoCorrida& r, const ContextoFiguras& c);
Cifra ColaMediaDe(const ResultadoCorrida& r, const ContextoFiguras& c);
// The analytic anchors beside the simulated capacity, from the repetition's
// dwell per stop: platoons of N buses, 3600 N / (N hSat + dwell + lost time),
// and the loading-area formula of the transit capacity manual,
// N_el 3600 (g/C) / (t_c + t_d (g/C) + Z c_v t_d).
inline constexpr double kTcqsmDespeje = 10;  // t_c, clearance time (s)
inline constexpr double kTcqsmZ = 0.675;     // 25 % failure rate
double SitiosEfectivos(int N);               // N_el
Cifra CapacidadAnaliticaDe(const ResultadoCorrida& r, const ContextoFiguras& c);
Cifra CapacidadTcqsmDe(const ResultadoCorrida& r, const ContextoFiguras& c);
Cifra ColaMediaPeriodoDe(const ResultadoCorrida& r, const ContextoFiguras& c);
Cifra ColaFinalDe(const ResultadoCorrida& r, const ContextoFiguras& c);
Cifra PctCriticaDe(const ResultadoCorrida& r, const ContextoFiguras& c);
Cifra DetencionesTotalDe(const ResultadoCorrida& r, const ContextoFiguras& c);
Cifra OcupacionSitioDe(const ResultadoCorrida& r, int sitio);
Cifra DetencionesSitioDe(const ResultadoCorrida& r, int sitio);

}  // namespace vadro
