#include "graficos/qtcharts.h"

#include <QtCharts/QAreaSeries>
#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QLegend>
#include <QtCharts/QLegendMarker>
#include <QtCharts/QLineSeries>
#include <QtCharts/QScatterSeries>
#include <QtCharts/QStackedBarSeries>
#include <QtCharts/QValueAxis>
#include <algorithm>
#include <cmath>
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
    // Whole ends a few apart: a tick at each whole number (berths, counts).
    const double span = *e.max - *e.min;
    if (std::floor(*e.min) == *e.min && std::floor(span) == span && span >= 1 && span <= 20) {
      a->setTickCount(static_cast<int>(span) + 1);
      a->setLabelFormat(QStringLiteral("%.0f"));
    }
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
  if (e.desdeCero) lo = std::min(lo, 0.0);
  if (!(lo <= hi)) lo = 0, hi = 1;
  if (lo == hi) lo -= 1, hi += 1;
  // The data off the frame; a range asked for is the frame, and so is the
  // zero of an axis from zero.
  const double margen = e.cubre.empty() ? 0.04 * (hi - lo) : 0;
  a->setRange(e.desdeCero && lo == 0 ? 0 : lo - margen, hi + margen);
  a->applyNiceNumbers();
  return a;
}

QColor Color(const SerieGrafico& s) {
  return s.color.empty() ? QColor() : QColor(Q(s.color));
}

QXYSeries* Linea(const SerieGrafico& s) {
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
  const size_t n = std::min(s.x.size(), s.y.size());
  for (size_t i = 0; i < n; ++i) q->append(s.x[i], s.y[i]);
  return q;
}

// A band between its two edges, or a histogram's bars: each bar rises from
// the axis and comes back to it, so its sides are drawn.
QAreaSeries* Area(const SerieGrafico& s) {
  auto* arriba = new QLineSeries;
  auto* abajo = new QLineSeries;
  if (s.trazo == Trazo::Histograma) {
    for (size_t i = 0; i < s.y.size() && i + 1 < s.x.size(); ++i) {
      arriba->append(s.x[i], 0);
      arriba->append(s.x[i], s.y[i]);
      arriba->append(s.x[i + 1], s.y[i]);
      arriba->append(s.x[i + 1], 0);
    }
    for (const QPointF& p : arriba->points()) abajo->append(p.x(), 0);
  } else {
    const size_t n = std::min({s.x.size(), s.y.size(), s.yBajo.size()});
    for (size_t i = 0; i < n; ++i) {
      arriba->append(s.x[i], s.y[i]);
      abajo->append(s.x[i], s.yBajo[i]);
    }
  }
  return new QAreaSeries(arriba, abajo);
}

// Colour (`color`, or the theme's when it is not valid), width, dashes and
// see-through fill, once the theme has given the series its own colour;
// returns the colour it is drawn in.
QColor Estilo(QAbstractSeries* q, const SerieGrafico& s, QColor color) {
  if (auto* a = qobject_cast<QAreaSeries*>(q)) {
    QColor c = color.isValid() ? color : a->color();
    QPen borde(c.darker(130));
    borde.setWidthF(s.trazo == Trazo::Histograma ? 1.2 : 0);
    if (s.trazo == Trazo::Banda) borde = QPen(Qt::NoPen);
    a->setPen(borde);
    QColor relleno = c;
    relleno.setAlpha(s.trazo == Trazo::Banda ? 70 : 170);
    a->setBrush(relleno);
    return c;
  }
  auto* xy = static_cast<QXYSeries*>(q);
  if (color.isValid()) xy->setColor(color);
  if (s.trazo != Trazo::Puntos) {
    // Wider lines; those read on the right-hand axis, or asked so, dashed.
    QPen lapiz = xy->pen();
    lapiz.setWidthF(2);
    if (s.eje == EjeVertical::Derecho || s.trazos) lapiz.setStyle(Qt::DashLine);
    xy->setPen(lapiz);
  }
  return xy->color();
}

