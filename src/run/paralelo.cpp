#include "run/paralelo.h"

#include <algorithm>
#include <memory>

#include "common/fallo.h"
#include "generation/chequeos.h"
#include "run/repeticion.h"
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
    if (m && trabajo == id) return;
    trabajo = id;
    m = std::make_unique<Motor>();
    ctl = t.ctl;
    ctl.SimAnim = false;
    DimensionaMotor(*m, *t.cfg, *t.prep);
    GuardaSerieCola(*m, t.serieCola);
    m->ctl = &ctl;
    m->ui = &ui;
  }

  // Runs repetition r into `h` (a new one when null).
  std::unique_ptr<RepeticionHecha> Corre(const TrabajoParalelo& t, int r, int NRep,
                                         std::unique_ptr<RepeticionHecha> h) {
    FinRepeticion fin = FinRepeticion::Completa;
    ResultadoCorrida res;
    ctl.NRep = static_cast<int16_t>(NRep);
    try {
      fin = CorreRepeticion(*m, t.semilla, r);
      if (CuentaRepeticion(fin, NRep)) CalculaCorrida(*m, m->reloj, m->busUlt, res);
    } catch (const FalloEstandar& f) {
      fin = FinRepeticion::Abortada;
      ui.falla = f.what();
    }
    // The engine state copied once, straight into the handover.
    if (!h) h = std::make_unique<RepeticionHecha>();
    h->fin = fin;
    h->res = res;
    h->estado = *m;
    h->avisos = std::move(ui.avisos);
    h->falla = std::move(ui.falla);
    ui.avisos.clear();
    ui.falla.clear();
    return h;
  }
};

}  // namespace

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

int Paralelo::Agrega(TrabajoParalelo& t) {
  return Agrega(std::vector<TrabajoParalelo*>{&t}).front();
}

std::vector<int> Paralelo::Agrega(const std::vector<TrabajoParalelo*>& ts) {
  std::vector<int> ids;
  bool repeticiones = false;
  {
    std::lock_guard<std::mutex> l(mtx_);
    for (TrabajoParalelo* t : ts) {
      const int id = ++ultimoId_;
      Estado& e = trabajos_[id];
      e.t = t;
      e.porPreparar = static_cast<bool>(t->prepara);
      e.preparado = !e.porPreparar;
      e.hasta = e.porPreparar ? 0 : t->ctl.NRep;
      e.entregar = e.porPreparar ? 0 : 1;
      repeticiones = repeticiones || !e.porPreparar;
      Revisa(id, e);
      ids.push_back(id);
    }
  }
  // A preparation is one piece of work; repetitions are many.
  if (repeticiones || ts.size() > 1)
    cvTrabajo_.notify_all();
  else
    cvTrabajo_.notify_one();
  return ids;
}

void Paralelo::Amplia(int id, int hasta) {
  {
    std::lock_guard<std::mutex> l(mtx_);
    auto it = trabajos_.find(id);
    if (it == trabajos_.end()) return;
    it->second.hasta = std::max(it->second.hasta, hasta);
    Revisa(id, it->second);
  }
  cvTrabajo_.notify_all();
}

