// Resultados > Gráficos...: the charts of the last run that wrote its report.
#include "dialogs/dialogos.h"
#include "shell/interfazqt.h"
#include "shell/tform1.h"

namespace vadro {

void TForm1::Graficos1Click() {
  if (!ultimaCorrida_) return;  // the item is disabled until a run writes its report
  Estado(QString());
  QString base = nombreOpenResult_;
  if (base.endsWith(QLatin1String(".res"), Qt::CaseInsensitive)) base.chop(4);
  AbreGraficos(
      this, ultimaCorrida_->modelo, *ui_,
      [this](QWidget* padre, const QString& formato, const QString& inicial) {
        const bool png = formato == QLatin1String("png");
        return EligeParaGuardar(
            padre,
            DialogoGuardarComo(png ? QStringLiteral("Guardar el gráfico como PNG")
                                   : QStringLiteral("Guardar el gráfico como SVG"),
                               png ? QStringLiteral("Imágenes PNG") : QStringLiteral("Dibujos SVG"), formato),
            inicial);
      },
      base);
}

}  // namespace vadro
