/*
 * Converts between numbers and text with a full stop as separator whatever the locale, and narrows
 * reals to integers with range checks. Formatting goes through Imprime for reals, then Rellena
 * where a width is asked for. The Try functions report bad text by returning false and leave the
 * output alone; StrToInt and StrToFloat wrap them and throw instead.
 */
#include "common/numeros.h"

#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "common/fallo.h"

namespace vadro {

namespace {

// Pads on the right, so numbers come out left-aligned; a text already wider than w is kept whole.
std::string Rellena(std::string s, int w) {
  if (static_cast<int>(s.size()) < w) s.append(static_cast<size_t>(w) - s.size(), ' ');
  return s;
}

std::string_view Recorta(std::string_view t) {
  while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
  while (!t.empty() && (t.back() == ' ' || t.back() == '\t' || t.back() == '\r')) t.remove_suffix(1);
  return t;
}

// printf with the "C" numeric conventions: glibc's printf honours LC_NUMERIC,
// so the separator is fixed to the full stop afterwards.
std::string Imprime(const char* fmt, int prec, double x) {
  char buf[512];
  int n = std::snprintf(buf, sizeof buf, fmt, prec, x);
  // snprintf returns the length it wanted, not what it stored: 1e300 with 300 decimals wants 602
  // characters, of which 511 are kept.
  std::string s(buf, n < 0                                 ? 0
                     : static_cast<size_t>(n) < sizeof buf ? static_cast<size_t>(n)
                                                           : sizeof buf - 1);
  for (char& c : s)
    if (c == ',') c = '.';
  return s;
}

}  // namespace

double RoundReal(double x) {
  return std::nearbyint(x);
}  // default rounding mode: to nearest, ties to even

// Ties go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
long long Round(double x) {
  double r = std::nearbyint(x);
  // The bound lies just inside the range of long long, so the cast is defined; the negated test
  // also catches NaN, which fails both comparisons.
  if (!(r >= -9.2e18 && r <= 9.2e18)) throw FalloEstandar::FueraDeRango();
  return static_cast<long long>(r);
}

long long Trunc(double x) {
  double r = std::trunc(x);
  if (!(r >= -9.2e18 && r <= 9.2e18)) throw FalloEstandar::FueraDeRango();
  return static_cast<long long>(r);
}

int16_t AInt16(long long v) {
  if (v < std::numeric_limits<int16_t>::min() || v > std::numeric_limits<int16_t>::max())
    throw FalloEstandar::FueraDeRango();
  return static_cast<int16_t>(v);
}

uint8_t AByte(long long v) {
  if (v < 0 || v > 255) throw FalloEstandar::FueraDeRango();
  return static_cast<uint8_t>(v);
}

// Rounding precedes the range check: 32767.4 passes as 32767, while 32767.5 rounds to 32768 and
// throws.
int16_t RoundInt16(double x) {
  return AInt16(Round(x));
}
uint8_t RoundByte(double x) {
  return AByte(Round(x));
}

std::string FmtReal(double x, int w, int d) {
  return Rellena(Imprime("%.*f", d, x), w);
}
// Here w is both the significant digits and the least width: with w = 5, 2.5 becomes "2.5" and two
// spaces, but 3.14159265 becomes "3.1416", six characters.
std::string FmtReal(double x, int w) {
  return Rellena(Imprime("%.*g", w, x), w);
}
std::string FmtEnt(long long n, int w) {
  return Rellena(std::to_string(n), w);
}
std::string FmtEnt(long long n) {
  return std::to_string(n);
}
std::string General5(double x) {
  return Imprime("%.*g", 5, x);
}
std::string General7(double x) {
  return Imprime("%.*g", 7, x);
}

bool TryStrToInt(std::string_view texto, long long& v) {
  std::string_view t = Recorta(texto);
  size_t i = 0;
  bool neg = false;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) neg = t[i++] == '-';
  if (i == t.size()) return false;
  unsigned long long acc = 0;
  for (; i < t.size(); ++i) {
    if (t[i] < '0' || t[i] > '9') return false;
    acc = acc * 10 + static_cast<unsigned>(t[i] - '0');
    if (acc > (1ULL << 62)) return false;
  }
  v = neg ? -static_cast<long long>(acc) : static_cast<long long>(acc);
  return true;
}

bool TryStrToFloat(std::string_view texto, double& v) {
  std::string_view t = Recorta(texto);
  // Check the shape by hand so that neither the locale nor "inf"/"nan"/hex
  // forms get through strtod.
  size_t i = 0;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
  size_t digitos = 0;
  while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i, ++digitos;
  if (i < t.size() && t[i] == '.') {
    ++i;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i, ++digitos;
  }
  // Digits on either side of the point count together, so ".5" and "5." are numbers and "." is
  // not.
  if (digitos == 0) return false;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    size_t exp = 0;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i, ++exp;
    // An exponent needs a digit: "1e" and "1e+" are refused.
    if (exp == 0) return false;
  }
  if (i != t.size()) return false;
  std::string s(t);
  // strtod reads the locale's separator: hand it the one in effect.
  const char* sep = std::localeconv()->decimal_point;
  if (sep && sep[0] && sep[0] != '.')
    for (char& c : s)
      if (c == '.') c = sep[0];
  errno = 0;
  char* fin = nullptr;
  double r = std::strtod(s.c_str(), &fin);
  if (fin != s.c_str() + s.size()) return false;
  // An overflow such as "1e400" has a valid shape but comes back from strtod as infinity.
  if (!std::isfinite(r)) return false;
  v = r;
  return true;
}

long long StrToInt(std::string_view texto) {
  long long v = 0;
  // The message quotes the text as passed, not the trimmed view.
  if (!TryStrToInt(texto, v)) throw FalloEstandar::EnteroInvalido(texto);
  return v;
}

double StrToFloat(std::string_view texto) {
  double v = 0;
  if (!TryStrToFloat(texto, v)) throw FalloEstandar::RealInvalido(texto);
  return v;
}

}  // namespace vadro
