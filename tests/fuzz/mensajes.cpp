// Message-file lookups over any content: a text found is UTF-8 of at most
// 255 characters, and the code of a first line with no line end in its first
// five characters is always found.
#include "text/mensajes.h"

#include <cstdint>
#include <optional>
#include <string>

#include "common/codificacion.h"
#include "comun.h"
#include "text/lineas.h"

namespace {

size_t Caracteres(const std::string& s) {
  size_t n = 0;
  for (char c : s) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return n;
}

void Revisa(std::string_view contenido, std::string_view codigo) {
  using namespace vadro::fuzz;
  std::optional<std::string> t = vadro::BuscaMensaje(contenido, codigo);
  if (!t) return;
  Exige(vadro::EsUtf8Valido(*t), "texto que no es UTF-8", *t);
  Exige(Caracteres(*t) <= vadro::kMaxTextoLinea, "texto de más de 255 caracteres", *t);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t n) {
  using namespace vadro::fuzz;
  const std::string_view contenido = Texto(datos, n);
  for (std::string_view codigo : {"00010", "00570", "0000", "000100"}) Revisa(contenido, codigo);
  if (n >= 5 && contenido.substr(0, 5).find_first_of("\r\n") == std::string_view::npos) {
    const std::string_view primero = contenido.substr(0, 5);
    Exige(vadro::BuscaMensaje(contenido, primero).has_value(),
          "no se encuentra el código de la primera línea");
    Revisa(contenido, primero);
  }
  return 0;
}
