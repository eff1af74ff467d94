#pragma once
// Lines of the message, hint and caption files: 8-bit text, one entry a line,
// a text of at most 255 characters taken unchanged.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace vadro {

inline constexpr size_t kMaxTextoLinea = 255;

// A line's text as UTF-8, cut to 255 characters. Each line is decoded on its
// own, so a line saved as UTF-8 by an editor still reads right in a
// Windows-1252 file.
std::string TextoDeLinea(std::string_view bytes);

// A hint or caption line: character 1 the window digit, characters 2 to 6 the
// component number, the rest the text.
struct LineaComponente {
  int ventana = 0;
  int numero = 0;
  std::string texto;  // UTF-8
};

// Nothing when the line does not start with a digit or its number field is
// not a whole number (blanks around the digits allowed, no sign). A line that
// ends inside the number field has an empty text.
std::optional<LineaComponente> ParteLineaComponente(std::string_view linea);

// Whether there is a file by that name at all, readable or not: one that is
// there but cannot be read is a file error, not a missing file.
bool ArchivoPresente(const std::string& ruta);

}  // namespace vadro
