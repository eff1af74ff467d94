#pragma once
// A canvas over an image with the drawing model of the animation: a current
// pen and brush colour, figures given by two corners of which the right and
// bottom edges are left out, lines without their end point, and opaque text
// on the brush colour in cells of a fixed width and height.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QRegion>
#include <QString>

namespace vadro {

class Lienzo {
 public:
  // Text cells of the animation font: 8 pixels wide, 16 high.
  static constexpr int kAnchoCelda = 8;
  static constexpr int kAltoCelda = 16;

  Lienzo();

  const QImage& Imagen() const { return imagen_; }
  // Grows the image to at least w x h, keeping what is drawn; new area in `fondo`.
  void Ajusta(int w, int h, QColor fondo);
  void Limpia(QColor fondo);

  QColor pluma = Qt::black;
  QColor brocha = Qt::white;
  QColor tinta = Qt::black;  // colour of the text itself

  void Linea(int x1, int y1, int x2, int y2);
  void Rectangulo(int x1, int y1, int x2, int y2);
  void RectRedondo(int x1, int y1, int x2, int y2, int ancho, int alto);
  void Elipse(int x1, int y1, int x2, int y2);
  // Fills the area in a colour without touching the pen or the brush.
  void Rellena(int x1, int y1, int x2, int y2, QColor c);
  void Texto(int x, int y, const QString& texto);
  // What is drawn in an area, and putting it back as it was.
  QImage Copia(const QRect& r) const;
  void Pega(QPoint donde, const QImage& trozo);

  // The area drawn since the last call.
  QRegion TomaSucio();

 private:
  void Marca(const QRect& r) { sucio_ += r.intersected(imagen_.rect()); }

  QImage imagen_;
  QFont fuente_;
  int ascenso_ = 12;
  QRegion sucio_;
};

}  // namespace vadro
