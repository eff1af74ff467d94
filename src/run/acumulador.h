#pragma once
// The across-repetition statistics of a run, fed in repetition order 1, 2, ...
// whatever order the repetitions finished in, and the rule that decides when
// the run is over and whether it has a report.
#include <functional>

#include "engine/bucle.h"
#include "results/estadisticas.h"

namespace vadro {

class AcumuladorCorridas {
 public:
  AcumuladorCorridas(int NRep, int N);

  // Adds the next repetition in order; `res` is read only when the
  // repetition counts. Returns false once the run is over: no further
  // repetition is to be added (later ones already run are discarded).
  bool Agrega(FinRepeticion fin, const ResultadoCorrida& res);

  // Told of each repetition as it enters the statistics, in order, on the
  // thread that adds it.
  void AlContar(std::function<void(const ResultadoCorrida&)> f) { alContar_ = std::move(f); }

  bool Terminado() const { return terminado_; }
  // A report is due (the run is over and has something to report).
  bool HayInforme() const { return informe_; }
  // Repetitions taken so far, and those that entered the statistics.
  int Tomadas() const { return siguiente_ - 1; }
  int Contadas() const { return contadas_; }
  int NRep() const { return NRep_; }
  Estadisticas& Estad() { return e_; }
  const Estadisticas& Estad() const { return e_; }

 private:
  int NRep_;
  int N_;
  int siguiente_ = 1;
  int contadas_ = 0;
  bool terminado_ = false;
  bool informe_ = false;
  Estadisticas e_;
  std::function<void(const ResultadoCorrida&)> alContar_;
};

}  // namespace vadro
