#pragma once
// The message file: one message a line, the first five characters are the
// code, the rest of the line (up to 255 characters) is the text.
#include <optional>
#include <string>
#include <string_view>

namespace vadro {

// The texts shown when the file or the code is missing.
inline constexpr std::string_view kSinArchivoMensajes = "No se encontró archivo VADRO.MSG";
inline constexpr std::string_view kSinDescripcion = "No se encontró descripción del error ";

// The text of the first line of the file's content whose code matches, as
// UTF-8 and unchanged (a blank after the code included); nothing when no line
// matches.
std::optional<std::string> BuscaMensaje(std::string_view contenidoArchivo, std::string_view codigo);

}  // namespace vadro
