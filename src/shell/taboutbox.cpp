/*
 * Builds the About box at fixed positions and hands the main window back when it closes. The
 * constructor makes the labels and buttons and registers them in comps_, which the first showEvent
 * uses to load captions over the built-in texts. Both the button and Escape go through close(), so
 * closeEvent is where the main window is enabled and activated again. The box then deletes itself,
 * so its owner should hold it by a guarded pointer.
 */
#include "shell/taboutbox.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>

#include "common/archivos.h"
#include "common/fallo.h"
#include "text/componentes.h"
#include "text/interfaz.h"

namespace vadro {

namespace {

constexpr char kVersionVadro[] = "VADRO versión " VADRO_VERSION;
const char* const kCreditos[7] = {
    "Simulación de eventos discretos",
    "para el análisis de paraderos.",
    "Capacidad, demoras y colas de un paradero",
    "de 1 a 6 sitios, con o sin semáforos",
    "aguas arriba y aguas abajo del paradero.",
    "Hasta 999 repeticiones por ejecución.",
    kVersionVadro,
};

// Sizes are in pixels because the labels have fixed places in pixels; the style hint picks another
// serif face where the named one is missing.
QFont Serif(int pixeles, bool negrita, bool cursiva) {
  QFont f(QStringLiteral("Times New Roman"));
  f.setStyleHint(QFont::Serif);
  f.setPixelSize(pixeles);
  f.setBold(negrita);
  f.setItalic(cursiva);
  return f;
}

QLabel* Etiqueta(QWidget* padre, const char* texto, const QFont& f, int x, int y, int ancho) {
  auto* l = new QLabel(QString::fromUtf8(texto), padre);
  l->setFont(f);
  l->setGeometry(x, y, ancho, QFontMetrics(f).height() + 2);
  return l;
}

}  // namespace

QPixmap DibujoParadero(int ancho, int alto) {
  QPixmap px(ancho, alto);
  px.fill(QColor(200, 230, 255));
  QPainter p(&px);
  p.setRenderHint(QPainter::Antialiasing);
  // Everything below is drawn in a 113 by 65 space and scaled to the size asked for. At 226 by 130
  // both factors are 2; other proportions stretch the picture.
  p.scale(ancho / 113.0, alto / 65.0);
  // Road, kerb and lane marks.
  p.fillRect(QRectF(0, 44, 113, 21), QColor(90, 90, 90));
  p.fillRect(QRectF(0, 40, 113, 4), QColor(190, 190, 190));
  p.setPen(QPen(Qt::white, 1.5, Qt::DashLine));
  p.drawLine(QPointF(0, 60), QPointF(113, 60));
  // Shelter with its sign.
  p.setPen(QPen(QColor(60, 60, 60), 1.5));
  p.setBrush(QColor(170, 210, 170, 160));
  p.drawRect(QRectF(76, 14, 30, 26));
  p.setBrush(QColor(60, 60, 60));
  p.drawRect(QRectF(74, 11, 34, 4));
  p.setBrush(QColor(255, 210, 0));
  p.drawEllipse(QRectF(66, 4, 10, 10));
  p.drawLine(QPointF(71, 14), QPointF(71, 40));
  // The bus at the berth.
  p.setPen(QPen(QColor(0, 0, 140), 1));
  p.setBrush(QColor(0, 0, 255));
  p.drawRoundedRect(QRectF(6, 22, 62, 26), 5, 5);
  p.setBrush(QColor(220, 240, 255));
  // Five windows, 11 units apart, with left edges at 10, 21, 32, 43 and 54; the door follows at
  // 60.
  for (int i = 0; i < 5; ++i) p.drawRect(QRectF(10 + 11.0 * i, 26, 8, 8));
  p.drawRect(QRectF(60, 26, 5, 14));
  p.setBrush(QColor(30, 30, 30));
  p.drawEllipse(QRectF(14, 43, 10, 10));
  p.drawEllipse(QRectF(50, 43, 10, 10));
  // Passengers waiting.
  p.setBrush(QColor(200, 60, 40));
  p.setPen(Qt::NoPen);
  p.drawEllipse(QRectF(82, 22, 5, 5));
  p.drawRect(QRectF(82, 27, 5, 10));
  p.drawEllipse(QRectF(93, 21, 5, 5));
  p.drawRect(QRectF(93, 26, 5, 11));
  return px;
}

TAboutBox::TAboutBox(QWidget* principal, Interfaz& ui)
    : QDialog(nullptr),
      principal_(principal),
      ui_(ui),
      comps_(this, {ComponentesQt::Tipo::Etiqueta, ComponentesQt::Tipo::Boton}) {
  using T = ComponentesQt::Tipo;
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Acerca de VADRO "));
  setFixedSize(407, 287);

  Panel1 = new QFrame(this);
  Panel1->setGeometry(8, 8, 391, 233);
  Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  Panel1->setLineWidth(2);
  comps_.Agrega(Panel1, T::Panel);

  ProgramIcon = new QLabel(Panel1);
  ProgramIcon->setGeometry(10, 10, 113, 65);
  ProgramIcon->setPixmap(DibujoParadero(113, 65));
  ProgramIcon->setScaledContents(true);
  comps_.Agrega(ProgramIcon, T::Panel);

  const QFont titulo = Serif(15, true, false);
  const QFont credito = Serif(12, false, false);
  ProductName = Etiqueta(Panel1, "VADRO", titulo, 140, 12, 230);
  comps_.Agrega(ProductName, T::Etiqueta);
  Version = Etiqueta(Panel1, "Versión " VADRO_VERSION, titulo, 140, 44, 230);
  comps_.Agrega(Version, T::Etiqueta);
  // The first two credits stand beside the picture, at heights 68 and 84.
  for (int i = 0; i < 2; ++i) {
    Creditos.push_back(Etiqueta(Panel1, kCreditos[i], credito, 140, 68 + 16 * i, 240));
    comps_.Agrega(Creditos.back(), T::Etiqueta);
  }
  ProductDescr = Etiqueta(Panel1, "Simulador de un paradero de buses", Serif(14, false, true), 10, 110, 370);
  comps_.Agrega(ProductDescr, T::Etiqueta);
  // The other five run below the description, from 138 to 206 in steps of 17. Creditos is filled
  // in the order of kCreditos, so an index means the same line in both.
  for (int i = 2; i < 7; ++i) {
    Creditos.push_back(Etiqueta(Panel1, kCreditos[i], credito, 10, 138 + 17 * (i - 2), 370));
    comps_.Agrega(Creditos.back(), T::Etiqueta);
  }

  // A developer's button, barely visible under the product name.
  BTexto = new QPushButton(Panel1);
  BTexto->setGeometry(140, 32, 49, 9);
  BTexto->setFlat(true);
  BTexto->setFocusPolicy(Qt::NoFocus);
  // Buttons in a dialog take Enter by default; here keyPressEvent handles it instead.
  BTexto->setAutoDefault(false);
  comps_.Agrega(BTexto, T::Boton);

  OKButton = new QPushButton(QStringLiteral("Aceptar"), this);
  OKButton->setGeometry(166, 250, 75, 27);
  OKButton->setAutoDefault(false);
  comps_.Agrega(OKButton, T::Boton);

  connect(BTexto, &QPushButton::clicked, this, &TAboutBox::BTextoClick);
  connect(OKButton, &QPushButton::clicked, this, &QDialog::close);
}

void TAboutBox::showEvent(QShowEvent* e) {
  // Captions, position and focus are set at the first showing alone, so showing the box again does
  // not move it back or reload the file.
  if (!colocada_) {
    colocada_ = true;
    CargarCaps(comps_, 5, RutaLectura("VADRO.CAP"));
    // The version is the build's, whatever an older caption file says.
    Version->setText(QStringLiteral("Versión " VADRO_VERSION));
    if (principal_) move(principal_->x() + 123, principal_->y() + 98);
    OKButton->setFocus(Qt::OtherFocusReason);
  }
  QDialog::showEvent(e);
  // The keyboard comes here also without a window manager, which would otherwise give it.
  activateWindow();
}

void TAboutBox::closeEvent(QCloseEvent* e) {
  // The main window comes back before the base class handles the close. Enabling it runs
  // TForm1::changeEvent while this box is still visible, which is why that method puts off opening
  // a file. The pointer is null if the main window has been destroyed.
  if (principal_) {
    principal_->setEnabled(true);
    principal_->show();
    principal_->activateWindow();
  }
  QDialog::closeEvent(e);
}

// Escape closes the box, and Enter presses its button (which has the focus);
// no other key has a meaning here.
void TAboutBox::keyPressEvent(QKeyEvent* e) {
  e->accept();
  // The keypad's Enter carries KeypadModifier, so that one is let through; a key with Shift, Ctrl
  // or Alt does nothing.
  if ((e->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return;
  if (e->key() == Qt::Key_Escape)
    close();
  else if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)
    OKButton->click();
}

void TAboutBox::BTextoClick() {
  // This runs straight from the button's signal, outside TForm1::Comando, so a failure to write
  // has to be shown here.
  try {
    VolcarCaps(comps_, 5, "aboutbox.cap");
  } catch (const FalloEstandar& f) {
    ui_.ErrorEstandar(f.what());
  }
}

}  // namespace vadro
