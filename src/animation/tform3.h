#pragma once
// The animation window, which doubles as the results viewer. Created hidden at
// program start. During an animated run the main window's user interface
// forwards the drawing operations here; the buttons write their requests into
// the run control given with FijaControl.
#include <QWidget>

#include "controls/componentesqt.h"
#include "engine/motor.h"
#include "text/interfaz.h"

namespace vadro {

class TForm3 : public QWidget {
  Q_OBJECT
 public:
  explicit TForm3(QWidget* principal);
  ~TForm3() override;

  // The run whose requests the buttons set (nullptr outside a run).
  void FijaControl(ControlCorrida* ctl);

  // Results viewer: shows the CP437 file in the big text view.
  void VerResultados(const QString& ruta);

  // The animation operations, with the signatures of the user interface.
  void ModoBotones(std::string_view modo);
  void DibujaParadero(const Motor& m);
  void CierraAnimacion();
  void DibujaSemaforos(const Motor& m, double t);
  void RelojAnim(int x, int y, long segundos);
  void ResumenAnim(const Motor& m);
  void DibujaSitios(const Motor& m);
  void DibujaSalida(const Motor& m);
  void DibujaCola(const Motor& m);
  void BorraCola(const Motor& m);
  void MueveBus(const Motor& m, int bus, int k, char carril, int modo);
  void BorraBus(const Motor& m, int k, char carril, bool desplazado);
  void RotuloSitio(const Motor& m, int k, Rotulo r);
  void MuestraPuertas(const Motor& m, int k, int tipo);
  void SaleBus(const Motor& m, int bus, int k, char carril);

  bool RepintaAnim() const;
  void FijaRepintaAnim(bool si);

  // The window's ordered component list (window digit 5): the main window
  // applies the hint file to it before it shows a results file.
  ComponentesQt& Componentes();

 signals:
  // Sin Animación was pressed: the main window unticks its animation item
  // and shows the run monitor.
  void sinAnimacion();
  // The window was closed (the main window is enabled again).
  void cerrada();
};

}  // namespace vadro