void Barras(QChart* c, const Grafico& g) {
  QAbstractBarSeries* b = nullptr;
  if (g.apiladas)
    b = new QStackedBarSeries;
  else
    b = new QBarSeries;
  std::vector<double> alto(g.categorias.size(), 0.0);
  std::vector<double> valores{0.0};
  for (const SerieGrafico& s : g.series) {
    auto* set = new QBarSet(Q(s.nombre));
    for (size_t i = 0; i < g.categorias.size(); ++i) {
      const double v = i < s.y.size() ? s.y[i] : 0.0;
      *set << v;
      alto[i] = g.apiladas ? alto[i] + v : v;
      valores.push_back(alto[i]);
    }
    if (const QColor col = Color(s); col.isValid()) set->setColor(col);
    b->append(set);
  }
  // Side by side, each bar's value at its top; stacked, a thin part would
  // hide its label: the legend names the parts.
  b->setLabelsVisible(!g.apiladas);
  b->setLabelsPrecision(3);
  b->setLabelsPosition(QAbstractBarSeries::LabelsInsideEnd);
  c->addSeries(b);
  auto* ex = new QBarCategoryAxis;
  ex->setTitleText(Q(g.x.titulo));
  for (const std::string& k : g.categorias) ex->append(Q(k));
  c->addAxis(ex, Qt::AlignBottom);
  b->attachAxis(ex);
  // Room above the tallest bar for its label.
  valores.push_back(*std::max_element(valores.begin(), valores.end()) * 1.08);
  EjeGrafico y = g.y;
  y.desdeCero = true;
  QValueAxis* ey = Eje(y, {&valores});
  c->addAxis(ey, Qt::AlignLeft);
  b->attachAxis(ey);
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
  if (!g.categorias.empty()) {
    Barras(c, g);
    return c;
  }

  static const std::vector<double> kCero{0.0};
  std::vector<const std::vector<double>*> xs, ys, ys2;
  bool derecho = false;
  for (const SerieGrafico& s : g.series) {
    auto& y = s.eje == EjeVertical::Derecho ? ys2 : ys;
    xs.push_back(&s.x);
    y.push_back(&s.y);
    if (s.trazo == Trazo::Banda) y.push_back(&s.yBajo);
    if (s.trazo == Trazo::Histograma) y.push_back(&kCero);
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
  const auto propias =
      static_cast<int>(std::count_if(g.series.begin(), g.series.end(),
                                     [](const SerieGrafico& s) { return s.colorDe < 0 && s.color.empty(); }));
  int propia = 0;
  std::vector<QColor> colores;  // of each series drawn so far
  for (const SerieGrafico& s : g.series) {
    const bool area = s.trazo == Trazo::Banda || s.trazo == Trazo::Histograma;
    QAbstractSeries* q = area ? static_cast<QAbstractSeries*>(Area(s)) : Linea(s);
    q->setName(Q(s.nombre));
    c->addSeries(q);  // the theme gives it its colour here
    QColor color = Color(s);
    if (!color.isValid() && s.colorDe >= 0 && static_cast<size_t>(s.colorDe) < colores.size())
      color = colores[static_cast<size_t>(s.colorDe)];
    else if (!color.isValid() && propias > 5)
      color = QColor::fromHsvF(static_cast<float>(propia++) / static_cast<float>(propias), 0.8f, 0.8f);
    colores.push_back(Estilo(q, s, color));
    if (auto* p = qobject_cast<QScatterSeries*>(q); p && s.hueco) {
      p->setBorderColor(colores.back());
      p->setColor(Qt::white);
      p->setPen(QPen(colores.back(), 2));
    }
    q->attachAxis(ex);
    q->attachAxis(s.eje == EjeVertical::Derecho ? ey2 : ey);
    if (!s.enLeyenda)
      for (QLegendMarker* m : c->legend()->markers(q)) m->setVisible(false);
  }
  return c;
}

}  // namespace vadro
