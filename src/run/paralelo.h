#pragma once
// One pool of worker threads for the repetitions of one run or of many (the
// designs of a study), so that every core stays busy whether there are few
// runs of many repetitions or many runs of few. Each worker has its own engine
// state and generator stream; the calling thread takes each run's
// repetitions in repetition order, so what it sees of a run is what one
// thread running them in turn would see.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/bucle.h"
#include "engine/derivados.h"
#include "engine/motor.h"
#include "model/datosparadero.h"
#include "results/estadisticas.h"

namespace vadro {

class Interfaz;

// A message a worker showed while running one repetition, to be shown on the
// calling thread in repetition order.
struct AvisoDiferido {
  std::string codigo;
  char tipo;
  std::string detalle;
};

// One repetition as a worker left it.
struct RepeticionHecha {
  FinRepeticion fin = FinRepeticion::Completa;
  ResultadoCorrida res;     // its figures, when it counts
  EstadoRepeticion estado;  // the engine state it ended in
  std::vector<AvisoDiferido> avisos;
  std::string falla;  // the standard wording of a failure that abandoned it
};

// Shows the messages of a repetition taken in order through `ui`; the
// generation's unmet-total warning only when `avisoAjuste` (one per run) is
// still clear, which it then sets.
void MuestraAvisos(const RepeticionHecha& h, Interfaz& ui, bool& avisoAjuste);

// What the calling thread does while the workers run. Between repetitions the
// workers wait while the gate is closed.
class Compuerta {
 public:
  virtual ~Compuerta() = default;
  virtual void Cierra() = 0;
  virtual void Abre() = 0;
};

// A run whose repetitions the pool runs: a run that passed its checks, or one
// that a worker prepares first.
struct TrabajoParalelo {
  const Configuracion* cfg = nullptr;
  const Preparacion* prep = nullptr;
  ControlCorrida ctl;  // each worker runs with a copy
  uint32_t semilla = 0;
  bool serieCola = false;  // each repetition's queue series kept (OpcionesRepeticiones)
  // When set, one worker calls it before any repetition begins; it fills the
  // fields above (ctl.NRep: the repetitions to run) and returns false when
  // the run is refused (then none of its repetitions runs). It must not throw.
  std::function<bool()> prepara;
  // When set, the workers take the run's repetitions in order themselves,
  // one worker at a time, and the calling thread is handed only the run's
  // refusal (r = 0) or its end (kFinTrabajo), once no worker is busy with it:
  // then the run is gone from the pool (no Termina) and its job may go. Many
  // short runs so need nothing of the calling thread but their results. It
  // returns the repetitions the run is to have (more than asked widens it),
  // or 0 when the run is over; `h` may be kept (swapped for another or for
  // none). It must not throw.
  std::function<int(int r, std::unique_ptr<RepeticionHecha>& h)> toma;
};

// What the calling thread takes from the pool: a run's preparation (r = 0),
// its next repetition in order, or (r = kFinTrabajo) the end of a run its
// workers take. The repetition is handed over as it was made, never copied:
// its engine state is large and the calling thread takes many of them a
// second.
inline constexpr int kFinTrabajo = -1;
struct Entrega {
  int trabajo = 0;
  int r = 0;
  bool aceptado = true;                    // r = 0: the preparation accepted the run
  std::unique_ptr<RepeticionHecha> hecha;  // r >= 1
};

class Paralelo final : public Compuerta {
 public:
  explicit Paralelo(int hilos);
  // Waits for the work in progress and stops the workers.
  ~Paralelo() override;
  Paralelo(const Paralelo&) = delete;
  Paralelo& operator=(const Paralelo&) = delete;

