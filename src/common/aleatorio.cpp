#include "common/aleatorio.h"

#include <chrono>
#include <ctime>

namespace vadro {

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
  auto cs = duration_cast<milliseconds>(ahora.time_since_epoch()).count() % 1000 / 10;
  return SemillaDeHora(local.tm_hour, local.tm_min, local.tm_sec, static_cast<int>(cs));
}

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
