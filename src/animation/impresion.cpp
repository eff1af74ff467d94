#include "animation/impresion.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>

#include "common/fallo.h"

namespace vadro {

namespace {

// The report is laid out in columns: no kerning, no hinting that would round
// the advances.
QFont FuenteInforme(qreal puntos) {
  QFont f(QStringLiteral("DejaVu Sans Mono"));
  f.setStyleHint(QFont::TypeWriter);
  f.setKerning(false);
  f.setHintingPreference(QFont::PreferNoHinting);
  f.setPointSizeF(puntos);
  return f;
}

}  // namespace

QPageLayout DisposicionInforme() {
  return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 12, 12, 12),
                     QPageLayout::Millimeter);
}

bool DibujaInforme(QPagedPaintDevice& d, const QStringList& lineas) {
  QPainter p;
  if (!p.begin(&d)) return false;
  // The painter's origin is the corner of the page's printable area.
  const qreal alto = d.height(), ancho = d.width();
  constexpr qreal kReferencia = 10;
  const QFontMetricsF ref(FuenteInforme(kReferencia), &d);
  qreal masAncha = 0;
  for (const QString& l : lineas) masAncha = std::max(masAncha, ref.horizontalAdvance(l));
  // The font's measures grow with its size: the size that fills the height
  // with 60 lines, or the smaller one at which the widest line fills the
  // width; a little less, for the rounding of the measures.
  qreal escala = alto / (kLineasPorPagina * ref.height());
  if (masAncha > 0) escala = std::min(escala, ancho / masAncha);
  const QFont f = FuenteInforme(kReferencia * escala * 0.995);
  p.setFont(f);
  p.setPen(Qt::black);
  const QFontMetricsF m(f, &d);
  const qreal paso = std::min(m.height(), alto / kLineasPorPagina);
  for (qsizetype i = 0; i < lineas.size(); ++i) {
    const auto fila = static_cast<int>(i % kLineasPorPagina);
    if (i > 0 && fila == 0 && !d.newPage()) return false;
    p.drawText(QPointF(0, fila * paso + m.ascent()), lineas[i]);
  }
  return p.end();
}

QByteArray InformePdf(const QStringList& lineas, const QString& titulo) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter w(&buffer);
    w.setTitle(titulo);
    w.setCreator(QStringLiteral("VADRO"));
    w.setPageLayout(DisposicionInforme());
    if (!DibujaInforme(w, lineas)) throw FalloEstandar("no se pudo dibujar el informe en PDF");
  }
  buffer.close();
  return bytes;
}

}  // namespace vadro
