/*
 * Builds the progress panel at fixed pixel positions and turns clicks on its buttons into flags in
 * the run control. Two button sets share one row: Detener alone while the run goes on, and the
 * other three once it has been pressed. AbrePanelCorrida restores the first set and the zero clock
 * for each repetition. Times arrive through MuestraTiempo, wait in tiempo_ and reach the label in
 * Refresca, with mostrado_ holding the last value shown.
 */
#include "animation/monitor.h"

#include <QKeySequence>
#include <QShortcut>

#include "common/numeros.h"

namespace vadro {

namespace {

const char* const kAvisoDetener = "  Seleccione <Detener> para congelar la ejecución";
const char* const kAvisoPausa =
    "Seleccione <Terminar> para ignorar resultados,<Interrumpir> para considerarlos,o <Continuar> para "
    "proseguir ejecución";

// The label is sized to the text it has now, so one whose text grows later needs its width set
// separately.
QLabel* Etiqueta(QWidget* padre, const char* texto, int x, int y) {
  auto* l = new QLabel(QString::fromUtf8(texto), padre);
  l->move(x, y);
  l->adjustSize();
  return l;
}

QPushButton* Boton(QWidget* padre, const char* texto, const char* hint, int x, int y) {
  auto* b = new QPushButton(QString::fromUtf8(texto), padre);
  b->setGeometry(x, y, 75, 25);
  b->setStatusTip(QString::fromUtf8(hint));
  b->setToolTip(b->statusTip());
  // Enter presses the button that has the focus: BDetener, or BContinuar while paused.
  b->setAutoDefault(true);
  return b;
}

// Pads values below 10 with one zero and leaves longer ones whole: 7 gives "07", 12 gives "12".
std::string DosCifras(long v) {
  return (v < 10 ? "0" : "") + std::to_string(v);
}

// Least time in milliseconds between two label updates that MuestraTiempo makes by itself.
constexpr int kMsRefresco = 10;

}  // namespace

// Takes off the hours, then the minutes: 7384 gives h = 2, m = 184 / 60 = 3 and r = 4, so
// "2:03:04".
std::string TextoReloj(long s) {
  long h = s / 3600;
  long m = (s - 3600 * h) / 60;
  long r = s - 3600 * h - 60 * m;
  return FmtEnt(h) + ":" + DosCifras(m) + ":" + DosCifras(r);
}

PantallaRep::PantallaRep(QWidget* padre) : QFrame(padre) {
  setObjectName(QStringLiteral("Pantalla_rep"));
  setGeometry(208, 160, 265, 153);
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  setLineWidth(2);
  setAutoFillBackground(true);

  LVersion = Etiqueta(this, "VADRO 4.2", 104, 8);
  Label3 = Etiqueta(this, "Simulación de paradero de buses", 24, 32);
  Label4 = Etiqueta(this, "Corrida número : ", 40, 56);
  Label5 = Etiqueta(this, "Tiempo              : ", 40, 80);
  LCorrida = Etiqueta(this, "1", 168, 56);
  LTiempo = Etiqueta(this, "0:00:00", 168, 80);
  // The value labels grow with their text (up to ten characters of time).
  LCorrida->setMinimumWidth(80);
  // From x = 168 a width of 80 ends at 248, inside the panel's 265 pixels.
  LTiempo->setMinimumWidth(80);
  LCorrida->resize(80, LCorrida->height());
  LTiempo->resize(80, LTiempo->height());
  LCorrida->setTextFormat(Qt::PlainText);
  LTiempo->setTextFormat(Qt::PlainText);
  // The run's seed, small in the space above the buttons, so that a run
  // seen here can be repeated. Not one of the panel's listed components.
  LSemilla = new QLabel(this);
  LSemilla->setObjectName(QStringLiteral("LSemilla"));
  QFont pequena = LSemilla->font();
  pequena.setPixelSize(10);
  LSemilla->setFont(pequena);
  LSemilla->setTextFormat(Qt::PlainText);
  LSemilla->setGeometry(40, 97, 217, 13);

  // Detener (104 to 179) and Continuar (96 to 171) occupy the same place, so the two must not be
  // visible together.
  BDetener = Boton(this, "Detener", "Detener la presente simulación", 104, 112);
  BContinuar = Boton(this, "Continuar", "Continuar normalmente la simulación", 96, 112);
  BInterrumpir = Boton(this, "Interrumpir",
                       "Concluir la simulación, pero generando archivo con resultados parciales", 176, 112);
  BTerminar =
      Boton(this, "Terminar", "Concluir la simulación sin generar archivo con resultados parciales", 8, 112);
  BContinuar->hide();
  BInterrumpir->hide();
  BTerminar->hide();

  connect(BDetener, &QPushButton::clicked, this, &PantallaRep::BDetenerClick);
  connect(BContinuar, &QPushButton::clicked, this, &PantallaRep::BContinuarClick);
  connect(BInterrumpir, &QPushButton::clicked, this, &PantallaRep::BInterrumpirClick);
  connect(BTerminar, &QPushButton::clicked, this, &PantallaRep::BTerminarClick);

  // BInterrumpir is the panel's cancel button.
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  // Escape acts while the focus is in the panel or one of its children, and the handler ignores it
  // until Interrumpir is on view.
  escape->setContext(Qt::WidgetWithChildrenShortcut);
  connect(escape, &QShortcut::activated, this, [this] {
    if (BInterrumpir->isVisible()) BInterrumpir->click();
  });

  hide();
}

void PantallaRep::AgregaComponentes(ComponentesQt& lista) {
  using T = ComponentesQt::Tipo;
  lista.Agrega(this, T::Panel);
  for (QLabel* l : {LVersion, Label3, Label4, Label5, LCorrida, LTiempo}) lista.Agrega(l, T::Etiqueta);
  for (QPushButton* b : {BDetener, BContinuar, BInterrumpir, BTerminar}) lista.Agrega(b, T::Boton);
}

void PantallaRep::Estado(const QString& texto) {
  if (estado_) estado_(texto);
}

void PantallaRep::AbrePanelCorrida() {
  Estado(QString::fromUtf8(kAvisoDetener));
  LVersion->setText(QStringLiteral("VADRO 4.2"));
  LSemilla->setText(ctl_ ? QStringLiteral("Semilla de la corrida: %1").arg(ctl_->semillaCorrida) : QString());
  // A repetition starts at time 0, not at the time an earlier one reached.
  tiempo_ = mostrado_ = 0;
  // Written directly, because Refresca returns early when tiempo_ and mostrado_ are equal, as they
  // now are.
  LTiempo->setText(QString::fromStdString(TextoReloj(0)));
  show();
  raise();
  BTerminar->hide();
  BContinuar->hide();
  BInterrumpir->hide();
  BDetener->show();
  BDetener->setFocus();
}

// A time still held back by MuestraTiempo reaches the label before the panel goes.
void PantallaRep::CierraPanelCorrida() {
  Refresca();
  hide();
}

void PantallaRep::MuestraCorrida(int n) {
  LCorrida->setText(QString::fromStdString(FmtEnt(n)));
}

// With a refresh at 0 ms, ticks at 4 and 9 ms are just stored, and one at 12 ms updates the label.
void PantallaRep::MuestraTiempo(long segundos) {
  tiempo_ = segundos;
  if (!desdeMostrado_.isValid() || desdeMostrado_.elapsed() >= kMsRefresco) Refresca();
}

// The timer restarts even when the time has not changed, so the next tick is measured from this
// call.
void PantallaRep::Refresca() {
  desdeMostrado_.start();
  if (tiempo_ == mostrado_) return;
  mostrado_ = tiempo_;
  LTiempo->setText(QString::fromStdString(TextoReloj(tiempo_)));
}

// The click leaves a flag for the run to read and swaps the buttons at once, without waiting for
// the run to stop.
void PantallaRep::BDetenerClick() {
  if (ctl_) ctl_->PidDetener = true;
  Estado(QString::fromUtf8(kAvisoPausa));
  BDetener->hide();
  BTerminar->show();
  BContinuar->show();
  BInterrumpir->show();
  BContinuar->setFocus();
}

void PantallaRep::BContinuarClick() {
  if (ctl_) ctl_->PidContinuar = true;
  BTerminar->hide();
  BContinuar->hide();
  BInterrumpir->hide();
  BDetener->show();
  BDetener->setFocus();
}

void PantallaRep::BInterrumpirClick() {
  if (ctl_) ctl_->PidInterrumpir = true;
}

// Besides the flag this zeroes NCorrida, which Interrumpir leaves as it is. Outside a run there is
// nothing to write to.
void PantallaRep::BTerminarClick() {
  if (!ctl_) return;
  ctl_->PidTerminar = true;
  ctl_->NCorrida = 0;
}

}  // namespace vadro
