/*
 * Runs a study through CorreEstudio, passing it the chart-drawing function only when the build
 * includes charts.
 */
#include "cli/study/ejecuta.h"

#include "study/estudio.h"
#if VADRO_GRAFICOS
#include "cli/dibujo.h"
#endif

namespace vadro {

int EjecutaEstudio(const PlanEstudio& plan, std::ostream& err) {
#if VADRO_GRAFICOS
  const DibujoFigura dibuja = DibujaFigura;
#else
  const DibujoFigura dibuja;
#endif
  return CorreEstudio(plan, err, nullptr, dibuja).estado;
}

}  // namespace vadro
