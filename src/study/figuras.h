#pragma once
// The figures a study's rows give for each design and its precision targets
// name: the main figures of the results, by their names there.
#include <optional>
#include <string>
#include <vector>

#include "results/modelo.h"

namespace vadro {

struct FiguraFila {
  const char* nombre;
  // The figure as an average; a figure that is no average (the degree of
  // saturation) has only its mean.
  CifraPromedio (*valor)(const ModeloResultados& m);
};

// capacidad, grado_saturacion, demora_pasajeros, ... in the columns' order.
const std::vector<FiguraFila>& FigurasFila();
const FiguraFila* BuscaFigura(const std::string& nombre);

// Five columns a figure: NOMBRE_media, NOMBRE_de, NOMBRE_n (the observations
// averaged), NOMBRE_ic95_bajo, NOMBRE_ic95_alto.
std::vector<std::string> ColumnasFiguras();
// Their cells for a design's results (numbers as the results' JSON writes
// them, empty where there is none); empty cells without results.
std::vector<std::string> CeldasFiguras(const ModeloResultados* m);

// The half-width of the figure's 95 % interval; none where it has none.
std::optional<double> SemiAmplitud(const FiguraFila& f, const ModeloResultados& m);

// A number for a message or a note, with four significant digits ("12.35").
std::string TextoCorto(double v);

// Nothing when the figure's interval is at most `objetivo` wide on each side;
// otherwise what it came to, for a message: "capacidad ±12.5 (objetivo ±5)",
// or "capacidad sin intervalo (objetivo ±5)" for a figure never determined.
std::optional<std::string> FaltaPrecision(const FiguraFila& f, double objetivo, const ModeloResultados& m);

}  // namespace vadro
