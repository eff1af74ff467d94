/*
 * Draws and scrolls lines held in two parallel stores, text and attributes, which must keep the
 * same length because one index addresses both. The position is counted in whole characters and
 * lines by leftCol_ and topLine_, and the scroll bars are set from them with signals blocked.
 * Lines enter through AddLine, which may first purge the oldest; LoadFromFile decodes a file and
 * feeds it through the same path. After a change of content, font or size, RecalcRange has to run
 * before ScrollTo, which clamps against the limits computed there.
 */
#include "controls/tbigtext.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>
#include <algorithm>
#include <cmath>
#include <string>

#include "common/archivos.h"
#include "common/codificacion.h"

namespace vadro {

namespace {

// Removes each tab and pads with blanks up to the next position that is a
// multiple of 8 (positions counted from 1): a tab at position 1 becomes seven
// blanks, one at position 8 disappears.
void ExpandeTabuladores(QString& linea) {
  for (qsizetype i = linea.indexOf(QLatin1Char('\t')); i >= 0; i = linea.indexOf(QLatin1Char('\t'), i)) {
    linea.remove(i, 1);
    // p is the tab's position counted from 1. A tab at index 2 has p = 3 and gets 5 blanks, so the
    // next character lands at index 7, position 8.
    qsizetype p = i + 1;
    qsizetype blancos = 0;
    while ((p + blancos) % 8 != 0) ++blancos;
    linea.insert(i, QString(blancos, QLatin1Char(' ')));
    // Resumes after the blanks. When none were inserted, i stays put, because a following tab has
    // moved into that index.
    i += blancos;
  }
}

// The hourglass over the view while a file loads, restored on every path.
class CursorEspera {
 public:
  explicit CursorEspera(QWidget* w) : w_(w) { w_->setCursor(Qt::WaitCursor); }
  ~CursorEspera() { w_->unsetCursor(); }
  CursorEspera(const CursorEspera&) = delete;
  CursorEspera& operator=(const CursorEspera&) = delete;

