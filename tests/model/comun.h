#pragma once
// Shared by the model tests: a recorder that also keeps what reaches the main
// window, the shipped defaults, and small file helpers.
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "common/archivos.h"
#include "model/datosparadero.h"
#include "model/valores.h"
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

// The lines of a CR LF fixture with some of them (1-based) replaced.
inline std::string ConLineas(const std::string& fixture, const std::map<int, std::string>& cambios,
                             const char* fin = "\r\n") {
  std::vector<std::string> l = PartirLineas(LeeArchivo(fixture));
  for (const auto& [n, t] : cambios) l.at(static_cast<size_t>(n - 1)) = t;
  std::string s;
  for (const std::string& x : l) s += x + fin;
  return s;
}

// That text written to a file in a fresh folder.
inline std::string Variante(const std::string& fixture, const std::map<int, std::string>& cambios,
                            const char* fin = "\r\n") {
  std::string ruta = CarpetaTemporal() + "/variante.dat";
  Escribe(ruta, ConLineas(fixture, cambios, fin));
  return ruta;
}

}  // namespace vadro::prueba
