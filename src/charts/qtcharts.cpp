#include "charts/qtcharts.h"

#include <QCursor>
#include <QGraphicsLayout>
#include <QGraphicsSimpleTextItem>
#include <QToolTip>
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
#include <memory>
#include <vector>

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
  if (e.enteros) {
    // The nice step, made a whole number: 1, 2, 5, 10 ...
    const double paso = std::max(1.0, std::round((a->max() - a->min()) / std::max(1, a->tickCount() - 1)));
    a->setRange(std::floor(a->min()),
                std::floor(a->min()) + paso * std::ceil((a->max() - std::floor(a->min())) / paso));
    a->setTickType(QValueAxis::TicksDynamic);
    a->setTickAnchor(std::floor(a->min()));
    a->setTickInterval(paso);
    a->setLabelFormat(QStringLiteral("%.0f"));
  }
  return a;
}

// The theme's own colours, in its order: those of a chart's first series.
const std::vector<QColor>& ColoresDelTema() {
  static const std::vector<QColor> colores = [] {
    QChart c;
    std::vector<QColor> v;
    for (int i = 0; i < 5; ++i) {
      auto* s = new QLineSeries;
      c.addSeries(s);
      v.push_back(s->color());
    }
    return v;
  }();
  return colores;
}

QColor Color(const SerieGrafico& s) {
  return s.color.empty() ? QColor() : QColor(Q(s.color));
}

QXYSeries* NuevaLinea(const SerieGrafico& s) {
  if (s.trazo == Trazo::Puntos) {
    auto* p = new QScatterSeries;
    p->setMarkerSize(s.huecos ? 9 : 7);
    p->setBorderColor(Qt::transparent);
    return p;
  }
  auto* l = new QLineSeries;
  l->setPointsVisible(s.trazo == Trazo::LineaConPuntos);
  return l;
}

// The series' points as pieces of line between its gaps (at least one, so
// that the legend names it), each piece with its points' notes.
std::vector<std::pair<QXYSeries*, QStringList>> Lineas(const SerieGrafico& s) {
  std::vector<std::pair<QXYSeries*, QStringList>> piezas{{NuevaLinea(s), {}}};
  const size_t n = std::min(s.x.size(), s.y.size());
  for (size_t i = 0; i < n; ++i) {
    if (!std::isfinite(s.y[i])) {
      if (piezas.back().first->count() > 0) piezas.push_back({NuevaLinea(s), {}});
      continue;
    }
    piezas.back().first->append(s.x[i], s.y[i]);
    if (s.notas.size() == n) piezas.back().second << Q(s.notas[i]);
  }
  if (piezas.size() > 1 && piezas.back().first->count() == 0) {
    delete piezas.back().first;
    piezas.pop_back();
  }
  return piezas;
}

// The note of the point the pointer rests on, as a tooltip; the notes stay
// on the series (its property "notas") for whoever wants to read them.
void Notas(QXYSeries* q, const QStringList& notas) {
  if (notas.isEmpty()) return;
  q->setProperty("notas", notas);
  QObject::connect(q, &QXYSeries::hovered, q, [q](const QPointF& p, bool encima) {
    if (!encima) return QToolTip::hideText();
    const QStringList n = q->property("notas").toStringList();
    const QList<QPointF> puntos = q->points();
    qsizetype mejor = -1;
    double d = std::numeric_limits<double>::infinity();
    for (qsizetype i = 0; i < puntos.size() && i < n.size(); ++i) {
      const double di = std::hypot(puntos[i].x() - p.x(), puntos[i].y() - p.y());
      if (di < d) d = di, mejor = i;
    }
    if (mejor >= 0) QToolTip::showText(QCursor::pos(), n[mejor]);
  });
}

// Each point's interval as an error bar (a stem with a cap at each end)
// in the series' colour, out of the legend.
void BarrasDeError(QChart* c, const SerieGrafico& s, QColor color, QValueAxis* ex, QValueAxis* ey) {
  const size_t n = std::min(s.x.size(), s.y.size());
  if (s.errBajo.size() != n || s.errAlto.size() != n) return;
  const double ala = 0.008 * (ex->max() - ex->min());
  QPen lapiz(color);
  lapiz.setWidthF(1.3);
  for (size_t i = 0; i < n; ++i) {
    const double x = s.x[i], lo = s.errBajo[i], hi = s.errAlto[i];
    if (!std::isfinite(x) || !std::isfinite(lo) || !std::isfinite(hi)) continue;
    auto* b = new QLineSeries;
    *b << QPointF(x - ala, lo) << QPointF(x + ala, lo) << QPointF(x, lo) << QPointF(x, hi)
       << QPointF(x - ala, hi) << QPointF(x + ala, hi);
    c->addSeries(b);
    b->setPen(lapiz);
    b->attachAxis(ex);
    b->attachAxis(ey);
    for (QLegendMarker* m : c->legend()->markers(b)) m->setVisible(false);
  }
}

