#pragma once
// Writes a figure to a PNG or SVG file, drawn with Qt Charts without any
// window (the offscreen platform when there is no display). The header is
// free of Qt so that the programs without windows can use it.
#include <string>

#include "charts/grafico.h"

namespace vadro {

// "png" or "svg" from the name's extension (either case); empty for any other.
inline std::string FormatoGrafico(const std::string& ruta) {
  if (ruta.size() < 4 || ruta[ruta.size() - 4] != '.') return {};
  std::string ext = ruta.substr(ruta.size() - 3);
  for (char& c : ext)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return ext == "png" || ext == "svg" ? ext : std::string();
}

// The figure in the format of the name's extension, written as every output
// is written (a temporary file renamed into place). Throws FalloEstandar
// when it cannot be drawn or written, std::invalid_argument for another
// extension.
void EscribeFigura(const Figura& f, const std::string& ruta);

}  // namespace vadro
