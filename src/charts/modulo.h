#pragma once
// The chart writer as a module of its own, loaded with dlopen by the programs
// without windows only when they draw, so that they start without Qt. Its one
// entry point takes the figure as plain data and tells a failure by its
// return value and text, never by an exception across the module's edge.
#include <cstddef>

#include "charts/grafico.h"

// The module's file name, and its entry point's name (its number changes
// with the figure's layout or the entry's signature).
#define VADRO_MODULO_GRAFICOS "libvadro-graficos.so"
#define VADRO_ENTRADA_GRAFICOS "vadro_escribe_figura_2"

// What the entry returns.
enum VadroResultadoGrafico : int {
  kGraficoEscrito = 0,
  kGraficoFallo = 1,            // could not be drawn or written; `error` says why
  kGraficoFormatoInvalido = 2,  // not a .png or .svg name
};

// Writes `f` to `ruta` as EscribeFigura does; on failure its message goes to
// `error` (NUL-terminated, cut to `tam` bytes).
extern "C" int vadro_escribe_figura_2(const vadro::Figura* f, const char* ruta, char* error, std::size_t tam);
using VadroEntradaGraficos = int (*)(const vadro::Figura*, const char*, char*, std::size_t);