// A text across the middle of the plot, kept there as the chart is resized.
void Aviso(QChart* c, const std::string& texto) {
  auto* t = new QGraphicsSimpleTextItem(Q(texto), c);
  QFont f = t->font();
  f.setPointSizeF(f.pointSizeF() * 1.2);
  t->setFont(f);
  t->setBrush(QColor(0x60, 0x60, 0x60));
  auto centra = [c, t] {
    const QRectF r = t->boundingRect();
    t->setPos(c->plotArea().center() - QPointF(r.width() / 2, r.height() / 2));
  };
  QObject::connect(c, &QChart::plotAreaChanged, c, centra);  // the text is the chart's child
  centra();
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
  if (auto* p = qobject_cast<QScatterSeries*>(q); p && s.huecos) {
    // A ring: the colour on the edge, white inside.
    const QColor borde = p->color();
    QPen lapiz(borde);
    lapiz.setWidthF(2);
    p->setPen(lapiz);
    p->setBrush(Qt::white);
    return borde;
  }
  if (s.trazo != Trazo::Puntos) {
    // Wider lines; those read on the right-hand axis, or asked so, dashed.
    QPen lapiz = xy->pen();
    lapiz.setWidthF(2);
    if (s.eje == EjeVertical::Derecho || s.trazos) lapiz.setStyle(Qt::DashLine);
    if (s.punteada) lapiz.setStyle(Qt::DotLine);
    xy->setPen(lapiz);
  }
  return xy->color();
}

