#pragma once
// Two runs side by side: their main figures as the results' JSON holds
// them (Exportar, vadro-lote --json), each with its 95 % interval, the
// difference and whether the intervals overlap; as a table, a CSV and a
// chart.
#include <optional>
#include <string>
#include <vector>

#include "charts/grafico.h"

namespace vadro {

struct CifraLeida {
  double media = 0;
  std::optional<double> bajo, alto;  // its 95 % interval, when it has one
  long n = 0;                        // observations averaged (0: a figure that is no average)
};

struct FilaComparacion {
  std::string nombre;  // as the JSON names it
  std::string titulo;  // with its unit: "Demora total [s/bus]"
  std::optional<CifraLeida> a, b;
  std::optional<double> diferencia;  // b − a
  std::optional<bool> solapan;       // both intervals there
};

// Throws FalloEstandar naming `nombre` when the text is not a results
// file (JSON with a "resultados" object).
void ValidaResultadosJson(const std::string& texto, const std::string& nombre);

// The main figures of two results files' texts, in the results' order.
std::vector<FilaComparacion> ComparaResultados(const std::string& jsonA, const std::string& jsonB);

// RFC 4180, CR LF: a row per figure, the runs named `a` and `b`.
std::string CsvComparacion(const std::vector<FilaComparacion>& f, const std::string& a, const std::string& b);

// A small panel per figure: each run's mean with its interval as an error
// bar, the runs named on the X axis (empty names: the table beside it names them).
Figura GraficoComparacion(const std::vector<FilaComparacion>& f, const std::string& a, const std::string& b);

}  // namespace vadro
