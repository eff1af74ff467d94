#pragma once
// The desktop program's messages: message boxes, the main window's status
// line and title, and what a configuration file read sets on the main window.
#include <QString>
#include <memory>

#include "text/interfaz.h"

class QMessageBox;
class QWidget;

namespace vadro {

class TForm1;

class InterfazQt : public Interfaz {
 public:
  // `respuestas`: see TForm1.
  InterfazQt(TForm1& principal, Interfaz* respuestas);

  Boton Mensaje(std::string_view codigo, char tipo, std::string_view detalle = {}) override;
  Boton Caja(std::string_view texto, char tipo) override;
  void ErrorSimple(std::string_view texto) override;
  void ErrorEstandar(std::string_view texto) override;
  void Estado(std::string_view texto) override;

  void TituloPrincipal(std::string_view texto) override;
  void MarcaAnimacion(bool si) override;
  void FijaRepeticiones(int n) override;

 private:
  TForm1& principal_;
  Interfaz* respuestas_;
};

// The box a message of kind `tipo` shows over `duena`, ready to run: its
// buttons in Spanish with a letter each (&Sí, &No, &Cancelar), which a key
// presses without Alt.
std::unique_ptr<QMessageBox> CajaDeMensaje(QWidget* duena, const QString& texto, char tipo);

}  // namespace vadro
