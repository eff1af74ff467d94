#pragma once
// CLI11 in Spanish for the programs without windows: the help text's labels
// and the wording of its parse errors.
#include <CLI/CLI.hpp>
#include <exception>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "common/motivos.h"

namespace vadro {

void EtiquetasEnEspanol(CLI::App& app);

// The error in Spanish; `falta` is what to say when the required argument is missing.
std::string EnEspanol(const CLI::ParseError& e, std::string_view falta);

// Whole numbers in decimal only, within min..max: CLI11 alone would read
// "0x10" as 16 and "010" as 8, and take "" as no value at all.
CLI::Validator Decimal(unsigned long long min, unsigned long long max);

// Parses the command line. The help or the version printed to `salida` give
// 0, a parse error printed in Spanish to `errores` gives 2; nothing when the
// program should go on.
std::optional<int> AnalizaEnEspanol(CLI::App& app, int argc, const char* const* argv, std::ostream& salida,
                                    std::ostream& errores, std::string_view falta);

// A usage error found after parsing, printed as a parse error is.
int ErrorDeUso(const CLI::App& app, std::ostream& errores, std::string_view texto);

}  // namespace vadro
