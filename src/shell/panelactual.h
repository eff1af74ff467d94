#pragma once
// What is current, on the main window's client area: the configuration (its
// file and identification, accepted or not), the results file, the
// repetitions, the animation and its speed, and the seed of the last run.
#include <QFrame>
#include <QLabel>
#include <cstdint>
#include <optional>

namespace vadro {

struct Configuracion;

// A value that may be longer than its place: cut with an ellipsis at the
// end, and whole in its tip and in Texto.
class ValorActual : public QLabel {
 public:
  explicit ValorActual(QWidget* padre) : QLabel(padre) {}
  void FijaTexto(const QString& texto, const QString& tip);
  const QString& Texto() const { return texto_; }

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  void Recorta();
  QString texto_;
};

class PanelActual : public QFrame {
  Q_OBJECT
 public:
  explicit PanelActual(QWidget* padre);

  // `ultima`: the last run's seed, when there was one; `fija`: the seed the
  // next run will use, when the user fixed it.
  void Muestra(const Configuracion& cfg, int velocidad, std::optional<uint32_t> ultima,
               std::optional<uint32_t> fija);

  ValorActual* LConfiguracion;
  ValorActual* LResultados;
  ValorActual* LRepeticiones;
  ValorActual* LAnimacion;
  ValorActual* LSemilla;

 private:
  ValorActual* Valor(const QString& titulo, int fila);
};

}  // namespace vadro
