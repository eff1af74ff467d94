#pragma once
// The chart of a description as a Qt Charts object, for the windows and for
// the chart writer.
#include <QtCharts/QChart>

#include "graficos/grafico.h"

namespace vadro {

// A new chart (the caller owns it) with its axes, series and legend.
QChart* CreaQChart(const Grafico& g);

}  // namespace vadro
