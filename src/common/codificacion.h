#pragma once
// 8-bit code pages at the edges of the program: the report is CP437, the
// shipped text files and configuration files are Windows-1252, the windows and
// the program's literals are UTF-8.
#include <string>
#include <string_view>

namespace vadro {

// Every byte decodes to one character.
std::string Cp437AUtf8(std::string_view bytes);
std::string Win1252AUtf8(std::string_view bytes);

// Characters without a byte in the code page become '?'.
std::string Utf8ACp437(std::string_view utf8);
std::string Utf8AWin1252(std::string_view utf8);

// True when the bytes are well-formed UTF-8 (plain ASCII included).
bool EsUtf8Valido(std::string_view bytes);

// Text of a file whose encoding is not known: UTF-8 when it is valid UTF-8,
// Windows-1252 otherwise.
std::string TextoArchivoAUtf8(std::string_view bytes);

}  // namespace vadro
