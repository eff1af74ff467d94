#pragma once
// A failure that abandons the command in progress and is shown in an error box
// with the standard wording of its kind (a number that cannot be converted, a
// value outside its field, a file that cannot be opened, read or written).
#include <stdexcept>
#include <string>
#include <string_view>

namespace vadro {

class FalloEstandar : public std::runtime_error {
 public:
  explicit FalloEstandar(const std::string& texto) : std::runtime_error(texto) {}

  static FalloEstandar ArchivoNoEncontrado();                 // "File not found"
  static FalloEstandar AccesoDenegado();                      // "Access denied"
  static FalloEstandar DiscoLleno();                          // "Disk full"
  static FalloEstandar ErrorES(int codigo);                   // "I/O error %d"
  static FalloEstandar FueraDeRango();                        // "Range check error"
  static FalloEstandar EntradaInvalida();                     // "Invalid numeric input"
  static FalloEstandar EnteroInvalido(std::string_view txt);  // "'%s' is not a valid integer value"
  static FalloEstandar RealInvalido(std::string_view txt);    // "'%s' is not a valid floating point value"
  // Maps an errno value of a failed open, read or write to its wording.
  static FalloEstandar DesdeErrno(int err);
  // A dialog field named for the user ("Página Demanda, campo «Duración»")
  // that is empty or holds `txt`, which is not a number.
  static FalloEstandar CampoInvalido(std::string_view campo, std::string_view txt);
};

}  // namespace vadro
