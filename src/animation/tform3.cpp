/*
 * One window serves two uses: the picture of an animated run with its buttons, and a viewer of a
 * results file that can save it as PDF or print it. The picture is drawn on the backing image
 * lienzo_; Muestra repaints what changed and Pausa spaces the steps while still handling events.
 * The run's buttons leave requests in the run control, and those pressed during a pause are also
 * held in enPausa_ until ReponPedidos merges them back. The flags animando_ and visor_ tell
 * closing, Escape and resizing which use is active. Leaving either use must hand the keyboard back
 * to the main window.
 */
#include "animation/tform3.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPageLayout>
#include <QPaintEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QThread>
#include <QWindow>
#include <QtGlobal>
#include <algorithm>

#include "animation/impresion.h"
#include "common/archivos.h"
#include "common/fallo.h"
#include "controls/tbigtext.h"

namespace vadro {

namespace {

constexpr int kAnchoDiseno = 683;
constexpr int kAltoDiseno = 488;
const QColor kAqua(0, 255, 255);

// A spin edit that changes only by its arrows and keys, never by typing.
class SpinSinEdicion : public QSpinBox {
 public:
  // The inner line edit is read-only, not the spin box, because a read-only spin box would refuse
  // its arrows too.
  explicit SpinSinEdicion(QWidget* parent) : QSpinBox(parent) {
    lineEdit()->setReadOnly(true);
    lineEdit()->setMaxLength(1);
  }
};

// Sized in pixels rather than points, so the text keeps its proportion to controls placed at pixel
// coordinates whatever the screen's resolution.
QFont FuenteDibujo(int pixeles) {
  QFont f(QStringLiteral("DejaVu Sans Mono"));
  f.setStyleHint(QFont::TypeWriter);
  f.setPixelSize(pixeles);
  return f;
}

}  // namespace

// The window has no Qt parent, so the main window does not delete it; principal_ serves for
// placing this window and for giving the focus back.
TForm3::TForm3(QWidget* principal)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowCloseButtonHint),
      principal_(principal) {
  setObjectName(QStringLiteral("Form3"));
  setWindowTitle(QStringLiteral("Simulación Animada"));
  setFont(FuenteDibujo(13));
  QPalette pal = palette();
  pal.setColor(QPalette::WindowText, Qt::black);
  setPalette(pal);
  // Qt does not erase the background before a paint, so the image must cover the whole window;
  // resizeEvent sees to that by growing it.
  setAttribute(Qt::WA_OpaquePaintEvent);
  resize(kAnchoDiseno, kAltoDiseno);
  // A hidden widget receives its resizeEvent only when it is shown, so the image gets its first
  // size here.
  lienzo_.Ajusta(kAnchoDiseno, kAltoDiseno, palette().color(QPalette::Window));
  // Must exist before CreaControles, which registers the controls in it as it creates them.
  comps_ = std::make_unique<ComponentesQt>(this, std::set<ComponentesQt::Tipo>{});
  CreaControles();
  // The spin box got its first value before valueChanged was connected, so the starting speed has
  // to be read here.
  velocidad_ = SEVelocidad->value();
  repintaAnim_ = false;
}

TForm3::~TForm3() = default;

