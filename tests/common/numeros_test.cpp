/*
 * Checks rounding, narrowing and the conversion between numbers and text in both directions, on
 * values chosen at the edges: ties, range ends, malformed text. Formatted results are compared
 * with their padding, and refused input must throw FalloEstandar. The rounding mode and the locale
 * outlast a test, so the tests that change them set them back.
 */
#include "common/numeros.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cfenv>
#include <clocale>
#include <limits>

#include "common/fallo.h"

namespace vadro {
namespace {

using ::testing::StrEq;
using ::testing::ThrowsMessage;

// Rounding halves up would give 3 for 2.5; ties go to the even neighbour instead. Trunc goes
// towards zero, so -3.7 gives -3 where a floor gives -4.
TEST(Redondeo, MitadesAlPar) {
  struct Caso {
    double x;
    long long r;
  } casos[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {0.5, 0}, {1.5, 2}, {2.4999, 2}, {-0.6, -1}};
  for (auto c : casos) EXPECT_EQ(Round(c.x), c.r) << c.x;
  EXPECT_EQ(Trunc(-3.7), -3);
  EXPECT_EQ(Trunc(3.7), 3);
}

// The inline form gives Round's integer for every value, in any rounding
// mode, and sends what Round refuses to Round.
TEST(Redondeo, EnLineaComoRound) {
  // 0.49999999999999994 is the largest double under 0.5: adding 0.5 and truncating would give 1,
  // not 0. 4503599627370495.5 is 2^52 - 0.5, the last double with a fraction, and its tie goes to
  // the even 4503599627370496.
  const double valores[] = {0.0,
                            -0.0,
                            0.5,
                            1.5,
                            2.5,
                            -0.5,
                            -1.5,
                            -2.5,
                            0.49999999999999994,
                            4503599627370495.5,
                            -4503599627370495.5,
                            4503599627370497.0,
                            9.2e18,
                            -9.2e18,
                            1e-300,
                            12345.678,
                            -98765.4321};
  for (int modo : {FE_TONEAREST, FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO}) {
    ASSERT_EQ(std::fesetround(modo), 0);
    for (double x : valores) EXPECT_EQ(RoundEnLinea(x), Round(x)) << x << " mode " << modo;
  }
  std::fesetround(FE_TONEAREST);
  EXPECT_EQ(RoundEnLinea(2.5), 2);
  EXPECT_EQ(RoundEnLinea(-3.5), -4);
  // 9.3e18 lies beyond the largest signed 64-bit integer, about 9.22e18.
  for (double x :
       {9.3e18, -9.3e18, std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()})
    EXPECT_THROW(RoundEnLinea(x), FalloEstandar) << x;
}

// One step past each end must throw instead of wrapping, as 256 would wrap to 0 in a byte.
TEST(Redondeo, AnchosDelModelo) {
  EXPECT_EQ(AInt16(32767), 32767);
  EXPECT_THROW(AInt16(32768), FalloEstandar);
  EXPECT_THROW(AInt16(-32769), FalloEstandar);
  EXPECT_EQ(AByte(255), 255);
  EXPECT_THROW(AByte(256), FalloEstandar);
  EXPECT_THROW(AByte(-1), FalloEstandar);
  EXPECT_THAT([] { AByte(300); }, ThrowsMessage<FalloEstandar>(StrEq("Range check error")));
}

// The second argument is a least width, filled with spaces on the right; the third is the number
// of decimals. Without the third, a real takes five significant digits, so 123456 turns into
// 1.2346e+05.
TEST(Formatos, FijoGeneralEntero) {
  struct Caso {
    std::string obtenido, esperado;
  } casos[] = {
      {FmtReal(3.14159, 6, 2), "3.14  "},
      {FmtReal(-3.14159, 6, 2), "-3.14 "},
      {FmtReal(0.125, 6, 2), "0.12  "},          // printf rounds the binary value, 0.125 is a tie to even
      {FmtReal(1234567.0, 6, 2), "1234567.00"},  // never cut
      {FmtReal(59.6, 7, 0), "60     "},
      {FmtReal(75.0, 6), "75    "},
      {FmtReal(0.75 * 60, 6), "45    "},
      {FmtReal(1.0 / 3.0, 5), "0.33333"},
      {FmtReal(123456.0, 5), "1.2346e+05"},
      {FmtEnt(42, 6), "42    "},
      {FmtEnt(-7, 3), "-7 "},
      {FmtEnt(1234567, 3), "1234567"},
      {FmtEnt(5), "5"},
      {General5(0.157), "0.157"},
      {General5(1111.0), "1111"},
      {General5(12.0 / 3.6), "3.3333"},
      {General5(100000.4), "1e+05"},
      {General7(0.1234567891), "0.1234568"},
  };
  for (const auto& c : casos) EXPECT_EQ(c.obtenido, c.esperado);
}

TEST(Conversion, TextoANumero) {
  EXPECT_EQ(StrToInt("45"), 45);
  EXPECT_EQ(StrToInt(" -12 "), -12);
  EXPECT_EQ(StrToInt("+7"), 7);
  EXPECT_DOUBLE_EQ(StrToFloat("49.5"), 49.5);
  EXPECT_DOUBLE_EQ(StrToFloat(".5"), 0.5);
  EXPECT_DOUBLE_EQ(StrToFloat("1e3"), 1000.0);
  EXPECT_DOUBLE_EQ(StrToFloat("7"), 7.0);
  // The C library's strtod takes nan, inf and 0x10 and stops quietly at the a of 12a, so a plain
  // call to it would let these through.
  for (const char* malo : {"", " ", "abc", "1,5", "1.2.3", "-", "nan", "inf", "0x10", "12a"}) {
    EXPECT_THROW(StrToFloat(malo), FalloEstandar) << malo;
  }
  for (const char* malo : {"", "4.5", "abc", "--1", "1e3"}) {
    EXPECT_THROW(StrToInt(malo), FalloEstandar) << malo;
  }
  EXPECT_THAT([] { StrToInt("x1"); },
              ThrowsMessage<FalloEstandar>(StrEq("'x1' is not a valid integer value")));
}

TEST(Conversion, IndependienteDelLocale) {
  // A locale with a decimal comma must not change the files' full stop.
  const char* anterior = std::setlocale(LC_NUMERIC, nullptr);
  // A later setlocale may overwrite the string it returned, so the name is copied.
  std::string guardado = anterior ? anterior : "C";
  // A failed setlocale changes nothing, so the skip needs no restoring.
  if (!std::setlocale(LC_NUMERIC, "es_ES.UTF-8") && !std::setlocale(LC_NUMERIC, "de_DE.UTF-8"))
    GTEST_SKIP() << "no hay locale con coma decimal";
  EXPECT_EQ(General5(2.5), "2.5");
  EXPECT_EQ(FmtReal(2.5, 4, 1), "2.5 ");
  EXPECT_DOUBLE_EQ(StrToFloat("2.5"), 2.5);
  EXPECT_THROW(StrToFloat("2,5"), FalloEstandar);
  std::setlocale(LC_NUMERIC, guardado.c_str());
}

}  // namespace
}  // namespace vadro
