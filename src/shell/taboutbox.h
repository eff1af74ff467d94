#pragma once
// The About box: product name, version, a picture of a bus stop and the
// credits. Shown once as a start-up screen and from the "?" menu, over the
// disabled main window, which it enables again when it closes.
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <vector>

#include "controls/componentesqt.h"

namespace vadro {

class Interfaz;

class TAboutBox : public QDialog {
  Q_OBJECT
 public:
  // A window of its own (not a child of the main window, which stays
  // disabled while the box is open); deletes itself when closed.
  TAboutBox(QWidget* principal, Interfaz& ui);

  ComponentesQt& Componentes() { return comps_; }

  QFrame* Panel1;
  QLabel* ProgramIcon;
  QLabel* ProductName;
  QLabel* Version;
  QLabel* ProductDescr;
  std::vector<QLabel*> Creditos;  // the seven credit labels
  QPushButton* BTexto;
  QPushButton* OKButton;

 protected:
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void BTextoClick();

  QPointer<QWidget> principal_;
  Interfaz& ui_;
  ComponentesQt comps_;
  bool colocada_ = false;
};

// The picture of the box: a bus at a stop, drawn at the given size.
QPixmap DibujoParadero(int ancho, int alto);

}  // namespace vadro
