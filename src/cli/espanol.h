#pragma once
// CLI11 in Spanish for the programs without windows: the help text's labels
// and the wording of its parse errors.
#include <CLI/CLI.hpp>
#include <exception>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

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

// A failure to read (`escribir` false) or write the file `ruta`, in Spanish
// and naming it once: "no existe el archivo 'parte3.csv'", "no se puede
// escribir el archivo 'r.res': acceso denegado". A failure that already
// says where it stands is kept as it is.
std::string FalloDeArchivo(std::string_view ruta, const std::exception& fallo, bool escribir);
// A standard wording in Spanish: of a file failure ("no existe", "acceso
// denegado"), of a number that cannot be converted or does not fit ("'x' no
// es un número válido", "valor fuera de rango"); any other text as it is.
std::string MotivoEnEspanol(std::string_view estandar, bool escribir = false);
std::string MotivoEnEspanol(const std::exception& fallo, bool escribir);

// A usage error found after parsing, printed as a parse error is.
int ErrorDeUso(const CLI::App& app, std::ostream& errores, std::string_view texto);

}  // namespace vadro
