#include "shell/interfazqt.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>

#include "shell/tform1.h"

namespace vadro {

namespace {

// The size is passed along because a string_view need not end in a null byte.
QString Q(std::string_view s) {
  return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

struct Clase {
  QMessageBox::Icon icono;
  const char* titulo;
  QMessageBox::StandardButtons botones;
};

// 'C' offers yes and no, and 'Q' adds cancel. Any letter not listed, 'E' among them, gives the
// critical box with a single button.
Clase ClaseDe(char tipo) {
  switch (tipo) {
    case 'I':
      return {QMessageBox::Information, "Información", QMessageBox::Ok};
    case 'C':
      return {QMessageBox::Question, "Confirmación", QMessageBox::Yes | QMessageBox::No};
    case 'Q':
      return {QMessageBox::Question, "Confirmación",
              QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel};
    default:
      return {QMessageBox::Critical, "Error", QMessageBox::Ok};
  }
}

// The window a box belongs to: the dialog or window the user is in, else the
// main window. The box opens centred over it.
QWidget* Duena(QWidget* principal) {
  // A modal dialog is tried first because it blocks the other windows, so a box owned by one of
  // those could end up behind it.
  if (QWidget* w = QApplication::activeModalWidget()) return w;
  if (QWidget* w = QApplication::activeWindow()) return w;
  if (QWidget* w = QApplication::focusWidget()) return w->window();
  return principal;
}

// A button's letter, with Alt or without, answers the box at once. Qt's own
// handling holds the button down for 100 ms first, which Datos > Salir then
// adds to the program's exit.
class LetraInmediata : public QObject {
 public:
  explicit LetraInmediata(QMessageBox* box) : QObject(box), box_(box) {}

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    int tecla = 0;
    if (e->type() == QEvent::KeyPress) {
      const auto* k = static_cast<QKeyEvent*>(e);
      if (k->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier)) return false;
      tecla = k->key();
    } else if (e->type() == QEvent::Shortcut) {
      const auto* s = static_cast<QShortcutEvent*>(e);
      if (s->isAmbiguous() || s->key().isEmpty()) return false;
      tecla = s->key()[0].key();
    } else {
      return false;
    }
    for (QAbstractButton* b : box_->buttons()) {
      const QKeySequence letra = b->shortcut();
      if (letra.isEmpty() || letra[0].key() != tecla || !b->isEnabled()) continue;
      b->click();
      return true;
    }
    return false;
  }

 private:
  QMessageBox* box_;
};

}  // namespace

std::unique_ptr<QMessageBox> CajaDeMensaje(QWidget* duena, const QString& texto, char tipo) {
  Clase c = ClaseDe(tipo);
  // A disabled window would disable the box it owns: then the box is placed
  // over it without being its child.
  auto box = std::make_unique<QMessageBox>(c.icono, QString::fromUtf8(c.titulo), texto, c.botones,
                                           duena && duena->isEnabled() ? duena : nullptr);
  box->setTextFormat(Qt::PlainText);
  box->setWindowModality(Qt::ApplicationModal);
  const std::pair<QMessageBox::StandardButton, const char*> textos[] = {{QMessageBox::Ok, "Aceptar"},
                                                                        {QMessageBox::Yes, "&Sí"},
                                                                        {QMessageBox::No, "&No"},
                                                                        {QMessageBox::Cancel, "&Cancelar"}};
  for (const auto& [b, t] : textos) {
    if (QAbstractButton* w = box->button(b)) w->setText(QString::fromUtf8(t));
  }
  // Keys reach the box from the button with the focus; Alt and a letter reach
  // the button as a shortcut.
  auto* letra = new LetraInmediata(box.get());
  box->installEventFilter(letra);
  for (QAbstractButton* b : box->buttons()) b->installEventFilter(letra);
  if (duena && !box->parentWidget()) {
    box->adjustSize();
    box->move(duena->frameGeometry().center() - box->rect().center());
  }
  return box;
}

namespace {

// A modal box owned by the application.
Boton MuestraCaja(QWidget* duena, const QString& texto, char tipo) {
  const std::unique_ptr<QMessageBox> caja = CajaDeMensaje(duena, texto, tipo);
  QMessageBox& box = *caja;
  box.exec();
  switch (box.standardButton(box.clickedButton())) {
    case QMessageBox::Ok:
      return Boton::OK;
    case QMessageBox::Yes:
      return Boton::Si;
    case QMessageBox::No:
      return Boton::No;
    case QMessageBox::Cancel:
      return Boton::Cancelar;
    default:
      return Boton::Ninguno;
  }
}

}  // namespace

// Neither object is owned, so both must outlive this one; a null `respuestas` selects real boxes.
InterfazQt::InterfazQt(TForm1& principal, Interfaz* respuestas)
    : principal_(principal), respuestas_(respuestas) {}

// The blank goes straight to the main window, not through Estado below, so `respuestas` receives
// only the message itself.
Boton InterfazQt::Mensaje(std::string_view codigo, char tipo, std::string_view detalle) {
  if (!respuestas_) return Interfaz::Mensaje(codigo, tipo, detalle);
  principal_.Estado(QStringLiteral(" "));
  return respuestas_->Mensaje(codigo, tipo, detalle);
}

Boton InterfazQt::Caja(std::string_view texto, char tipo) {
  if (respuestas_) return respuestas_->Caja(texto, tipo);
  return MuestraCaja(Duena(&principal_), Q(texto), tipo);
}

void InterfazQt::ErrorSimple(std::string_view texto) {
  if (respuestas_) return respuestas_->ErrorSimple(texto);
  MuestraCaja(Duena(&principal_), Q(texto), 'E');
}

// On screen this looks the same as ErrorSimple; only `respuestas` can tell the two apart.
void InterfazQt::ErrorEstandar(std::string_view texto) {
  if (respuestas_) return respuestas_->ErrorEstandar(texto);
  MuestraCaja(Duena(&principal_), Q(texto), 'E');
}

void InterfazQt::Estado(std::string_view texto) {
  principal_.Estado(Q(texto));
  if (respuestas_) respuestas_->Estado(texto);
}

// The title and the two settings below go to the main window even when `respuestas` is set.
void InterfazQt::TituloPrincipal(std::string_view texto) {
  principal_.setWindowTitle(Q(texto));
}
void InterfazQt::MarcaAnimacion(bool si) {
  principal_.MarcaAnimacion(si);
}
void InterfazQt::FijaRepeticiones(int n) {
  principal_.FijaRepeticiones(n);
}

}  // namespace vadro
