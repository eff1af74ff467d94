#pragma once
// Ejecutar > ¿Cuántos sitios?...: the configuration in use for N = 1 to 6
// at its own demand (and, if asked, over the values of one more field),
// charted against N, and the smallest N that meets the user's target said
// in one sentence; saved as CSV, PNG or PDF with that sentence.
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "dialogs/dialogoestudio.h"
#include "model/datosparadero.h"
#include "study/sitios.h"

class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
QT_BEGIN_NAMESPACE
class QChartView;
QT_END_NAMESPACE

namespace vadro {

class Interfaz;

class TSitios : public DialogoEstudio {
  Q_OBJECT

 public:
  // `elegir` names the file of an output by its format ("csv", "png" or
  // "pdf"; nothing: cancelled).
  TSitios(QWidget* parent, const Configuracion& cfg, Interfaz& ui, ElegirArchivo elegir, std::string defectos,
          std::string mensajes);
  ~TSitios() override;

  // The study the dialog describes (nothing, the reason in `problema`, when
  // it describes none).
  std::optional<PlanEstudio> Plan(QString* problema = nullptr) const;
  bool Ejecuta();
  // The target as the dialog sets it; the answer's sentence (empty before a study).
  MetaSitios Meta() const;
  QString Respuesta() const;

  QSize sizeHint() const override { return {1100, 900}; }

  static constexpr int kDesde = 1, kHasta = 6;

  QLabel* Base;
  QComboBox* Campo;
  QLineEdit* Valores;
  QSpinBox* Repeticiones;
  QLineEdit* Semilla;
  QComboBox* FiguraMeta;
  QDoubleSpinBox* ValorMeta;
  QLabel* Frase;
  QLabel* Clave;  // what a hollow point means, when a panel has one
  QWidget* Paneles;
  QChartView* Graficos[4];
  QPushButton* BEjecutar;
  QPushButton* BCancelar;
  QPushButton* BGuardarCsv;
  QPushButton* BGuardarPng;
  QPushButton* BGuardarPdf;
  QPushButton* BCerrar;

 protected:
  void Termina() override;
  bool SinGuardar() const override { return !tabla_.filas.empty() && !guardado_; }
  void GuardaTabla() override { Guarda(QStringLiteral("csv")); }
  // The target, the second field and its values, the repetitions, kept
  // for the next time.
  void Recuerda() const override;

 private:
  void CreaControles();
  void Restaura();
  void AlCambiar();
  void Muestra();
  // The panels without a chart, `aviso` alone across each (none: blank).
  void LimpiaPaneles(const std::string& aviso);
  // The study command the inputs describe now (empty when they describe none).
  std::string OrdenActual() const;
  // The answer of the last study to the target set now.
  std::string TextoRespuesta() const;
  void Guarda(const QString& formato);
  std::optional<double> Flujo() const;

  std::vector<Variacion> campos_;  // of the last study
  ResultadoEstudio tabla_;         // of the last study
  bool guardado_ = false;          // its table saved
  std::string mostrado_;           // the command of the study the panels show
};

}  // namespace vadro
