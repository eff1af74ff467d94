#pragma once
// A user interface for tests: records every message and failure and answers
// questions from a script, so no test ever waits on a box.
#include <deque>
#include <string>
#include <vector>

#include "text/interfaz.h"

namespace vadro::prueba {

class InterfazGrabadora : public Interfaz {
 public:
  struct Aviso {
    std::string codigo;
    char tipo;
    std::string detalle;
  };

  // Answers to the next questions (C and Q), in order; when the script runs
  // out, questions get `porDefecto`.
  std::deque<Boton> respuestas;
  Boton porDefecto = Boton::Si;

  std::vector<Aviso> mensajes;       // every Mensaje call
  std::vector<std::string> errores;  // ErrorSimple and ErrorEstandar texts
  std::vector<std::string> estados;  // status-line texts
  std::vector<std::string> cajas;    // texts of boxes shown without a message code

  Boton Mensaje(std::string_view codigo, char tipo, std::string_view detalle = {}) override;
  Boton Caja(std::string_view texto, char tipo) override;
  void ErrorSimple(std::string_view texto) override { errores.emplace_back(texto); }
  void ErrorEstandar(std::string_view texto) override { errores.emplace_back(texto); }
  void Estado(std::string_view texto) override { estados.emplace_back(texto); }

  // The codes shown so far, in order.
  std::vector<std::string> Codigos() const;
};

// A path inside the source tree (fixtures) and a fresh empty folder for a test.
std::string RutaFuente(const std::string& relativa);
std::string CarpetaTemporal();

}  // namespace vadro::prueba
