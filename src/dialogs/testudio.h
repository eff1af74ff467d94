#pragma once
// Ejecutar > Estudio...: a study of the configuration in use, as
// vadro-estudio runs it: up to two fields varied over values or ranges, the
// repetitions or a precision to reach, the seed. It runs on the study
// runner's pool of threads while a progress bar moves (Cancelar stops it),
// then shows the study's chart and its table of designs, which it saves as
// CSV, JSON, PNG or SVG. A table saved before opens in it again.
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "dialogs/dialogoestudio.h"
#include "model/datosparadero.h"
#include "study/plan.h"
#include "study/variar.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTableWidget;
QT_BEGIN_NAMESPACE
class QChartView;
QT_END_NAMESPACE

namespace vadro {

class Interfaz;

class TEstudio : public DialogoEstudio {
  Q_OBJECT

 public:
  // `elegir` names the file an output is saved to ("csv", "json", "png" or
  // "svg") or, for "abrir", the study table to open. `defectos` and
  // `mensajes` are the data files the window reads; the study reads the same.
  TEstudio(QWidget* parent, const Configuracion& cfg, Interfaz& ui, ElegirArchivo elegir,
           std::string defectos, std::string mensajes);
  ~TEstudio() override;

  // The study the dialog describes; nothing, with the reason in `problema`,
  // when it does not describe one. Orden shows it as vadro-estudio's command line.
  std::optional<PlanEstudio> Plan(QString* problema = nullptr) const;
  // Starts the study on its threads; false when it cannot start (the reason
  // is shown in the dialog).
  bool Ejecuta();
  // Asks for a saved study table (through `elegir`, "abrir") and shows it;
  // a finished study not saved is not let go unasked.
  void Abre();
  // Shows a saved study table, its rows and its chart, as the study that
  // wrote it showed them; false, having said why naming the file, when the
  // file is not a whole study table (what was shown stays).
  bool AbreTabla(const QString& ruta);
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
  QTabWidget* Resultados;
  QChartView* Graficos[3];  // capacity, total delay, degree of saturation
  QTableWidget* Tabla;
  QPlainTextEdit* Mensajes;
  QPushButton* BEjecutar;
  QPushButton* BCancelar;
  QPushButton* BAbrir;
  QPushButton* BGuardarTabla;
  QPushButton* BGuardarJson;
  QPushButton* BGuardarPng;
  QPushButton* BGuardarSvg;
  QPushButton* BCerrar;

 protected:
  void Termina() override;
  bool SinGuardar() const override { return !filas_.empty() && !guardado_; }
  void GuardaTabla() override { Guarda(QStringLiteral("csv")); }
  // The fields, values and options as the user left them last time, and
  // kept for the next.
  void Recuerda() const override;

 private:
  void CreaControles();
  void AlCambiar();
  void MuestraResultados();
  // Empty charts, or charts that only say `aviso`.
  void LimpiaGraficos(const std::string& aviso);
  void Guarda(const QString& formato);
  void Restaura();

  int estado_ = -1;
  bool guardado_ = false;  // the table shown saved somewhere, or read from a file
  // The table shown: as a file holds it, its columns and rows, its varied
  // fields; and its JSON.
  std::string tabla_, json_;
  std::vector<std::string> columnas_;
  std::vector<std::vector<std::string>> filas_;
  std::vector<Variacion> campos_;
  // The command line of the study the chart shows: other inputs clear the
  // chart. A table opened from a file is cleared by any change.
  std::string mostrado_;
  bool abierta_ = false;
};

}  // namespace vadro
