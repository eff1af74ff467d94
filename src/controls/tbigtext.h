#pragma once
// A read-only scrolling view for long text files. Each line keeps its own text
// colour, background, alignment and font style. A file's lines are read 255
// characters at most; the view scrolls sideways as far as its widest line.
#include <QAbstractScrollArea>
#include <QColor>
#include <QFont>
#include <QString>
#include <cstdint>

#include "controls/tbiglist.h"

namespace vadro {

class TBigText : public QAbstractScrollArea {
  Q_OBJECT
 public:
  enum class Barras { Ninguna, Horizontal, Vertical, Ambas };
  // How LoadFromFile decodes the bytes of a file: the code page of the
  // results files, or UTF-8 falling back to Windows-1252.
  enum class Juego { Cp437, Texto };

  static constexpr int kColumnas = 255;

  explicit TBigText(QWidget* parent = nullptr);

  // Failures throw FalloEstandar with the texts "Maximum line count at line n",
  // "Out of Memory at line n" and "TBigList Index out of bounds"; a file that
  // cannot be read throws the standard wording of the failure.
  void AddLine(const QString& texto, QColor colorTexto, QColor colorFondo, bool redibuja);
  void LoadFromFile(const QString& nombre, Juego juego = Juego::Texto);
  void Clear();
  void SetLineColors(int indice, QColor colorTexto, QColor colorFondo);
  // The number of lines, or -1 when the two stores disagree.
  int LineCount() const;
  void ScrollTo(int col, int linea);
  void RecalcRange();
  void FontChanged();

  int Count() const { return textos_.Count(); }
  const QString& Linea(int i) const { return textos_.Get(i); }
  const TTextAttributes& Atributos(int i) const { return atributos_.Get(i); }
  void FijaAlineacion(int indice, uint8_t alineacion);
  void FijaEstilo(int indice, uint8_t estilo);

  int16_t MaxLines() const { return maxLines_; }
  void FijaMaxLines(int16_t n) { maxLines_ = n; }
  int16_t PurgeLines() const { return purgeLines_; }
  void FijaPurgeLines(int16_t n) { purgeLines_ = n; }
  bool FillBack() const { return fillBack_; }
  void FijaFillBack(bool si);
  Barras ScrollBars() const { return barras_; }
  void FijaScrollBars(Barras b);
  QColor ForeColor() const { return foreColor_; }
  void FijaForeColor(QColor c) { foreColor_ = c; }
  QColor BackColor() const { return backColor_; }
  void FijaBackColor(QColor c) { backColor_ = c; }
  // The colour of the control, shown where no line is painted.
  QColor Color() const { return color_; }
  void FijaColor(QColor c);

  int AnchoCaracter() const { return anchoCar_; }
  int AltoLinea() const { return altoLinea_; }
  int VisibleCols() const { return visibleCols_; }
  int VisibleLines() const { return visibleLines_; }
  int MaxCol() const { return maxCol_; }
  int MaxTop() const { return maxTop_; }
  int LeftCol() const { return leftCol_; }
  int TopLine() const { return topLine_; }

 protected:
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void changeEvent(QEvent* e) override;
  void scrollContentsBy(int dx, int dy) override;

 private:
  void Purga();
  void MideAnchoMaximo();
  void AgregaEnAlmacenes(const QString& texto, const TTextAttributes& a);
  void ActualizaFila(int indice);

  TBigList<QString> textos_;
  TBigList<TTextAttributes> atributos_;

  int16_t maxLines_ = 0;
  int16_t purgeLines_ = 200;
  bool fillBack_ = false;
  Barras barras_ = Barras::Vertical;
  QColor foreColor_ = Qt::black;
  QColor backColor_ = Qt::white;
  QColor color_;

  // The font used to draw, with its advance made a whole number of pixels so
  // that columns line up with the scroll positions.
  QFont fuenteDibujo_;
  int anchoCar_ = 8;
  int altoLinea_ = 16;
  int visibleCols_ = 0;
  int visibleLines_ = 0;
  int maxCol_ = 0;
  int maxTop_ = 0;
  int anchoMaximo_ = 0;  // characters of the widest line
  int leftCol_ = 0;
  int topLine_ = 0;
  bool recalculando_ = false;
  bool recalcPendiente_ = false;
};

}  // namespace vadro
