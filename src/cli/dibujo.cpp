/*
 * Finds, loads and calls the chart module at run time, so the program itself starts without it.
 * DibujaFigura is the way in: its first call runs Carga, which tries the candidate paths in order
 * and keeps either the entry point or a reason, and later calls reuse that outcome.
 */
#include "cli/dibujo.h"

#include <dlfcn.h>
#include <unistd.h>

#include <array>
#include <mutex>
#include <stdexcept>

#include "charts/modulo.h"
#include "common/fallo.h"

namespace vadro {

std::vector<std::string> RutasModuloGraficos(const std::string& ejecutable) {
  const auto barra = ejecutable.rfind('/');
  // "/opt/v/bin/x" gives "/opt/v/bin"; a name with no slash, or an empty one, gives the current
  // folder.
  const std::string carpeta = barra == std::string::npos ? "." : ejecutable.substr(0, barra);
  return {carpeta + "/" VADRO_MODULO_GRAFICOS, carpeta + "/../lib/vadro/" VADRO_MODULO_GRAFICOS};
}

std::string EjecutableActual() {
  std::array<char, 4096> b{};
  const ssize_t n = readlink("/proc/self/exe", b.data(), b.size() - 1);
  // readlink writes no terminator, so the length comes from its result.
  return n > 0 ? std::string(b.data(), static_cast<std::size_t>(n)) : std::string();
}

namespace {

// The entry point, or the reason it could not be had.
struct Modulo {
  VadroEntradaGraficos entrada = nullptr;
  std::string motivo;
};

Modulo Carga() {
  Modulo m;
  const std::vector<std::string> rutas = RutasModuloGraficos(EjecutableActual());
  std::string lugares;
  for (const std::string& r : rutas) {
    // Only a missing file moves the search on; one that exists but does not load ends it with its
    // own reason.
    if (access(r.c_str(), F_OK) != 0) {
      lugares += (lugares.empty() ? "" : ", ") + r;
      continue;
    }
    // Never closed: Qt keeps state of its own for the rest of the process.
    void* h = dlopen(r.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!h) {
      const char* e = dlerror();
      m.motivo = "no se pudo cargar " + r + ": " + (e ? e : "error desconocido");
      return m;
    }
    m.entrada = reinterpret_cast<VadroEntradaGraficos>(dlsym(h, VADRO_ENTRADA_GRAFICOS));
    if (!m.entrada) m.motivo = r + " no es el módulo de gráficos de esta versión";
    return m;
  }
  m.motivo = "no se encuentra el módulo de gráficos (" + lugares + ")";
  return m;
}

}  // namespace

void DibujaFigura(const Figura& f, const std::string& ruta) {
  static std::once_flag una;
  static Modulo m;
  // A failed load is kept too: later calls throw the same reason without searching again.
  std::call_once(una, [] { m = Carga(); });
  if (!m.entrada) throw FalloEstandar(m.motivo);
  std::array<char, 1024> error{};
  switch (m.entrada(&f, ruta.c_str(), error.data(), error.size())) {
    case kGraficoEscrito:
      return;
    case kGraficoFormatoInvalido:
      throw std::invalid_argument(error.data());
    default:
      throw FalloEstandar(error.data());
  }
}

}  // namespace vadro
