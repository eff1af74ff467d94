#include "shell/elegirarchivo.h"

#include <QFileDialog>
#include <QFileInfo>

namespace vadro {

namespace {
// "*.*" would hide the names without a dot here, so "all files" is "*".
const char* const kTodos = "Todos los archivos (*)";
}  // namespace

DialogoArchivo DialogoOpenInput() {
  return {QStringLiteral("Abrir archivo de configuración"),
          QStringLiteral("dat"),
          {QStringLiteral("Archivos de datos (*.dat)"), QString::fromUtf8(kTodos)},
          false,
          true};
}

DialogoArchivo DialogoSaveInput() {
  DialogoArchivo d = DialogoOpenInput();
  d.titulo = QStringLiteral("Guardar archivo de configuración");
  d.guardar = true;
  d.debeExistir = false;
  return d;
}

DialogoArchivo DialogoOpenResult(bool debeExistir) {
  return {QStringLiteral("Abrir archivo de resultados"),
          QStringLiteral("res"),
          {QStringLiteral("Archivos resultados (*.res)"), QString::fromUtf8(kTodos)},
          false,
          debeExistir};
}

std::optional<QString> ElegirConDialogo(QWidget* padre, const DialogoArchivo& d, const QString& inicial) {
  QFileDialog dlg(padre, d.titulo);
  dlg.setOption(QFileDialog::DontUseNativeDialog, true);
  dlg.setAcceptMode(d.guardar ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dlg.setFileMode(d.debeExistir ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  // The save command replaces a file without asking, and choosing a results
  // file for a run asks its own question when the file exists.
  dlg.setOption(QFileDialog::DontConfirmOverwrite, true);
  dlg.setNameFilters(d.filtros);
  dlg.setDefaultSuffix(d.extension);
  if (!inicial.isEmpty()) {
    QFileInfo fi(inicial);
    if (fi.dir().exists()) dlg.setDirectory(fi.absolutePath());
    dlg.selectFile(fi.fileName());
  }
  if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return std::nullopt;
  return dlg.selectedFiles().first();
}

}  // namespace vadro
