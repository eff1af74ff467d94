#pragma once
// Rounding, range-checked narrowing, number formats and locale-independent
// conversion between text and numbers. The full stop is always the decimal
// separator, whatever the locale of the process.
#include <cstdint>
#include <string>
#include <string_view>

#if defined(__SSE2__) && defined(__x86_64__)
#include <emmintrin.h>
#endif

namespace vadro {

// Nearest integer, halves to even ("Round"), and towards zero ("Trunc").
long long Round(double x);
long long Trunc(double x);
// Round inline, for the engine's paths run at every event: the processor's
// conversion rounds in the current mode, as nearbyint does (to nearest, ties
// to even, by default); a value out of range goes to Round, which throws.
inline long long RoundEnLinea(double x) {
#if defined(__SSE2__) && defined(__x86_64__)
  if (x >= -9.2e18 && x <= 9.2e18) return _mm_cvtsd_si64(_mm_set_sd(x));
#endif
  return Round(x);
}
// The same as reals, for formulas that keep working in double.
double RoundReal(double x);

// Narrowing into the widths of the data model; a value outside the width
// throws FalloEstandar::FueraDeRango ("Range check error").
int16_t AInt16(long long v);
uint8_t AByte(long long v);
int16_t RoundInt16(double x);
uint8_t RoundByte(double x);

// F(w,d): "%.*f", left-aligned, padded with blanks to w, never cut.
std::string FmtReal(double x, int w, int d);
// G(w): "%.*g" with w significant digits, left-aligned, padded to w.
std::string FmtReal(double x, int w);
// I(w): integer padded to w; I: integer with no blanks.
std::string FmtEnt(long long n, int w);
std::string FmtEnt(long long n);

// The general format with 5 significant digits of the files ("%.5g"), and the
// 7 digits of the numeric edit.
std::string General5(double x);
std::string General7(double x);

// Conversions of a whole text. Leading and trailing blanks are allowed.
// StrToInt accepts an optional sign and decimal digits and throws
// FalloEstandar::EnteroInvalido; StrToFloat accepts fixed and exponent
// notation with the full stop and throws FalloEstandar::RealInvalido.
long long StrToInt(std::string_view texto);
double StrToFloat(std::string_view texto);
// Non-throwing forms.
bool TryStrToInt(std::string_view texto, long long& v);
bool TryStrToFloat(std::string_view texto, double& v);

}  // namespace vadro
