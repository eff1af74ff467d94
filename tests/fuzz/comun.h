#pragma once
// What the fuzz targets share: a user who answers every question Yes without
// reading the message file, a scratch file per process for the readers that
// take a path, and a way to stop on a broken property that the fuzzer (or the
// corpus replay) reports as a crash with its input.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>

#include "text/interfaz.h"

namespace vadro::fuzz {

class InterfazSi : public Interfaz {
 public:
  Boton Mensaje(std::string_view codigo, char tipo, std::string_view = {}) override {
    (void)codigo;
    return tipo == 'C' || tipo == 'Q' ? Boton::Si : Boton::OK;
  }
};

// A file of this process that holds the input (the readers open a path).
inline std::string Escribe(std::string_view contenido, const char* extension) {
  const char* tmp = std::getenv("TMPDIR");
  std::string ruta =
      std::string(tmp && *tmp ? tmp : "/tmp") + "/vadro-fuzz-" + std::to_string(::getpid()) + extension;
  std::ofstream(ruta, std::ios::binary | std::ios::trunc)
      .write(contenido.data(), static_cast<std::streamsize>(contenido.size()));
  return ruta;
}

[[noreturn]] inline void Falla(const char* que, std::string_view detalle = {}) {
  std::fprintf(stderr, "propiedad rota: %s\n%.*s\n", que, static_cast<int>(detalle.size()), detalle.data());
  std::abort();
}

inline void Exige(bool cierto, const char* que, std::string_view detalle = {}) {
  if (!cierto) Falla(que, detalle);
}

inline std::string_view Texto(const uint8_t* datos, size_t n) {
  return {reinterpret_cast<const char*>(datos), n};
}

}  // namespace vadro::fuzz
