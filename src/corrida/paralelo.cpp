/*
 * Spreads the repetitions of one or more runs over a fixed set of threads and gives each run's
 * results back in repetition order. Agrega registers a job; the threads in Trabaja claim work
 * through Tarea, carry it out with the mutex released and leave the result in the job's hechas,
 * where Siguiente picks it up. mtx_ guards the job table and the stop and gate flags; cvTrabajo_
 * wakes the threads, cvEntrega_ wakes Siguiente and Termina. CorrerEnParalelo drives a single job
 * this way.
 */
#include "corrida/paralelo.h"

#include <algorithm>
#include <memory>

#include "common/fallo.h"
#include "corrida/repeticion.h"
#include "generation/chequeos.h"
#include "text/codigos.h"
#include "text/interfaz.h"

namespace vadro {

namespace {

// A worker's user interface: it keeps the repetition's messages so that the
// calling thread shows them in repetition order.
class InterfazDiferida : public Interfaz {
 public:
  std::vector<AvisoDiferido> avisos;
  std::string falla;
  Boton Mensaje(std::string_view codigo, char tipo, std::string_view detalle = {}) override {
    avisos.push_back({std::string(codigo), tipo, std::string(detalle)});
    // A worker cannot stop to ask, so types C and Q are answered No at once and the others OK.
    return tipo == 'C' || tipo == 'Q' ? Boton::No : Boton::OK;
  }
  void ErrorEstandar(std::string_view texto) override { falla = std::string(texto); }
  void ErrorSimple(std::string_view texto) override { falla = std::string(texto); }
};

// A worker's engine state for the run it is busy with; a fresh one for each
// run, sized for it.
struct Puesto {
  int trabajo = 0;
  std::unique_ptr<Motor> m;
  ControlCorrida ctl;
  InterfazDiferida ui;

  void Para(int id, const TrabajoParalelo& t) {
    // Consecutive repetitions of one job keep the engine and its dimensions; another id rebuilds
    // both. The engine points into this object, so a Puesto must stay where it is while in use.
    if (m && trabajo == id) return;
    trabajo = id;
    m = std::make_unique<Motor>();
    ctl = t.ctl;
    ctl.SimAnim = false;
    DimensionaMotor(*m, *t.cfg, *t.prep);
    m->ctl = &ctl;
    m->ui = &ui;
  }

