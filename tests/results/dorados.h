#pragma once
// The golden runs: configurations with a fixed seed whose reports are
// committed, and the moment those reports were written.
#include <cstdint>

#include "results/fechahora.h"

namespace vadro::prueba {

struct CasoDorado {
  const char* configuracion;  // inside the source tree
  uint32_t semilla;
  bool detalle;
  const char* informe;
};

inline constexpr CasoDorado kCasosDorados[] = {
    {"examples/paradero-aislado.dat", 1, false, "tests/golden/paradero-aislado.res"},
    {"examples/paradero-4-sitios-multiple.dat", 1, false, "tests/golden/paradero-4-sitios-multiple.res"},
    {"examples/paradero-con-semaforos.dat", 1, false, "tests/golden/paradero-con-semaforos.res"},
    {"tests/golden/una-corrida-detalle.dat", 7, true, "tests/golden/una-corrida-detalle.res"},
    {"tests/golden/varias-saturado.dat", 11, false, "tests/golden/varias-saturado.res"},
    {"tests/golden/un-sitio-semaforo-arriba.dat", 13, false, "tests/golden/un-sitio-semaforo-arriba.res"},
};

// With the clock fixed here, a report must equal its file to the last byte,
// header included.
inline FechaHora MomentoDeLosInformes() {
  return {"22/12/2026", "17:10:43", "2026-12-22T17:10:43-03:00"};
}

}  // namespace vadro::prueba
