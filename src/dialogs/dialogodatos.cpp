#include "dialogs/dialogodatos.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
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

void DialogoDatos::CargaTextos() {
  CargarHints(lista_, digito_, "VADRO.HNT", ui_);
  CargarCaps(lista_, digito_, "VADRO.CAP");
}

QTabWidget* DialogoDatos::CreaLibreta(const char* nombre) {
  libreta_ = new QTabWidget(this);
  libreta_->setObjectName(QString::fromLatin1(nombre));
  // All the pages' names show when the screen has room for them; a narrower
  // screen gets arrows instead of a dialog wider than itself.
  libreta_->setUsesScrollButtons(true);
  lista_.Agrega(libreta_, Tipo::Panel);
  // The next or the previous page from whatever control has the focus, at
  // its first field.
  const std::pair<QKeySequence, int> pasos[] = {{QKeySequence(Qt::CTRL | Qt::Key_Tab), 1},
                                                {QKeySequence(Qt::CTRL | Qt::Key_PageDown), 1},
                                                {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), -1},
                                                {QKeySequence(Qt::CTRL | Qt::Key_Backtab), -1},
                                                {QKeySequence(Qt::CTRL | Qt::Key_PageUp), -1}};
  for (const auto& [tecla, paso] : pasos) {
    auto* s = new QShortcut(tecla, this);
    s->setContext(Qt::WidgetWithChildrenShortcut);
    connect(s, &QShortcut::activated, this, [this, paso = paso] {
      const int n = libreta_->count();
      if (n > 0) VaAPagina((libreta_->currentIndex() + paso + n) % n);
    });
  }
  return libreta_;
}

namespace {

// A page that scrolls when the screen cannot hold the dialog at its full
// size; its size hint is the whole page, so where there is room nothing
// scrolls.
class PaginaDesplazable : public QScrollArea {
 public:
  explicit PaginaDesplazable(QWidget* padre) : QScrollArea(padre) {
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setWidgetResizable(true);
    viewport()->setAutoFillBackground(false);
  }
  QSize sizeHint() const override {
    return widget() ? widget()->sizeHint() + QSize(2 * frameWidth(), 2 * frameWidth())
                    : QScrollArea::sizeHint();
  }
};

}  // namespace

QWidget* DialogoDatos::CreaPagina(const QString& titulo) {
  auto* marco = new PaginaDesplazable(libreta_);
  auto* p = new QWidget;
  p->setAutoFillBackground(false);
  marco->setWidget(p);
  libreta_->addTab(marco, titulo);
  return p;
}

void DialogoDatos::CreaBotones() {
  ok_ = new QPushButton(QStringLiteral("&Aceptar"), this);
  ok_->setObjectName(QStringLiteral("OKBtn"));
  ok_->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
  cancel_ = new QPushButton(QStringLiteral("Cancelar"), this);
  cancel_->setObjectName(QStringLiteral("CancelBtn"));
  cancel_->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
  help_ = new QPushButton(QStringLiteral("A&yuda"), this);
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

  connect(ok_, &QPushButton::clicked, this, [this] {
    // A field whose text was just refused on leaving it (pressing OK leaves
    // it) is shown again rather than refused a second time.
    for (TNumEdit* e : findChildren<TNumEdit*>())
      if (e->Invalido()) return Senala(e);
    AlAceptar();
  });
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
    // Enter moves between the fields, so no button is the default one; a
    // button with the focus is pressed.
    if (auto* b = qobject_cast<QPushButton*>(focusWidget())) {
      if (!shift) b->click();
      return true;
    }
    focusNextPrevChild(!shift);
    return true;
  }
  if (shift && (e->key() == Qt::Key_F1 || e->key() == Qt::Key_F2)) {
    Vuelca(e->key() == Qt::Key_F1);
    return true;
  }
  if (e->key() == Qt::Key_F1) {
    help_->click();
    return true;
  }
  return false;
}

// A field that leaving the current one shows or enables (a mode above 1 and
// its probability, the car flow and the turning share) comes next, as it
// would have if it had always been there: the field is left before the focus
// moves. A text that is not a number keeps the focus where it is.
bool DialogoDatos::focusNextPrevChild(bool siguiente) {
  if (auto* e = qobject_cast<TNumEdit*>(focusWidget()); e && !e->Sale()) return true;
  return QDialog::focusNextPrevChild(siguiente);
}

// The dialog opens with the focus on the first field of its first page.
void DialogoDatos::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  if (mostrado_ || !libreta_ || libreta_->count() == 0) return;
  mostrado_ = true;
  VaAPagina(0);
}

void DialogoDatos::VaAPagina(int i) {
  // A field left with a text that is not a number keeps the focus.
  if (auto* e = qobject_cast<TNumEdit*>(focusWidget()); e && !e->Sale()) return;
  libreta_->setCurrentIndex(i);
  QWidget* pagina = libreta_->widget(i);
  for (QWidget* w = libreta_->nextInFocusChain(); w && w != libreta_; w = w->nextInFocusChain()) {
    if (pagina->isAncestorOf(w) && w->isVisibleTo(this) && w->isEnabled() &&
        (w->focusPolicy() & Qt::TabFocus)) {
      w->setFocus(Qt::TabFocusReason);
      return;
    }
  }
}

void DialogoDatos::Senala(QWidget* campo) {
  if (!campo) return;
  if (libreta_)
    for (int i = 0; i < libreta_->count(); ++i)
      if (libreta_->widget(i)->isAncestorOf(campo)) libreta_->setCurrentIndex(i);
  campo->setFocus(Qt::OtherFocusReason);
  if (auto* e = qobject_cast<QLineEdit*>(campo)) e->selectAll();
}

void DialogoDatos::MuestraFallo(const FalloEstandar& f) {
  ui_.ErrorEstandar(f.what());
  if (const auto* fc = dynamic_cast<const FalloNumEdit*>(&f)) Senala(fc->campo);
}

void DialogoDatos::Rotula(QLabel* etiqueta, QWidget* campo, const QString& columna) {
  if (auto* e = qobject_cast<TNumEdit*>(campo)) e->FijaEtiqueta(etiqueta, columna);
  if (!etiqueta->buddy()) etiqueta->setBuddy(campo);
}

void DialogoDatos::Vuelca(bool hints) {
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

void DialogoDatos::CierraAceptado() {
  aceptado_ = true;
  CierraPorBoton();
}

void DialogoDatos::reject() {
  CierraPorBoton();
}

void DialogoDatos::closeEvent(QCloseEvent* e) {
  if (!porBoton_) AlCerrarConCaja();
  e->accept();
  emit cerrado();
}

}  // namespace vadro
