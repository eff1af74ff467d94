#pragma once
// Ejecutar > Semilla...: whether the next runs take their seed from the clock
// or use one the user fixes, so that a run from the window can be repeated
// (here or with vadro-lote --semilla).
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <optional>

#include "engine/motor.h"

namespace vadro {

class Interfaz;

class TSemilla : public QDialog {
  Q_OBJECT
 public:
  // `ultima`: the seed of the last run, nothing before the first.
  TSemilla(QWidget* principal, ControlCorrida& ctl, Interfaz& ui, std::optional<uint32_t> ultima);

  QRadioButton* DelReloj;
  QRadioButton* Fija;
  QLineEdit* Valor;
  QLabel* Ultima;
  QPushButton* BAceptar;
  QPushButton* BCancelar;

 private:
  void Aceptar();

  ControlCorrida& ctl_;
  Interfaz& ui_;
};

// The seed a text names: a whole number 0..4294967295 in decimal digits.
std::optional<uint32_t> LeeSemilla(const QString& texto);

// Opens the dialog window-modally over `principal`, disabled meanwhile.
TSemilla* AbreSemilla(QWidget* principal, ControlCorrida& ctl, Interfaz& ui, std::optional<uint32_t> ultima);

}  // namespace vadro
