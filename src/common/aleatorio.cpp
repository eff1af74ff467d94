/*
 * Makes the seeds: from a time of day, from mixed system sources, and for each repetition out of
 * the run's seed. The last depends only on its two arguments, so a repetition gets the same seed
 * on whichever thread it runs.
 */
#include "common/aleatorio.h"

#include <unistd.h>

#include <chrono>
#include <ctime>
#include <random>

namespace vadro {

// At 13:45:30.25 the low half is 13*256+45 = 3373 and the high half 30*256+25 = 7705, giving
// 504958253.
uint32_t SemillaDeHora(int hora, int minuto, int segundo, int centesimas) {
  uint32_t bajo = static_cast<uint32_t>(hora * 256 + minuto) & 0xFFFFu;
  uint32_t alto = static_cast<uint32_t>(segundo * 256 + centesimas) & 0xFFFFu;
  return (alto << 16) | bajo;
}

uint32_t SemillaDelReloj() {
  using namespace std::chrono;
  auto ahora = system_clock::now();
  std::time_t t = system_clock::to_time_t(ahora);
  std::tm local{};
  localtime_r(&t, &local);
  // Evaluated left to right: the milliseconds within the second, then hundredths, so 257 becomes
  // 25.
  auto cs = duration_cast<milliseconds>(ahora.time_since_epoch()).count() % 1000 / 10;
  return SemillaDeHora(local.tm_hour, local.tm_min, local.tm_sec, static_cast<int>(cs));
}

uint32_t SemillaNueva() {
  uint32_t azar = 0;
  try {
    std::random_device rd;
    azar = rd();
  } catch (const std::exception&) {
    // No random source on this system: the clock and the pid still differ.
  }
  const auto t = static_cast<uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
  const auto pid = static_cast<uint32_t>(::getpid());
  // Each source is mixed before the next is XORed in, so equal bits in the clock and the pid do
  // not simply cancel.
  return Mezcla32(azar ^ Mezcla32(static_cast<uint32_t>(t) ^
                                  Mezcla32(static_cast<uint32_t>(t >> 32) ^ (pid * 2654435769u))));
}

// Every step can be undone modulo 2^32, as both multipliers are odd; different inputs therefore
// give different outputs.
uint32_t Mezcla32(uint32_t x) {
  x ^= x >> 16;
  x *= 0x85EBCA6Bu;
  x ^= x >> 13;
  x *= 0xC2B2AE35u;
  x ^= x >> 16;
  return x;
}

uint32_t SemillaRepeticion(uint32_t semillaCorrida, int repeticion) {
  return Mezcla32(semillaCorrida + static_cast<uint32_t>(repeticion) * 2654435769u);
}

}  // namespace vadro
