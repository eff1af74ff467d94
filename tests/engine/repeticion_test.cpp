/*
 * Checks the steps that prepare the bus list before a repetition runs: which buses go full, which
 * pass without stopping, how their data is shuffled and how the initial queue is filled. In the
 * list the queue takes places 1 to Linic and the generated buses follow. The marking and shuffling
 * tests share one fixture, and marking comes before the shuffle so that the marks travel with each
 * bus's data.
 */
#include "engine/repeticion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <tuple>
#include <vector>

#include "escenario.h"

namespace vadro::prueba {
namespace {

// Seven transferring buses after an initial queue of 2, with net loads
// 1, 0, -1, 0, 2, 0, 3, and two more that do not transfer.
struct SieteQueTransfieren : Escenario {
  explicit SieteQueTransfieren(int PBLL) : Escenario(2, 9, 2) {
    cfg.dp.PBLL = static_cast<int16_t>(PBLL);
    // The base constructor set this to all 9 generated buses; lowering it to 7 leaves buses 10 and
    // 11 as the ones that do not transfer.
    prep.der.nBusPara = 7;
    Reinicia();
    const int carga[7] = {1, 0, -1, 0, 2, 0, 3};
    for (int i = 0; i < 7; ++i) {
      Bus& b = B(3 + i);
      // The 5 offsets the 2 + 3 alighting below, so boarding less alighting equals carga: for -1,
      // 4 - 5.
      b.nSuben[1] = static_cast<uint8_t>(5 + carga[i]);
      b.nBajan[1] = 2;
      b.nBajan[2] = 3;
    }
  }
};

std::set<int> Llenos(Escenario& e) {
  std::set<int> s;
  for (int b = 1; b <= 11; ++b)
    if (e.B(b).lleno) s.insert(b - 2);
  return s;
}

TEST(MarcarLlenos, LosDeMenorCargaNetaVanLlenos) {
  struct Caso {
    int PBLL;
    std::set<int> llenos;  // among the transferring buses 1..7
  };
  for (const Caso& c :
       {Caso{50, {3, 2, 4}}, Caso{30, {3, 2}}, Caso{100, {1, 2, 3, 4, 5, 6, 7}}, Caso{0, {}}}) {
    SieteQueTransfieren e(c.PBLL);
    MarcarLlenos(e.m);
    // Trunc(7 * 0.5) = 3: the three smallest loads, -1 then the first two 0s.
    EXPECT_EQ(Llenos(e), c.llenos) << "PBLL " << c.PBLL;
  }
}

TEST(MarcarPasantes, LosQueNoTransfierenPasanSinDetenerseYNuncaLlenos) {
  SieteQueTransfieren e(100);
  MarcarLlenos(e.m);
  MarcarPasantes(e.m);
  for (int b = 10; b <= 11; ++b) {
    EXPECT_EQ(e.B(b).TipoDet, 4);
    EXPECT_EQ(e.B(b).yaDetuvo, 1);
    EXPECT_EQ(e.B(b).lleno, 0);
  }
  // Bus 9 is the last that transfers, 2 + 7, so it guards the boundary.
  EXPECT_EQ(e.B(9).TipoDet, 0);
  EXPECT_EQ(e.B(1).TipoDet, 0);
}

TEST(Barajar, PermutaLosDatosDeLosBusesSinTocarSusLlegadasNiResembrar) {
  SieteQueTransfieren e(50);
  MarcarLlenos(e.m);
  MarcarPasantes(e.m);
  using Datos = std::tuple<int, int, int, int, int, int, int>;
  auto datos = [&e](int b) {
    const Bus& p = e.B(b);
    return Datos{p.TipoDet, p.yaDetuvo, p.nSuben[1], p.nBajan[1], p.nSuben[2], p.nBajan[2], p.lleno};
  };
  std::vector<Datos> antes;
  for (int b = 3; b <= 11; ++b) {
    antes.push_back(datos(b));
    e.B(b).tLlegada = b;
  }
  const uint32_t semilla = 2024;
  e.m.rng.FijaSemilla(semilla);
  Barajar(e.m);

  std::vector<Datos> despues;
  for (int b = 3; b <= 11; ++b) {
    despues.push_back(datos(b));
    EXPECT_DOUBLE_EQ(e.B(b).tLlegada, b);
  }
  EXPECT_NE(antes, despues);
  std::sort(antes.begin(), antes.end());
  std::sort(despues.begin(), despues.end());
  EXPECT_EQ(antes, despues);
  // One draw per bus from the stream already running.
  Generador g(semilla);
  // The final states match only if the shuffle kept the running stream.
  for (int i = 0; i < 9; ++i) g.Entero(9);
  EXPECT_EQ(e.m.rng.Semilla(), g.Semilla());
}

TEST(CopiarColaInicial, LaColaCopiaALosGeneradosYVuelveAEmpezar) {
  Escenario e(2, 3, 5);
  e.Reinicia();
  for (int i = 0; i < 3; ++i) {
    Bus& b = e.B(6 + i);
    b.TipoDet = static_cast<uint8_t>(1 + i);
    b.nSuben[1] = static_cast<uint8_t>(10 + i);
    b.nBajan[2] = static_cast<uint8_t>(20 + i);
    b.yaDetuvo = 1;
    b.lleno = 1;
  }
  CopiarColaInicial(e.m);
  // Five queue places over three generated buses: the fourth wraps round to bus 6.
  const int fuente[5] = {6, 7, 8, 6, 7};
  for (int j = 1; j <= 5; ++j) {
    const Bus& b = e.B(j);
    const Bus& f = e.B(fuente[j - 1]);
    EXPECT_EQ(b.TipoDet, f.TipoDet) << j;
    EXPECT_EQ(b.nSuben[1], f.nSuben[1]) << j;
    EXPECT_EQ(b.nBajan[2], f.nBajan[2]) << j;
    EXPECT_EQ(b.yaDetuvo, 0) << j;
    EXPECT_EQ(b.lleno, 0) << j;
  }
}

}  // namespace
}  // namespace vadro::prueba