void TForm3::CreaControles() {
  using T = ComponentesQt::Tipo;
  auto boton = [&](QPushButton*& b, const char* nombre, const QString& texto, const QString& hint,
                   bool visible) {
    b = new QPushButton(texto, this);
    b->setObjectName(QLatin1String(nombre));
    b->setStatusTip(hint);
    b->setToolTip(hint);
    b->setVisible(visible);
    comps_->Agrega(b, T::Boton);
  };
  boton(BDetener, "BDetener", QStringLiteral("Detener"), QStringLiteral("Detener la presente simulación"),
        true);
  boton(BTerminar, "BTerminar", QStringLiteral("Terminar"),
        QStringLiteral("Concluir la simulación sin generar archivo con resultados parciales"), false);
  boton(BContinuar, "BContinuar", QStringLiteral("Continuar"),
        QStringLiteral("Continuar normalmente la simulación"), false);
  boton(BInterrumpir, "BInterrumpir", QStringLiteral("Interrumpir"),
        QStringLiteral("Concluir la simulación, pero generando archivo con resultados parciales"), false);
  boton(BSinAnimacion, "BSinAnimacion", QStringLiteral("Sin Animación"),
        QStringLiteral("Continuar la simulación, pero sin animación"), true);

  LVelocidad = new QLabel(QStringLiteral("Velocidad Animación :"), this);
  LVelocidad->setObjectName(QStringLiteral("LVelocidad"));
  comps_->Agrega(LVelocidad, T::Etiqueta);

  SEVelocidad = new SpinSinEdicion(this);
  SEVelocidad->setObjectName(QStringLiteral("SEVelocidad"));
  // Pausa turns the value into waiting time: 0 waits six steps of kMsPorPaso, 3 waits three and 6
  // none. A change of range needs a change there.
  SEVelocidad->setRange(0, 6);
  SEVelocidad->setValue(3);
  const QString hintVel =
      QStringLiteral("Modifica la velocidad de la simulación. [ Mínima : 0 ; Máxima : 6 ]");
  SEVelocidad->setStatusTip(hintVel);
  SEVelocidad->setToolTip(hintVel);
  comps_->Agrega(SEVelocidad, T::Edicion);

  memo1_ = new TBigText(this);
  memo1_->setObjectName(QStringLiteral("Memo1"));
  memo1_->setFont(FuenteDibujo(11));
  QPalette pm = memo1_->palette();
  pm.setColor(QPalette::Text, Qt::black);
  pm.setColor(QPalette::Base, kAqua);
  memo1_->setPalette(pm);
  memo1_->FijaColor(kAqua);
  memo1_->FijaFillBack(true);
  memo1_->FijaScrollBars(TBigText::Barras::Vertical);
  memo1_->setGeometry(112, 48, 320, 200);
  const QString hintMemo = QStringLiteral(
      "Si desea imprimir, lo puede hacer desde su editor favorito abriendo este archivo con fuente MS-Line "
      "Draw");
  memo1_->setStatusTip(hintMemo);
  memo1_->setToolTip(hintMemo);
  memo1_->hide();
  comps_->Agrega(memo1_, T::Edicion);

  // The viewer's own buttons, not among the window's numbered components;
  // Cerrar is its way out on a desktop without a window manager (no close
  // box there).
  auto botonVisor = [this](QPushButton*& b, const char* nombre, const QString& texto, const QString& hint,
                           void (TForm3::*alPulsar)()) {
    b = new QPushButton(texto, this);
    b->setObjectName(QLatin1String(nombre));
    b->setStatusTip(hint);
    // Outside a QDialog this lets Enter press the button that has the focus, as Space does.
    b->setAutoDefault(true);
    b->hide();
    connect(b, &QPushButton::clicked, this, alPulsar);
  };
  botonVisor(BCerrar, "BCerrar", QStringLiteral("Cerrar"),
             QStringLiteral("Cerrar el archivo de resultados y volver a la ventana principal"),
             &TForm3::CierraVisor);
  botonVisor(BPdf, "BPdf", QStringLiteral("Guardar &PDF..."),
             QStringLiteral("Guardar el archivo de resultados como PDF, 60 líneas por página"),
             &TForm3::BPdfClick);
  botonVisor(BImprimir, "BImprimir", QStringLiteral("&Imprimir..."),
             QStringLiteral("Imprimir el archivo de resultados, 60 líneas por página"),
             &TForm3::BImprimirClick);
  // The same order as the buttons have on screen from left to right, see ColocaVisor.
  setTabOrder(memo1_, BPdf);
  setTabOrder(BPdf, BImprimir);
  setTabOrder(BImprimir, BCerrar);

  connect(BDetener, &QPushButton::clicked, this, &TForm3::BDetenerClick);
  connect(BContinuar, &QPushButton::clicked, this, &TForm3::BContinuarClick);
  connect(BTerminar, &QPushButton::clicked, this, &TForm3::BTerminarClick);
  connect(BInterrumpir, &QPushButton::clicked, this, &TForm3::BInterrumpirClick);
  connect(BSinAnimacion, &QPushButton::clicked, this, &TForm3::BSinAnimacionClick);
  connect(SEVelocidad, qOverload<int>(&QSpinBox::valueChanged), this, [this](int v) {
    velocidad_ = v;
    emit velocidadCambiada(v);
  });
  ColocaControles();
}

