#pragma once
// The standard open and save dialogs of the main window, behind one function
// so that a test can answer the choice of a file without a dialog.
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <optional>

namespace vadro {

struct DialogoArchivo {
  QString titulo;
  QString extension;     // default extension, without the dot
  QStringList filtros;   // Qt name filters, the first one selected
  bool guardar = false;  // a save dialog
  bool debeExistir = true;
  // Asked when the name chosen in a save dialog is an existing file: false
  // keeps the dialog open for another name. Without it nothing is asked (the
  // command asks its own question, as the run does for its results file).
  std::function<bool(const QString& ruta)> confirmaReemplazo;
};

// The three file dialogs of the main window.
DialogoArchivo DialogoOpenInput();
DialogoArchivo DialogoSaveInput();
DialogoArchivo DialogoOpenResult(bool debeExistir);
// A save dialog for a file of one kind: "Documentos PDF" and "pdf" filter
// *.pdf, then all files.
DialogoArchivo DialogoGuardarComo(const QString& titulo, const QString& clase, const QString& extension);

// Returns the chosen name, or nothing when the user cancels. `inicial` is the
// name offered (it may be empty).
using ElegirArchivo =
    std::function<std::optional<QString>(QWidget* padre, const DialogoArchivo& d, const QString& inicial)>;

// The Qt dialog (not the platform's own, so it looks and behaves the same everywhere).
std::optional<QString> EligeConDialogo(QWidget* padre, const DialogoArchivo& d, const QString& inicial);

}  // namespace vadro
