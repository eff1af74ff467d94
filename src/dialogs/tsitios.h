#pragma once
// Ejecutar > ¿Cuántos sitios?...: the configuration in use for N = 1 to 6
// at its own demand (and, if asked, over the values of one more field),
// charted against N, and the smallest N that meets the user's target said
// in one sentence; saved as CSV, PNG or PDF with that sentence.
#include <QDialog>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "dialogs/corridaestudio.h"
#include "estudio/sitios.h"
#include "model/datosparadero.h"

class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTimer;
QT_BEGIN_NAMESPACE
class QChartView;
QT_END_NAMESPACE

namespace vadro {

class Interfaz;

class TSitios : public QDialog {
  Q_OBJECT

 public:
  // As the study window's: names the file of an output by its format
  // ("csv", "png" or "pdf"; nothing: cancelled).
  using ElegirArchivo =
      std::function<std::optional<QString>(QWidget* padre, const QString& formato, const QString& inicial)>;

  TSitios(QWidget* parent, const Configuracion& cfg, Interfaz& ui, ElegirArchivo elegir, std::string defectos,
          std::string mensajes);
  ~TSitios() override;

  // The study the dialog describes (nothing, the reason in `problema`, when
  // it describes none).
  std::optional<PlanEstudio> Plan(QString* problema = nullptr) const;
  bool Ejecuta();
  bool EnCurso() const { return corrida_ && !terminada_; }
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
  QProgressBar* Barra;
  QLabel* Avance;
  QLabel* Frase;
  QWidget* Paneles;
  QChartView* Graficos[4];
  QPushButton* BEjecutar;
  QPushButton* BCancelar;
  QPushButton* BGuardarCsv;
  QPushButton* BGuardarPng;
  QPushButton* BGuardarPdf;
  QPushButton* BCerrar;

 protected:
  void closeEvent(QCloseEvent* e) override;
  void reject() override;

 private:
  void CreaControles();
  void AlCambiar();
  void Mira();
  void Termina();
  void Muestra();
  void Guarda(const QString& formato);
  std::vector<Variacion> Campos() const;
  std::optional<double> Flujo() const;

  const Configuracion& cfg_;
  Interfaz& ui_;
  ElegirArchivo elegir_;
  std::string defectos_, mensajes_, base_;
  QString problemaBase_;
  std::unique_ptr<CorridaEstudio> corrida_;
  bool terminada_ = false;
  QTimer* reloj_;
  std::vector<Variacion> campos_;  // of the last study
  ResultadoEstudio tabla_;         // of the last study
};

}  // namespace vadro
