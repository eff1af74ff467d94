/*
 * Paints the animation's picture into an in-memory image, using the pen, brush and text ink that
 * the caller sets as public state beforehand. Ajusta gives the image its size and has to come
 * before any drawing. Each drawing call reports the rectangle it touched to Marca, and TomaSucio
 * hands over the accumulated dirty region and empties it, so a window need repaint only what
 * changed.
 */
#include "animation/lienzo.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>

namespace vadro {

namespace {

// Accepts the corners in any order and leaves out the right and bottom edges: 10, 10, 258, 90
// covers x 10 to 257 and y 10 to 89.
QRect Esquinas(int x1, int y1, int x2, int y2) {
  return QRect(QPoint(std::min(x1, x2), std::min(y1, y2)),
               QPoint(std::max(x1, x2) - 1, std::max(y1, y2) - 1));
}

}  // namespace

Lienzo::Lienzo() {
  fuente_ = QFont(QStringLiteral("DejaVu Sans Mono"));
  fuente_.setStyleHint(QFont::TypeWriter);
  fuente_.setPixelSize(13);
  // The picture is laid out in columns of 8 pixels: widen the advance to that.
  double avance = QFontMetricsF(fuente_).horizontalAdvance(QLatin1Char('M'));
  fuente_.setLetterSpacing(QFont::AbsoluteSpacing, kAnchoCelda - avance);
  // Text sits on the bottom of its cell: so the double rule "═" falls on the
  // two lines of the platform edge it redraws.
  ascenso_ = kAltoCelda - QFontMetrics(fuente_).descent();
}

// Only ever grows, each side on its own: a 600x400 image asked for 500x450 becomes 600x450, with
// the old picture kept at the top left. Nothing is marked dirty here.
void Lienzo::Ajusta(int w, int h, QColor fondo) {
  if (!imagen_.isNull() && imagen_.width() >= w && imagen_.height() >= h) return;
  QImage nueva(std::max(w, imagen_.width()), std::max(h, imagen_.height()), QImage::Format_RGB32);
  nueva.fill(fondo);
  if (!imagen_.isNull()) {
    QPainter p(&nueva);
    p.drawImage(0, 0, imagen_);
  }
  imagen_ = std::move(nueva);
}

void Lienzo::Limpia(QColor fondo) {
  imagen_.fill(fondo);
  sucio_ = QRegion(imagen_.rect());
}

void Lienzo::Linea(int x1, int y1, int x2, int y2) {
  if (x1 == x2 && y1 == y2) return;
  // The end point is not drawn: stop one pixel short of it.
  int dx = x2 > x1 ? 1 : x2 < x1 ? -1 : 0;
  int dy = y2 > y1 ? 1 : y2 < y1 ? -1 : 0;
  QPainter p(&imagen_);
  p.setPen(pluma);
  p.drawLine(x1, y1, x2 - dx, y2 - dy);
  Marca(QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2), std::max(y1, y2))));
}

void Lienzo::Rectangulo(int x1, int y1, int x2, int y2) {
  QRect r = Esquinas(x1, y1, x2, y2);
  QPainter p(&imagen_);
  p.setPen(pluma);
  p.setBrush(brocha);
  // A one-pixel outline extends one pixel past the rectangle given to drawRect, hence the
  // reduction.
  p.drawRect(r.adjusted(0, 0, -1, -1));
  Marca(r);
}

void Lienzo::RectRedondo(int x1, int y1, int x2, int y2, int ancho, int alto) {
  QRect r = Esquinas(x1, y1, x2, y2);
  QPainter p(&imagen_);
  p.setPen(pluma);
  p.setBrush(brocha);
  // ancho and alto are the full axes of the corner ellipse, while Qt takes radii: 10 and 15 become
  // 5 and 7.5.
  p.drawRoundedRect(r.adjusted(0, 0, -1, -1), ancho / 2.0, alto / 2.0, Qt::AbsoluteSize);
  Marca(r);
}

void Lienzo::Elipse(int x1, int y1, int x2, int y2) {
  QRect r = Esquinas(x1, y1, x2, y2);
  QPainter p(&imagen_);
  p.setPen(pluma);
  p.setBrush(brocha);
  p.drawEllipse(r.adjusted(0, 0, -1, -1));
  Marca(r);
}

void Lienzo::Rellena(int x1, int y1, int x2, int y2, QColor c) {
  QRect r = Esquinas(x1, y1, x2, y2);
  QPainter p(&imagen_);
  p.fillRect(r, c);
  Marca(r);
}

void Lienzo::Texto(int x, int y, const QString& texto) {
  QRect celdas(x, y, kAnchoCelda * static_cast<int>(texto.size()), kAltoCelda);
  QPainter p(&imagen_);
  // Filling the cells first lets a string of spaces erase older text.
  p.fillRect(celdas, brocha);
  p.setFont(fuente_);
  p.setPen(tinta);
  p.drawText(x, y + ascenso_, texto);
  Marca(celdas);
}

QImage Lienzo::Copia(const QRect& r) const {
  return imagen_.copy(r);
}

void Lienzo::Pega(QPoint donde, const QImage& trozo) {
  QPainter p(&imagen_);
  // Source mode replaces the pixels instead of blending, so a piece taken with Copia is restored
  // exactly.
  p.setCompositionMode(QPainter::CompositionMode_Source);
  p.drawImage(donde, trozo);
  Marca(QRect(donde, trozo.size()));
}

QRegion Lienzo::TomaSucio() {
  QRegion r = sucio_;
  sucio_ = QRegion();
  return r;
}

}  // namespace vadro
