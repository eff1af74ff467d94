#include "shell/activacion.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace vadro {

namespace {

class Activacion : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() != QEvent::Hide || !o->isWidgetType()) return false;
    auto* w = static_cast<QWidget*>(o);
    if (!w->isWindow() || !w->parentWidget()) return false;
    QPointer<QWidget> debajo = w->parentWidget()->window();
    // Once the closing window is gone: only when no window took the keyboard
    // meanwhile (a window manager does) and no other dialog is in the way.
    QTimer::singleShot(0, debajo, [debajo] {
      const QWidget* modal = QApplication::activeModalWidget();
      if (debajo && debajo->isVisible() && !QApplication::activeWindow() && (!modal || modal == debajo))
        debajo->activateWindow();
    });
    return false;
  }
};

}  // namespace

void DevuelveLaActivacion() {
  static QPointer<Activacion> instalado;  // goes with its application
  if (!qApp || instalado) return;
  instalado = new Activacion(qApp);
  qApp->installEventFilter(instalado);
}

}  // namespace vadro
