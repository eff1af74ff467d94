#pragma once
// Each repetition's transfer stops and passenger counts.
#include "engine/motor.h"

namespace vadro {

// Single stop per bus (Det_Unica set): classes, berths and counts of the
// transferring buses, adjusted towards the planned totals.
void GenUnica(Motor& m);

// Several stops per bus: the plan of stops and the counts of every planned
// stop, with the adjustment of the four totals. Its warnings go through m.ui,
// the unmet-total one once per run (m.ctl->AvisoAjuste).
void GenMultiple(Motor& m);

}  // namespace vadro
