#pragma once
// The run monitor: the small progress panel `Pantalla_rep` of the main window,
// shown while a run goes without animation. It gives the repetition number and
// the simulated time; its buttons only write the user's requests into the run
// control and change which buttons are offered.
#include <QElapsedTimer>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <functional>
#include <string>

#include "controls/componentesqt.h"
#include "engine/motor.h"

namespace vadro {

// Whole seconds as h:mm:ss (hours not padded): 3907 -> "1:05:07".
std::string TextoReloj(long segundos);

class PantallaRep : public QFrame {
  Q_OBJECT
 public:
  explicit PantallaRep(QWidget* padre);

  // The run whose requests the buttons set (nullptr outside a run).
  void FijaControl(ControlCorrida* ctl) { ctl_ = ctl; }
  // Where the panel writes its instructions (the main window's status line).
  void FijaEstado(std::function<void(const QString&)> estado) { estado_ = std::move(estado); }
  // Adds the panel and its controls, in their fixed order, to the window's list.
  void AgregaComponentes(ComponentesQt& lista);

  void AbrePanelCorrida();
  void CierraPanelCorrida();
  void MuestraCorrida(int n);
  // The clock ticks far more often than a screen can show: the label takes
  // a new time at once only when it has not changed for a few milliseconds;
  // otherwise it waits for Refresca, which the poll calls before the window
  // system paints.
  void MuestraTiempo(long segundos);
  void Refresca();

  QLabel* LVersion;
  QLabel* Label3;
  QLabel* Label4;
  QLabel* Label5;
  QLabel* LCorrida;
  QLabel* LTiempo;
  QLabel* LSemilla;
  QPushButton* BDetener;
  QPushButton* BContinuar;
  QPushButton* BInterrumpir;
  QPushButton* BTerminar;

 private:
  void BDetenerClick();
  void BContinuarClick();
  void BInterrumpirClick();
  void BTerminarClick();
  void Estado(const QString& texto);

  ControlCorrida* ctl_ = nullptr;
  std::function<void(const QString&)> estado_;
  long tiempo_ = 0;
  long mostrado_ = 0;
  QElapsedTimer desdeMostrado_;
};

}  // namespace vadro
