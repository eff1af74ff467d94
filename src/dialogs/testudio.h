#pragma once
// Ejecutar > Estudio...: a study of the configuration in use, as
// vadro-estudio runs it: up to two fields varied over values or ranges, the
// repetitions or a precision to reach, the seed. It runs on the study
// runner's pool of threads while a progress bar moves (Cancelar stops it),
// then shows the study's chart and its table of designs, which it saves as
// CSV, JSON, PNG or SVG.
#include <QDialog>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "estudio/plan.h"
#include "model/datosparadero.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTableWidget;
class QTimer;
QT_BEGIN_NAMESPACE
class QChartView;
QT_END_NAMESPACE

namespace vadro {

class CorridaEstudio;
class Interfaz;

class TEstudio : public QDialog {
  Q_OBJECT

 public:
  // Names the file an output is saved to ("csv", "json", "png" or "svg";
  // nothing: cancelled), having asked before it offers an existing one.
  using ElegirArchivo =
      std::function<std::optional<QString>(QWidget* padre, const QString& formato, const QString& inicial)>;

  // `defectos` and `mensajes` are the data files the window reads; the study
  // reads the same.
  TEstudio(QWidget* parent, const Configuracion& cfg, Interfaz& ui, ElegirArchivo elegir,
           std::string defectos, std::string mensajes);
  ~TEstudio() override;

  // The study the dialog describes; nothing, with the reason in `problema`,
  // when it does not describe one. Orden shows it as vadro-estudio's command line.
  std::optional<PlanEstudio> Plan(QString* problema = nullptr) const;
  // Starts the study on its threads; false when it cannot start (the reason
  // is shown in the dialog).
  bool Ejecuta();
  bool EnCurso() const;
  // After a study: its exit status (as vadro-estudio's), its table and JSON
  // (empty when not asked for), as their files would hold them.
  int Estado() const { return estado_; }
  const std::string& TextoTabla() const { return tabla_; }
  const std::string& TextoJson() const { return json_; }

  QSize sizeHint() const override { return {1040, 760}; }

  QLabel* Base;
  QComboBox* Campo[2];
  QLineEdit* Valores[2];
  QLabel* EnLaBase[2];
  QSpinBox* Repeticiones;
  QCheckBox* ConPrecision;
  QComboBox* FiguraPrecision;
  QLineEdit* SemiAmplitud;
  QLineEdit* Semilla;
  QCheckBox* ConJson;
  QLineEdit* Orden;
  QProgressBar* Barra;
  QLabel* Avance;
  QTabWidget* Resultados;
  QChartView* Graficos[3];  // capacity, total delay, degree of saturation
  QTableWidget* Tabla;
  QPlainTextEdit* Mensajes;
  QPushButton* BEjecutar;
  QPushButton* BCancelar;
  QPushButton* BGuardarTabla;
  QPushButton* BGuardarJson;
  QPushButton* BGuardarPng;
  QPushButton* BGuardarSvg;
  QPushButton* BCerrar;

 protected:
  void closeEvent(QCloseEvent* e) override;
  void reject() override;

 private:
  void CreaControles();
  void AlCambiar();
  void Mira();
  void Termina();
  void MuestraResultados();
  // Empty charts, or charts that only say `aviso`.
  void LimpiaGraficos(const std::string& aviso);
  void Guarda(const QString& formato);
  void Cancela();
  // A study in progress stopped and waited for, its results dropped.
  void Abandona();
  // The fields, values and options as the user left them last time, and
  // kept for the next.
  void Restaura();
  void Recuerda() const;
  // Asks before a study in progress or a finished one not saved is lost:
  // true when the dialog may close (a study in progress already dropped).
  bool PuedeCerrar();

  const Configuracion& cfg_;
  Interfaz& ui_;
  ElegirArchivo elegir_;
  std::string defectos_, mensajes_;
  std::string base_;      // the configuration file the study starts from
  QString problemaBase_;  // why the configuration in use cannot be the base
  std::unique_ptr<CorridaEstudio> corrida_;
  QTimer* reloj_;
  bool enCurso_ = false;
  int estado_ = -1;
  bool guardado_ = false;  // the last study's table saved somewhere
  // The table of the last study: as a file holds it, its columns and rows,
  // its varied fields; and its JSON.
  std::string tabla_, json_;
  std::vector<std::string> columnas_;
  std::vector<std::vector<std::string>> filas_;
  std::vector<std::string> variados_;
  // The command line of the study the chart shows: another clears the chart.
  std::string mostrado_;  // the command line of the study the chart shows
};

}  // namespace vadro
