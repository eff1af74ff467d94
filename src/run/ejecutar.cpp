#include "run/ejecutar.h"

#include <optional>

#include "run/correr.h"
#include "text/interfaz.h"

namespace vadro {

namespace {

// While a run is in progress: menus disabled and the windows pointed at the
// engine state; both undone on every way out.
class CorridaEnCurso {
 public:
  CorridaEnCurso(ControlCorrida& ctl, MonitorCorrida& vista, const Motor& m) : ctl_(ctl), vista_(vista) {
    vista_.HabilitarMenus(false);
    ctl_.enCurso = &m;
  }
  ~CorridaEnCurso() {
    ctl_.enCurso = nullptr;
    vista_.HabilitarMenus(true);
  }
  CorridaEnCurso(const CorridaEnCurso&) = delete;
  CorridaEnCurso& operator=(const CorridaEnCurso&) = delete;

 private:
  ControlCorrida& ctl_;
  MonitorCorrida& vista_;
};

}  // namespace

FinEjecucion Ejecutar(Configuracion& cfg, ControlCorrida& ctl, Interfaz& ui, VistaCorrida vista,
                      const std::string& archivoResultados, bool anexar, const OpcionesEjecutar& op) {
  PedidoCorrida p;
  p.repeticiones = ctl.NRep;
  p.animada = ctl.SimAnim;
  p.hilos = op.hilos;
  p.archivo = archivoResultados;
  p.anexar = anexar;
  p.reloj = op.reloj;
  p.vista = vista;
  p.observador = op.observador;
  p.serieCola = true;  // the window's charts
  std::optional<CorridaEnCurso> enCurso;
  p.alPreparar = [&](CorridaPreparada& c, AcumuladorCorridas&) {
    enCurso.emplace(ctl, *vista.monitor, c.motor);
  };
  CorridaHecha h = CorreCorrida(cfg, ctl, ui, p);
  // The menus and windows are back before a failure is shown.
  enCurso.reset();
  switch (h.fin) {
    case FinCorrida::Rechazada:
      if (h.etapa == EtapaCorrida::Comprobacion) ui.ErrorSimple(h.motivo);
      return FinEjecucion::Rechazada;
    case FinCorrida::Fallo:
      // The results file was not touched.
      ui.ErrorEstandar(h.motivo);
      return FinEjecucion::Fallo;
    case FinCorrida::SinInforme:
      return FinEjecucion::SinInforme;
    case FinCorrida::ConInforme:
      break;
  }
  if (op.exportable) *op.exportable = {std::move(h.modelo), std::move(h.datos)};
  return FinEjecucion::ConInforme;
}

}  // namespace vadro
