#pragma once
// Resultados > Gráficos...: the charts of the last run, one to a tab (the
// queue over the period, capacity and total delay per repetition, the
// berths, the parts of the delay), each saved as PNG or SVG.
#include <QDialog>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "results/graficoscorrida.h"
#include "results/modelo.h"

class QCheckBox;
class QPushButton;
class QTabWidget;
QT_BEGIN_NAMESPACE
class QChartView;
QT_END_NAMESPACE

namespace vadro {

class Interfaz;

class TGraficos : public QDialog {
  Q_OBJECT

 public:
  // Names the file a chart is saved to, "png" or "svg" (nothing: cancelled),
  // having asked before it offers an existing one; `inicial` is the name offered.
  using ElegirImagen =
      std::function<std::optional<QString>(QWidget* padre, const QString& formato, const QString& inicial)>;

  // `base` names the files offered: BASE-cola.png, BASE-capacidad.svg ...
  TGraficos(QWidget* parent, const ModeloResultados& mod, Interfaz& ui, ElegirImagen elegir, QString base);

  const std::vector<GraficoCorrida>& Graficos() const { return graficos_; }
  // Chart i to the file, PNG or SVG by its extension; false when it could
  // not be written (the failure has been shown).
  bool Guarda(int i, const QString& ruta);
  // Room for a chart and its legend; the main window's screen may allow less.
  QSize sizeHint() const override { return {960, 640}; }

  QTabWidget* Pestanas;
  // The queue after the end of the period as well (with the repetitions
  // still running); only the queue's chart has it.
  QCheckBox* DespuesDelPeriodo;
  std::vector<QChartView*> Vistas;
  QPushButton* GuardarPng;
  QPushButton* GuardarSvg;
  QPushButton* Cerrar;

 private:
  void AlGuardar(const QString& formato);
  void RedibujaCola(bool despues);

  Interfaz& ui_;
  ElegirImagen elegir_;
  QString base_;
  std::vector<GraficoCorrida> graficos_;
  Grafico colas_[2];  // the queue's chart up to the end of the period, and after it
};

}  // namespace vadro
