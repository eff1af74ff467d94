// A repetition's generation works in the tables the pre-run chain sized: it
// must not allocate. Counted through the global allocation functions.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "corrida_prueba.h"

namespace {
std::atomic<bool> contando{false};
std::atomic<long> asignaciones{0};
}  // namespace

void* operator new(std::size_t n) {
  if (contando) ++asignaciones;
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
// The compiler cannot see that every new of this program comes from above.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}

namespace vadro {
namespace {

TEST(Generacion, UnaRepeticionNoPideMemoria) {
  contando = true;
  int* volatile sonda = new int(1);  // the counter sees an allocation
  delete sonda;
  contando = false;
  ASSERT_EQ(asignaciones.load(), 1);
  Configuracion base = prueba::ConfigBase();
  base.dp.N = 6;
  base.dp.Detxb = 3;
  base.dp.q = 999;
  base.dp.tsim = 1.5;
  base.dp.DdaS = 9000;
  base.dp.DdaB = 6000;
  for (bool unica : {false, true}) {
    Configuracion cfg = base;
    if (unica) {
      cfg.dp.Det_Unica = true;
      cfg.dp.Detxb = 1;
    }
    prueba::Corrida c(cfg);
    ASSERT_TRUE(c.Prepara());
    c.Repeticion(1);
    asignaciones = 0;
    contando = true;
    c.Repeticion(2);
    contando = false;
    EXPECT_EQ(asignaciones.load(), 0) << (unica ? "single stop" : "multiple stops");
    EXPECT_TRUE(c.ui.mensajes.empty());
  }
}

}  // namespace
}  // namespace vadro
