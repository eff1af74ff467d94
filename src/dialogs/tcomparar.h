#pragma once
// Resultados > Comparar...: two runs side by side, each from a results
// file (the JSON of Exportar or vadro-lote --json) or the last run: their
// main figures with their 95 % intervals, the difference and whether the
// intervals overlap, a chart of the two; saved as CSV and PNG.
#include <QDialog>
#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "results/comparacion.h"

class QLabel;
class QPushButton;
class QTableWidget;
QT_BEGIN_NAMESPACE
class QChartView;
QT_END_NAMESPACE

namespace vadro {

class Interfaz;

class TComparar : public QDialog {
  Q_OBJECT

 public:
  // Names a file: "json" one to open, "csv" or "png" one to save.
  using ElegirArchivo =
      std::function<std::optional<QString>(QWidget* padre, const QString& formato, const QString& inicial)>;

  // `ultima`: the last run's results as JSON, empty before any run.
  TComparar(QWidget* parent, Interfaz& ui, ElegirArchivo elegir, std::string ultima);

  // Side 0 or 1 from a file (false, the reason shown, when it is not one)
  // or from the last run.
  bool Carga(int lado, const QString& ruta);
  void UsaUltima(int lado);
  const std::vector<FilaComparacion>& Filas() const { return filas_; }

  QSize sizeHint() const override { return {1100, 820}; }

  QLabel* Origen[2];
  QPushButton* BArchivo[2];
  QPushButton* BUltima[2];
  QTableWidget* Tabla;
  QChartView* Graficos[6];
  QLabel* Aviso;
  QPushButton* BGuardarCsv;
  QPushButton* BGuardarPng;
  QPushButton* BCerrar;

 private:
  void Compara();
  void Guarda(const QString& formato);
  QString Nombre(int lado) const;

  Interfaz& ui_;
  ElegirArchivo elegir_;
  std::string ultima_;
  std::string json_[2];
  QString nombre_[2];
  std::vector<FilaComparacion> filas_;
};

}  // namespace vadro
