#include "dialogs/dialogodatos.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

#include "common/fallo.h"
#include "controls/tnumedit.h"
#include "text/componentes.h"
#include "text/interfaz.h"

namespace vadro {

using Tipo = ComponentesQt::Tipo;

int AnchoCampo(const QWidget* w, int largo) {
  return w->fontMetrics().horizontalAdvance(QLatin1Char('0')) * (largo + 1) + 14;
}

DialogoDatos::DialogoDatos(QWidget* parent, Interfaz& ui, int digito, QString hnt, QString cap,
                           std::set<ComponentesQt::Tipo> conCaption)
    : QDialog(parent),
      ui_(ui),
      lista_(this, std::move(conCaption)),
      digito_(digito),
      hnt_(std::move(hnt)),
      cap_(std::move(cap)) {
  setAttribute(Qt::WA_DeleteOnClose);
  setSizeGripEnabled(true);
}

void DialogoDatos::CargarTextos() {
  CargarHints(lista_, digito_, "VADRO.HNT", ui_);
  CargarCaps(lista_, digito_, "VADRO.CAP");
}

QTabWidget* DialogoDatos::CreaLibreta(const char* nombre) {
  libreta_ = new QTabWidget(this);
  libreta_->setObjectName(QString::fromLatin1(nombre));
  libreta_->setUsesScrollButtons(false);
  lista_.Agrega(libreta_, Tipo::Panel);
  return libreta_;
}

QWidget* DialogoDatos::CreaPagina(const QString& titulo) {
  auto* p = new QWidget(libreta_);
  libreta_->addTab(p, titulo);
  return p;
}

void DialogoDatos::CreaBotones() {
  ok_ = new QPushButton(QStringLiteral("Aceptar"), this);
  ok_->setObjectName(QStringLiteral("OKBtn"));
  ok_->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
  cancel_ = new QPushButton(QStringLiteral("Cancelar"), this);
  cancel_->setObjectName(QStringLiteral("CancelBtn"));
  cancel_->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
  help_ = new QPushButton(QStringLiteral("&Ayuda"), this);
  help_->setObjectName(QStringLiteral("HelpBtn"));
  help_->setIcon(style()->standardIcon(QStyle::SP_DialogHelpButton));
  lista_.Agrega(ok_, Tipo::Boton);
  lista_.Agrega(cancel_, Tipo::Boton);
  lista_.Agrega(help_, Tipo::Boton);
  // Enter moves between the fields, so no button is the default one.
  for (QPushButton* b : {ok_, cancel_, help_}) b->setAutoDefault(false);

  auto* principal = new QVBoxLayout(this);
  principal->addWidget(libreta_, 1);
  auto* fila = new QHBoxLayout;
  fila->addStretch(1);
  fila->addWidget(ok_);
  fila->addWidget(cancel_);
  fila->addWidget(help_);
  principal->addLayout(fila);

  connect(ok_, &QPushButton::clicked, this, [this] { AlAceptar(); });
  connect(cancel_, &QPushButton::clicked, this, [this] { CierraPorBoton(); });
  connect(help_, &QPushButton::clicked, this,
          [this] { ui_.Caja(TextoAyuda(libreta_->currentIndex()).toUtf8().toStdString(), 'I'); });
}

QLabel* DialogoDatos::Etiqueta(QWidget* padre, const char* nombre, const QString& texto) {
  auto* l = new QLabel(texto, padre);
  l->setObjectName(QString::fromLatin1(nombre));
  lista_.Agrega(l, Tipo::Etiqueta);
  return l;
}

void Negrita(QLabel* l) {
  QFont f = l->font();
  f.setBold(true);
  l->setFont(f);
}

QLabel* DialogoDatos::Titulo(QWidget* padre, const char* nombre, const QString& texto) {
  QLabel* l = Etiqueta(padre, nombre, texto);
  Negrita(l);
  return l;
}

TNumEdit* DialogoDatos::Numero(QWidget* padre, const char* nombre, long minimo, long maximo, int largo,
                               bool real, const QString& texto) {
  auto* e = new TNumEdit(padre);
  e->setObjectName(QString::fromLatin1(nombre));
  e->FijaLimites(minimo, maximo);
  e->FijaTag(real ? 1 : 0);
  e->FijaLargoMaximo(largo);
  e->setText(texto);
  e->setFixedWidth(AnchoCampo(e, largo));
  e->FijaInterfaz(&ui_);
  lista_.Agrega(e, Tipo::Edicion);
  return e;
}

void DialogoDatos::PreparaTeclas() {
  for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
}

bool DialogoDatos::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() == QEvent::KeyPress && Tecla(static_cast<QKeyEvent*>(evento))) return true;
  return QDialog::eventFilter(objeto, evento);
}

void DialogoDatos::keyPressEvent(QKeyEvent* e) {
  if (!Tecla(e)) QDialog::keyPressEvent(e);
}

// The keys the dialog takes before the control with the focus.
bool DialogoDatos::Tecla(QKeyEvent* e) {
  const bool shift = e->modifiers() & Qt::ShiftModifier;
  const Qt::KeyboardModifiers otros = e->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
  if (otros != Qt::NoModifier) return false;
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
    // A push button with the focus is pressed by Enter as usual.
    if (qobject_cast<QPushButton*>(focusWidget())) return false;
    focusNextPrevChild(!shift);
    return true;
  }
  if (shift && (e->key() == Qt::Key_F1 || e->key() == Qt::Key_F2)) {
    Volcar(e->key() == Qt::Key_F1);
    return true;
  }
  return false;
}

void DialogoDatos::Volcar(bool hints) {
  try {
    if (hints)
      VolcarHints(lista_, digito_, hnt_.toStdString());
    else
      VolcarCaps(lista_, digito_, cap_.toStdString());
  } catch (const FalloEstandar& f) {
    ui_.ErrorEstandar(f.what());
  }
}

void DialogoDatos::CierraPorBoton() {
  porBoton_ = true;
  close();
}

void DialogoDatos::reject() {
  CierraPorBoton();
}

void DialogoDatos::closeEvent(QCloseEvent* e) {
  if (!porBoton_) AlCerrarConCaja();
  e->accept();
}

}  // namespace vadro
