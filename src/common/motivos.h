#pragma once
// The standard wordings of failures in Spanish, for the programs without
// windows and the core that reports through them.
#include <exception>
#include <string>
#include <string_view>

namespace vadro {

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

}  // namespace vadro
