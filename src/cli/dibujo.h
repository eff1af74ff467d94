#pragma once
// Drawing a figure from a program without windows: the chart writer is a
// module of its own, found beside the program (the build tree) or in the
// installed layout, and loaded only when a figure is drawn.
#include <string>
#include <vector>

#include "charts/grafico.h"

namespace vadro {

// Where the chart writer is looked for, in order, for the program at
// `ejecutable`: beside it, then ../lib/vadro/ from its folder (bin/ of an
// installation).
std::vector<std::string> RutasModuloGraficos(const std::string& ejecutable);

// The program that runs (/proc/self/exe), or empty when it cannot be told.
std::string EjecutableActual();

// Loads the chart writer (once) and writes `f` to `ruta` as its extension
// says. Throws FalloEstandar when the module cannot be found or loaded (its
// places named) or the figure cannot be drawn or written,
// std::invalid_argument for an extension other than .png or .svg.
void DibujaFigura(const Figura& f, const std::string& ruta);

}  // namespace vadro
