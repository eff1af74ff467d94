#include "controls/tnumedit.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QTabWidget>
#include <QTimer>

#include "common/fallo.h"
#include "common/numeros.h"
#include "text/interfaz.h"

namespace vadro {

TNumEdit::TNumEdit(QWidget* parent) : QLineEdit(parent) {
  connect(this, &QLineEdit::textChanged, this, [this] { salido_ = invalido_ = false; });
}

bool TNumEdit::AceptaCaracter(char16_t c, const QString& texto, bool real) {
  if (c == u'.') return real && !texto.contains(QLatin1Char('.'));
  if (c == u'-') return !texto.contains(QLatin1Char('-'));
  if (c >= 32 && c <= 44) return false;
  if (c == 47) return false;
  if (c >= 58 && c <= 126) return false;
  // The fields hold 8-bit text: nothing beyond ASCII is a digit or a sign.
  if (c >= 128) return false;
  return true;
}

bool TNumEdit::Normaliza(const QString& texto, long minimo, long maximo, bool real, QString& resultado) {
  std::string t = texto.toStdString();
  if (!t.empty() && t.front() == '.') t.insert(t.begin(), '0');
  double v = static_cast<double>(minimo);
  if (!t.empty() && !TryStrToFloat(t, v)) return false;
  if (v < static_cast<double>(minimo)) {
    v = static_cast<double>(minimo);
  } else if (v > static_cast<double>(maximo)) {
    v = static_cast<double>(maximo);
  }
  resultado = QString::fromStdString(real ? General7(v) : FmtEnt(Round(v)));
  return true;
}

bool CabeCaracter(const QLineEdit* e, int largo) {
  return largo <= 0 || e->text().size() - e->selectedText().size() < largo;
}

namespace {

// A printable character key: what a length limit counts.
bool EsCaracter(const QKeyEvent* e) {
  const QString t = e->text();
  return t.size() == 1 && t.at(0).unicode() >= 32 && t.at(0).unicode() != 127;
}

class FiltroLargo : public QObject {
 public:
  FiltroLargo(QLineEdit* e, int largo) : QObject(e), largo_(largo) {}
  bool eventFilter(QObject* o, QEvent* ev) override {
    if (ev->type() != QEvent::KeyPress) return false;
    auto* k = static_cast<QKeyEvent*>(ev);
    return EsCaracter(k) && !CabeCaracter(static_cast<QLineEdit*>(o), largo_);
  }

 private:
  int largo_;
};

}  // namespace

void LimitaTecleo(QLineEdit* e, int largo) {
  e->installEventFilter(new FiltroLargo(e, largo));
}

void TNumEdit::keyPressEvent(QKeyEvent* e) {
  const QString t = e->text();
  const bool rechazada = t.size() == 1 && !AceptaCaracter(t.at(0).unicode(), text(), EsReal());
  if (rechazada || (EsCaracter(e) && !CabeCaracter(this, largo_))) {
    e->accept();
    return;
  }
  QLineEdit::keyPressEvent(e);
}

void TNumEdit::focusInEvent(QFocusEvent* e) {
  QLineEdit::focusInEvent(e);
  salido_ = false;
  if (e->reason() != Qt::ActiveWindowFocusReason && e->reason() != Qt::PopupFocusReason) emit Entrada();
}

void TNumEdit::focusOutEvent(QFocusEvent* e) {
  QLineEdit::focusOutEvent(e);
  // The window losing the activation (another window, a message box, a menu)
  // is not leaving the field.
  if (e->reason() == Qt::ActiveWindowFocusReason || e->reason() == Qt::PopupFocusReason) return;
  // Left already by the key that moves the focus: normalising twice would
  // move a value again between crossed limits.
  if (salido_) {
    salido_ = false;
    return;
  }
  if (Sale()) return;
  // The user stays in the field to mend it.
  QPointer<TNumEdit> yo(this);
  QTimer::singleShot(0, this, [yo] {
    if (yo && yo->isVisible()) yo->setFocus(Qt::OtherFocusReason);
  });
}

bool TNumEdit::Sale() {
  QString nuevo;
  if (!Normaliza(text(), min_, max_, EsReal(), nuevo)) {
    const std::string t = text().toStdString();
    // A labelled field of a dialog is named in the message; the control alone keeps the standard wording.
    const FalloEstandar f =
        etiqueta_ ? FalloEstandar::CampoInvalido(Nombre().toStdString(), t) : FalloEstandar::RealInvalido(t);
    if (ui_) ui_->ErrorEstandar(f.what());
    invalido_ = true;
    return false;
  }
  if (nuevo != text()) {
    double v = 0;
    const bool vacio = text().isEmpty();
    // A value the limits changed is said; a mere rewriting (".5" as "0.5", 12.0 as 12) is not.
    if (ui_ && (vacio || (TryStrToFloat(text().toStdString(), v) && (v < min_ || v > max_))))
      ui_->Estado(QStringLiteral("%1: %2, se usa %3")
                      .arg(NombreCorto(),
                           vacio ? QStringLiteral("vacío")
                                 : QStringLiteral("%1 fuera de %2..%3").arg(text()).arg(min_).arg(max_),
                           nuevo)
                      .toStdString());
    setText(nuevo);
  }
  salido_ = hasFocus();
  emit Salida();
  return true;
}

FalloNumEdit::FalloNumEdit(const TNumEdit* e)
    : FalloEstandar(CampoInvalido(e->Nombre().toStdString(), e->text().toStdString()).what()),
      campo(const_cast<TNumEdit*>(e)) {}

double TNumEdit::Real() const {
  try {
    return StrToFloat(text().toStdString());
  } catch (const FalloEstandar&) {
    throw FalloNumEdit(this);
  }
}

long long TNumEdit::Entero() const {
  try {
    return StrToInt(text().toStdString());
  } catch (const FalloEstandar&) {
    throw FalloNumEdit(this);
  }
}

void TNumEdit::FijaEtiqueta(QLabel* etiqueta, QString columna) {
  etiqueta_ = etiqueta;
  columna_ = std::move(columna);
}

QString TNumEdit::NombreCorto() const {
  if (!etiqueta_) return objectName();
  QString t = etiqueta_->text();
  t.remove(QLatin1Char('&'));
  t = t.simplified();
  if (t.endsWith(QLatin1Char(':'))) t.chop(1);
  t = t.trimmed();
  // The unit in brackets at the end is not part of the name.
  if (t.endsWith(QLatin1Char(')'))) {
    const qsizetype abre = t.lastIndexOf(QLatin1Char('('));
    if (abre > 0) t = t.left(abre).trimmed();
  }
  if (t.startsWith(QStringLiteral("· "))) t = t.mid(2);
  if (!columna_.isEmpty()) t += QStringLiteral(" (%1)").arg(columna_);
  return t;
}

QString TNumEdit::Nombre() const {
  const QString pagina = PaginaDe(this);
  const QString campo = QStringLiteral("campo «%1»").arg(NombreCorto());
  return pagina.isEmpty() ? campo : QStringLiteral("Página %1, %2").arg(pagina, campo);
}

QString PaginaDe(const QWidget* w) {
  for (const QWidget* p = w; p; p = p->parentWidget()) {
    auto* libreta = qobject_cast<const QTabWidget*>(p);
    if (!libreta) continue;
    for (int i = 0; i < libreta->count(); ++i)
      if (libreta->widget(i)->isAncestorOf(w)) return libreta->tabText(i).remove(QLatin1Char('&'));
  }
  return {};
}

}  // namespace vadro
