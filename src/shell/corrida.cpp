// The run command: the results file, then the run driver with the menus
// disabled and the window kept alive by the run's poll.
#include <QFile>
#include <algorithm>
#include <thread>

#include "animation/tform3.h"
#include "common/archivos.h"
#include "common/escritura.h"
#include "run/ejecutar.h"
#include "shell/interfazqt.h"
#include "shell/tform1.h"
#include "shell/vistaqt.h"
#include "text/codigos.h"

namespace vadro {

void TForm1::Correr2Click() {
  if (!cfg_.ConfigValida) {
    ui_->Mensaje(kMsgSinConfigEjecutar, 'E');
    return;
  }
  nombreOpenResult_ = QFile::decodeName(QByteArray::fromStdString(cfg_.ArchRes));
  if (cfg_.ArchRes.empty()) {
    Estado(QString());
    std::optional<QString> nombre = Elige(DialogoOpenResult(false), ResultadosSugeridos());
    if (!nombre) return;
    nombreOpenResult_ = *nombre;
    cfg_.ArchRes = RutaLocal(*nombre);
  }
  ResultadosParaEstaConfig();
  bool anexar = false;
  bool existe = ExisteArchivo(cfg_.ArchRes);
  if (existe) {
    switch (ui_->Mensaje(kMsgResultadosExiste, 'Q')) {
      case Boton::Si:
        anexar = true;
        break;
      case Boton::No:
        anexar = false;
        break;
      default:
        return;
    }
  } else if (cfg_.ArchRes.empty()) {
    return;
  }
  // The report is written only when it is complete, but a file it cannot be
  // written to must stop the command before the run, as any file error does.
  CompruebaEscritura(cfg_.ArchRes, anexar);
  EjecutaCorrida(cfg_.ArchRes, anexar);
}

void TForm1::EjecutaCorrida(const std::string& archivo, bool anexar) {
  ctl_.NRep = cfg_.NRep;
  ctl_.SimAnim = cfg_.SimAnim;
  ctl_.BorraPeticiones();

  // Whatever way the run ends, the window is left idle: panel closed,
  // animation hidden, default cursor, menus enabled.
  struct AlTerminar {
    TForm1& f;
    ~AlTerminar() {
      f.enCorrida_ = false;
      f.ctl_.enCurso = nullptr;
      f.Pantalla_rep->CierraPanelCorrida();
      if (f.form3_ && f.form3_->isVisible() && !f.isEnabled()) f.form3_->CierraAnimacion();
      f.PonCursor(Cursor::Normal);
      f.setEnabled(true);
      f.HabilitarMenus(true);
    }
  } alTerminar{*this};
  enCorrida_ = true;
  HabilitarMenus(false);
  OpcionesEjecutar op;
  // Without animation the repetitions run on every core, as vadro-lote runs them.
  op.hilos = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  auto exportable = std::make_unique<CorridaExportable>();
  op.exportable = exportable.get();
  const FinEjecucion fin = Ejecutar(cfg_, ctl_, *ui_, *vista_, archivo, anexar, op);
  if (huboCorrida_) ultimaSemilla_ = ctl_.semillaCorrida;
  // Resultados > Exportar... and Gráficos... offer the last run that wrote its report.
  if (fin == FinEjecucion::ConInforme) {
    // The window's export carries the charts' data too: one run, not a batch.
    exportable->modelo.contexto.serieCola = true;
    ultimaCorrida_ = std::move(exportable);
  }
  Exportar1->setEnabled(ultimaCorrida_ != nullptr);
  Graficos1->setEnabled(ultimaCorrida_ != nullptr);
  // The run's hints give way to what came of it, with the seed to repeat it.
  Estado(TextoFinCorrida(fin, QFile::decodeName(QByteArray::fromStdString(archivo)), ctl_.semillaCorrida));
}

QString TextoFinCorrida(FinEjecucion fin, const QString& archivo, uint32_t semilla) {
  const QString s = QStringLiteral(" (semilla %1)").arg(semilla);
  switch (fin) {
    case FinEjecucion::ConInforme:
      return QStringLiteral("Informe escrito en %1").arg(archivo) + s;
    case FinEjecucion::SinInforme:
      return QStringLiteral("La corrida terminó sin informe; el archivo de resultados no se modificó") + s;
    case FinEjecucion::Rechazada:
      return QStringLiteral("La corrida no se ejecutó");
    case FinEjecucion::Fallo:
      break;
  }
  return QStringLiteral("La corrida se abandonó; el archivo de resultados no se modificó");
}

}  // namespace vadro