// The design places the controls on one row below the picture; a control
// that would overlap the one before it moves right.
void TForm3::ColocaControles() {
  int derecha = 0;
  auto coloca = [&](QWidget* w, int x, int y, int anchoMin) {
    w->adjustSize();
    int ancho = std::max(anchoMin, w->sizeHint().width());
    // Detener 75 wide at 16 ends at 91, so Terminar stays at its design place 96; were Detener 90
    // wide it would end at 106 and Terminar would move to 110.
    x = std::max(x, derecha + 4);
    w->setGeometry(x, y, ancho, std::max(25, w->sizeHint().height()));
    derecha = x + ancho;
  };
  coloca(BDetener, 16, 376, 75);
  coloca(BTerminar, 96, 376, 75);
  coloca(BContinuar, 176, 376, 75);
  coloca(BInterrumpir, 264, 376, 75);
  coloca(BSinAnimacion, 360, 376, 75);
  // Shown only while the others are hidden (Sin Animación included).
  derecha = 0;
  coloca(LVelocidad, 408, 380, 0);
  coloca(SEVelocidad, 560, 376, 33);
}

void TForm3::FijaControl(ControlCorrida* ctl) {
  ctl_ = ctl;
}

bool TForm3::RepintaAnim() const {
  return repintaAnim_;
}
void TForm3::FijaRepintaAnim(bool si) {
  repintaAnim_ = si;
}

void TForm3::FijaBotonCerrar(bool si) {
  Qt::WindowFlags f = windowFlags();
  f.setFlag(Qt::WindowSystemMenuHint, si);
  f.setFlag(Qt::WindowCloseButtonHint, si);
  // setWindowFlags hides a window even when the flags are the same, hence the comparison. After a
  // real change the caller must show the window again.
  if (f != windowFlags()) setWindowFlags(f);
}

void TForm3::ColocaSobrePrincipal(int menosAlto) {
  if (!principal_) return;
  // With the main window's frame at (100, 50), 800 x 600, and menosAlto 72, this window goes to
  // (104, 92) with 792 x 528.
  QRect g = principal_->frameGeometry();
  move(g.left() + 4, g.top() + 42);
  // Never smaller than what the picture and its buttons need.
  resize(std::max(g.width() - 8, 620), std::max(g.height() - menosAlto, 410));
  // The window handle exists only after the native window is created. The transient parent tells
  // the window system to keep this window above the main one.
  if (!windowHandle()) create();
  if (QWidget* w = principal_->window(); w && w->windowHandle() && windowHandle())
    windowHandle()->setTransientParent(w->windowHandle());
}

void TForm3::ModoBotones(std::string_view modo) {
  if (modo == "DETENCION") {
    // The engine in progress takes precedence over motor_. With neither, nothing counts as having
    // left, so Interrumpir and Sin Animación are shown but disabled, as they are while nSalidos is
    // 0.
    const Motor* m = ctl_ && ctl_->enCurso ? ctl_->enCurso : motor_;
    bool salieron = m && m->nSalidos > 0;
    BDetener->setEnabled(false);
    LVelocidad->hide();
    SEVelocidad->hide();
    BTerminar->show();
    BContinuar->show();
    BInterrumpir->setEnabled(salieron);
    BSinAnimacion->setEnabled(salieron);
    BInterrumpir->show();
    BSinAnimacion->show();
  } else if (modo == "NORMAL") {
    // Undoes the disabling done by DETENCION; show is needed as well because VerResultados hides
    // the button. A mode other than these two changes nothing.
    BDetener->setEnabled(true);
    BDetener->show();
    LVelocidad->show();
    SEVelocidad->show();
    BTerminar->hide();
    BContinuar->hide();
    BInterrumpir->hide();
    BSinAnimacion->hide();
  }
}

