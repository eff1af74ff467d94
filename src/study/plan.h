#pragma once
// A study as asked for: the base file and the options of its runs, the
// fields varied, the precision targets, the outputs and how much of the grid
// runs. The command line fills it, and so does the study window.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "run/opcioneslote.h"
#include "study/variar.h"

namespace vadro {

// A figure's 95 % interval half-width asked for.
struct Objetivo {
  std::string figura;
  double semiAmplitud = 0;
  std::string dado;  // FIG=OBJ as given
};

struct PlanEstudio {
  OpcionesLote lote;  // the base file (configuracion) and the options of a run
  std::vector<std::string> variar;
  std::vector<Variacion> campos;
  std::vector<std::string> precisionDada;
  std::vector<Objetivo> precision;
  std::string salida;  // the table; empty: kept only in memory (the study's result)
  std::string json;
  bool conJson = false;  // the designs' JSON in the result too, whether or not a file takes it
  std::string grafico;
  bool reanudar = false;
  bool estricto = false;      // a refused design makes the status 1
  int parte = 1, partes = 1;  // --parte K/N
  // unir
  bool unir = false;
  std::vector<std::string> partesUnir;
};

// Reads FIG=OBJ (--precision) into `o`: a figure with an interval and a
// positive half-width. Returns what is wrong with it, or nothing.
std::optional<std::string> LeeObjetivo(const std::string& dado, Objetivo& o);

// An argument as a shell reads it back: quoted when it holds anything but
// letters, digits and _./=:,+-.
std::string ArgumentoCitado(const std::string& s);

// The command line that reruns the study: the options that decide its rows
// (the seed, repetitions, precision, fields, base, defaults and messages),
// none of those that only say where its outputs go or how it is run.
// Without a seed, one that runs the study with a fresh seed.
std::string OrdenDelEstudio(const PlanEstudio& plan, std::optional<uint32_t> semilla);

}  // namespace vadro
