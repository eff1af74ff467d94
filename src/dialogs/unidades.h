#pragma once
// The bus speed is held in m/s and shown and typed in km/h in every dialog.

namespace vadro {

inline constexpr double kKmhPorMs = 3.6;

inline double KmhDesdeMs(double ms) {
  return ms * kKmhPorMs;
}
inline double MsDesdeKmh(double kmh) {
  return kmh / kKmhPorMs;
}

}  // namespace vadro