// Hides the window instead of closing it, so closeEvent does not run and cerrada is not emitted.
// The engine pointer is dropped so that ModoBotones cannot read it afterwards.
void TForm3::CierraAnimacion() {
  animando_ = false;
  motor_ = nullptr;
  FijaBotonCerrar(true);
  hide();
  DevuelvePrincipal();
}

// The main window is usable again and has the keyboard: without a window
// manager nobody else would give it back.
void TForm3::DevuelvePrincipal() {
  if (!principal_) return;
  principal_->setEnabled(true);
  principal_->activateWindow();
}

int InicioUltimoInforme(const TBigText& t) {
  // Every report opens with the program's name and version on its first line.
  static const QString kCabecera = QStringLiteral("VADRO Versión ");
  for (int i = t.Count() - 1; i > 0; --i)
    if (t.Linea(i).startsWith(kCabecera)) return i;
  return 0;
}

void TForm3::VerResultados(const QString& ruta, bool alUltimo) {
  for (QWidget* w : std::initializer_list<QWidget*>{BDetener, BTerminar, BContinuar, BInterrumpir,
                                                    BSinAnimacion, LVelocidad, SEVelocidad})
    w->hide();
  repintaAnim_ = false;
  visor_ = true;
  // Before showNormal, since changing the window flags hides the window.
  FijaBotonCerrar(true);
  ColocaSobrePrincipal(72);
  showNormal();
  memo1_->setEnabled(true);
  // Lines wider than the view scroll sideways.
  memo1_->FijaScrollBars(TBigText::Barras::Ambas);
  ColocaVisor();
  for (QPushButton* b : {BPdf, BImprimir, BCerrar}) b->show();
  try {
    // Code page 437 holds the box-drawing characters of the report's tables; another character set
    // would show them as letters.
    memo1_->LoadFromFile(ruta, TBigText::Juego::Cp437);
  } catch (...) {
    // A file that fails to load must not leave an empty viewer over a disabled main window, so the
    // state is undone before the caller gets the exception.
    visor_ = false;
    for (QPushButton* b : {BPdf, BImprimir, BCerrar}) b->hide();
    hide();
    DevuelvePrincipal();
    throw;
  }
  rutaVisor_ = ruta;
  setWindowTitle(QFileInfo(ruta).fileName());
  const QColor tinta = palette().color(QPalette::WindowText);
  // Only after loading, because the colours are set line by line on the lines just read.
  for (int i = 0; i < memo1_->Count(); ++i) memo1_->SetLineColors(i, tinta, kAqua);
  memo1_->show();
  memo1_->raise();
  memo1_->ScrollTo(0, alUltimo ? InicioUltimoInforme(*memo1_) : 0);
  activateWindow();
  memo1_->setFocus();
}

void TForm3::Muestra() {
  // Taken even when the window is hidden: the area is then forgotten, which loses nothing because
  // showing the window paints it from the image.
  QRegion r = lienzo_.TomaSucio();
  if (r.isEmpty() || !isVisible()) return;
  // Paints at once; update() would wait for the event loop, which does not run while the engine is
  // computing.
  repaint(r);
}

void TForm3::Pausa(int v) {
  Muestra();
  // A request still held in enPausa_ makes this and later pauses return without waiting, until it
  // is cleared as ReponPedidos does.
  if (v >= 6 || enPausa_.Alguno()) return;
  // Speed 4 waits two steps; a negative speed counts as 0 and waits six.
  const qint64 total = (6 - std::max(v, 0)) * kMsPorPaso;
  QElapsedTimer reloj;
  reloj.start();
  // While this is set the button handlers also record their request in enPausa_, which is what
  // ends the loop early.
  pausando_ = true;
  // The remaining time is measured again on each turn, because the handlers run by processEvents
  // take time of their own.
  for (qint64 resta = total; resta > 0 && !enPausa_.Alguno(); resta = total - reloj.elapsed()) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, kMsRebanada);
    const qint64 queda = total - reloj.elapsed();
    // processEvents returns as soon as no events are pending, so the rest of the slice is slept
    // away instead of spinning. Short slices keep the buttons responsive.
    if (queda > 0 && !enPausa_.Alguno())
      QThread::msleep(static_cast<unsigned long>(std::min<qint64>(queda, kMsRebanada)));
  }
  pausando_ = false;
}

