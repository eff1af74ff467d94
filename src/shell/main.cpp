// The desktop program: the main window, which creates the animation window,
// and the event loop until the main window closes.
#include <QApplication>

#include "common/archivos.h"
#include "model/datosparadero.h"
#include "shell/tform1.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("VADRO"));
  vadro::FijarDirectorioDatos(vadro::DirectorioEjecutable());

  vadro::Configuracion cfg;
  vadro::TForm1 principal(cfg);
  principal.show();
  return app.exec();
}
