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
          true,
          {}};
}

DialogoArchivo DialogoSaveInput() {
  DialogoArchivo d = DialogoOpenInput();
  d.titulo = QStringLiteral("Guardar archivo de configuración");
  d.guardar = true;
  d.debeExistir = false;
  return d;
}

DialogoArchivo DialogoOpenResult(bool debeExistir) {
  // Choosing where a run writes is a save dialog: it takes new names, and
  // its title says so as its button does.
  return {debeExistir ? QStringLiteral("Abrir archivo de resultados")
                      : QStringLiteral("Guardar archivo de resultados"),
          QStringLiteral("res"),
          {QStringLiteral("Archivos resultados (*.res)"), QString::fromUtf8(kTodos)},
          !debeExistir,
          debeExistir,
          {}};
}

DialogoArchivo DialogoGuardarComo(const QString& titulo, const QString& clase, const QString& extension) {
  return {titulo, extension, {QStringLiteral("%1 (*.%2)").arg(clase, extension), QString::fromUtf8(kTodos)},
          true,   false,     {}};
}

namespace {

// A save dialog that asks the command's question before it replaces a file,
// and stays open when the answer is no.
class DialogoGuardar : public QFileDialog {
 public:
  DialogoGuardar(QWidget* padre, const QString& titulo, std::function<bool(const QString&)> confirma)
      : QFileDialog(padre, titulo), confirma_(std::move(confirma)) {}

  void accept() override {
    const QStringList elegidos = selectedFiles();
    if (confirma_ && !elegidos.isEmpty()) {
      const QFileInfo fi(elegidos.first());
      if (fi.exists() && !fi.isDir() && !confirma_(elegidos.first())) return;
    }
    QFileDialog::accept();
  }

 private:
  std::function<bool(const QString&)> confirma_;
};

}  // namespace

std::optional<QString> EligeConDialogo(QWidget* padre, const DialogoArchivo& d, const QString& inicial) {
  DialogoGuardar dlg(padre, d.titulo, d.guardar ? d.confirmaReemplazo : nullptr);
  dlg.setObjectName(QStringLiteral("DialogoArchivo"));
  dlg.setOption(QFileDialog::DontUseNativeDialog, true);
  dlg.setAcceptMode(d.guardar ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dlg.setFileMode(d.debeExistir ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  // The question about an existing file is the command's own (above), or the
  // run's choice of appending or replacing its results.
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
