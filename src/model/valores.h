#pragma once
// The fixed start values, the choice of the default set of an operating mode,
// and the small rules shared by the dialogs and the run.
#include <string>

#include "model/datosparadero.h"

namespace vadro {

class Interfaz;

// Puts the start values in place and reads the defaults file (`rutaDefectos`,
// normally RutaLectura("VADRO.DEF")); sets the main window's caption.
void IniciarValores(Configuracion& cfg, Interfaz& ui, const std::string& rutaDefectos);
// The same for the programs without windows: a defaults file that is missing
// or cannot be read throws FalloEstandar (FalloLectura for a bad number), so
// that a run never goes on with parameters that were not read.
void IniciaValoresSinVentanas(Configuracion& cfg, Interfaz& ui, const std::string& rutaDefectos);

// Copies the default set of the current operating mode into the current values.
void ElegirJuego(Configuracion& cfg);

// Stores the formality ticks of an accepted configuration dialog and runs
// ElegirJuego as the accept-time rule says (asking 00203 when the mode changed
// after a configuration was loaded or accepted).
void AplicaFormalidad(Configuracion& cfg, bool altaFormalidad, bool segregado, Interfaz& ui);

// Whole-number limits of a numeric edit from a stored range.
struct Limites {
  long min = 0;
  long max = 0;
};
Limites LimitesDesdeRangos(double min, double max);
Limites LimitesVbus(double minMs, double maxMs);  // km/h limits from an m/s range

// Demand per hour from a demand per transferring bus: Round(porBus * q * PPara / 100).
int16_t DemandaDesdePorBus(double porBus, int16_t q, int16_t PPara);

// Principal-stop shares from the coefficients: Round(100 (1 - e^(-alfa * a / b))).
// With b = 0 the ratio is infinite and the share 100; with a = 0 it is 0.
int16_t PorcentajePrincipal(double alfa, double a, double b);

// Takes RespaldoArchivo from the stored values (after a file read).
void TomaRespaldo(Configuracion& cfg);

}  // namespace vadro