// Each bar's value above it, every label of the chart with the same number
// of decimals (three significant digits of the largest): Qt's own labels
// count significant digits, so 45.2 would sit beside 8.33. Placed again
// whenever the plot area moves.
void EtiquetasDeBarras(QChart* c, QAbstractBarSeries* b, const Grafico& g) {
  double mayor = 0;
  for (const SerieGrafico& s : g.series)
    for (double v : s.y) mayor = std::max(mayor, std::fabs(v));
  const int decimales = mayor > 0 ? std::clamp(2 - static_cast<int>(std::floor(std::log10(mayor))), 0, 3) : 0;
  struct Etiqueta {
    QGraphicsSimpleTextItem* texto;
    double x, y;
  };
  auto etiquetas = std::make_shared<std::vector<Etiqueta>>();
  const size_t nSeries = g.series.size();
  for (size_t i = 0; i < nSeries; ++i)
    for (size_t k = 0; k < g.categorias.size(); ++k) {
      const double v = k < g.series[i].y.size() ? g.series[i].y[k] : 0.0;
      auto* t = new QGraphicsSimpleTextItem(QString::number(v, 'f', decimales), c);
      t->setFont(c->font());
      // The centre of bar i within its category, as the series lays them.
      const double ancho = b->barWidth() / static_cast<double>(nSeries);
      const double x = static_cast<double>(k) - b->barWidth() / 2 + (static_cast<double>(i) + 0.5) * ancho;
      etiquetas->push_back({t, x, v});
    }
  auto coloca = [c, b, etiquetas] {
    for (const Etiqueta& e : *etiquetas) {
      const QPointF p = c->mapToPosition(QPointF(e.x, e.y), b);
      const QRectF r = e.texto->boundingRect();
      e.texto->setPos(p.x() - r.width() / 2, p.y() - r.height() - 1);
    }
  };
  QObject::connect(c, &QChart::plotAreaChanged, c, coloca);
  coloca();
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
  if (!g.apiladas) EtiquetasDeBarras(c, b, g);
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
  c->legend()->setAlignment(g.leyendaAlLado ? Qt::AlignRight : Qt::AlignBottom);
  if (!g.categorias.empty()) {
    Barras(c, g);
    return c;
  }
  // Nothing to draw yet: the message alone, no empty axes under it.
  if (g.series.empty() && !g.aviso.empty()) {
    c->legend()->setVisible(false);
    Aviso(c, g.aviso);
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
  // The error bars within the frame, but one from a couple of observations
  // may reach far beyond the data: the frame keeps to half the data's span
  // on either side, and cuts such a bar at its edge.
  std::vector<std::vector<double>> barras;
  barras.reserve(2 * g.series.size());
  for (int lado = 0; lado < 2; ++lado) {
    std::vector<const std::vector<double>*>& datos = lado == 0 ? ys : ys2;
    double lo = std::numeric_limits<double>::infinity(), hi = -lo;
    for (const auto* v : datos)
      for (double y : *v)
        if (std::isfinite(y)) lo = std::min(lo, y), hi = std::max(hi, y);
    const double margen = lo < hi ? (hi - lo) / 2 : std::fabs(lo) / 2;
    const size_t desde = barras.size();
    const bool desdeCero = (lado == 0 ? g.y : g.y2).desdeCero;
    for (const SerieGrafico& s : g.series) {
      if ((s.eje == EjeVertical::Derecho) != (lado == 1)) continue;
      for (const std::vector<double>* e : {&s.errBajo, &s.errAlto}) {
        barras.emplace_back();
        for (double y : *e)
          if (std::isfinite(y) && lo <= hi)
            barras.back().push_back(std::clamp(y, desdeCero && lo >= 0 ? 0 : lo - margen, hi + margen));
      }
    }
    for (size_t i = desde; i < barras.size(); ++i) datos.push_back(&barras[i]);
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
  // The theme has five colours, given here in order to the series that ask
  // for none (the theme itself would count the error bars and the pieces
  // after a gap too, and give two lines one colour); more lines than that
  // get hues spread round the wheel, so no two look alike.
  const auto propias =
      static_cast<int>(std::count_if(g.series.begin(), g.series.end(),
                                     [](const SerieGrafico& s) { return s.colorDe < 0 && s.color.empty(); }));
  int propia = 0;
  std::vector<QColor> colores;  // of each series drawn so far
  for (const SerieGrafico& s : g.series) {
    const bool area = s.trazo == Trazo::Banda || s.trazo == Trazo::Histograma;
    std::vector<std::pair<QXYSeries*, QStringList>> piezas;
    if (!area) piezas = Lineas(s);
    QAbstractSeries* q = area ? static_cast<QAbstractSeries*>(Area(s)) : piezas[0].first;
    q->setName(Q(s.nombre));
    c->addSeries(q);  // the theme gives it its colour here
    QColor color = Color(s);
    if (!color.isValid() && s.colorDe >= 0 && static_cast<size_t>(s.colorDe) < colores.size())
      color = colores[static_cast<size_t>(s.colorDe)];
    else if (!color.isValid() && propias > 5)
      color = QColor::fromHsvF(static_cast<float>(propia++) / static_cast<float>(propias), 0.8f, 0.8f);
    else if (!color.isValid())
      color = ColoresDelTema()[static_cast<size_t>(propia++) % ColoresDelTema().size()];
    colores.push_back(Estilo(q, s, color));
    QValueAxis* ejeY = s.eje == EjeVertical::Derecho ? ey2 : ey;
    for (size_t i = 0; i < piezas.size(); ++i) {
      QXYSeries* p = piezas[i].first;
      if (i > 0) {
        // The line after a gap: the same series to the reader.
        p->setName(Q(s.nombre));
        c->addSeries(p);
        Estilo(p, s, colores.back());
        for (QLegendMarker* m : c->legend()->markers(p)) m->setVisible(false);
      }
      p->attachAxis(ex);
      p->attachAxis(ejeY);
      Notas(p, piezas[i].second);
    }
    if (area) {
      q->attachAxis(ex);
      q->attachAxis(ejeY);
    }
    if (!s.enLeyenda)
      for (QLegendMarker* m : c->legend()->markers(q)) m->setVisible(false);
    BarrasDeError(c, s, colores.back(), ex, ejeY);
  }
  // Rings, dashes and dots in the legend as they are drawn.
  if (std::any_of(g.series.begin(), g.series.end(),
                  [](const SerieGrafico& s) { return s.huecos || s.trazos || s.punteada; }))
    c->legend()->setMarkerShape(QLegend::MarkerShapeFromSeries);
  if (!g.aviso.empty()) Aviso(c, g.aviso);
  return c;
}

void AlineaGraficos(const std::vector<QChart*>& columna) {
  if (columna.size() < 2) return;
  // How far each plot stands in from its chart's sides.
  auto dentro = [](QChart* c) {
    c->layout()->activate();
    const QRectF g = c->geometry(), a = c->plotArea();
    return std::make_pair(a.left() - g.left(), g.right() - a.right());
  };
  qreal izquierda = 0, derecha = 0;
  for (QChart* c : columna) {
    const auto [i, d] = dentro(c);
    izquierda = std::max(izquierda, i);
    derecha = std::max(derecha, d);
  }
  for (QChart* c : columna) {
    const auto [i, d] = dentro(c);
    QMargins m = c->margins();
    m.setLeft(m.left() + static_cast<int>(std::lround(izquierda - i)));
    m.setRight(m.right() + static_cast<int>(std::lround(derecha - d)));
    c->setMargins(m);
    c->layout()->activate();
  }
}

void CambiaQChart(QChartView* v, QChart* nuevo) {
  QChart* anterior = v->chart();
  v->setChart(nuevo);
  delete anterior;
}

}  // namespace vadro
