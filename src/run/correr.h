#pragma once
// A whole run in one call: the repetitions asked for and their check, the
// animation rule, the seed, the preparation, the repetitions, the report and
// the run data. The window, vadro-lote and the tests call CorreCorrida; a
// study's design, whose repetitions the shared pool runs, drives the same
// steps one at a time (PasosCorrida).
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/vista.h"
#include "results/exportar.h"
#include "results/fechahora.h"
#include "results/modelo.h"
#include "run/acumulador.h"
#include "run/corrida.h"
#include "run/paralelo.h"

namespace vadro {

class Interfaz;

struct PedidoCorrida {
  std::optional<int> repeticiones;  // 1..999; default: the configuration's
  std::optional<uint32_t> semilla;  // the run seed; default: the control's (fixed, or from the clock)
  int hilos = 1;                    // worker threads; an animated run takes one
  bool animada = false;             // the repetition is drawn (only a window asks for it)
  std::string archivo;              // the results file, replaced or appended to
  bool anexar = false;
  // No report is written and nothing asked (the per-bus detail): the run's
  // results are only its model.
  bool soloModelo = false;
  RelojInforme reloj = FechaHoraActual;  // the report header's date and time
  VistaCorrida vista;
  ObservadorCorrida* observador = nullptr;
  bool serieCola = false;          // each repetition's figures keep its queue series
  std::string programa = "vadro";  // as the run data name it
  // Called once the repetitions and the seed are in the control, before the
  // preparation: a text refuses the run as the repetitions check does.
  std::function<std::string(const ControlCorrida&)> alFijar;
  // Called once the run is prepared and its accumulator exists.
  std::function<void(CorridaPreparada&, AcumuladorCorridas&)> alPreparar;
};

enum class FinCorrida {
  Rechazada,   // a check refused the run: its text, or the message the preparation showed
  Fallo,       // a failure abandoned it: its standard wording (not shown)
  SinInforme,  // it ended without a report (Terminar, an interrupted first of several ...)
  ConInforme,  // the report was made (and written, when a file was asked for)
};

// Where the run stopped when it was refused or abandoned.
enum class EtapaCorrida {
  Comprobacion,  // the repetitions, or the caller's own check (alFijar)
  Preparacion,   // the pre-run chain and the model's own refusals
  Repeticiones,
  Informe,  // making or writing the report
};

struct CorridaHecha {
  FinCorrida fin = FinCorrida::Rechazada;
  EtapaCorrida etapa = EtapaCorrida::Comprobacion;
  std::string motivo;          // a check's refusal, or a failure's standard wording
  int hilos = 1;               // the threads it ran on, after the animation rule
  DesenlaceCorrida desenlace;  // pedidas is set from the check on
  ModeloResultados modelo;     // with a report
  DatosCorrida datos;          // with a report
  // The prepared run, which desenlace.ultima may point into.
  std::unique_ptr<CorridaPreparada> preparada;
};

// The run's steps. Prepara, then either Corre (the repetitions on the
// calling thread or on workers, and the report) or, for repetitions a pool
// runs, Toma for each in order until it returns false and then Cierra.
class PasosCorrida {
 public:
  PasosCorrida(Configuracion& cfg, ControlCorrida& ctl, Interfaz& ui, PedidoCorrida pedido);
  PasosCorrida(const PasosCorrida&) = delete;
  PasosCorrida& operator=(const PasosCorrida&) = delete;

  // The repetitions check, the animation rule, the seed and the preparation.
  // False when the run was refused or abandoned (Hecha says how and where).
  bool Prepara();
  void Corre();
  // The next repetition in order, as a worker left it; false once the run is over.
  bool Toma(const RepeticionHecha& h);
  // Once Toma said the run is over: `ultima` is the engine state the last
  // repetition taken ended in.
  void Cierra(const EstadoRepeticion& ultima);
  // Widens a run that ended with its report to `pedidas` repetitions: its
  // statistics as a run of that many from the start would have them after
  // those taken, and Toma goes on with the next one.
  void Amplia(int pedidas);

  // After Prepara accepted the run.
  CorridaPreparada& Preparada() { return *c_; }
  CorridaHecha& Hecha() { return h_; }
  const CorridaHecha& Hecha() const { return h_; }
  CorridaHecha Suelta();

 private:
  void Falla(const std::string& motivo);
  void Informa(const Motor& ultima, const DesenlaceCorrida& d);

  Configuracion& cfg_;
  ControlCorrida& ctl_;
  Interfaz& ui_;
  PedidoCorrida p_;
  std::unique_ptr<CorridaPreparada> c_;
  std::unique_ptr<AcumuladorCorridas> ac_;
  TomaEnOrden enOrden_;
  CorridaHecha h_;
};

// Runs cfg as asked, with `ctl` as its control (the windows' buttons write
// its requests; it comes back with the run seed). The messages of the checks
// and of the repetitions reach `ui`; a refusal of the repetitions check and
// a failure are only returned. The values the pre-run chain writes back stay
// in cfg, as do the repetitions run (and no animation, unless asked for).
CorridaHecha CorreCorrida(Configuracion& cfg, ControlCorrida& ctl, Interfaz& ui, const PedidoCorrida& p);

}  // namespace vadro
