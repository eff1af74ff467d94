#pragma once
// The table of pending events: 20 fixed slots scanned in order, so that the
// choice among simultaneous events depends only on slots and berths.
#include "engine/motor.h"

namespace vadro {

// Puts the event into the lowest-numbered free slot. Returns false on success;
// with every slot taken it shows 00540, schedules nothing, ends the repetition
// after the event in progress and returns true.
bool ProgramarEvento(Motor& m, int tipo, int sitio, double tiempo, int bus);

// The slot to process next, or 0 when two simultaneous events of one bus sit
// in the wrong order (00550 shown, the repetition ends).
int ProximoEvento(Motor& m);

void LiberarEvento(Motor& m, int i);
void LiberarEventos(Motor& m);

bool HayEvento(const Motor& m, int tipo, int sitio, int bus);

}  // namespace vadro
