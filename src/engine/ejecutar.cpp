#include "engine/ejecutar.h"

#include "common/aleatorio.h"
#include "common/fallo.h"
#include "engine/corrida.h"
#include "engine/repeticion.h"
#include "engine/simulable.h"
#include "generation/chequeos.h"
#include "text/interfaz.h"

namespace vadro {

namespace {

// While a run is in progress: menus disabled and the windows pointed at the
// engine state; both undone on every way out.
class CorridaEnCurso {
 public:
  CorridaEnCurso(ControlCorrida& ctl, Interfaz& ui, const Motor& m) : ctl_(ctl), ui_(ui) {
    ui_.HabilitarMenus(false);
    ctl_.enCurso = &m;
  }
  ~CorridaEnCurso() {
    ctl_.enCurso = nullptr;
    ui_.HabilitarMenus(true);
  }
  CorridaEnCurso(const CorridaEnCurso&) = delete;
  CorridaEnCurso& operator=(const CorridaEnCurso&) = delete;

 private:
  ControlCorrida& ctl_;
  Interfaz& ui_;
};

// The run monitor, or the animation window, for the time of one repetition.
class VistaRepeticion {
 public:
  explicit VistaRepeticion(Motor& m) : m_(m) {
    if (Monitor()) {
      m_.ui->AbrePanelCorrida();
    } else {
      m_.ui->ModoBotones("NORMAL");
      m_.ui->DibujaParadero(m_);
      m_.ui->FijaRepintaAnim(true);
    }
  }
  // Sin Animación may have switched from the window to the monitor meanwhile.
  ~VistaRepeticion() {
    if (Monitor())
      m_.ui->CierraPanelCorrida();
    else
      m_.ui->CierraAnimacion();
  }
  VistaRepeticion(const VistaRepeticion&) = delete;
  VistaRepeticion& operator=(const VistaRepeticion&) = delete;

 private:
  bool Monitor() const { return m_.ctl->NRep > 1 || !m_.ctl->SimAnim; }
  Motor& m_;
};

FinEjecucion Corre(Configuracion& cfg, ControlCorrida& ctl, Interfaz& ui, const std::string& archivo,
                   bool anexar) {
  ctl.PidDetener = ctl.PidContinuar = ctl.PidInterrumpir = ctl.PidTerminar = ctl.PidSinAnim = false;
  Preparacion prep;
  Motor m;
  m.ctl = &ctl;
  m.ui = &ui;
  if (!ChequeosPrevios(cfg, prep, m, ui)) return FinEjecucion::Rechazada;
  if (!ModeloSimulable(cfg, prep, ui)) return FinEjecucion::Rechazada;
  m.cfg = &cfg;
  m.prep = &prep;

  if (!ctl.semillaFijada) ctl.semillaCorrida = SemillaDelReloj();
  ctl.NCorrida = 1;
  ctl.AvisoAjuste = false;
  CorridaEnCurso enCurso(ctl, ui, m);

  const int NRep = ctl.NRep;
  AcumuladorCorridas ac(NRep, cfg.dp.N);
  for (int r = 1; r <= NRep && !ac.Terminado(); ++r) {
    ctl.NCorrida = static_cast<int16_t>(r);
    if (!PreparaRepeticion(m, ctl.semillaCorrida, r)) {
      ac.Agrega(FinRepeticion::Abortada, ResultadoCorrida{});
      break;
    }
    VistaRepeticion vista(m);
    const FinRepeticion fin = SimularCorrida(m);
    ResultadoCorrida res;
    if (CuentaRepeticion(fin, NRep)) CalculaCorrida(m, m.reloj, m.busUlt, res);
    ac.Agrega(fin, res);
    // Written while the repetition's monitor or window is still up.
    if (ac.HayInforme()) EscribeInforme(cfg, prep, ac, m, ctl, ui, archivo, anexar);
  }
  return ac.HayInforme() ? FinEjecucion::ConInforme : FinEjecucion::SinInforme;
}

}  // namespace

FinEjecucion Ejecutar(Configuracion& cfg, ControlCorrida& ctl, Interfaz& ui,
                      const std::string& archivoResultados, bool anexar) {
  try {
    return Corre(cfg, ctl, ui, archivoResultados, anexar);
  } catch (const FalloEstandar& f) {
    // The run is abandoned; the guards have put the menus and windows back
    // and the results file was not touched.
    ui.ErrorEstandar(f.what());
    return FinEjecucion::Fallo;
  }
}

}  // namespace vadro