void TForm3::ReponPedidos() {
  if (!enPausa_.Alguno()) return;
  if (ctl_) {
    // Merged with OR: a request already in the control stays, and one cleared there since the
    // click is set again.
    ctl_->PidDetener = ctl_->PidDetener || enPausa_.detener;
    ctl_->PidTerminar = ctl_->PidTerminar || enPausa_.terminar;
    ctl_->PidInterrumpir = ctl_->PidInterrumpir || enPausa_.interrumpir;
    ctl_->PidSinAnim = ctl_->PidSinAnim || enPausa_.sinAnim;
  }
  // Emptied even without a run control, or the following pauses would not wait.
  enPausa_ = Pedidos();
}

void TForm3::FijaVelocidad(int v) {
  // Goes through the spin box so that its range applies (9 becomes 6) and its signal updates
  // velocidad_ and emits velocidadCambiada; an equal value emits nothing.
  SEVelocidad->setValue(v);
}

// The backing image holds the whole picture, static scene and moving parts
// alike, so a repaint shows it as it was last drawn.
void TForm3::paintEvent(QPaintEvent* e) {
  QPainter p(this);
  p.drawImage(e->rect(), lienzo_.Imagen(), e->rect());
}

void TForm3::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  lienzo_.Ajusta(width(), height(), palette().color(QPalette::Window));
  if (visor_) ColocaVisor();
}

// The text fills the window above a strip that holds the buttons on the
// right, Cerrar last.
void TForm3::ColocaVisor() {
  const int alto = std::max(25, BCerrar->sizeHint().height());
  // Six pixels above the buttons and six below: with a height of 488 and buttons of 25 the strip
  // is 37, the text gets 451 and the buttons stand at 457.
  const int franja = alto + 12;
  memo1_->setGeometry(0, 0, width(), std::max(0, height() - franja));
  int derecha = width() - 8;
  // Placed from right to left: in a width of 683 a Cerrar of 75 spans 600 to 675, and Imprimir
  // then ends at 594.
  for (QPushButton* b : {BCerrar, BImprimir, BPdf}) {
    const int ancho = std::max(75, b->sizeHint().width());
    b->setGeometry(derecha - ancho, height() - franja + 6, ancho, alto);
    derecha -= ancho + 6;
  }
}

QStringList TForm3::LineasVisor() const {
  QStringList r;
  r.reserve(memo1_->Count());
  // Read from the text on view and not from the disk, so PDF and paper match the screen even if
  // the file has changed since.
  for (int i = 0; i < memo1_->Count(); ++i) r << memo1_->Linea(i);
  return r;
}

bool TForm3::GuardaPdf(const QString& ruta) {
  try {
    // The whole document is built in memory before the file is touched, so a failure in drawing
    // leaves an existing PDF as it was.
    const QByteArray pdf = InformePdf(LineasVisor(), windowTitle());
    EscribeArchivo(QFile::encodeName(ruta).toStdString(),
                   std::string_view(pdf.constData(), static_cast<size_t>(pdf.size())));
  } catch (const FalloEstandar& f) {
    if (ui_) ui_->ErrorEstandar(f.what());
    return false;
  }
  if (ui_) ui_->Estado("Informe guardado en " + ruta.toStdString());
  return true;
}

bool TForm3::Imprime(QPrinter& impresora) {
  impresora.setDocName(windowTitle());
  // The pages of Guardar PDF, whatever the printer's own margins: the same
  // lines in the same size at the same places.
  if (!impresora.setPageLayout(DisposicionInforme())) {
    if (ui_) ui_->ErrorEstandar("La impresora no admite hojas A4 con los márgenes del informe");
    return false;
  }
  if (DibujaInforme(impresora, LineasVisor())) {
    if (ui_) ui_->Estado("Informe " + windowTitle().toStdString() + " enviado a la impresora");
    return true;
  }
  if (ui_) ui_->ErrorEstandar("No se pudo imprimir el informe");
  return false;
}

