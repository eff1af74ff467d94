#pragma once
// The capacity measurement at the entrance berth: groups of consecutive
// measured buses that entered it at the saturation headway.
#include "engine/motor.h"

namespace vadro {

// Called as a generated bus reaches the entrance berth; counts the group
// that ends with it when every bus of it followed the one before at the
// saturation headway.
void MideCapacidad(Motor& m, int bus);

}  // namespace vadro
