#pragma once
// The batch runner's user interface: messages are printed to standard error
// as their code and text; questions are answered as a run without a window
// must answer them.
#include <iosfwd>
#include <mutex>
#include <string>

#include "text/interfaz.h"

namespace vadro {

class InterfazConsola : public Interfaz {
 public:
  InterfazConsola(std::ostream& err, bool conDetalle);

  Boton Mensaje(std::string_view codigo, char tipo, std::string_view detalle = {}) override;
  void ErrorSimple(std::string_view texto) override;
  void ErrorEstandar(std::string_view texto) override;

  // Codes of errors shown so far (a refused configuration or check).
  bool HuboError() const { return huboError_; }
  const std::string& UltimoCodigo() const { return ultimoCodigo_; }

 private:
  std::ostream& err_;
  bool conDetalle_;
  bool huboError_ = false;
  std::string ultimoCodigo_;
  std::mutex mutex_;  // workers of a parallel run may print too
};

// The line printed for a message: its code and its text, or the code alone
// when the message file or the code is missing.
std::string LineaMensaje(const std::string& archivoMensajes, std::string_view codigo);

}  // namespace vadro
