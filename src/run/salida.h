#pragma once
// The results file of a program without windows: its name as the messages
// say it, and the inputs it must never be written over.
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vadro {

// An input of the run: what it is ("la configuración") and its path.
using Entrada = std::pair<std::string, std::string>;

// The refusal when `salida` is the same file as one of the inputs (two names
// of one file, or one path), naming both; nothing otherwise. "-" is standard
// output and never an input.
std::optional<std::string> SalidaSobreEntrada(const std::string& salida,
                                              const std::vector<Entrada>& entradas);

// "'r.res'", or "la salida estándar" for "-".
std::string NombreSalida(const std::string& salida);

}  // namespace vadro