  RepeticionHecha Corre(const TrabajoParalelo& t, int r, int NRep) {
    RepeticionHecha h;
    // Amplia may have raised the run length since ctl was copied, so each repetition gets the
    // figure read when it was claimed.
    ctl.NRep = static_cast<int16_t>(NRep);
    try {
      h.fin = CorrerRepeticion(*m, t.semilla, r);
      if (CuentaRepeticion(h.fin, NRep)) CalculaCorrida(*m, m->reloj, m->busUlt, h.res);
    } catch (const FalloEstandar& f) {
      h.fin = FinRepeticion::Abortada;
      ui.falla = f.what();
    }
    h.estado = *m;
    h.avisos = std::move(ui.avisos);
    h.falla = std::move(ui.falla);
    ui.avisos.clear();
    ui.falla.clear();
    return h;
  }
};

}  // namespace

// The flag belongs to the caller, so if repetitions 1 and 3 both bring an adjustment notice only
// the first is shown.
void MuestraAvisos(const RepeticionHecha& h, Interfaz& ui, bool& avisoAjuste) {
  for (const AvisoDiferido& a : h.avisos) {
    if (EsAvisoAjuste(a.codigo)) {
      if (avisoAjuste) continue;
      avisoAjuste = true;
    }
    ui.Mensaje(a.codigo, a.tipo, a.detalle);
  }
}

Paralelo::Paralelo(int hilos) {
  const int n = std::max(1, hilos);
  hilos_.reserve(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) hilos_.emplace_back([this] { Trabaja(); });
}

Paralelo::~Paralelo() {
  {
    std::lock_guard<std::mutex> l(mtx_);
    parar_ = true;
    cerrada_ = false;
  }
  cvTrabajo_.notify_all();
  for (auto& h : hilos_) h.join();
}

// Only the address of t is kept and the threads use it unlocked, so t must outlive the job. With a
// prepara, hasta stays 0 and delivery starts at 0, the preparation's outcome; without one,
// delivery starts at repetition 1.
int Paralelo::Agrega(TrabajoParalelo& t) {
  int id;
  {
    std::lock_guard<std::mutex> l(mtx_);
    id = ++ultimoId_;
    Estado& e = trabajos_[id];
    e.t = &t;
    e.porPreparar = static_cast<bool>(t.prepara);
    e.preparado = !e.porPreparar;
    e.hasta = e.porPreparar ? 0 : t.ctl.NRep;
    e.entregar = e.porPreparar ? 0 : 1;
  }
  cvTrabajo_.notify_all();
  return id;
}

void Paralelo::Amplia(int id, int hasta) {
  {
    std::lock_guard<std::mutex> l(mtx_);
    auto it = trabajos_.find(id);
    if (it == trabajos_.end()) return;
    it->second.hasta = std::max(it->second.hasta, hasta);
  }
  cvTrabajo_.notify_all();
}

// Drops results not yet handed over, but waits for work in flight, which still uses the job.
void Paralelo::Termina(int id) {
  std::unique_lock<std::mutex> l(mtx_);
  auto it = trabajos_.find(id);
  if (it == trabajos_.end()) return;
  it->second.cerrado = true;
  cvEntrega_.wait(l, [&] { return it->second.enCurso == 0; });
  trabajos_.erase(it);
}

void Paralelo::Cierra() {
  std::lock_guard<std::mutex> l(mtx_);
  cerrada_ = true;
}

void Paralelo::Abre() {
  {
    std::lock_guard<std::mutex> l(mtx_);
    cerrada_ = false;
  }
  cvTrabajo_.notify_all();
}

// Runs as a wait predicate with mtx_ held. It returns true only after claiming a task, which ends
// the wait, so no task is given out twice; r 0 stands for the preparation.
bool Paralelo::Tarea(int& id, int& r, int& nrep) {
  if (cerrada_) return false;
  for (auto& [k, e] : trabajos_) {
    if (e.cerrado) continue;
    if (e.porPreparar) {
      e.porPreparar = false;
      e.preparando = true;
      id = k, r = 0, nrep = 0;
      return true;
    }
    if (e.preparado && e.aceptado && e.siguiente <= e.hasta) {
      id = k, r = e.siguiente++, nrep = e.hasta;
      return true;
    }
  }
  return false;
}

void Paralelo::Trabaja() {
  Puesto puesto;
  std::unique_lock<std::mutex> l(mtx_);
  for (;;) {
    int id = 0, r = 0, nrep = 0;
    cvTrabajo_.wait(l, [&] { return parar_ || Tarea(id, r, nrep); });
    if (parar_ && id == 0) return;
    Estado& e = trabajos_.at(id);  // map nodes stay where they are
    TrabajoParalelo& t = *e.t;
    // Counted before unlocking, so that Termina cannot erase the job under this thread.
    ++e.enCurso;
    l.unlock();
    if (r == 0) {
      const bool ok = t.prepara();
      l.lock();
      e.preparando = false;
      e.preparado = true;
      e.aceptado = ok;
      if (ok) e.hasta = std::max(e.hasta, static_cast<int>(t.ctl.NRep));
    } else {
      puesto.Para(id, t);
      RepeticionHecha h = puesto.Corre(t, r, nrep);
      l.lock();
      // A repetition that does not end complete ends the run.
      if (h.fin != FinRepeticion::Completa) e.cerrado = true;
      // Claims go up in order, so when repetition 5 closes the job, those before it are already
      // done or running and can still be delivered.
      e.hechas.emplace(r, std::move(h));
    }
    --e.enCurso;
    cvEntrega_.notify_all();
    cvTrabajo_.notify_all();
  }
}

bool Paralelo::Entregable(int& id) {
  for (auto& [k, e] : trabajos_) {
    // A repetition 3 that finishes before 2 stays in hechas until 2 has been taken.
    const bool listo = e.entregar == 0 ? e.preparado : e.hechas.count(e.entregar) > 0;
    if (listo) {
      id = k;
      return true;
    }
  }
  return false;
}

bool Paralelo::Siguiente(Entrega& en, std::chrono::milliseconds espera) {
  std::unique_lock<std::mutex> l(mtx_);
  int id = 0;
  if (!cvEntrega_.wait_for(l, espera, [&] { return Entregable(id); })) return false;
  Estado& e = trabajos_.at(id);
  en.trabajo = id;
  en.r = e.entregar;
  if (e.entregar == 0) {
    en.aceptado = e.aceptado;
    en.hecha = RepeticionHecha{};
    // A refused run hands over nothing more.
    e.entregar = e.aceptado ? 1 : e.hasta + 1;
  } else {
    auto it = e.hechas.find(e.entregar);
    en.aceptado = true;
    en.hecha = std::move(it->second);
    e.hechas.erase(it);
    ++e.entregar;
  }
  return true;
}

void CorrerEnParalelo(TrabajoParalelo& t, int hilos, const std::function<bool(int r, RepeticionHecha&)>& toma,
                      const std::function<bool(Compuerta&)>& atiende) {
  const int NRep = t.ctl.NRep;
  Paralelo p(std::min(hilos, NRep));
  p.Agrega(t);
  // The calling thread takes the repetitions in order as they are ready, and
  // lets its user in meanwhile.
  for (int r = 1; r <= NRep; ++r) {
    Entrega e;
    bool sigue = true;
    for (;;) {
      if (atiende && !atiende(p)) {
        sigue = false;
        break;
      }
      // The short wait lets atiende run again about every 10 ms even when nothing is ready.
      if (p.Siguiente(e, std::chrono::milliseconds(10))) break;
    }
    // toma also receives a repetition that ended incomplete, and then the loop stops; leaving
    // destroys p, which joins the threads.
    if (!sigue || !toma(r, e.hecha) || e.hecha.fin != FinRepeticion::Completa) break;
  }
}

}  // namespace vadro
