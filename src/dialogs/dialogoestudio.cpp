/*
 * Runs one study at a time for a derived window and guards its results on closing. Empieza creates
 * the run and starts the timer; each tick calls Mira, which updates the bar and, when the run is
 * done, calls the window's Termina. EnCurso, drawn from corrida_ and terminada_, decides which of
 * these steps apply. CreaProgreso must come before Empieza, which uses the bar and the line.
 */
#include "dialogs/dialogoestudio.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>

#include "dialogs/textoqt.h"
#include "text/interfaz.h"

namespace vadro {

// The problem of the base is worked out from the member defectos_, because the parameter has been
// moved from by then; defectos_ must stay declared before problemaBase_.
DialogoEstudio::DialogoEstudio(QWidget* parent, const Configuracion& cfg, Interfaz& ui, ElegirArchivo elegir,
                               std::string defectos, std::string mensajes)
    : QDialog(parent),
      cfg_(cfg),
      ui_(ui),
      elegir_(std::move(elegir)),
      defectos_(std::move(defectos)),
      mensajes_(std::move(mensajes)),
      base_(cfg.ArchDat),
      problemaBase_(ProblemaBase(cfg, defectos_)),
      reloj_(new QTimer(this)) {
  reloj_->setInterval(100);
  connect(reloj_, &QTimer::timeout, this, &DialogoEstudio::Mira);
  setAttribute(Qt::WA_DeleteOnClose);
}

DialogoEstudio::~DialogoEstudio() = default;

void DialogoEstudio::CreaProgreso(QBoxLayout* v) {
  auto* progreso = new QHBoxLayout;
  Barra = new QProgressBar(this);
  Barra->setRange(0, 1000);
  Barra->setValue(0);
  Avance = new QLabel(this);
  progreso->addWidget(Barra, 1);
  progreso->addWidget(Avance);
  v->addLayout(progreso);
}

PedidoEstudio DialogoEstudio::Pedido(const QString& semilla, int repeticiones) const {
  PedidoEstudio p;
  p.semilla = Recortado(semilla);
  p.repeticiones = repeticiones;
  p.defectos = defectos_;
  p.mensajes = mensajes_;
  p.base = base_;
  return p;
}

void DialogoEstudio::Empieza(PlanEstudio plan) {
  corrida_ = std::make_unique<CorridaEstudio>(std::move(plan));
  terminada_ = false;
  Barra->setRange(0, 0);  // busy until the first count
  Avance->setText(corrida_->TextoAvance());
  reloj_->start();
}

void DialogoEstudio::Mira() {
  if (!EnCurso()) return;
  // Without a count the bar stays busy; a count of 250 puts it at a quarter.
  if (const std::optional<int> m = corrida_->Milesimas()) {
    Barra->setRange(0, 1000);
    Barra->setValue(*m);
  }
  Avance->setText(corrida_->TextoAvance());
  if (corrida_->Hecho()) {
    reloj_->stop();
    terminada_ = true;
    Termina();
  }
}

// The timer keeps running, so Mira still sees the run end and calls Termina.
void DialogoEstudio::Cancela() {
  if (!EnCurso()) return;
  corrida_->Cancela();
  Avance->setText(QStringLiteral("Cancelando..."));
}

void DialogoEstudio::Abandona() {
  reloj_->stop();
  corrida_.reset();  // cancels and waits
}

// With base "a.DAT", suffix "-x" and format "csv" this gives "a-x.csv"; another extension stays in
// the name.
QString DialogoEstudio::ArchivoInicial(const QString& sufijo, const QString& formato) const {
  QString inicial = Q(base_);
  if (inicial.endsWith(QLatin1String(".dat"), Qt::CaseInsensitive)) inicial.chop(4);
  return inicial + sufijo + QLatin1Char('.') + formato;
}

// Escape, Cerrar and the close box lose no study unasked.
void DialogoEstudio::reject() {
  if (!PuedeCerrar()) return;
  Recuerda();
  Abandona();
  QDialog::reject();
}

void DialogoEstudio::closeEvent(QCloseEvent* e) {
  if (!PuedeCerrar()) {
    e->ignore();
    return;
  }
  Recuerda();
  Abandona();
  QDialog::closeEvent(e);
}

// Sí returns false: the window stays open to show the finished designs, and a later close asks
// about saving them. No returns true and leaves the stopping to the caller's Abandona.
bool DialogoEstudio::PuedeCerrar() {
  if (EnCurso()) {
    const Boton b = ui_.Caja(
        "Hay un estudio en curso.\n\nSí: detenerlo y conservar los diseños ya terminados.\nNo: detenerlo y "
        "descartarlo.\nCancelar: seguir con el estudio.",
        'Q');
    if (b == Boton::No) return true;
    if (b == Boton::Si) {
      // It ends within its pieces of work in hand; the designs done stay shown.
      corrida_->Cancela();
      // Once terminada_ is set, later ticks cannot call Termina again for this run.
      reloj_->stop();
      terminada_ = true;
      Termina();
    }
    return false;
  }
  return PuedeSoltar("cerrar");
}

bool DialogoEstudio::PuedeSoltar(std::string_view antes) {
  if (!SinGuardar()) return true;
  const Boton b = ui_.Caja(
      "El estudio terminado no se ha guardado. ¿Guardar su tabla antes de " + std::string(antes) + "?", 'Q');
  if (b == Boton::Si) GuardaTabla();
  // GuardaTabla returns no result, so SinGuardar is asked again: a table still unsaved after Sí
  // keeps the study, as Cancelar does.
  return b == Boton::No || (b == Boton::Si && !SinGuardar());
}

}  // namespace vadro
