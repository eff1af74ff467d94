// The menu commands of the main window, except the run.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include "animation/tform3.h"
#include "common/archivos.h"
#include "common/codificacion.h"
#include "dialogs/dialogodatos.h"
#include "dialogs/dialogos.h"
#include "dialogs/tsemilla.h"
#include "model/configfile.h"
#include "model/formconfig.h"
#include "model/limites.h"
#include "shell/interfazqt.h"
#include "shell/preferencias.h"
#include "shell/taboutbox.h"
#include "shell/tform1.h"
#include "text/codigos.h"
#include "text/componentes.h"

namespace vadro {

namespace {
QString Q(const std::string& s) {
  return QFile::decodeName(QByteArray::fromStdString(s));
}
}  // namespace

// Puts the status text antes back when the dialog closes without being accepted. A null d, or a
// dialog of another kind, fails the cast and is left alone.
void TForm1::EstadoSiCancela(QDialog* d, const QString& antes) {
  auto* datos = qobject_cast<DialogoDatos*>(d);
  if (!datos) return;
  connect(datos, &DialogoDatos::cerrado, this, [this, datos, antes] {
    if (!datos->Aceptado()) Estado(antes);
  });
}

void TForm1::Nuevo1Click() {
  if (cfg_.ConfigValida && ui_->Mensaje(kMsgReemplazarConfig, 'C') == Boton::No) return;
  // A new configuration has no file yet: saving it must not offer, and so
  // replace, the file opened before.
  cfg_.ArchDat.clear();
  OlvidaResultadosAjenos();
  // Read before the dialog is opened, so that a text set while opening it is not what a cancel
  // brings back.
  const QString antes = StatusLine->text();
  EstadoSiCancela(AbreConfigNueva(this, cfg_, *ui_), antes);
}

void TForm1::Modificar1Click() {
  if (!cfg_.ConfigValida) {
    ui_->Mensaje(kMsgSinConfigModificar, 'E');
    return;
  }
  const QString antes = StatusLine->text();
  EstadoSiCancela(AbreConfigModificar(this, cfg_, *ui_), antes);
}

void TForm1::Abrir1Click() {
  if (cfg_.ConfigValida && ui_->Mensaje(kMsgReemplazarConfig, 'C') == Boton::No) return;
  Estado(QString());
  std::optional<QString> nombre = Elige(DialogoOpenInput(), Q(cfg_.ArchDat));
  if (!nombre) return;
  AbreArchivoConfig(*nombre);
}

// A file edited by hand may hold values the dialogs would not take: opening
// it says which.
void TForm1::AbreArchivoConfig(const QString& nombre) {
  cfg_.ArchDat = RutaLocal(nombre);
  OlvidaResultadosAjenos();
  const QString antes = StatusLine->text();
  QDialog* d = AbreConfigArchivo(this, cfg_, *ui_, cfg_.ArchDat);
  EstadoSiCancela(d, antes);
  // With a null d the cast is null too: no notice about limits is given, and the name does not
  // enter the recent files.
  if (auto* f = dynamic_cast<FormularioConfig*>(d)) AvisaFueraDeLimites(*f, cfg_, *ui_);
  if (d) preferencias::AgregaReciente(nombre);
  ActualizaRecientes();
}

// A recent file, as Abrir with the name already chosen; one that is gone
// shows its failure and leaves the list.
void TForm1::AbreReciente(const QString& nombre) {
  if (cfg_.ConfigValida && ui_->Mensaje(kMsgReemplazarConfig, 'C') == Boton::No) return;
  Estado(QString());
  if (!QFileInfo::exists(nombre)) preferencias::QuitaReciente(nombre);
  AbreArchivoConfig(nombre);
}

void TForm1::Guardar1Click() {
  Estado(QString());
  std::optional<QString> nombre = EligeParaGuardar(this, DialogoSaveInput(), Q(cfg_.ArchDat));
  if (!nombre) return;
  cfg_.ArchDat = RutaLocal(*nombre);
  // An exception from the save skips the recent list and the message below, so neither announces a
  // file whose saving failed.
  GuardarConfig(cfg_, cfg_.ArchDat);
  preferencias::AgregaReciente(*nombre);
  ActualizaRecientes();
  Estado(QStringLiteral("Configuración guardada en %1").arg(*nombre));
}

void TForm1::Salir1Click() {
  Estado(QString());
  if (ui_->Mensaje(kMsgSalir, 'C') != Boton::Si) return;
  // Raised before close() so that it is already set while the closing is handled. close() returns
  // false when the closing is refused, and the consent is then withdrawn rather than kept for a
  // later attempt.
  salirConfirmado_ = true;
  if (!close()) salirConfirmado_ = false;
}

void TForm1::Temporales1Click() {
  if (!cfg_.ConfigValida) {
    ui_->Mensaje(kMsgSinConfigModificar, 'E');
    return;
  }
  const QString antes = StatusLine->text();
  EstadoSiCancela(AbreTemporales(this, cfg_, *ui_), antes);
}

void TForm1::Pordefecto1Click() {
  if (ui_->Mensaje(kMsgModificarDefectos, 'C') != Boton::Si) return;
  const QString antes = StatusLine->text();
  EstadoSiCancela(AbreDefectos(this, cfg_, *ui_), antes);
}

void TForm1::MinmaxClick() {
  if (ui_->Mensaje(kMsgModificarRangos, 'C') != Boton::Si) return;
  const QString antes = StatusLine->text();
  EstadoSiCancela(AbreRangos(this, cfg_, *ui_), antes);
}

void TForm1::Calibrar1Click() {
  if (!cfg_.ConfigValida) {
    ui_->Mensaje(kMsgSinConfigModificar, 'E');
    return;
  }
  // The file is chosen through a function that uses this window's elegir_, so the window must
  // outlive it.
  AbreCalibrar(this, cfg_, *ui_, [this](QWidget* padre) {
    const DialogoArchivo d{
        QStringLiteral("Abrir observaciones de un paradero"),
        QStringLiteral("csv"),
        {QStringLiteral("Observaciones (*.csv)"), QStringLiteral("Todos los archivos (*)")},
        false,
        true,
        {}};
    return elegir_(padre, d, QString());
  });
}

void TForm1::Abrirsalida1Click() {
  Estado(QString());
  // The false asks for a save dialog, which takes names that do not exist yet: the choice is where
  // a run will write, and nothing is read here.
  std::optional<QString> nombre = Elige(DialogoOpenResult(false), ResultadosSugeridos());
  if (!nombre) return;
  nombreOpenResult_ = *nombre;
  cfg_.ArchRes = RutaLocal(*nombre);
  ResultadosParaEstaConfig();
}

// Tries the results file already chosen, then the configuration's own name, then its
// identification. Only the last suffix is replaced: eje.norte.dat gives eje.norte.res in the same
// directory.
QString TForm1::ResultadosSugeridos() const {
  if (!cfg_.ArchRes.empty()) return Q(cfg_.ArchRes);
  if (!cfg_.ArchDat.empty()) {
    const QFileInfo fi(Q(cfg_.ArchDat));
    return fi.dir().filePath(fi.completeBaseName() + QStringLiteral(".res"));
  }
  // A new configuration not saved yet: its identification, as a file name.
  QString id = QString::fromStdString(TextoArchivoAUtf8(cfg_.dp.FileId)).trimmed();
  // Each run of other characters becomes one hyphen, then leading dots and hyphens and trailing
  // hyphens go: "Av. Sur / 3" gives Av.-Sur-3.res. If nothing is left, no name is offered.
  id.replace(QRegularExpression(QStringLiteral("[^\\w.-]+")), QStringLiteral("-"));
  id.remove(QRegularExpression(QStringLiteral("^[.-]+|-+$")));
  return id.isEmpty() ? QString() : id + QStringLiteral(".res");
}

// Drops the results file only if ResultadosParaEstaConfig tied it to a configuration; one chosen
// before there was any stays for the configuration now coming in.
void TForm1::OlvidaResultadosAjenos() {
  if (resultadosDeConfig_) cfg_.ArchRes.clear();
  resultadosDeConfig_ = false;
}

void TForm1::ResultadosParaEstaConfig() {
  // Chosen before any configuration, it is the first one's.
  resultadosDeConfig_ = cfg_.ConfigValida || !cfg_.ArchDat.empty();
}

// Animation and several repetitions exclude each other: turning it on here sets the count to 1,
// and Button1Click turns it off when the count is above 1.
void TForm1::SimAnimMClick(bool marcado) {
  cfg_.SimAnim = marcado;
  if (marcado) {
    SNrep->setValue(1);
    cfg_.NRep = 1;
  }
  MuestraActual();
}

void TForm1::Repeticiones1Click() {
  HabilitarMenus(false);
  Panel1->show();
  Panel1->raise();
  SNrep->setFocus();
  SNrep->selectAll();
}

void TForm1::Semilla1Click() {
  AbreSemilla(this, ctl_, *ui_, ultimaSemilla_);
}

void TForm1::Button1Click() {
  Panel1->hide();
  // Takes in text typed but not yet committed, so it must come before value() is read.
  SNrep->interpretText();
  cfg_.NRep = static_cast<int16_t>(SNrep->value());
  if (cfg_.NRep > 1 && SimAnimM->isChecked()) {
    cfg_.SimAnim = false;
    SimAnimM->setChecked(false);
  }
  HabilitarMenus(true);
}

void TForm1::Leersalida1Click() {
  Estado(QString());
  std::optional<QString> nombre = Elige(DialogoOpenResult(true), nombreOpenResult_);
  if (!nombre) return;
  // Only the remembered name changes; cfg_.ArchRes, where the next run writes, stays as it was.
  nombreOpenResult_ = *nombre;
  VerResultados(*nombre);
}

void TForm1::ltimaejecucin1Click() {
  if (!ExisteArchivo(RutaLocal(nombreOpenResult_))) {
    ui_->Mensaje(kMsgSinUltimoInforme, 'E');
    return;
  }
  // Runs append their reports: the one just written is the last.
  VerResultados(nombreOpenResult_, true);
}

void TForm1::VerResultados(const QString& ruta, bool alUltimo) {
  // The window is still disabled when this method returns normally. The catch enables it only on
  // failure, and rethrows so that the error still reaches the caller.
  setEnabled(false);
  try {
    CargarHints(form3_->Componentes(), 5, RutaLectura("VADRO.HNT"), *ui_);
    form3_->FijaRepintaAnim(false);
    form3_->VerResultados(ruta, alUltimo);
  } catch (...) {
    setEnabled(true);
    throw;
  }
}

void TForm1::AcercadeVADRO1Click() {
  MuestraAcerca();
}

}  // namespace vadro