  // Adds a run with repetitions 1..t.ctl.NRep (as its preparation leaves it);
  // the workers take the work of the runs in the order they were added. `t`
  // must stay until Termina returns.
  int Agrega(TrabajoParalelo& t);
  // Several at once, in order; their ids.
  std::vector<int> Agrega(const std::vector<TrabajoParalelo*>& ts);
  // Asks for repetitions up to `hasta` of a run.
  void Amplia(int id, int hasta);
  // No further work of the run begins and what it has not handed over is
  // dropped; returns when no worker is busy with it, so its job may go.
  void Termina(int id);
  // The handovers ready, of every run (the earliest added first), in `lote`;
  // false when there was none. It waits up to `espera` for the workers to
  // have a few ready (or all their work done) before it looks. The
  // repetitions still in `lote` from the batch before are taken back, to be
  // reused. A run hands over its
  // preparation, then its repetitions in order; after one that does not end
  // complete it begins no further one. Taking them together keeps the
  // calling thread off the lock while the workers hand over thousands a
  // second.
  bool Siguientes(std::vector<Entrega>& lote, std::chrono::milliseconds espera);

  // The time the workers spent in repetitions so far, all added, and how
  // many they ran.
  double SegundosRepeticiones();
  long Repeticiones();

  // The gate: while closed no work begins.
  void Cierra() override;
  void Abre() override;

 private:
  struct Estado {
    TrabajoParalelo* t = nullptr;
    bool porPreparar = false, preparado = false, aceptado = true;
    bool cerrado = false;  // no further work begins
    int hasta = 0;         // repetitions asked for
    int siguiente = 1;     // the next one to begin
    int entregar = 1;      // the next handover (0: the preparation)
    int enCurso = 0;       // workers busy with it
    // A run its workers take (TrabajoParalelo::toma): the next repetition to
    // take, whether a worker is at it, whether the run is over.
    int tomar = 1;
    bool tomando = false, acabado = false;
    double segundos = 0;  // spent in its repetitions so far
    int medidas = 0;      // repetitions that time covers
    // The repetitions done and not handed over yet, by number.
    std::vector<std::unique_ptr<RepeticionHecha>> hechas;
    const RepeticionHecha* Hecha(int r) const {
      return r > 0 && static_cast<size_t>(r) < hechas.size() ? hechas[static_cast<size_t>(r)].get() : nullptr;
    }
  };
  // A worker's next work: a run's preparation (r = 0) or its repetitions
  // r .. r + cuantas - 1, run as if there were NRep.
  struct Pieza {
    int id = 0, r = 0, cuantas = 0, NRep = 0;
    std::vector<std::unique_ptr<RepeticionHecha>> usadas;  // to run into
  };
  void Trabaja();
  // The next work for a worker busy with run `preferido`, under the lock;
  // false when there is none.
  bool Tarea(int preferido, Pieza& p);
  // Files the run under the runs with work to begin and with a handover ready.
  void Revisa(int id, Estado& e);
  // A worker takes the run's repetitions that are ready in order, when the
  // run's toma does so and no other worker is at it; under the lock `l`,
  // which it releases meanwhile.
  void TomaEnOrden(int id, Estado& e, std::unique_lock<std::mutex>& l);

  std::mutex mtx_;
  std::condition_variable cvTrabajo_;  // workers: work, the gate, the end
  std::condition_variable cvEntrega_;  // the calling thread: a handover, a run left alone
  std::map<int, Estado> trabajos_;     // by id, in the order added
  std::set<int> conTrabajo_;           // runs with work to begin
  std::set<int> entregables_;          // runs with a handover ready
  int ultimoId_ = 0;
  bool cerrada_ = false;
  bool parar_ = false;
  int listas_ = 0;       // handovers made since the calling thread last took them
  int finales_ = 0;      // of them, ends of runs their workers take
  double segundos_ = 0;  // spent in repetitions by all workers
  long repeticiones_ = 0;
  std::vector<std::unique_ptr<RepeticionHecha>> usadas_;  // handed back, to be run into again
  bool aviso_ = false;                                    // the calling thread is to look
  std::vector<std::thread> hilos_;
};

// One whole run on `hilos` workers: repetitions 1..t.ctl.NRep, taken in order
// by `toma` (false stops the run: no further repetition is taken). `atiende`
// is called before each repetition is taken and every few milliseconds while
// the calling thread waits for one; false stops the run. It may close the
// gate (a pause) and must open it again. Returns when the run is over and
// every worker has stopped.
void CorreEnParalelo(TrabajoParalelo& t, int hilos, const std::function<bool(int r, RepeticionHecha&)>& toma,
                     const std::function<bool(Compuerta&)>& atiende);

}  // namespace vadro
