#pragma once
// The program's random generator: a 32-bit linear congruential generator,
// seed := seed * 134775813 + 1 (mod 2^32). Each engine state owns one, so
// repetitions run on different threads draw independent, reproducible streams.
#include <cstdint>

namespace vadro {

class Generador {
 public:
  explicit Generador(uint32_t semilla = 0) : semilla_(semilla) {}

  uint32_t Semilla() const { return semilla_; }
  void FijaSemilla(uint32_t s) { semilla_ = s; }

  // Uniform real in [0, 1): (s + 2^31) / 2^32 with s the new seed as int32.
  double Uniforme() {
    Avanza();
    return (static_cast<double>(static_cast<int32_t>(semilla_)) + 2147483648.0) / 4294967296.0;
  }

  // Uniform integer in [0, n): the high 32 bits of new seed * n.
  uint32_t Entero(uint32_t n) {
    Avanza();
    return static_cast<uint32_t>((static_cast<uint64_t>(semilla_) * n) >> 32);
  }

 private:
  void Avanza() { semilla_ = semilla_ * 134775813u + 1u; }
  uint32_t semilla_;
};

// Seed from a time of day: low 16 bits hour*256+minute, high 16 bits
// second*256+hundredths.
uint32_t SemillaDeHora(int hora, int minuto, int segundo, int centesimas);
// The same from the local clock now (the windows' run seed).
uint32_t SemillaDelReloj();
// A run seed for the programs without windows: the system's random source,
// a high-resolution clock and the process id mixed, so that runs started at
// the same moment still differ.
uint32_t SemillaNueva();

// The seed of repetition r of a run with run seed S:
// h((S + r * 2654435769) mod 2^32) with h the 32-bit finaliser below.
uint32_t SemillaRepeticion(uint32_t semillaCorrida, int repeticion);
uint32_t Mezcla32(uint32_t x);

}  // namespace vadro
