#pragma once
// What a run shows while it goes and how it lets the user in, in three roles:
// the run monitor, the poll between events and the animation. The windows
// play them; a recorder of a test plays those it records; a run without
// windows has the silent ones. With several threads only the run driver
// talks to the view.
//
// Every operation has a harmless default, so an implementation overrides only
// what it shows. The request flags live in the engine state; the windows set
// them from their buttons.
#include <string_view>
#include <type_traits>

namespace vadro {

struct Motor;

enum class Cursor { Normal, Reloj };

// What RotuloSitio writes under a berth.
enum class Rotulo { Final, Espera, Blanco };

// --- Run monitor: the main window and the monitor panel during a run -----
class MonitorCorrida {
 public:
  virtual ~MonitorCorrida() = default;
  virtual void HabilitarMenus(bool si) { (void)si; }
  virtual void PonCursor(Cursor c) { (void)c; }
  virtual void AbrePanelCorrida() {}
  virtual void CierraPanelCorrida() {}
  virtual void RepintaPanelCorrida() {}
  virtual void MuestraCorrida(int n) { (void)n; }
  virtual void MuestraTiempo(long segundos) { (void)segundos; }
};

// --- Run-control poll: how the user gets in between events ----------------
class SondeoCorrida {
 public:
  virtual ~SondeoCorrida() = default;
  // Handles the pending user-interface messages once (button clicks run here).
  virtual void ProcesaEventos() {}
  // The same while workers run the repetitions: the driver calls it between
  // the repetitions it takes and every few milliseconds while it waits, so an
  // implementation need not count calls, only time.
  virtual void AtiendeUsuario() { ProcesaEventos(); }
  // While paused: waits for and handles the next user-interface messages.
  // An implementation without a user returns at once, so a pause it cannot
  // end must be ended by the caller.
  virtual void EsperaEventos() {}
  // True when a person can answer a pause (the windows); the batch runner has
  // no one to press Continuar.
  virtual bool HayUsuario() const { return false; }
};

// --- Animation: drawn only while the engine's animation is on -------------
class AnimacionCorrida {
 public:
  virtual ~AnimacionCorrida() = default;
  virtual void ModoBotones(std::string_view modo) { (void)modo; }
  virtual void DibujaParadero(const Motor& m) { (void)m; }
  virtual void CierraAnimacion() {}
  // Whether a repaint of the animation window redraws the stop (RepintaAnim).
  virtual void FijaRepintaAnim(bool si) { (void)si; }
  virtual void DibujaSemaforos(const Motor& m, double t) { (void)m, (void)t; }
  virtual void RelojAnim(int x, int y, long segundos) { (void)x, (void)y, (void)segundos; }
  virtual void ResumenAnim(const Motor& m) { (void)m; }
  virtual void DibujaSitios(const Motor& m) { (void)m; }
  virtual void DibujaSalida(const Motor& m) { (void)m; }
  virtual void DibujaCola(const Motor& m) { (void)m; }
  virtual void BorraCola(const Motor& m) { (void)m; }
  virtual void MueveBus(const Motor& m, int bus, int k, char carril, int modo) {
    (void)m, (void)bus, (void)k, (void)carril, (void)modo;
  }
  virtual void BorraBus(const Motor& m, int k, char carril, bool desplazado) {
    (void)m, (void)k, (void)carril, (void)desplazado;
  }
  virtual void RotuloSitio(const Motor& m, int k, Rotulo r) { (void)m, (void)k, (void)r; }
  virtual void MuestraPuertas(const Motor& m, int k, int tipo) { (void)m, (void)k, (void)tipo; }
  virtual void SaleBus(const Motor& m, int bus, int k, char carril) {
    (void)m, (void)bus, (void)k, (void)carril;
  }
};

// The three roles that show nothing: runs without windows and the worker threads.
class VistaMuda : public MonitorCorrida, public SondeoCorrida, public AnimacionCorrida {
 public:
  static VistaMuda& Una() {
    static VistaMuda v;
    return v;
  }
};

// A run's view: who plays each role (the silent one unless given). A window
// that plays all three converts to it at once.
struct VistaCorrida {
  MonitorCorrida* monitor = &VistaMuda::Una();
  SondeoCorrida* sondeo = &VistaMuda::Una();
  AnimacionCorrida* animacion = &VistaMuda::Una();

  VistaCorrida() = default;
  template <class V, class = std::enable_if_t<std::is_base_of_v<MonitorCorrida, V> &&
                                              std::is_base_of_v<SondeoCorrida, V> &&
                                              std::is_base_of_v<AnimacionCorrida, V>>>
  VistaCorrida(V& v) : monitor(&v), sondeo(&v), animacion(&v) {}  // implicit: a window is its view

  // Nobody is shown anything: the clock's ticks need not be taken in order.
  bool Muda() const {
    return monitor == &VistaMuda::Una() && sondeo == &VistaMuda::Una() && animacion == &VistaMuda::Una();
  }
};

}  // namespace vadro
