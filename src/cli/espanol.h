#pragma once
// CLI11 in Spanish for the programs without windows: the help text's labels
// and the wording of its parse errors.
#include <CLI/CLI.hpp>
#include <string>
#include <string_view>

namespace vadro {

void EtiquetasEnEspanol(CLI::App& app);

// The error in Spanish; `falta` is what to say when the required argument is missing.
std::string EnEspanol(const CLI::ParseError& e, std::string_view falta);

}  // namespace vadro
