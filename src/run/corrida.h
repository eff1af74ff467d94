#pragma once
// The run driver. One call prepares a run (the pre-run chain, the model's own
// refusals, the run seed); one runs its repetitions, on the calling thread or
// on several worker threads, feeding the across-repetition statistics in
// repetition order and telling an observer of each repetition; one writes the
// report. The one run call (run/correr.h) composes them; a run gives the
// same report whatever number of threads runs it.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/bucle.h"
#include "engine/derivados.h"
#include "engine/motor.h"
#include "engine/vista.h"
#include "model/datosparadero.h"
#include "results/estadisticas.h"
#include "results/exportar.h"
#include "results/informe.h"
#include "results/modelo.h"
#include "run/acumulador.h"
#include "run/paralelo.h"

namespace vadro {

class Interfaz;

// A run that passed its checks. Not copyable: the engine state points into it.
struct CorridaPreparada {
  Configuracion* cfg = nullptr;
  Preparacion prep;
  Motor motor;  // sized for the run; the calling thread's engine state
  uint32_t semilla = 0;
  int NRep = 1;

  CorridaPreparada() = default;
  CorridaPreparada(const CorridaPreparada&) = delete;
  CorridaPreparada& operator=(const CorridaPreparada&) = delete;
};

// Clears the user's requests, runs the pre-run chain and the model's own
// refusals on cfg with ctl.NRep repetitions, and fixes the run seed
// (ctl.semillaCorrida, from the clock unless ctl.semillaFijada). False when
// the run was refused: its message has been shown. The values the chain
// writes back stay in cfg. Throws FalloEstandar for a value outside its field.
bool PreparaCorrida(Configuracion& cfg, ControlCorrida& ctl, Interfaz& ui, CorridaPreparada& c);

// Told of the repetitions as the run takes them, on the calling thread.
class ObservadorCorrida {
 public:
  virtual ~ObservadorCorrida() = default;
  // Repetition r begins on the calling thread, or is handed to a worker.
  virtual void Empieza(int r) { (void)r; }
  // Repetition r is taken, in repetition order; `res` holds its figures when
  // it entered the statistics.
  virtual void Termina(int r, FinRepeticion fin, const ResultadoCorrida& res) {
    (void)r, (void)fin, (void)res;
  }
  // Repetitions taken so far out of those asked for.
  virtual void Avance(int hechas, int total) { (void)hechas, (void)total; }
};

struct OpcionesRepeticiones {
  // Worker threads; 1 runs every repetition on the calling thread, which an
  // animated run always does.
  int hilos = 1;
  // The run view, only ever called from the calling thread.
  VistaCorrida vista;
  ObservadorCorrida* observador = nullptr;
  // Whether each repetition's figures keep its queue series (the window's
  // charts, --serie-cola). A long run's series are most of its memory, so
  // without it the engine takes no samples.
  bool serieCola = false;
};

// How the repetitions of a run ended.
struct DesenlaceCorrida {
  int pedidas = 0;                              // NRep
  int tomadas = 0;                              // repetitions taken in order
  int contadas = 0;                             // repetitions that entered the statistics
  bool informe = false;                         // a report is due
  FinRepeticion fin = FinRepeticion::Completa;  // how the last one taken ended
  Falla falla = Falla::Ninguna;                 // why the engine cut it short, if it did
  const Motor* ultima = nullptr;                // engine state of the last one taken
  std::unique_ptr<Motor> propia;                // holds *ultima when a worker ran it
};

// A run of one repetition that was cut short: its report covers part of it.
bool UnicaCortada(const DesenlaceCorrida& d);

// A run of fewer repetitions than asked: some did not enter the statistics,
// or its only repetition was cut short (UnicaCortada).
bool CorridaCorta(const DesenlaceCorrida& d);

// Adds the next repetition in order to the statistics and to `d` (how it
// ended, the counts). Returns whether the run goes on.
bool AgregaRepeticion(DesenlaceCorrida& d, AcumuladorCorridas& ac, FinRepeticion fin,
                      const ResultadoCorrida& res);

// What taking the repetitions the workers hand over keeps from one to the next.
struct TomaEnOrden {
  bool avisoAjuste = false;  // the generation's unmet-total warning was shown
  std::string falla;         // the standard wording of a failure that abandoned one
};

// Takes the next repetition in order as a worker left it: shows its messages,
// keeps how it ended and a failure's wording, and adds it (AgregaRepeticion).
// Returns whether the run goes on.
bool TomaRepeticion(const RepeticionHecha& h, Interfaz& ui, AcumuladorCorridas& ac, DesenlaceCorrida& d,
                    TomaEnOrden& t);

// Points the pool's job at the prepared run: its configuration, its
// preparation, a copy of its control without animation, its seed.
void PreparaTrabajo(TrabajoParalelo& t, const CorridaPreparada& c, const ControlCorrida& ctl, bool serieCola);

// Why `n` repetitions, as a configuration file asks for them, cannot run
// (outside 1..999, naming --repeticiones); empty when they can.
std::string RepeticionesFueraDeRango(int n);

// Runs the prepared run's repetitions as ctl asks (the requests of the
// windows' buttons are honoured after every event on the calling thread, and
// every few milliseconds while workers run). Messages the repetitions show
// reach `ui` in repetition order, the generation's unmet-total warning once
// per run. `informe` is called once when a report is due, while the run's view
// is still up. Throws FalloEstandar when a failure abandons the run.
DesenlaceCorrida CorreRepeticiones(CorridaPreparada& c, ControlCorrida& ctl, Interfaz& ui,
                                   AcumuladorCorridas& ac, const OpcionesRepeticiones& op,
                                   const std::function<void(DesenlaceCorrida&)>& informe = {});

// Writes the report of a finished run once to the results file: with one
// repetition after asking 00570 (ConDetalle is set unless the answer is No),
// with several without the per-bus detail. Returns the model the report was
// written from. Throws FalloEstandar when the file cannot be written, which
// is then left as it was.
ModeloResultados EscribeInforme(const CorridaPreparada& c, AcumuladorCorridas& ac, const Motor& ultima,
                                ControlCorrida& ctl, Interfaz& ui, VistaCorrida vista,
                                const std::string& archivo, bool anexar,
                                const RelojInforme& reloj = FechaHoraActual);

// What the exports say of a run besides its results: the program, the seed,
// the repetitions asked for and averaged, the threads and how it ended.
DatosCorrida DatosDeCorrida(const CorridaPreparada& c, const DesenlaceCorrida& d, int hilos,
                            std::string programa);

}  // namespace vadro
