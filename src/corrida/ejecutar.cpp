#include "corrida/ejecutar.h"

#include "common/fallo.h"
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

FinEjecucion Corre(Configuracion& cfg, ControlCorrida& ctl, Interfaz& ui, VistaCorrida vista,
                   const std::string& archivo, bool anexar, const OpcionesEjecutar& op) {
  CorridaPreparada c;
  if (!PreparaCorrida(cfg, ctl, ui, c)) return FinEjecucion::Rechazada;
  CorridaEnCurso enCurso(ctl, *vista.monitor, c.motor);
  AcumuladorCorridas ac(c.NRep, cfg.dp.N);
  OpcionesRepeticiones rep;
  rep.hilos = ctl.SimAnim ? 1 : op.hilos;
  rep.vista = vista;
  rep.observador = op.observador;
  rep.serieCola = true;  // the window's charts
  const DesenlaceCorrida d = CorreRepeticiones(c, ctl, ui, ac, rep, [&](DesenlaceCorrida& d) {
    ModeloResultados mod = EscribeInforme(c, ac, *d.ultima, ctl, ui, vista, archivo, anexar, op.reloj);
    if (op.exportable) *op.exportable = {std::move(mod), DatosDeCorrida(c, d, rep.hilos, "vadro")};
  });
  return d.informe ? FinEjecucion::ConInforme : FinEjecucion::SinInforme;
}

}  // namespace

FinEjecucion Ejecutar(Configuracion& cfg, ControlCorrida& ctl, Interfaz& ui, VistaCorrida vista,
                      const std::string& archivoResultados, bool anexar, const OpcionesEjecutar& op) {
  try {
    return Corre(cfg, ctl, ui, vista, archivoResultados, anexar, op);
  } catch (const FalloEstandar& f) {
    // The run is abandoned; the guards have put the menus and windows back
    // and the results file was not touched.
    ui.ErrorEstandar(f.what());
    return FinEjecucion::Fallo;
  }
}

}  // namespace vadro
