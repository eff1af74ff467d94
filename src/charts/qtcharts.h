#pragma once
// The chart of a description as a Qt Charts object, for the windows and for
// the chart writer.
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <vector>

#include "charts/grafico.h"

namespace vadro {

// A new chart (the caller owns it) with its axes, series and legend.
QChart* CreaQChart(const Grafico& g);

// Lines up the plots of charts that stand one above another on the same X
// axis: the left and right sides of every plot where the widest axis labels
// and legend put them, by widening the margins of the others. The offsets do
// not depend on the charts' width, so they hold when the window is resized.
void AlineaGraficos(const std::vector<QChart*>& columna);

// Shows `nuevo` in the view (which takes it) and deletes the chart it showed.
void CambiaQChart(QChartView* v, QChart* nuevo);

}  // namespace vadro
