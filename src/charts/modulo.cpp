/*
 * Runs the figure writer behind a C entry point, turning what it throws into a result code and a
 * message in the caller's buffer.
 */
#include "charts/modulo.h"

#include <cstring>
#include <exception>
#include <stdexcept>
#include <string>

#include "charts/escritor.h"
#include "common/fallo.h"

namespace {

// strncpy adds no NUL when the text fills its limit: with `tam` 8, seven bytes are copied and the
// eighth ends them.
int Falla(const char* texto, char* error, std::size_t tam, int resultado) {
  if (error && tam > 0) {
    std::strncpy(error, texto, tam - 1);
    error[tam - 1] = '\0';
  }
  return resultado;
}

}  // namespace

extern "C" __attribute__((visibility("default"))) int vadro_escribe_figura_2(const vadro::Figura* f,
                                                                             const char* ruta, char* error,
                                                                             std::size_t tam) {
  try {
    vadro::EscribeFigura(*f, ruta);
    return kGraficoEscrito;
  } catch (const std::invalid_argument& e) {
    // Caught before its base, std::exception, which would report kGraficoFallo instead.
    return Falla(e.what(), error, tam, kGraficoFormatoInvalido);
  } catch (const std::exception& e) {
    return Falla(e.what(), error, tam, kGraficoFallo);
  } catch (...) {
    return Falla("no se pudo dibujar el gráfico", error, tam, kGraficoFallo);
  }
}
