/*
 * Prepares a run, carries out its repetitions and writes its report. PreparaCorrida fills a
 * CorridaPreparada, and CorreRepeticiones then runs it on the calling thread or on workers. Both
 * ways pass each outcome through AgregaRepeticion, which feeds the accumulator and copies its
 * verdict into the DesenlaceCorrida, so the rule for ending and reporting is the same. The
 * prepared run keeps pointers to the configuration and the control, which must outlive their use.
 */
#include "run/corrida.h"

#include <algorithm>

#include "common/aleatorio.h"
#include "common/archivos.h"
#include "common/fallo.h"
#include "common/numeros.h"
#include "generation/chequeos.h"
#include "run/paralelo.h"
#include "run/repeticion.h"
#include "run/simulable.h"
#include "text/codigos.h"
#include "text/interfaz.h"

namespace vadro {

namespace {

// The run monitor, or the animation window, for the time of one repetition
// on the calling thread.
class VistaRepeticion {
 public:
  explicit VistaRepeticion(Motor& m) : m_(m) {
    if (Monitor()) {
      m_.vista.monitor->AbrePanelCorrida();
    } else {
      m_.vista.animacion->ModoBotones("NORMAL");
      m_.vista.animacion->DibujaParadero(m_);
      m_.vista.animacion->FijaRepintaAnim(true);
    }
  }
  // Sin Animación may have switched from the window to the monitor meanwhile.
  ~VistaRepeticion() {
    if (Monitor())
      m_.vista.monitor->CierraPanelCorrida();
    else
      m_.vista.animacion->CierraAnimacion();
  }
  // A copy would close the same panel or window a second time.
  VistaRepeticion(const VistaRepeticion&) = delete;
  VistaRepeticion& operator=(const VistaRepeticion&) = delete;

 private:
  // Worked out at each call rather than stored, because SimAnim may change between opening and
  // closing. With NRep 5 it is the monitor whatever SimAnim says; with NRep 1 and SimAnim set it
  // is the animation window.
  bool Monitor() const { return m_.ctl->NRep > 1 || !m_.ctl->SimAnim; }
  Motor& m_;
};

// The run monitor for a whole run on workers.
class PanelAbierto {
 public:
  explicit PanelAbierto(MonitorCorrida& v) : v_(v) { v_.AbrePanelCorrida(); }
  ~PanelAbierto() { v_.CierraPanelCorrida(); }
  PanelAbierto(const PanelAbierto&) = delete;
  PanelAbierto& operator=(const PanelAbierto&) = delete;

