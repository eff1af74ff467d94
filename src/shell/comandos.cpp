// The menu commands of the main window, except the run.
#include <QFile>

#include "animation/tform3.h"
#include "common/archivos.h"
#include "dialogs/dialogos.h"
#include "dialogs/tsemilla.h"
#include "model/configfile.h"
#include "model/formconfig.h"
#include "model/limites.h"
#include "shell/interfazqt.h"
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

void TForm1::Nuevo1Click() {
  if (cfg_.ConfigValida && ui_->Mensaje(kMsgReemplazarConfig, 'C') == Boton::No) return;
  AbreConfigNueva(this, cfg_, *ui_);
}

void TForm1::Modificar1Click() {
  if (!cfg_.ConfigValida) {
    ui_->Mensaje(kMsgSinConfigModificar, 'E');
    return;
  }
  AbreConfigModificar(this, cfg_, *ui_);
}

void TForm1::Abrir1Click() {
  if (cfg_.ConfigValida && ui_->Mensaje(kMsgReemplazarConfig, 'C') == Boton::No) return;
  Estado(QString());
  std::optional<QString> nombre = Elige(DialogoOpenInput(), Q(cfg_.ArchDat));
  if (!nombre) return;
  cfg_.ArchDat = RutaLocal(*nombre);
  // A file edited by hand may hold values the dialogs would not take: say which.
  if (auto* f = dynamic_cast<FormularioConfig*>(AbreConfigArchivo(this, cfg_, *ui_, cfg_.ArchDat)))
    AvisaFueraDeLimites(*f, cfg_, *ui_);
}

void TForm1::Guardar1Click() {
  Estado(QString());
  std::optional<QString> nombre = Elige(DialogoSaveInput(), Q(cfg_.ArchDat));
  if (!nombre) return;
  cfg_.ArchDat = RutaLocal(*nombre);
  GuardarConfig(cfg_, cfg_.ArchDat);
}

void TForm1::Salir1Click() {
  Estado(QString());
  if (ui_->Mensaje(kMsgSalir, 'C') == Boton::Si) close();
}

void TForm1::Temporales1Click() {
  if (!cfg_.ConfigValida) {
    ui_->Mensaje(kMsgSinConfigModificar, 'E');
    return;
  }
  AbreTemporales(this, cfg_, *ui_);
}

void TForm1::Pordefecto1Click() {
  if (ui_->Mensaje(kMsgModificarDefectos, 'C') != Boton::Si) return;
  AbreDefectos(this, cfg_, *ui_);
}

void TForm1::MinmaxClick() {
  if (ui_->Mensaje(kMsgModificarRangos, 'C') != Boton::Si) return;
  AbreRangos(this, cfg_, *ui_);
}

void TForm1::Calibrar1Click() {
  if (!cfg_.ConfigValida) {
    ui_->Mensaje(kMsgSinConfigModificar, 'E');
    return;
  }
  AbreCalibrar(this, cfg_, *ui_, [this](QWidget* padre) {
    const DialogoArchivo d{
        QStringLiteral("Abrir observaciones de un paradero"),
        QStringLiteral("csv"),
        {QStringLiteral("Observaciones (*.csv)"), QStringLiteral("Todos los archivos (*)")},
        false,
        true};
    return elegir_(padre, d, QString());
  });
}

void TForm1::Abrirsalida1Click() {
  Estado(QString());
  std::optional<QString> nombre = Elige(DialogoOpenResult(false), nombreOpenResult_);
  if (!nombre) return;
  nombreOpenResult_ = *nombre;
  cfg_.ArchRes = RutaLocal(*nombre);
}

void TForm1::SimAnimMClick(bool marcado) {
  cfg_.SimAnim = marcado;
  if (marcado) {
    SNrep->setValue(1);
    cfg_.NRep = 1;
  }
}

void TForm1::Repeticiones1Click() {
  HabilitarMenus(false);
  Panel1->show();
  Panel1->raise();
  SNrep->setFocus();
  SNrep->selectAll();
}

void TForm1::Semilla1Click() {
  AbreSemilla(this, ctl_, *ui_);
}

void TForm1::Button1Click() {
  Panel1->hide();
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
  nombreOpenResult_ = *nombre;
  VerResultados(*nombre);
}

void TForm1::ltimaejecucin1Click() {
  if (!ExisteArchivo(RutaLocal(nombreOpenResult_))) {
    ui_->Mensaje(kMsgSinUltimoInforme, 'E');
    return;
  }
  VerResultados(nombreOpenResult_);
}

void TForm1::VerResultados(const QString& ruta) {
  setEnabled(false);
  try {
    CargarHints(form3_->Componentes(), 5, RutaLectura("VADRO.HNT"), *ui_);
    form3_->FijaRepintaAnim(false);
    form3_->VerResultados(ruta);
  } catch (...) {
    setEnabled(true);
    throw;
  }
}

void TForm1::AcercadeVADRO1Click() {
  MuestraAcerca();
}

}  // namespace vadro
