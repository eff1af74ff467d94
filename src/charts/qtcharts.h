#pragma once
// The chart of a description as a Qt Charts object, for the windows and for
// the chart writer.
#include <QtCharts/QChart>
#include <QtCharts/QChartView>

#include "charts/grafico.h"

namespace vadro {

// A new chart (the caller owns it) with its axes, series and legend.
QChart* CreaQChart(const Grafico& g);

// Shows `nuevo` in the view (which takes it) and deletes the chart it showed.
void CambiaQChart(QChartView* v, QChart* nuevo);

}  // namespace vadro
