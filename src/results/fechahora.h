#pragma once
// The moment a report is written: as its header prints it, and as the
// exports date the run.
#include <functional>
#include <string>

namespace vadro {

struct FechaHora {
  std::string fecha;  // dd/mm/yyyy unless the locale gives its own short date (at most 15 characters)
  std::string hora;   // hh:mm:ss unless the locale gives its own long time (at most 15 characters)
  std::string iso;    // ISO 8601 with the offset from UTC: 2026-12-22T17:10:43+01:00
};
FechaHora FechaHoraActual();
// Where a report takes its date and time from: the system clock, or a fixed
// moment in the tests.
using RelojInforme = std::function<FechaHora()>;

}  // namespace vadro
