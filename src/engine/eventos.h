#pragma once
// The table of pending events: 20 fixed slots in order, so that the choice
// among simultaneous events depends only on slots and berths. The scans visit
// the taken slots only, in slot order: those of the 20 through the bit mask,
// then any of the reserve. Taking and freeing a slot happen at every event,
// so their common path is inline.
#include <cstdint>
#include <cstring>

#include "common/numeros.h"
#include "engine/motor.h"

namespace vadro {

namespace interno {
// Bits 1..20: the working slots.
inline constexpr uint32_t kRanuras20 = ((1u << (kMaxEventos + 1)) - 1) & ~1u;
// AInt16's check, calling it only for a value that fails.
inline int16_t A16(int v) {
  return v >= INT16_MIN && v <= INT16_MAX ? static_cast<int16_t>(v) : AInt16(v);
}
inline void Escribe(Evento& e, int16_t tipo, int16_t sitio, double tiempo, int bus) {
  e.tipo = tipo;
  e.sitio = sitio;
  e.bus = bus;
  e.tiempo = tiempo;
}
// All 20 taken: the lowest free slot of the reserve, or 00540.
bool ProgramaEnReserva(Motor& m, int16_t tipo, int16_t sitio, double tiempo, int bus);
// The highest taken slot of the reserve was freed.
void BajaUltimo(Motor& m);
}  // namespace interno

// Puts the event into the lowest-numbered free slot. Returns false on success;
// with every slot taken it shows 00540, schedules nothing, ends the repetition
// after the event in progress and returns true.
inline bool ProgramarEvento(Motor& m, int tipo, int sitio, double tiempo, int bus) {
  const int16_t t = interno::A16(tipo);
  const int16_t k = interno::A16(sitio);
  const uint32_t libres = ~m.ocupadas & interno::kRanuras20;
  if (libres == 0) return interno::ProgramaEnReserva(m, t, k, tiempo, bus);
  const int i = __builtin_ctz(libres);
  interno::Escribe(m.Eventos[i], t, k, tiempo, bus);
  // An event of type 0 leaves its slot free.
  if (t == evLibre) return false;
  m.ocupadas |= 1u << i;
  return false;
}

// The slot to process next, or 0 when two simultaneous events of one bus sit
// in the wrong order (00550 shown, the repetition ends). Slot 1 is the first
// candidate even when free; an earlier time wins; on equal times the tie
// rules decide (see eventos.cpp).
int ProximoEvento(Motor& m);

inline void LiberarEvento(Motor& m, int i) {
  m.Eventos[i] = Evento{};
  if (i > kMaxEventos) {
    if (i == m.ultimaReserva) interno::BajaUltimo(m);
    return;
  }
  m.ocupadas &= ~(1u << i);
}

// Frees every slot (the reset of a repetition).
void LiberaEventos(Motor& m);

// Calls f(i) for every taken slot i from `desde` (1 or more) up, in slot
// order, until f returns true; true when it did.
template <class F>
bool AlgunaRanura(const Motor& m, int desde, F&& f) {
  if (desde <= kMaxEventos) {
    for (uint32_t b = m.ocupadas & (~0u << desde); b != 0; b &= b - 1)
      if (f(__builtin_ctz(b))) return true;
    desde = kMaxEventos + 1;
  }
  for (int i = desde; i <= m.ultimaReserva; ++i)
    if (m.Eventos[i].tipo != evLibre && f(i)) return true;
  return false;
}

namespace interno {
// An event's bus, berth and type as one word: a look-up compares one word a
// slot. Only a type, berth and bus an event can hold match an event.
inline uint64_t Clave(const Evento& e) {
  uint64_t c;
  std::memcpy(&c, &e.bus, sizeof c);
  return c;
}
inline uint64_t Clave(int tipo, int sitio, int bus) {
  Evento e;
  e.bus = bus;
  e.sitio = static_cast<int16_t>(sitio);
  e.tipo = static_cast<int16_t>(tipo);
  return Clave(e);
}
}  // namespace interno

namespace interno {
// A type or berth beyond 16 bits matches no event.
inline bool EnRango(int tipo, int sitio) {
  return tipo == static_cast<int16_t>(tipo) && sitio == static_cast<int16_t>(sitio);
}
}  // namespace interno

// Whether an event of that type, berth and bus is pending.
inline bool HayEvento(const Motor& m, int tipo, int sitio, int bus) {
  if (!interno::EnRango(tipo, sitio)) return false;
  const uint64_t c = interno::Clave(tipo, sitio, bus);
  return AlgunaRanura(m, 1, [&](int i) { return interno::Clave(m.Eventos[i]) == c; });
}

// Whether an event of bus `bus` of either type and berth is pending, in one scan.
inline bool HayEventoDe(const Motor& m, int bus, int tipo1, int sitio1, int tipo2, int sitio2) {
  if (!interno::EnRango(tipo1, sitio1)) return HayEvento(m, tipo2, sitio2, bus);
  if (!interno::EnRango(tipo2, sitio2)) return HayEvento(m, tipo1, sitio1, bus);
  const uint64_t c1 = interno::Clave(tipo1, sitio1, bus);
  const uint64_t c2 = interno::Clave(tipo2, sitio2, bus);
  return AlgunaRanura(m, 1, [&](int i) {
    const uint64_t c = interno::Clave(m.Eventos[i]);
    return c == c1 || c == c2;
  });
}

}  // namespace vadro
