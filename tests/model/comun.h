#pragma once
// Shared by the model tests: a recorder that also keeps what reaches the main
// window, the shipped defaults, and a file writer.
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "common/archivos.h"
#include "model/datosparadero.h"
#include "model/valores.h"
#include "support/archivos.h"
#include "support/grabadora.h"

namespace vadro::prueba {

struct InterfazModelo : InterfazGrabadora {
  std::string titulo;
  int animacion = -1;  // -1: never set
  int repeticiones = -1;
  void TituloPrincipal(std::string_view t) override { titulo = std::string(t); }
  void MarcaAnimacion(bool si) override { animacion = si ? 1 : 0; }
  void FijaRepeticiones(int n) override { repeticiones = n; }
};

inline std::string RutaDefectos() {
  return RutaFuente("data/VADRO.DEF");
}
inline std::string RutaDatos(const std::string& nombre) {
  return RutaFuente("tests/model/data/" + nombre);
}

// The start state of the program with the shipped defaults file.
inline Configuracion Inicial() {
  Configuracion cfg;
  InterfazGrabadora ui;
  IniciarValores(cfg, ui, RutaDefectos());
  return cfg;
}

inline void Escribe(const std::string& ruta, const std::string& contenido) {
  std::ofstream(ruta, std::ios::binary) << contenido;
}

}  // namespace vadro::prueba
