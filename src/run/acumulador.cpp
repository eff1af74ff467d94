#include "run/acumulador.h"

#include "run/repeticion.h"

namespace vadro {

AcumuladorCorridas::AcumuladorCorridas(int NRep, int N) : NRep_(NRep), N_(N) {
  InitAcumCorridas(e_);
  e_.corridas.reserve(static_cast<size_t>(NRep > 0 ? NRep : 0));
}

bool AcumuladorCorridas::Agrega(FinRepeticion fin, const ResultadoCorrida& res) {
  if (terminado_) return false;
  const int r = siguiente_++;
  if (CuentaRepeticion(fin, NRep_)) {
    CierreCorrida(e_, res);
    if (NRep_ > 1) AcumulaCorrida(e_, N_);
    ++contadas_;
    if (alContar_) alContar_(res);
  }
  switch (fin) {
    case FinRepeticion::Terminada:
    case FinRepeticion::Abortada:
      terminado_ = true;
      break;
    case FinRepeticion::Completa:
      if (r >= NRep_) terminado_ = informe_ = true;
      break;
    case FinRepeticion::Interrumpida:
      // One repetition is reported as far as it went (it counts); of several
      // the report covers those completed before it.
      terminado_ = true;
      informe_ = NRep_ == 1 || r > 1;
      break;
  }
  return !terminado_;
}

}  // namespace vadro
