#include "graficos/qtcharts.h"

#include <QtCharts/QLegend>
#include <QtCharts/QLegendMarker>
#include <QtCharts/QLineSeries>
#include <QtCharts/QScatterSeries>
#include <QtCharts/QValueAxis>
#include <algorithm>
#include <limits>

namespace vadro {

namespace {

QString Q(const std::string& s) {
  return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

QValueAxis* Eje(const EjeGrafico& e, const std::vector<const std::vector<double>*>& datos) {
  auto* a = new QValueAxis;
  a->setTitleText(Q(e.titulo));
  a->setLabelFormat(QStringLiteral("%g"));
  if (e.min && e.max) {
    a->setRange(*e.min, *e.max);
    return a;
  }
  double lo = std::numeric_limits<double>::infinity(), hi = -lo;
  for (const auto* v : datos)
    for (double x : *v) {
      lo = std::min(lo, x);
      hi = std::max(hi, x);
    }
  for (double x : e.cubre) {
    lo = std::min(lo, x);
    hi = std::max(hi, x);
  }
  if (!(lo <= hi)) lo = 0, hi = 1;
  if (lo == hi) lo -= 1, hi += 1;
  // The data off the frame; a range asked for is the frame.
  const double margen = e.cubre.empty() ? 0.04 * (hi - lo) : 0;
  a->setRange(lo - margen, hi + margen);
  a->applyNiceNumbers();
  return a;
}

QXYSeries* Serie(const SerieGrafico& s) {
  QXYSeries* q = nullptr;
  if (s.trazo == Trazo::Puntos) {
    auto* p = new QScatterSeries;
    p->setMarkerSize(7);
    p->setBorderColor(Qt::transparent);
    q = p;
  } else {
    auto* l = new QLineSeries;
    l->setPointsVisible(s.trazo == Trazo::LineaConPuntos);
    q = l;
  }
  q->setName(Q(s.nombre));
  const size_t n = std::min(s.x.size(), s.y.size());
  for (size_t i = 0; i < n; ++i) q->append(s.x[i], s.y[i]);
  return q;
}

}  // namespace

QChart* CreaQChart(const Grafico& g) {
  auto* c = new QChart;
  c->setTitle(Q(g.titulo));
  QFont f = c->titleFont();
  f.setBold(true);
  f.setPointSizeF(f.pointSizeF() * 1.15);
  c->setTitleFont(f);
  c->legend()->setVisible(g.leyenda);
  c->legend()->setAlignment(Qt::AlignBottom);

  std::vector<const std::vector<double>*> xs, ys, ys2;
  bool derecho = false;
  for (const SerieGrafico& s : g.series) {
    xs.push_back(&s.x);
    (s.eje == EjeVertical::Derecho ? ys2 : ys).push_back(&s.y);
    derecho = derecho || s.eje == EjeVertical::Derecho;
  }
  QValueAxis* ex = Eje(g.x, xs);
  QValueAxis* ey = Eje(g.y, ys);
  c->addAxis(ex, Qt::AlignBottom);
  c->addAxis(ey, Qt::AlignLeft);
  QValueAxis* ey2 = nullptr;
  if (derecho) {
    ey2 = Eje(g.y2, ys2);
    c->addAxis(ey2, Qt::AlignRight);
  }
  // The theme has five colours; more lines than that get hues spread round
  // the wheel, so no two look alike.
  const auto propias = static_cast<int>(
      std::count_if(g.series.begin(), g.series.end(), [](const SerieGrafico& s) { return s.colorDe < 0; }));
  int propia = 0;
  std::vector<QXYSeries*> qs;
  for (const SerieGrafico& s : g.series) {
    QXYSeries* q = Serie(s);
    c->addSeries(q);  // the theme gives it its colour here
    if (s.colorDe >= 0 && static_cast<size_t>(s.colorDe) < qs.size())
      q->setColor(qs[static_cast<size_t>(s.colorDe)]->color());
    else if (propias > 5)
      q->setColor(QColor::fromHsvF(static_cast<float>(propia++) / static_cast<float>(propias), 0.8f, 0.8f));
    qs.push_back(q);
    if (s.trazo != Trazo::Puntos) {
      // Wider lines; those read on the right-hand axis dashed.
      QPen lapiz = q->pen();
      lapiz.setWidthF(2);
      if (s.eje == EjeVertical::Derecho) lapiz.setStyle(Qt::DashLine);
      q->setPen(lapiz);
    }
    q->attachAxis(ex);
    q->attachAxis(s.eje == EjeVertical::Derecho ? ey2 : ey);
    if (!s.enLeyenda)
      for (QLegendMarker* m : c->legend()->markers(q)) m->setVisible(false);
  }
  return c;
}

}  // namespace vadro