void TForm3::CierraVisor() {
  // Through close(), so that the button, Escape and the close box share the clean-up in
  // closeEvent.
  close();
}

void TForm3::BPdfClick() {
  if (!elegirPdf_) return;
  QString inicial = rutaVisor_;
  // "a.RES" is proposed as "a.pdf", while "a.txt" keeps its extension and becomes "a.txt.pdf". An
  // empty answer from the chooser writes nothing.
  if (inicial.endsWith(QLatin1String(".res"), Qt::CaseInsensitive)) inicial.chop(4);
  if (std::optional<QString> ruta = elegirPdf_(this, inicial + QStringLiteral(".pdf"))) GuardaPdf(*ruta);
}

void TForm3::BImprimirClick() {
  QPrinter impresora(QPrinter::HighResolution);
  // Lets the dialog open with the report's page; Imprime sets it again because the user can change
  // it there.
  impresora.setPageLayout(DisposicionInforme());
  QPrintDialog dialogo(&impresora, this);
  dialogo.setWindowTitle(QStringLiteral("Imprimir %1").arg(windowTitle()));
  if (dialogo.exec() == QDialog::Accepted) Imprime(impresora);
}

void TForm3::keyPressEvent(QKeyEvent* e) {
  // The keypad flag is ignored, but Escape with Shift, Ctrl or Alt does not close. Outside the
  // viewer the key goes to the default handling.
  if (visor_ && e->key() == Qt::Key_Escape && (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
    close();
    e->accept();
    return;
  }
  QWidget::keyPressEvent(e);
}

void TForm3::closeEvent(QCloseEvent* e) {
  // An animated run ends by its own buttons; the window closes with it.
  if (animando_) {
    e->ignore();
    return;
  }
  // From here on a resize no longer lays out the viewer and Escape no longer closes the window.
  visor_ = false;
  for (QPushButton* b : {BPdf, BImprimir, BCerrar}) b->hide();
  QWidget::closeEvent(e);
  DevuelvePrincipal();
  // Last, so that receivers find the main window already enabled.
  emit cerrada();
}

// Key releases that the controls leave alone reach the window.
void TForm3::keyReleaseEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_F1 && (e->modifiers() & ~Qt::KeypadModifier) == Qt::ShiftModifier) {
    // Caught here because an exception must not travel through Qt's event dispatch; without an
    // interface the failure goes to the log.
    try {
      VolcarHints(*comps_, 5, "form3.hnt");
    } catch (const FalloEstandar& f) {
      if (ui_)
        ui_->ErrorEstandar(f.what());
      else
        qWarning("%s", f.what());
    }
    e->accept();
    return;
  }
  QWidget::keyReleaseEvent(e);
}

void TForm3::BDetenerClick() {
  if (ctl_) ctl_->PidDetener = true;
  // The click can arrive inside Pausa's processEvents; this copy cuts the wait short and survives
  // until ReponPedidos.
  if (pausando_) enPausa_.detener = true;
  ModoBotones("DETENCION");
}

void TForm3::BContinuarClick() {
  // Not copied to enPausa_, so it neither shortens a pause nor is restored after one.
  if (ctl_) ctl_->PidContinuar = true;
  ModoBotones("NORMAL");
}

void TForm3::BTerminarClick() {
  if (!ctl_) return;
  ctl_->PidTerminar = true;
  ctl_->NCorrida = 0;
  if (pausando_) enPausa_.terminar = true;
}

void TForm3::BInterrumpirClick() {
  if (ctl_) ctl_->PidInterrumpir = true;
  if (pausando_) enPausa_.interrumpir = true;
}

// The run goes on without pictures; the main window opens its run monitor
// and the engine's poll schedules the monitor's clock.
void TForm3::BSinAnimacionClick() {
  if (ctl_) {
    ctl_->SimAnim = false;
    ctl_->PidSinAnim = true;
  }
  if (pausando_) enPausa_.sinAnim = true;
  repintaAnim_ = false;
  // Before the signal, so that the main window is enabled and active when its receiver takes over.
  CierraAnimacion();
  emit sinAnimacion();
}

}  // namespace vadro
