#pragma once
// The table of pending events: 20 fixed slots in order, so that the choice
// among simultaneous events depends only on slots and berths. The scans visit
// the taken slots only, in slot order: those of the 20 through the bit mask,
// then any of the reserve.
#include "engine/motor.h"

namespace vadro {

// Puts the event into the lowest-numbered free slot. Returns false on success;
// with every slot taken it shows 00540, schedules nothing, ends the repetition
// after the event in progress and returns true.
bool ProgramarEvento(Motor& m, int tipo, int sitio, double tiempo, int bus);

// The slot to process next, or 0 when two simultaneous events of one bus sit
// in the wrong order (00550 shown, the repetition ends). Slot 1 is the first
// candidate even when free; an earlier time wins; on equal times the tie
// rules decide (see eventos.cpp).
int ProximoEvento(Motor& m);

void LiberarEvento(Motor& m, int i);
void LiberarEventos(Motor& m);

bool HayEvento(const Motor& m, int tipo, int sitio, int bus);

// Calls f(i) for every taken slot i from `desde` (1 or 2) up, in slot order,
// until f returns true; true when it did.
template <class F>
bool AlgunaRanura(const Motor& m, int desde, F&& f) {
  for (uint32_t b = m.ocupadas & (~0u << desde); b != 0; b &= b - 1)
    if (f(__builtin_ctz(b))) return true;
  for (int i = kMaxEventos + 1; i <= m.ultimoSlot; ++i)
    if (m.Eventos[i].tipo != evLibre && f(i)) return true;
  return false;
}

}  // namespace vadro