void Paralelo::Termina(int id) {
  std::unique_lock<std::mutex> l(mtx_);
  auto it = trabajos_.find(id);
  if (it == trabajos_.end()) return;
  it->second.cerrado = true;
  conTrabajo_.erase(id);
  cvEntrega_.wait(l, [&] { return it->second.enCurso == 0; });
  aviso_ = !entregables_.empty();  // the wake-up Termina took may have been for others
  trabajos_.erase(it);
  entregables_.erase(id);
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

void Paralelo::Revisa(int id, Estado& e) {
  const bool trabajo = !e.cerrado && (e.porPreparar || (e.preparado && e.aceptado && e.siguiente <= e.hasta));
  if (trabajo)
    conTrabajo_.insert(id);
  else
    conTrabajo_.erase(id);
  // A run its workers take hands over its refusal or its end, once no worker
  // is busy with it any more (its job may then go at once).
  const bool entrega = e.t->toma ? (e.preparado && !e.aceptado) || (e.acabado && e.enCurso == 0)
                                 : (e.entregar == 0 && e.preparado) || e.Hecha(e.entregar) != nullptr;
  if (entrega) entregables_.insert(id);
}

bool Paralelo::Tarea(int preferido, Pieza& p) {
  if (cerrada_ || conTrabajo_.empty()) return false;
  // A worker stays with its run while it has work (its engine state is
  // sized for it); then it takes the earliest run no other worker is busy
  // with, or else the earliest. So many short runs go one to a worker and a
  // few long ones are shared.
  if (conTrabajo_.count(preferido)) {
    p.id = preferido;
  } else {
    p.id = *conTrabajo_.begin();
    for (int k : conTrabajo_)
      if (trabajos_.at(k).enCurso == 0) {
        p.id = k;
        break;
      }
  }
  Estado& e = trabajos_.at(p.id);
  if (e.porPreparar) {
    e.porPreparar = false;
    p.r = 0, p.cuantas = 0, p.NRep = 0;
  } else {
    // Repetitions of a third of a millisecond or so at a time, once one has
    // been timed: handing over each of many short ones would keep the workers
    // waiting on one another for the lock, and longer pieces would leave
    // workers idle at the end.
    const int quedan = e.hasta - e.siguiente + 1;
    int cuantas = 1;
    if (e.medidas > 0) {
      const double media = e.segundos / e.medidas;
      cuantas = static_cast<int>(std::clamp(3e-4 / std::max(media, 1e-9), 1.0, 1000.0));
    }
    p.r = e.siguiente, p.cuantas = std::min(cuantas, quedan), p.NRep = e.hasta;
    e.siguiente += p.cuantas;
    while (static_cast<int>(p.usadas.size()) < p.cuantas && !usadas_.empty()) {
      p.usadas.push_back(std::move(usadas_.back()));
      usadas_.pop_back();
    }
  }
  Revisa(p.id, e);
  return true;
}

void Paralelo::Trabaja() {
  Puesto puesto;
  std::vector<std::unique_ptr<RepeticionHecha>> hechas;
  Pieza p;  // kept, with the records it holds to run into
  std::unique_lock<std::mutex> l(mtx_);
  for (;;) {
    p.id = p.r = p.cuantas = p.NRep = 0;
    cvTrabajo_.wait(l, [&] { return parar_ || Tarea(puesto.trabajo, p); });
    if (parar_ && p.id == 0) return;
    Estado& e = trabajos_.at(p.id);  // map nodes stay where they are
    TrabajoParalelo& t = *e.t;
    ++e.enCurso;
    l.unlock();
    if (p.r == 0) {
      const bool ok = t.prepara();
      l.lock();
      e.preparado = true;
      e.aceptado = ok;
      if (ok) e.hasta = std::max(e.hasta, static_cast<int>(t.ctl.NRep));
    } else {
      puesto.Para(p.id, t);
      const auto ini = std::chrono::steady_clock::now();
      for (int r = p.r; r < p.r + p.cuantas; ++r) {
        std::unique_ptr<RepeticionHecha> usada;
        if (!p.usadas.empty()) {
          usada = std::move(p.usadas.back());
          p.usadas.pop_back();
        }
        hechas.push_back(puesto.Corre(t, r, p.NRep, std::move(usada)));
        // A repetition that does not end complete ends the run.
        if (hechas.back()->fin != FinRepeticion::Completa) break;
      }
      const double segundos = std::chrono::duration<double>(std::chrono::steady_clock::now() - ini).count();
      l.lock();
      e.segundos += segundos;
      e.medidas += static_cast<int>(hechas.size());
      segundos_ += segundos;
      repeticiones_ += static_cast<long>(hechas.size());
      if (hechas.back()->fin != FinRepeticion::Completa) e.cerrado = true;
      if (e.hechas.size() <= static_cast<size_t>(p.r) + hechas.size())
        e.hechas.resize(static_cast<size_t>(std::max(e.hasta, p.r + static_cast<int>(hechas.size()))) + 1);
      for (size_t i = 0; i < hechas.size(); ++i)
        e.hechas[static_cast<size_t>(p.r) + i] = std::move(hechas[i]);
      if (!t.toma) listas_ += static_cast<int>(hechas.size());
      hechas.clear();
    }
    TomaEnOrden(p.id, e, l);
    --e.enCurso;
    Revisa(p.id, e);
    // The calling thread is woken when a handful of handovers are ready, not
    // for each: waking it costs more than a short repetition. Also when the
    // work to begin runs low, or a run is left alone (for Termina, or at the
    // end of a run its workers take).
    const int hilos = static_cast<int>(hilos_.size());
    bool avisa;
    if (t.toma) {
      const bool acaba = e.enCurso == 0 && (e.acabado || (e.preparado && !e.aceptado));
      finales_ += acaba ? 1 : 0;
      avisa = acaba && (finales_ >= hilos || static_cast<int>(conTrabajo_.size()) < hilos);
    } else {
      avisa = listas_ >= hilos || conTrabajo_.empty() || p.r == 0 || (e.cerrado && e.enCurso == 0);
    }
    if (avisa) aviso_ = true;
    if (avisa || p.r == 0) {
      l.unlock();
      if (avisa) cvEntrega_.notify_all();
      // Only a preparation gives the others new work.
      if (p.r == 0) cvTrabajo_.notify_all();
      l.lock();
    }
  }
}

void Paralelo::TomaEnOrden(int id, Estado& e, std::unique_lock<std::mutex>& l) {
  if (!e.t->toma || !e.preparado || !e.aceptado) return;
  std::vector<std::pair<int, std::unique_ptr<RepeticionHecha>>> listas;
  while (!e.tomando && !e.acabado && e.Hecha(e.tomar)) {
    e.tomando = true;
    for (; e.Hecha(e.tomar); ++e.tomar)
      listas.emplace_back(e.tomar, std::move(e.hechas[static_cast<size_t>(e.tomar)]));
    l.unlock();
    int hasta = -1;
    for (auto& [r, h] : listas) {
      hasta = e.t->toma(r, h);
      if (hasta == 0) break;
    }
    l.lock();
    for (auto& [r, h] : listas)
      if (h) usadas_.push_back(std::move(h));
    listas.clear();
    e.tomando = false;
    if (hasta == 0) {
      e.acabado = e.cerrado = true;
    } else if (hasta > e.hasta) {
      e.hasta = hasta;
      cvTrabajo_.notify_all();
    }
    Revisa(id, e);
  }
}

bool Paralelo::Siguientes(std::vector<Entrega>& lote, std::chrono::milliseconds espera) {
  std::unique_lock<std::mutex> l(mtx_);
  // The repetitions the caller is done with are run into again: a
  // repetition's record is large, and many threads allocating and freeing
  // thousands a second fight over the allocator.
  for (Entrega& en : lote)
    if (en.hecha) usadas_.push_back(std::move(en.hecha));
  lote.clear();
  // A wake-up may come with nothing to take (the work ran out): then it waits on.
  cvEntrega_.wait_for(l, espera, [&] { return aviso_ && !entregables_.empty(); });
  aviso_ = false;
  listas_ = finales_ = 0;
  const size_t antes = lote.size();
  for (int id : entregables_) {
    auto te = trabajos_.find(id);
    if (te == trabajos_.end()) continue;
    Estado& e = te->second;
    if (e.t->toma) {
      Entrega en;
      en.trabajo = id;
      en.aceptado = e.aceptado;
      en.r = e.aceptado ? kFinTrabajo : 0;
      lote.push_back(std::move(en));
      for (auto& h : e.hechas)
        if (h) usadas_.push_back(std::move(h));
      conTrabajo_.erase(id);
      trabajos_.erase(te);
      continue;
    }
    if (e.entregar == 0) {
      Entrega en;
      en.trabajo = id;
      en.aceptado = e.aceptado;
      // A refused run hands over nothing more.
      e.entregar = e.aceptado ? 1 : e.hasta + 1;
      lote.push_back(std::move(en));
    }
    for (; e.Hecha(e.entregar); ++e.entregar) {
      Entrega en;
      en.trabajo = id;
      en.r = e.entregar;
      en.hecha = std::move(e.hechas[static_cast<size_t>(e.entregar)]);
      lote.push_back(std::move(en));
    }
  }
  entregables_.clear();
  return lote.size() > antes;
}

double Paralelo::SegundosRepeticiones() {
  std::lock_guard<std::mutex> l(mtx_);
  return segundos_;
}

long Paralelo::Repeticiones() {
  std::lock_guard<std::mutex> l(mtx_);
  return repeticiones_;
}

void CorreEnParalelo(TrabajoParalelo& t, int hilos, const std::function<bool(int r, RepeticionHecha&)>& toma,
                     const std::function<bool(Compuerta&)>& atiende) {
  const int NRep = t.ctl.NRep;
  Paralelo p(std::min(hilos, NRep));
  p.Agrega(t);
  // The calling thread takes the repetitions in order as they are ready, and
  // lets its user in meanwhile.
  std::vector<Entrega> lote;
  size_t i = 0;  // the next of the batch to take
  for (int r = 1; r <= NRep; ++r) {
    bool sigue = !atiende || atiende(p);
    while (sigue && i == lote.size()) {
      i = 0;
      if (!p.Siguientes(lote, std::chrono::milliseconds(10))) sigue = !atiende || atiende(p);
    }
    if (!sigue) break;
    RepeticionHecha& h = *lote[i++].hecha;
    if (!toma(r, h) || h.fin != FinRepeticion::Completa) break;
  }
}

}  // namespace vadro
