#include "controls/tnumedit.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>

#include "common/fallo.h"
#include "common/numeros.h"
#include "text/interfaz.h"

namespace vadro {

TNumEdit::TNumEdit(QWidget* parent) : QLineEdit(parent) {}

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
  if (e->reason() != Qt::ActiveWindowFocusReason && e->reason() != Qt::PopupFocusReason) emit Entrada();
}

void TNumEdit::focusOutEvent(QFocusEvent* e) {
  QLineEdit::focusOutEvent(e);
  // The window losing the activation (another window, a message box, a menu)
  // is not leaving the field.
  if (e->reason() == Qt::ActiveWindowFocusReason || e->reason() == Qt::PopupFocusReason) return;
  QString nuevo;
  if (!Normaliza(text(), min_, max_, EsReal(), nuevo)) {
    if (ui_) ui_->ErrorEstandar(FalloEstandar::RealInvalido(text().toStdString()).what());
    // The user stays in the field to mend it.
    QPointer<TNumEdit> yo(this);
    QTimer::singleShot(0, this, [yo] {
      if (yo && yo->isVisible()) yo->setFocus(Qt::OtherFocusReason);
    });
    return;
  }
  if (nuevo != text()) setText(nuevo);
  emit Salida();
}

}  // namespace vadro
