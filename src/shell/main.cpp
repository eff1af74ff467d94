// The desktop program: the main window, which creates the animation window,
// and the event loop until the main window closes.
#include <QApplication>
#include <QClipboard>
#include <QCommandLineParser>
#include <QLibraryInfo>
#include <QTranslator>
#include <cstdio>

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
  QCommandLineParser opciones;
  opciones.setApplicationDescription(QStringLiteral("Simula un paradero urbano de buses, con sus ventanas."));
  const QCommandLineOption ayuda({QStringLiteral("h"), QStringLiteral("ayuda"), QStringLiteral("help")},
                                 QStringLiteral("Muestra esta ayuda y termina"));
  const QCommandLineOption version(QStringLiteral("version"), QStringLiteral("Muestra la versión y termina"));
  opciones.addPositionalArgument(QStringLiteral("CONFIG.dat"),
                                 QStringLiteral("Configuración de un paradero que se abre al empezar"),
                                 QStringLiteral("[CONFIG.dat]"));
  opciones.addOption(ayuda);
  opciones.addOption(version);
  opciones.process(app);
  if (opciones.isSet(ayuda)) {
    std::fputs(qPrintable(opciones.helpText()), stdout);
    return 0;
  }
  if (opciones.isSet(version)) {
    std::puts("vadro " VADRO_VERSION);
    return 0;
  }
  vadro::FijaDirectoriosDelPrograma();

  vadro::Configuracion cfg;
  vadro::TForm1 principal(cfg);
  if (!opciones.positionalArguments().isEmpty())
    principal.AbreAlEmpezar(opciones.positionalArguments().constFirst());
  principal.show();
  // Ask for the focus as well: the About box opens at the window's first
  // activation, and a desktop without a window manager never activates it.
  principal.activateWindow();
  const int fin = app.exec();
  // Text selected in a field is X11's primary selection. Owning it at exit
  // makes Qt offer it to a clipboard manager and wait for the answer, up to
  // 5 s; managers keep only what was copied, which is still offered.
  if (QClipboard* c = QGuiApplication::clipboard(); c->ownsSelection()) c->clear(QClipboard::Selection);
  return fin;
}
