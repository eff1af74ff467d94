/*
 * Runs repetitions on worker threads while the calling thread takes their results in order.
 * Workers draw repetition numbers from a shared atomic counter, simulate on an engine of their own
 * and leave each result in its numbered slot under one mutex. The caller waits for slot 1, then 2
 * and so on, shows the messages and feeds the accumulator, which no worker touches. A repetition
 * that does not end complete stops the drawing of new numbers, and its engine is kept for the
 * report.
 */
#include "cli/paralelo.h"

#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

#include "common/fallo.h"
#include "engine/corrida.h"
#include "generation/chequeos.h"
#include "text/interfaz.h"

namespace vadro {

namespace {

// A worker's user interface: it keeps the repetition's messages so that the
// main thread prints them in repetition order.
class InterfazDiferida : public Interfaz {
 public:
  std::vector<AvisoDiferido> avisos;
  std::string falla;
  Boton Mensaje(std::string_view codigo, char tipo, std::string_view detalle = {}) override {
    avisos.push_back({std::string(codigo), tipo, std::string(detalle)});
    // A worker cannot ask anyone, so types 'C' and 'Q' are answered No at once and the others OK.
    return tipo == 'C' || tipo == 'Q' ? Boton::No : Boton::OK;
  }
  // Both kinds of error keep only their text, and a later one replaces an earlier one.
  void ErrorEstandar(std::string_view texto) override { falla = std::string(texto); }
  void ErrorSimple(std::string_view texto) override { falla = std::string(texto); }
};

// The result of one repetition on its way to the caller. The other fields may be read only once
// lista is true, and lista is read and written under the mutex.
struct Ranura {
  bool lista = false;
  FinRepeticion fin = FinRepeticion::Completa;
  ResultadoCorrida res;
  std::vector<AvisoDiferido> avisos;
  std::string falla;
};

}  // namespace

ResultadoParalelo CorrerEnParalelo(const Configuracion& cfg, const Preparacion& prep,
                                   const ControlCorrida& ctl, uint32_t semilla, int hilos,
                                   AcumuladorCorridas& ac,
                                   const std::function<void(const AvisoDiferido&)>& mostrar,
                                   const std::function<void(int)>& progreso) {
  const int NRep = ctl.NRep;
  // One slot more than repetitions, so that the number r is the index; slot 0 stays unused.
  std::vector<Ranura> ranuras(static_cast<size_t>(NRep) + 1);
  std::atomic<int> siguiente{1};
  std::atomic<bool> parar{false};
  std::mutex mtx;
  std::condition_variable cv;
  ResultadoParalelo salida;
  // The engine states of repetitions after which the run may be over: the
  // report reads the state of the last repetition taken.
  std::map<int, std::unique_ptr<Motor>> finales;

  auto trabajador = [&]() {
    auto m = std::make_unique<Motor>();
    // Each worker works on its own copy of the controls and its own interface, so the engines
    // share no state that changes.
    ControlCorrida propio = ctl;
    InterfazDiferida ui;
    DimensionaMotor(*m, cfg, prep);
    m->ctl = &propio;
    m->ui = &ui;
    for (;;) {
      // The stop flag is looked at before drawing, not after: a drawn number must still fill its
      // slot. As numbers are drawn in ascending order, every repetition before a failed one
      // arrives, and the caller's wait for it ends.
      if (parar.load()) return;
      int r = siguiente.fetch_add(1);
      if (r > NRep) return;
      Ranura local;
      try {
        local.fin = CorrerRepeticion(*m, semilla, r);
        if (CuentaRepeticion(local.fin, NRep)) CalculaCorrida(*m, m->reloj, m->busUlt, local.res);
      } catch (const FalloEstandar& f) {
        // The failure must not leave the thread, which would end the program. It travels in the
        // slot as text and the caller throws it again.
        local.fin = FinRepeticion::Abortada;
        ui.falla = f.what();
      }
      local.avisos = std::move(ui.avisos);
      local.falla = std::move(ui.falla);
      // Moved-from objects hold unspecified contents, so both are emptied before the next
      // repetition.
      ui.avisos.clear();
      ui.falla.clear();
      // Any repetition that does not end complete ends the run.
      const bool ultima = r == NRep || local.fin != FinRepeticion::Completa;
      {
        std::lock_guard<std::mutex> l(mtx);
        local.lista = true;
        ranuras[static_cast<size_t>(r)] = std::move(local);
        // Gives the engine away, so the worker has to return below. Several may be kept: if 5
        // fails and then 4 does, both are here, and the caller stops at 4 and picks that one.
        if (ultima) finales[r] = std::move(m);
      }
      if (ultima) parar.store(true);
      cv.notify_all();
      if (ultima) return;
    }
  };

  // At least one thread and no more than repetitions: 8 threads for 3 repetitions become 3, and 0
  // becomes 1.
  int n = std::max(1, std::min(hilos, NRep));
  std::vector<std::thread> hilosTrabajo;
  hilosTrabajo.reserve(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) hilosTrabajo.emplace_back(trabajador);

  std::string falla;
  int fin = NRep;
  for (int r = 1; r <= NRep; ++r) {
    Ranura actual;
    {
      std::unique_lock<std::mutex> l(mtx);
      // The predicate covers a slot filled before the wait began as well as wake-ups meant for
      // other slots.
      cv.wait(l, [&] { return ranuras[static_cast<size_t>(r)].lista; });
      actual = std::move(ranuras[static_cast<size_t>(r)]);
    }
    for (const auto& a : actual.avisos) mostrar(a);
    if (!actual.falla.empty()) falla = actual.falla;
    bool sigue = ac.Agrega(actual.fin, actual.res);
    progreso(r);
    if (actual.fin == FinRepeticion::Abortada || actual.fin == FinRepeticion::Terminada)
      salida.abortada = true;
    if (!sigue || salida.abortada || actual.fin != FinRepeticion::Completa) {
      fin = r;
      break;
    }
  }
  // Reached after an early stop too. Workers finish the repetition in hand before seeing the flag;
  // once they are joined, finales can be read without the lock.
  parar.store(true);
  for (auto& h : hilosTrabajo) h.join();
  if (auto it = finales.find(fin); it != finales.end()) salida.ultima = std::move(it->second);
  // Thrown only after the joins, because destroying a thread that is still joinable terminates the
  // program.
  if (!falla.empty()) throw FalloEstandar(falla);
  return salida;
}

}  // namespace vadro
