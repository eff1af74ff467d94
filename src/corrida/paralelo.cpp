#include "corrida/paralelo.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include "common/fallo.h"
#include "corrida/repeticion.h"
#include "generation/chequeos.h"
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

struct Ranura {
  bool lista = false;
  RepeticionHecha hecha;
};

// What the workers and the calling thread share.
class Estado final : public Compuerta {
 public:
  explicit Estado(int NRep) : ranuras(static_cast<size_t>(NRep) + 1) {}

  void Cierra() override {
    std::lock_guard<std::mutex> l(mtx);
    cerrada = true;
  }
  void Abre() override {
    {
      std::lock_guard<std::mutex> l(mtx);
      cerrada = false;
    }
    cv.notify_all();
  }
  void Para() {
    parar.store(true);
    cv.notify_all();
  }
  // A worker's next repetition, 0 when the run is over.
  int Siguiente(int NRep) {
    std::unique_lock<std::mutex> l(mtx);
    cv.wait(l, [&] { return !cerrada || parar.load(); });
    if (parar.load()) return 0;
    const int r = siguiente++;
    return r <= NRep ? r : 0;
  }

  std::vector<Ranura> ranuras;
  std::mutex mtx;
  std::condition_variable cv;  // workers: the gate; the calling thread: a slot filled
  std::atomic<bool> parar{false};
  bool cerrada = false;
  int siguiente = 1;
};

}  // namespace

void CorrerEnParalelo(const TrabajoParalelo& t) {
  const int NRep = t.ctl.NRep;
  Estado st(NRep);

  auto trabajador = [&]() {
    auto m = std::make_unique<Motor>();
    ControlCorrida propio = t.ctl;
    InterfazDiferida ui;
    DimensionaMotor(*m, *t.cfg, *t.prep);
    m->ctl = &propio;
    m->ui = &ui;
    for (int r; (r = st.Siguiente(NRep)) != 0;) {
      Ranura local;
      RepeticionHecha& h = local.hecha;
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
      // A repetition that does not end complete ends the run.
      const bool ultima = r == NRep || h.fin != FinRepeticion::Completa;
      {
        std::lock_guard<std::mutex> l(st.mtx);
        local.lista = true;
        st.ranuras[static_cast<size_t>(r)] = std::move(local);
      }
      if (ultima) st.parar.store(true);
      st.cv.notify_all();
      if (ultima) return;
    }
  };

  const int n = std::max(1, std::min(t.hilos, NRep));
  std::vector<std::thread> hilos;
  hilos.reserve(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) hilos.emplace_back(trabajador);

  // The calling thread takes the repetitions in order as they are ready, and
  // lets its user in meanwhile.
  for (int r = 1; r <= NRep; ++r) {
    RepeticionHecha actual;
    bool sigue = true;
    for (;;) {
      if (t.atiende && !t.atiende(st)) {
        sigue = false;
        break;
      }
      std::unique_lock<std::mutex> l(st.mtx);
      if (st.cv.wait_for(l, std::chrono::milliseconds(10),
                         [&] { return st.ranuras[static_cast<size_t>(r)].lista; })) {
        actual = std::move(st.ranuras[static_cast<size_t>(r)].hecha);
        break;
      }
    }
    if (!sigue || !t.toma(r, actual) || actual.fin != FinRepeticion::Completa) break;
  }
  st.Abre();
  st.Para();
  for (auto& h : hilos) h.join();
}

}  // namespace vadro
