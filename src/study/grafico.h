#pragma once
// The chart of a study: three panels, capacity, total delay and degree of
// saturation against the first varied field, a line per value of the second;
// drawn from the table's rows, those run now and those kept. Each point has
// its 95 % interval as an error bar and a note (its design, figure, interval
// and observations); a capacity measured in fewer than half of the
// repetitions is drawn hollow; the analytic capacities run dashed (analytic)
// and dotted (TCQSM) in their line's colour; a design missing from the table
// or without the figure leaves a gap, and a line without any point says so
// in the legend.
#include <string>
#include <vector>

#include "charts/grafico.h"
#include "study/variar.h"

namespace vadro {

// `columnas` are the table's column names and `filas` its rows' cells, in
// design order. With more than two varied fields the chart shows the designs
// where the others take their first value, and its titles say which.
Figura GraficoEstudio(const std::vector<Variacion>& campos, const std::vector<std::string>& columnas,
                      const std::vector<std::vector<std::string>>& filas);

// The configuration fields a study is likely to vary, each with what it is
// and its unit as an axis names it ("Flujo de buses q [bus/h]").
struct CampoEstudio {
  const char* campo;
  const char* titulo;
};
const std::vector<CampoEstudio>& CamposEstudio();

// The axis title of a configuration field; its name for one not listed.
std::string TituloCampo(const std::string& campo);

}  // namespace vadro