 private:
  MonitorCorrida& v_;
};

// To be called after the repetition is added, so that Avance includes it: after the third of 10 it
// reports 3 and 10.
void Termina(const OpcionesRepeticiones& op, const AcumuladorCorridas& ac, int r, FinRepeticion fin,
             const ResultadoCorrida& res) {
  if (!op.observador) return;
  op.observador->Termina(r, fin, res);
  op.observador->Avance(ac.Tomadas(), ac.NRep());
}

// Runs the repetitions one after another on the prepared engine itself, so d.ultima points into c
// and c must outlive the result. The accumulator grants a report only when it ends the run, so
// informe is called at most once.
DesenlaceCorrida EnEsteHilo(CorridaPreparada& c, ControlCorrida& ctl, AcumuladorCorridas& ac,
                            const OpcionesRepeticiones& op,
                            const std::function<void(DesenlaceCorrida&)>& informe) {
  Motor& m = c.motor;
  m.vista = op.vista;
  GuardaSerieCola(m, op.serieCola);
  // The repetitions read the run control given here, as the workers' do; the
  // one the preparation saw may be gone.
  m.ctl = &ctl;
  DesenlaceCorrida d;
  d.pedidas = c.NRep;
  d.ultima = &m;
  for (int r = 1; r <= c.NRep && !ac.Terminado(); ++r) {
    ctl.NCorrida = static_cast<int16_t>(r);
    if (op.observador) op.observador->Empieza(r);
    ResultadoCorrida res;
    // A repetition that cannot be prepared is added as Abortada, which ends the run without a
    // report, and no view is opened for it.
    if (!PreparaRepeticion(m, c.semilla, r)) {
      AgregaRepeticion(d, ac, FinRepeticion::Abortada, res);
      Termina(op, ac, r, d.fin, res);
      break;
    }
    VistaRepeticion vista(m);
    const FinRepeticion fin = SimularCorrida(m);
    d.falla = m.falla;
    // The figures must be ready before the repetition is added, since the accumulator reads res
    // when the repetition counts.
    if (CuentaRepeticion(fin, c.NRep)) CalculaCorrida(m, m.reloj, m.busUlt, res);
    AgregaRepeticion(d, ac, fin, res);
    // The last simulated time, not the last tick's.
    op.vista.monitor->MuestraTiempo(static_cast<long>(Round(m.reloj)));
    Termina(op, ac, r, d.fin, res);
    // Written while the repetition's monitor or window is still up.
    if (d.informe && informe) informe(d);
  }
  return d;
}

// Takes the workers' repetitions in order and copies the state of each into an engine owned by the
// result, from which the report is made. The panel closes on return, after the report, and also
// when a failure is thrown.
DesenlaceCorrida EnTrabajadores(CorridaPreparada& c, ControlCorrida& ctl, Interfaz& ui,
                                AcumuladorCorridas& ac, const OpcionesRepeticiones& op,
                                const std::function<void(DesenlaceCorrida&)>& informe) {
  const VistaCorrida vista = op.vista;
  DesenlaceCorrida d;
  d.pedidas = c.NRep;
  d.propia = std::make_unique<Motor>();
  d.propia->cfg = c.cfg;
  d.propia->prep = &c.prep;
  d.propia->ctl = &ctl;
  d.propia->ui = &ui;
  d.propia->vista = op.vista;
  d.ultima = d.propia.get();
  TomaEnOrden enOrden;
  PanelAbierto panel(*vista.monitor);
  vista.monitor->MuestraCorrida(1);

  TrabajoParalelo t;
  PreparaTrabajo(t, c, ctl, op.serieCola);
  if (op.observador) op.observador->Empieza(1);
  // For r = 3 of 10 NCorrida becomes 4; for r = 10 it stays at 10. The state is copied before the
  // repetition is added, so d.ultima holds the last one taken when the run ends.
  auto toma = [&](int r, RepeticionHecha& h) {
    // NCorrida is the repetition in progress, as on one thread: the first
    // one not yet taken.
    ctl.NCorrida = static_cast<int16_t>(std::min(r + 1, c.NRep));
    static_cast<EstadoRepeticion&>(*d.propia) = h.estado;
    const bool sigue = TomaRepeticion(h, ui, ac, d, enOrden);
    // The monitor shows the repetition in progress, as on one thread: the
    // first one not yet taken.
    if (sigue) vista.monitor->MuestraCorrida(r + 1);
    vista.monitor->MuestraTiempo(static_cast<long>(Round(h.estado.reloj)));
    Termina(op, ac, r, h.fin, h.res);
    if (sigue && op.observador && r < c.NRep) op.observador->Empieza(r + 1);
    return sigue;
  };
  // The user's requests, as the poll after every event would take them.
  auto atiende = [&](Compuerta& compuerta) {
    // Old requests are cleared first, so only those made during this call are acted on.
    ctl.BorraPeticiones();
    vista.sondeo->AtiendeUsuario();
    // The pause lasts until the user ends, interrupts or continues, or until there is no user
    // left. The gate is opened again in every case, before the other requests are looked at; with
    // no user and no request the run simply goes on.
    if (ctl.PidDetener) {
      compuerta.Cierra();
      while (!(ctl.PidTerminar || ctl.PidInterrumpir || ctl.PidContinuar)) {
        if (!vista.sondeo->HayUsuario()) break;
        vista.sondeo->EsperaEventos();
      }
      compuerta.Abre();
    }
    if (ctl.PidTerminar) {
      ctl.NCorrida = 0;
      AgregaRepeticion(d, ac, FinRepeticion::Terminada, ResultadoCorrida{});
      return false;
    }
    // With 4 taken of 10, this adds the fifth as interrupted and the report covers 4. With none
    // taken there is no report.
    if (ctl.PidInterrumpir) {
      // The repetition in progress is not counted; those taken are reported.
      AgregaRepeticion(d, ac, FinRepeticion::Interrumpida, ResultadoCorrida{});
      return false;
    }
    return true;
  };
  CorreEnParalelo(t, op.hilos, toma, atiende);
  // Thrown only once the parallel run has returned, and before the report, so a failed run writes
  // none.
  if (!enOrden.falla.empty()) throw FalloEstandar(enOrden.falla);
  if (d.informe && informe) informe(d);
  return d;
}

}  // namespace

// Returns false at the first check that refuses. The seed is settled only after both accept: a
// fixed one is kept, otherwise one is drawn from the clock and left in ctl for the caller to see.
bool PreparaCorrida(Configuracion& cfg, ControlCorrida& ctl, Interfaz& ui, CorridaPreparada& c) {
  ctl.BorraPeticiones();
  c.cfg = &cfg;
  c.NRep = ctl.NRep;
  c.motor.ctl = &ctl;
  c.motor.ui = &ui;
  if (!ChequeosPrevios(cfg, c.prep, c.motor, ui)) return false;
  if (!ModeloSimulable(cfg, c.prep, ui)) return false;
  c.motor.cfg = &cfg;
  c.motor.prep = &c.prep;
  if (!ctl.semillaFijada) ctl.semillaCorrida = SemillaDelReloj();
  c.semilla = ctl.semillaCorrida;
  ctl.NCorrida = 1;
  ctl.AvisoAjuste = false;
  return true;
}

// With 8 threads, 20 repetitions go to the workers but a single one stays here.
DesenlaceCorrida CorreRepeticiones(CorridaPreparada& c, ControlCorrida& ctl, Interfaz& ui,
                                   AcumuladorCorridas& ac, const OpcionesRepeticiones& op,
                                   const std::function<void(DesenlaceCorrida&)>& informe) {
  // An animated run, and a run of one repetition, stay on the calling thread.
  const bool enEsteHilo = op.hilos <= 1 || c.NRep <= 1;
  return enEsteHilo ? EnEsteHilo(c, ctl, ac, op, informe) : EnTrabajadores(c, ctl, ui, ac, op, informe);
}

ModeloResultados EscribeInforme(const CorridaPreparada& c, AcumuladorCorridas& ac, const Motor& ultima,
                                ControlCorrida& ctl, Interfaz& ui, VistaCorrida vista,
                                const std::string& archivo, bool anexar, const RelojInforme& reloj) {
  if (ctl.NRep == 1) {
    vista.animacion->FijaRepintaAnim(false);
    // Any answer other than No gives the detail.
    ctl.ConDetalle = ui.Mensaje(kMsgDetalle, 'C') != Boton::No;
    if (!ctl.SimAnim) vista.monitor->RepintaPanelCorrida();
  } else {
    ctl.ConDetalle = false;
  }
  ModeloResultados mod;
  std::string informe;
  {
    vista.monitor->PonCursor(Cursor::Reloj);
    // The destructor restores the cursor even if building the model or the text throws.
    struct Normal {
      MonitorCorrida& v;
      ~Normal() { v.PonCursor(Cursor::Normal); }
    } normal{*vista.monitor};
    mod = ModeloDeCorrida(*c.cfg, c.prep, ac.Estad(), ultima, ctl, reloj ? reloj() : FechaHoraActual());
    informe = TextoDelInforme(mod);
  }
  // The text is complete before the file is touched, so a failure while building it leaves an
  // earlier file as it was.
  EscribeArchivo(archivo, informe, anexar);
  return mod;
}

// A single interrupted repetition still counts, so contadas equals pedidas and the counts alone
// would not show that it was cut.
bool UnicaCortada(const DesenlaceCorrida& d) {
  return d.pedidas == 1 && d.fin == FinRepeticion::Interrumpida;
}

bool CorridaCorta(const DesenlaceCorrida& d) {
  return d.contadas < d.pedidas || UnicaCortada(d);
}

bool AgregaRepeticion(DesenlaceCorrida& d, AcumuladorCorridas& ac, FinRepeticion fin,
                      const ResultadoCorrida& res) {
  d.fin = fin;
  const bool sigue = ac.Agrega(fin, res);
  d.tomadas = ac.Tomadas();
  d.contadas = ac.Contadas();
  d.informe = ac.HayInforme();
  return sigue;
}

// t carries over from one repetition to the next, so the same object must be passed for the whole
// run. A failure text is only kept here, and a later repetition without one does not erase it; the
// caller acts on it after the last repetition.
bool TomaRepeticion(const RepeticionHecha& h, Interfaz& ui, AcumuladorCorridas& ac, DesenlaceCorrida& d,
                    TomaEnOrden& t) {
  MuestraAvisos(h, ui, t.avisoAjuste);
  if (!h.falla.empty()) t.falla = h.falla;
  d.falla = h.estado.falla;
  return AgregaRepeticion(d, ac, h.fin, h.res);
}

// The control is copied, so requests written to ctl afterwards do not reach t. The configuration
// and the preparation are shared by pointer and must outlive the work.
void PreparaTrabajo(TrabajoParalelo& t, const CorridaPreparada& c, const ControlCorrida& ctl,
                    bool serieCola) {
  t.cfg = c.cfg;
  t.prep = &c.prep;
  t.ctl = ctl;
  t.ctl.SimAnim = false;
  t.semilla = c.semilla;
  t.serieCola = serieCola;
}

// An empty text means accepted: 1 and 999 pass, 0 and 1000 are refused.
std::string RepeticionesFueraDeRango(int n) {
  if (n >= 1 && n <= 999) return {};
  return "el número de repeticiones del archivo (" + std::to_string(n) +
         ") está fuera del rango 1..999; indique --repeticiones";
}

DatosCorrida DatosDeCorrida(const CorridaPreparada& c, const DesenlaceCorrida& d, int hilos,
                            std::string programa) {
  DatosCorrida r;
  r.programa = std::move(programa);
  r.semilla = c.semilla;
  r.pedidas = d.pedidas;
  r.completadas = d.contadas;
  r.hilos = hilos;
  // Only an interrupted run gets its cause written here; other endings keep the default of r.fin.
  // Without an engine failure the cause is a plain interruption.
  if (d.fin == FinRepeticion::Interrumpida) {
    switch (d.falla) {
      case Falla::Ninguna:
        r.fin = "interrumpida";
        break;
      case Falla::TablaLlena:
        r.fin = "tabla_eventos_llena";
        break;
      case Falla::OrdenEventos:
        r.fin = "orden_eventos";
        break;
      case Falla::Limite:
        r.fin = "limite_tiempo";
        break;
      case Falla::Atascada:
        r.fin = "sin_eventos";
        break;
    }
  }
  return r;
}

}  // namespace vadro
