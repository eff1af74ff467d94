#pragma once
// The run's tables: the memory estimate of the pre-run chain and the sizes of
// every table of the engine state, fixed before the first repetition so that
// no repetition allocates.
#include <cstdint>

#include "engine/derivados.h"
#include "model/datosparadero.h"

namespace vadro {

// What the run may take. The estimate stays far below it for every count that
// fits 16 bits; a request the system cannot meet is caught when the tables
// are created.
inline constexpr int64_t kPresupuestoMemoria = 256LL * 1024 * 1024;

// Bytes the run needs by the fixed per-bus costs.
int64_t EstimaMemoria(const Configuracion& cfg, const Derivados& d);

// Entries of the downstream list, index 0 included. A bus reaches berth 1 only
// when every bus ahead of it has left, so before the last generated bus has
// left no bus numbered beyond the table leaves through the section: at most
// Linic + nBus departures follow the capDS records of the vehicles already in
// the section. A few records more are a margin.
int TamanoRegDS(const Configuracion& cfg, const Derivados& d, int capDS);

// Entries of the upstream vehicle table, index 0 included: the buses plus the
// cars of both movements, each movement rounded on its own (one more at most
// than the rounded total).
int TamanoVehUS(const Configuracion& cfg, const Derivados& d);

}  // namespace vadro
