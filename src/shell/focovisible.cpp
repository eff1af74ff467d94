#include "shell/focovisible.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace vadro {

namespace {

class FocoVisible : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::FocusIn && o->isWidgetType()) {
      QWidget* ventana = static_cast<QWidget*>(o)->window();
      // Qt draws the frame only in a window marked as reached by the keyboard.
      if (!ventana->testAttribute(Qt::WA_KeyboardFocusChange)) {
        ventana->setAttribute(Qt::WA_KeyboardFocusChange);
        static_cast<QWidget*>(o)->update();
      }
    }
    return false;
  }
};

}  // namespace

void MuestraSiempreElFoco() {
  static QPointer<FocoVisible> instalado;  // goes with its application
  if (!qApp || instalado) return;
  instalado = new FocoVisible(qApp);
  qApp->installEventFilter(instalado);
}

}  // namespace vadro
