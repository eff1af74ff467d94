/*
 * Seeds, generates and simulates each repetition, folds its outcome into the run's statistics and
 * writes the report. Preparation must come before simulation, since the event loop runs on the
 * buses it leaves in the Motor. The outcome then goes through CuentaRepeticion, which tells the
 * caller whether to compute results, to Agrega, which ends the run and settles whether a report is
 * due.
 */
#include "engine/corrida.h"

#include "common/archivos.h"
#include "engine/repeticion.h"
#include "generation/generacion.h"
#include "results/informe.h"
#include "text/codigos.h"
#include "text/interfaz.h"

namespace vadro {

namespace {

// The hourglass while the buses are generated or the report is composed.
class CursorOcupado {
 public:
  explicit CursorOcupado(Interfaz& ui) : ui_(ui) { ui_.PonCursor(Cursor::Reloj); }
  // Runs on exceptions as well, so the hourglass cannot outlive its scope; the cursor goes back to
  // Normal, not to its earlier shape.
  ~CursorOcupado() { ui_.PonCursor(Cursor::Normal); }
  CursorOcupado(const CursorOcupado&) = delete;
  CursorOcupado& operator=(const CursorOcupado&) = delete;

 private:
  Interfaz& ui_;
};

}  // namespace

bool PreparaRepeticion(Motor& m, uint32_t semillaCorrida, int r) {
  const DatosParadero& dp = m.cfg->dp;
  // Before the reset, so that the upstream set-up draws from this stream too.
  m.rng.FijarSemilla(SemillaRepeticion(semillaCorrida, r));
  ReiniciarCorrida(m);
  if (m.nBus != m.nBusObj) return false;
  CursorOcupado cursor(*m.ui);
  if (dp.Det_Unica)
    GenUnica(m);
  else
    GenMultiple(m);
  MarcarLlenos(m);
  if (dp.Pasan) MarcarPasantes(m);
  Barajar(m);
  if (m.Linic > 0) CopiarColaInicial(m);
  return true;
}

FinRepeticion CorrerRepeticion(Motor& m, uint32_t semillaCorrida, int r) {
  m.ctl->NCorrida = static_cast<int16_t>(r);
  if (!PreparaRepeticion(m, semillaCorrida, r)) return FinRepeticion::Abortada;
  return SimularCorrida(m);
}

// Must be true in every case where Agrega reads its result; otherwise a repetition would be closed
// on results nobody computed.
bool CuentaRepeticion(FinRepeticion fin, int NRep) {
  return fin == FinRepeticion::Completa || (fin == FinRepeticion::Interrumpida && NRep == 1);
}

AcumuladorCorridas::AcumuladorCorridas(int NRep, int N) : NRep_(NRep), N_(N) {
  InitAcumCorridas(e_);
}

bool AcumuladorCorridas::Agrega(FinRepeticion fin, const ResultadoCorrida& res) {
  if (terminado_) return false;
  const int r = siguiente_++;
  switch (fin) {
    case FinRepeticion::Terminada:
    case FinRepeticion::Abortada:
      terminado_ = true;
      break;
    case FinRepeticion::Completa:
      CierreCorrida(e_, res);
      if (NRep_ > 1) AcumulaCorrida(e_, N_);
      if (r >= NRep_) terminado_ = informe_ = true;
      break;
    case FinRepeticion::Interrumpida:
      // One repetition: reported as far as it went. Several: this one is not
      // counted and the report covers those completed before it.
      if (NRep_ == 1) CierreCorrida(e_, res);
      terminado_ = true;
      // With NRep 5, a cut at r 3 reports repetitions 1 and 2, while a cut at r 1 reports nothing.
      informe_ = NRep_ == 1 || r > 1;
      break;
  }
  return !terminado_;
}

void EscribeInforme(const Configuracion& cfg, const Preparacion& prep, AcumuladorCorridas& ac,
                    const Motor& ultima, ControlCorrida& ctl, Interfaz& ui, const std::string& archivo,
                    bool anexar) {
  if (ctl.NRep == 1) {
    ui.FijaRepintaAnim(false);
    ctl.ConDetalle = ui.Mensaje(kMsgDetalle, 'C') != Boton::No;
    if (!ctl.SimAnim) ui.RepintaPanelCorrida();
  } else {
    ctl.ConDetalle = false;
  }
  // The whole text is composed before EscribeArchivo is called, so a failure while composing
  // leaves the file untouched; the inner scope restores the cursor before the writing starts.
  std::string informe;
  {
    CursorOcupado cursor(ui);
    informe = EscribeResultados(cfg, prep, ac.Estad(), ultima, ctl, FechaHoraActual());
  }
  EscribeArchivo(archivo, informe, anexar);
}

}  // namespace vadro
