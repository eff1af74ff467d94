// Resultados > Gráficos... and Ejecutar > Estudio...: the charts of the last
// run, and a study of the configuration in use or one saved before.
#include "common/archivos.h"
#include "dialogs/dialogos.h"
#include "results/exportar.h"
#include "shell/elegirarchivo.h"
#include "shell/interfazqt.h"
#include "shell/tform1.h"
#include "text/codigos.h"

namespace vadro {

void TForm1::Graficos1Click() {
  if (!ultimaCorrida_) return;  // the item is disabled until a run writes its report
  Estado(QString());
  QString base = nombreOpenResult_;
  if (base.endsWith(QLatin1String(".res"), Qt::CaseInsensitive)) base.chop(4);
  AbreGraficos(
      this, ultimaCorrida_->modelo, *ui_,
      [this](QWidget* padre, const QString& formato, const QString& inicial) {
        return EligeArchivoDe(padre, formato, inicial);
      },
      base);
}

void TForm1::Estudio1Click() {
  if (!cfg_.ConfigValida) {
    ui_->Mensaje(kMsgSinConfigEjecutar, 'E');
    return;
  }
  Estado(QString());
  AbreEstudio(
      this, cfg_, *ui_,
      [this](QWidget* padre, const QString& formato, const QString& inicial) {
        return EligeArchivoDe(padre, formato, inicial);
      },
      RutaLectura("VADRO.DEF"), RutaLectura("VADRO.MSG"));
}

void TForm1::Sitios1Click() {
  if (!cfg_.ConfigValida) {
    ui_->Mensaje(kMsgSinConfigEjecutar, 'E');
    return;
  }
  Estado(QString());
  AbreSitios(
      this, cfg_, *ui_,
      [this](QWidget* padre, const QString& formato, const QString& inicial) {
        return EligeArchivoDe(padre, formato, inicial);
      },
      RutaLectura("VADRO.DEF"), RutaLectura("VADRO.MSG"));
}

// A saved table needs no configuration in use: the study window shows it as
// it is.
void TForm1::AbrirEstudio1Click() {
  Estado(QString());
  AbreEstudio(
      this, cfg_, *ui_,
      [this](QWidget* padre, const QString& formato, const QString& inicial) {
        return EligeArchivoDe(padre, formato, inicial);
      },
      RutaLectura("VADRO.DEF"), RutaLectura("VADRO.MSG"), true);
}

void TForm1::Comparar1Click() {
  Estado(QString());
  AbreComparar(
      this, *ui_,
      [this](QWidget* padre, const QString& formato, const QString& inicial) -> std::optional<QString> {
        if (formato != QLatin1String("json")) return EligeArchivoDe(padre, formato, inicial);
        DialogoArchivo d;
        d.titulo = QStringLiteral("Abrir resultados para comparar");
        d.extension = QStringLiteral("json");
        d.filtros = {QStringLiteral("Resultados JSON (*.json)"), QStringLiteral("Todos los archivos (*)")};
        return elegir_ ? elegir_(padre, d, inicial) : std::nullopt;
      },
      ultimaCorrida_ ? TextoJson(ultimaCorrida_->modelo, ultimaCorrida_->datos) : std::string());
}

}  // namespace vadro
