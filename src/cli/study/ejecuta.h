#pragma once
// vadro-estudio's run of a study: the runner, its chart drawn by the chart
// writer's module (loaded only then).
#include <iosfwd>

#include "study/plan.h"

namespace vadro {

// The study's exit status (SalidaDelEstudio, or 2 for an error of the study itself).
int EjecutaEstudio(const PlanEstudio& plan, std::ostream& err);

}  // namespace vadro
