#pragma once
// Parámetros > Calibrar...: fits the dwell-time model to dwell times observed
// at a real stop, shows the fit as a table and two charts, and on Aplicar puts
// the fitted values into the current parameters, as the temporary
// parameters dialog would.
#include <QDialog>
#include <QString>
#include <functional>
#include <optional>

#include "calibration/ajuste.h"
#include "calibration/observaciones.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
QT_BEGIN_NAMESPACE
class QChartView;
QT_END_NAMESPACE

namespace vadro {

struct Configuracion;
class Interfaz;

class TCalibrar : public QDialog {
  Q_OBJECT

 public:
  // Chooses the observation file; nothing when the user cancels.
  using ElegirObservaciones = std::function<std::optional<QString>(QWidget* padre)>;

  TCalibrar(QWidget* parent, Configuracion& cfg, Interfaz& ui, ElegirObservaciones elegir);

  // Reads the file and fits it with the door setting chosen; a file that
  // cannot be read shows its failure and leaves the previous fit.
  bool Calibra(const QString& ruta);
  // Fits again what was read, with the door setting and loss chosen now.
  void Reajusta();
  const std::optional<ResultadoAjuste>& Resultado() const { return resultado_; }

  QLineEdit* Archivo;
  QPushButton* Examinar;
  QComboBox* Puertas;  // 1 door, 2 doors, 2 specialised doors
  QCheckBox* Robusto;  // Huber's loss
  QTableWidget* Tabla;
  QLabel* Resumen;
  QPlainTextEdit* Omitidas;
  QLabel* Atipicas;     // the atypical rows, or the warning that there are some
  QLabel* SinGraficos;  // in place of the charts until there is a fit
  QChartView* VistaObservado;
  QChartView* VistaResiduos;
  QPushButton* Aplicar;
  QPushButton* Cerrar;

 private:
  void AlElegir();
  void AlAplicar();
  void Muestra();

  Configuracion& cfg_;
  Interfaz& ui_;
  ElegirObservaciones elegir_;
  QString ruta_;
  Observaciones obs_;
  std::optional<ResultadoAjuste> resultado_;
};

}  // namespace vadro
