// The desktop program: the main window, which creates the animation window,
// and the event loop until the main window closes.
#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "common/archivos.h"
#include "model/datosparadero.h"
#include "shell/tform1.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("VADRO"));
  // Qt's own texts (file dialogs, standard buttons) in Spanish as well.
  QTranslator traduccionQt;
  if (traduccionQt.load(QStringLiteral("qtbase_es"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QApplication::installTranslator(&traduccionQt);
  vadro::FijarDirectorioDatos(vadro::DirectorioEjecutable());

  vadro::Configuracion cfg;
  vadro::TForm1 principal(cfg);
  principal.show();
  // Ask for the focus as well: the About box opens at the window's first
  // activation, and a desktop without a window manager never activates it.
  principal.activateWindow();
  return app.exec();
}
