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

// A value of a text file that cannot be read, with where it stands: the
// file, the line and the field. what() is the standard wording followed by
// the file and the line, as the windows show it; Explicacion() says it all in
// Spanish, as the programs without windows print it:
//   paradero.dat, línea 12 (tsim): 'x#7q' no es un número válido
class FalloLectura : public FalloEstandar {
 public:
  enum class Tipo {
    NumeroInvalido,  // not a number
    EnteroInvalido,  // not a whole number, on a line that holds one
    FueraDeCampo,    // a number that does not fit the width of its field
    LineaLarga,      // no line end within the reader's bound
    FaltaLinea,      // the file ends before the line
  };
  // `estandar` is the standard wording of the failure; `valor` the line's
  // bytes as read; `detalle` the field's width ("0..255") for FueraDeCampo,
  // the number of lines the file has for FaltaLinea.
  FalloLectura(Tipo tipo, std::string_view estandar, std::string archivo, int linea, std::string campo,
               std::string_view valor, std::string detalle = {});

  Tipo Clase() const { return tipo_; }
  const std::string& Archivo() const { return archivo_; }
  int Linea() const { return linea_; }
  const std::string& Campo() const { return campo_; }
  std::string Explicacion() const;
  // What is wrong with the value, without where it stands: "'x' no es un número válido".
  std::string Motivo() const;

 private:
  Tipo tipo_;
  std::string archivo_;
  int linea_;
  std::string campo_;
  std::string valor_;  // already shown as text: controls escaped, UTF-8
  std::string detalle_;
};

// Bytes of a file as they can be quoted in a message: UTF-8 (or
// Windows-1252) turned into UTF-8 and every control byte written as \xNN, so
// that a NUL or a line end never cuts or breaks the wording.
std::string TextoVisible(std::string_view bytes);

}  // namespace vadro
