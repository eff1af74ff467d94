/*
 * Takes one repetition from its seed to the end of its event loop. CorreRepeticion records the
 * number and enters the loop only if PreparaRepeticion could fill the engine state. The other two
 * functions settle whether the queue series is sampled and whether the outcome counts.
 */
#include "run/repeticion.h"

#include <vector>

#include "engine/repeticion.h"
#include "generation/generacion.h"

namespace vadro {

namespace {

// The hourglass while the buses are generated.
class CursorOcupado {
 public:
  explicit CursorOcupado(MonitorCorrida& v) : v_(v) { v_.PonCursor(Cursor::Reloj); }
  ~CursorOcupado() { v_.PonCursor(Cursor::Normal); }
  CursorOcupado(const CursorOcupado&) = delete;
  CursorOcupado& operator=(const CursorOcupado&) = delete;

 private:
  MonitorCorrida& v_;
};

}  // namespace

bool PreparaRepeticion(Motor& m, uint32_t semillaCorrida, int r) {
  const DatosParadero& dp = m.cfg->dp;
  // Before the reset, so that the upstream set-up draws from this stream too.
  m.rng.FijaSemilla(SemillaRepeticion(semillaCorrida, r));
  ReiniciarCorrida(m);
  if (m.nBus != m.nBusObj) return false;
  // Declared after the early return, so a failed set-up never shows the hourglass; the destructor
  // restores the cursor on every later way out.
  CursorOcupado cursor(*m.vista.monitor);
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

FinRepeticion CorreRepeticion(Motor& m, uint32_t semillaCorrida, int r) {
  m.ctl->NCorrida = static_cast<int16_t>(r);
  if (!PreparaRepeticion(m, semillaCorrida, r)) return FinRepeticion::Abortada;
  return SimularCorrida(m);
}

void GuardaSerieCola(Motor& m, bool guardar) {
  if (!guardar) {
    // Swapping with an empty temporary gives the memory back; clear() would keep the capacity.
    std::vector<int32_t>().swap(m.SerieCola);
    return;
  }
  m.SerieCola.reserve(MuestrasColaMaximas(m));
}

bool CuentaRepeticion(FinRepeticion fin, int NRep) {
  // An interrupted repetition counts when it was the only one asked for, not as one of several.
  return fin == FinRepeticion::Completa || (fin == FinRepeticion::Interrumpida && NRep == 1);
}

}  // namespace vadro