 private:
  QWidget* w_;
};

}  // namespace

TBigText::TBigText(QWidget* parent) : QAbstractScrollArea(parent) {
  QFont f(QStringLiteral("DejaVu Sans Mono"));
  f.setStyleHint(QFont::TypeWriter);
  setFont(f);
  color_ = palette().color(QPalette::Base);
  setFocusPolicy(Qt::StrongFocus);
  // Qt does not clear the background for an opaque viewport, so paintEvent must fill the whole
  // exposed area itself.
  viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
  // This already reaches RecalcRange, which divides by the cell size; the nonzero defaults of
  // anchoCar_ and altoLinea_ cover the time until FontChanged measures the font.
  FijaScrollBars(barras_);
  resize(320, 200);
  FontChanged();
}

void TBigText::FijaFillBack(bool si) {
  fillBack_ = si;
  viewport()->update();
}

void TBigText::FijaScrollBars(Barras b) {
  barras_ = b;
  bool h = b == Barras::Horizontal || b == Barras::Ambas;
  bool v = b == Barras::Vertical || b == Barras::Ambas;
  setHorizontalScrollBarPolicy(h ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(v ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  RecalcRange();
}

void TBigText::FijaColor(QColor c) {
  color_ = c;
  viewport()->update();
}

void TBigText::changeEvent(QEvent* e) {
  QAbstractScrollArea::changeEvent(e);
  if (e->type() == QEvent::FontChange) FontChanged();
}

void TBigText::FontChanged() {
  QFontMetricsF mf(font());
  double avance = mf.horizontalAdvance(QLatin1Char('M'));
  anchoCar_ = std::max(1, static_cast<int>(std::lround(avance)));
  fuenteDibujo_ = font();
  // Spreads the rounding over every character: an advance of 7.8 gives a cell of 8 pixels and 0.2
  // of extra spacing. Without it the text would drift away from the column positions used for
  // scrolling.
  fuenteDibujo_.setLetterSpacing(QFont::AbsoluteSpacing, anchoCar_ - avance);
  altoLinea_ = std::max(1, QFontMetrics(font()).lineSpacing());
  RecalcRange();
  viewport()->update();
}

void TBigText::RecalcRange() {
  // Showing or hiding a scroll bar resizes the viewport, which calls back here.
  if (recalculando_) {
    recalcPendiente_ = true;
    return;
  }
  recalculando_ = true;
  // A bar that appears shrinks the viewport and may make the other one necessary, so the pass
  // repeats while a nested call has left recalcPendiente_ set. The limit of four stops bars that
  // keep switching each other on and off.
  for (int vuelta = 0; vuelta < 4; ++vuelta) {
    recalcPendiente_ = false;
    visibleCols_ = viewport()->width() / anchoCar_;
    visibleLines_ = viewport()->height() / altoLinea_;
    // With a widest line of 120 characters and 80 visible columns, the last left column is 40;
    // content that fits gives 0.
    maxCol_ = std::max(0, anchoMaximo_ - visibleCols_);
    maxTop_ = std::max(0, Count() - visibleLines_);
    int col = std::clamp(leftCol_, 0, maxCol_);
    int lin = std::clamp(topLine_, 0, maxTop_);
    if (col != leftCol_ || lin != topLine_) {
      leftCol_ = col;
      topLine_ = lin;
      viewport()->update();
    }
    QScrollBar* hb = horizontalScrollBar();
    QScrollBar* vb = verticalScrollBar();
    {
      QSignalBlocker bh(hb), bv(vb);
      hb->setSingleStep(1);
      hb->setPageStep(std::max(1, visibleCols_ / 2));
      vb->setSingleStep(1);
      vb->setPageStep(std::max(1, visibleLines_));
    }
    // Ranges unblocked, so the area shows or hides the bars.
    hb->setRange(0, maxCol_);
    vb->setRange(0, maxTop_);
    {
      // The bars follow the fields here; unblocked, each setValue could re-enter through
      // scrollContentsBy with only one bar updated.
      QSignalBlocker bh(hb), bv(vb);
      hb->setValue(leftCol_);
      vb->setValue(topLine_);
    }
    if (!recalcPendiente_) break;
  }
  recalculando_ = false;
}

void TBigText::Purga() {
  // Purges no more lines than exist; an empty list or a negative setting leaves everything as it
  // is.
  int n = std::min<int>(purgeLines_, Count());
  if (n <= 0) return;
  textos_.Delete(0, n);
  atributos_.Delete(0, n);
  textos_.Pack();
  atributos_.Pack();
  // AgregaEnAlmacenes only ever raises the maximum, so it has to be measured again in case the
  // widest line was among those removed.
  MideAnchoMaximo();
}

void TBigText::MideAnchoMaximo() {
  anchoMaximo_ = 0;
  for (int i = 0; i < Count(); ++i)
    anchoMaximo_ = std::max(anchoMaximo_, static_cast<int>(textos_.Get(i).size()));
}

void TBigText::AgregaEnAlmacenes(const QString& texto, const TTextAttributes& a) {
  textos_.Add(texto);
  try {
    atributos_.Add(a);
  } catch (const FalloMemoria&) {
    // Takes the text back out when its attributes could not be stored, so both stores keep equal
    // length and the caller can purge and retry.
    textos_.Delete(textos_.Count() - 1);
    throw;
  }
  anchoMaximo_ = std::max(anchoMaximo_, static_cast<int>(texto.size()));
}

void TBigText::AddLine(const QString& texto, QColor colorTexto, QColor colorFondo, bool redibuja) {
  // A maxLines_ of 0 means no limit, and then the 32000 check does not apply either. With a limit
  // of 1000 and a purge of 200, the next line added to 1000 drops the oldest 200 and leaves 801.
  if (maxLines_ != 0 && (Count() >= maxLines_ || Count() > 32000)) {
    if (purgeLines_ == 0) throw FalloEstandar("Maximum line count at line " + std::to_string(Count()));
    Purga();
  }
  TTextAttributes a;
  a.Fore = colorTexto.rgb();
  a.Back = colorFondo.rgb();
  try {
    AgregaEnAlmacenes(texto, a);
  } catch (const FalloMemoria&) {
    if (purgeLines_ == 0) throw FalloEstandar(TextoSinMemoria(Count()));
    // Frees the oldest lines and tries once more; a second failure is reported to the caller.
    Purga();
    try {
      AgregaEnAlmacenes(texto, a);
    } catch (const FalloMemoria&) {
      throw FalloEstandar(TextoSinMemoria(Count()));
    }
  }
  // Without redibuja the ranges and the screen stay stale, so a caller adding many lines must
  // finish with RecalcRange and an update, as LoadFromFile does. RecalcRange comes first here
  // because ScrollTo needs the new maxTop_.
  if (redibuja) {
    RecalcRange();
    ActualizaFila(Count() - 1);
    ScrollTo(0, maxTop_);
  }
}

void TBigText::LoadFromFile(const QString& nombre, Juego juego) {
  // The old content goes before the file is read, so a failed read leaves the view empty.
  Clear();
  {
    CursorEspera reloj(viewport());
    std::string contenido = LeeArchivo(nombre.toStdString());
    // Decided once for the whole file: a single invalid sequence makes every line decode as
    // Windows-1252.
    bool utf8 = juego == Juego::Texto && EsUtf8Valido(contenido);
    QColor tinta = palette().color(QPalette::Text);
    QColor fondo = palette().color(QPalette::Base);
    for (const std::string& bytes : ParteLineas(contenido)) {
      std::string_view b(bytes);
      // Lines are read 255 characters at most; the rest of a longer line is skipped.
      QString linea = juego == Juego::Cp437 ? QString::fromStdString(Cp437AUtf8(b.substr(0, kColumnas)))
                      : utf8 ? QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()))
                             : QString::fromStdString(Win1252AUtf8(b.substr(0, kColumnas)));
      // The single-byte sets were cut before decoding, but UTF-8 is decoded whole, since cutting
      // its bytes could split a character.
      if (linea.size() > kColumnas) linea.truncate(kColumnas);
      ExpandeTabuladores(linea);
      // Expanding tabs can push the line past the limit again.
      if (linea.size() > kColumnas) linea.truncate(kColumnas);
      AddLine(linea, tinta, fondo, false);
    }
  }
  RecalcRange();
  viewport()->update();
}

void TBigText::Clear() {
  textos_.Clear();
  atributos_.Clear();
  anchoMaximo_ = 0;
  RecalcRange();
  viewport()->update();
}

void TBigText::SetLineColors(int indice, QColor colorTexto, QColor colorFondo) {
  TTextAttributes& a = atributos_.Get(indice);
  a.Fore = colorTexto.rgb();
  a.Back = colorFondo.rgb();
  ActualizaFila(indice);
}

void TBigText::FijaAlineacion(int indice, uint8_t alineacion) {
  atributos_.Get(indice).Alignment = alineacion;
  ActualizaFila(indice);
}

void TBigText::FijaEstilo(int indice, uint8_t estilo) {
  atributos_.Get(indice).Style = estilo;
  ActualizaFila(indice);
}

int TBigText::LineCount() const {
  return textos_.Count() == atributos_.Count() ? textos_.Count() : -1;
}

void TBigText::ActualizaFila(int indice) {
  int fila = indice - topLine_;
  // A row equal to visibleLines_ is still accepted: it is the partly visible one at the bottom
  // edge.
  if (fila < 0 || fila > visibleLines_) return;
  viewport()->update(0, fila * altoLinea_, viewport()->width(), altoLinea_);
}

void TBigText::ScrollTo(int col, int linea) {
  col = std::clamp(col, 0, maxCol_);
  linea = std::clamp(linea, 0, maxTop_);
  if (col == leftCol_ && linea == topLine_) return;
  // Taken before the fields change. Going from column 0 to 3 gives dx = -3, which moves the pixels
  // 24 to the left with 8-pixel cells; only the uncovered strip then needs painting.
  int dx = leftCol_ - col;
  int dy = topLine_ - linea;
  leftCol_ = col;
  topLine_ = linea;
  {
    QSignalBlocker bh(horizontalScrollBar()), bv(verticalScrollBar());
    horizontalScrollBar()->setValue(leftCol_);
    verticalScrollBar()->setValue(topLine_);
  }
  viewport()->scroll(dx * anchoCar_, dy * altoLinea_);
}

// The scroll bars moved (line, page, thumb, top or bottom).
void TBigText::scrollContentsBy(int, int) {
  // Uses the bars' absolute values instead of the deltas; ScrollTo returns at once if the position
  // already matches.
  ScrollTo(horizontalScrollBar()->value(), verticalScrollBar()->value());
}

void TBigText::resizeEvent(QResizeEvent* e) {
  QAbstractScrollArea::resizeEvent(e);
  RecalcRange();
}

void TBigText::keyPressEvent(QKeyEvent* e) {
  // Keypad arrows count as plain ones. Ctrl is recognised only when alone, so Ctrl+Shift acts like
  // the bare key.
  Qt::KeyboardModifiers mods = e->modifiers() & ~Qt::KeypadModifier;
  bool ctrl = mods == Qt::ControlModifier;
  int medio = visibleCols_ / 2;
  int col = leftCol_;
  int lin = topLine_;
  switch (e->key()) {
    case Qt::Key_Left:
      col = ctrl ? leftCol_ - medio : leftCol_ - 1;
      break;
    case Qt::Key_Right:
      col = ctrl ? leftCol_ + medio : leftCol_ + 1;
      break;
    case Qt::Key_Home:
      if (ctrl)
        lin = 0;
      else
        col = 0;
      break;
    case Qt::Key_End:
      if (ctrl)
        lin = maxTop_;
      else
        col = maxCol_;
      break;
    case Qt::Key_Up:
      // With Ctrl the vertical keys move nothing, yet the event is still accepted below.
      if (!ctrl) lin = topLine_ - 1;
      break;
    case Qt::Key_Down:
      if (!ctrl) lin = topLine_ + 1;
      break;
    case Qt::Key_PageUp:
    case Qt::Key_F2:
      if (!ctrl) lin = topLine_ - visibleLines_;
      break;
    case Qt::Key_PageDown:
    case Qt::Key_F1:
      if (!ctrl) lin = topLine_ + visibleLines_;
      break;
    case Qt::Key_F3:
      if (!ctrl) lin = 0;
      break;
    case Qt::Key_F4:
      if (!ctrl) lin = maxTop_;
      break;
    default:
      QAbstractScrollArea::keyPressEvent(e);
      return;
  }
  // Targets may lie outside the range, such as -1 from Key_Up on the first line; ScrollTo clamps
  // them.
  ScrollTo(col, lin);
  e->accept();
}

void TBigText::paintEvent(QPaintEvent* e) {
  QPainter p(viewport());
  p.fillRect(e->rect(), color_);
  p.translate(-leftCol_ * anchoCar_, 0);
  // Every row spans the whole width the view can scroll over, so centred and
  // right-aligned lines stay put while it scrolls.
  int ancho = viewport()->width() + maxCol_ * anchoCar_;
  // The <= includes the partly visible row under the last whole one.
  for (int i = topLine_; i < Count() && i <= topLine_ + visibleLines_; ++i) {
    const TTextAttributes& a = atributos_.Get(i);
    QRect r(0, (i - topLine_) * altoLinea_, ancho, altoLinea_);
    // r is in scrolled coordinates and the exposed rectangle in viewport ones, so r is shifted
    // back before comparing.
    if (!r.translated(-leftCol_ * anchoCar_, 0).intersects(e->rect())) continue;
    QFont f = fuenteDibujo_;
    f.setBold(a.Style & fsBold);
    f.setItalic(a.Style & fsItalic);
    f.setUnderline(a.Style & fsUnderline);
    f.setStrikeOut(a.Style & fsStrikeOut);
    p.setFont(f);
    p.setPen(QColor::fromRgb(a.Fore));
    if (fillBack_) p.fillRect(r, QColor::fromRgb(a.Back));
    Qt::Alignment al = a.Alignment == 1   ? Qt::AlignHCenter
                       : a.Alignment == 2 ? Qt::AlignRight
                                          : Qt::AlignLeft;
    p.drawText(r, static_cast<int>(al | Qt::AlignTop | Qt::TextSingleLine), textos_.Get(i));
  }
}

}  // namespace vadro
