#pragma once
// One design of a study: the base file with its varied lines replaced, made
// runnable as the batch runner makes a file runnable, its repetitions taken
// in order, in steps until the precision asked for is reached, and its row.
#include <atomic>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "results/modelo.h"
#include "run/consola.h"
#include "run/correr.h"
#include "run/opcioneslote.h"
#include "run/paralelo.h"
#include "study/plan.h"
#include "study/tabla.h"
#include "study/variar.h"

namespace vadro {

// What every design of a study shares, read once before the first.
struct BaseEstudio {
  OpcionesLote op;                  // the base file and the options of a run
  Configuracion inicial;            // the start values with the defaults file
  std::vector<std::string> lineas;  // the base file's lines
  Rejilla rejilla;
  uint32_t semilla = 0;
  std::vector<Objetivo> precision;
  std::string mensajes;  // the message file, as found
  int hilos = 1;         // the study's, as its results' JSON says
  bool conJson = false;  // each design's results are wanted as JSON
};

// A design's messages go to its own text, as vadro-lote would print them;
// the one that explains how it ended is kept for its row.
class InterfazDiseno : public InterfazConsola {
 public:
  InterfazDiseno();
  Boton Mensaje(std::string_view codigo, char tipo, std::string_view detalle = {}) override;
  void ErrorEstandar(std::string_view texto) override;
  std::ostream& Salida() { return texto_; }
  std::string Texto() const { return texto_.str(); }
  // The last error shown, or the last message when none was an error: its
  // code (none for a failure's standard wording) and its text.
  const std::string& Codigo() const { return codigo_; }
  const std::string& Explicacion() const { return explicacion_; }

 private:
  std::ostringstream texto_;
  std::string codigo_, explicacion_;
  bool error_ = false;
};

class Diseno {
 public:
  Diseno(const BaseEstudio& base, int numero);
  Diseno(const Diseno&) = delete;
  Diseno& operator=(const Diseno&) = delete;

  int Numero() const { return numero_; }
  // The job for the pool: a worker prepares it (reads, accepts, checks) and
  // the workers take its repetitions (Toma) until it is over.
  TrabajoParalelo& Trabajo() { return trabajo_; }
  // Repetitions of the step in progress: the pool is to run 1..Pedidas().
  int Pedidas() const { return pedidas_; }
  // Repetitions taken so far.
  int Tomadas() const { return tomadas_; }

  enum class Paso {
    Sigue,   // more repetitions of this step to come
    Amplia,  // the step did not reach the precision: the pool is to run up to Pedidas()
    Hecho,   // the design is over: its row is ready
  };
  // The next repetition in order; `h` gets back the one taken before.
  Paso Toma(std::unique_ptr<RepeticionHecha>& h);

  // Once it is over: its row, its line of the table (with its end) and, when
  // the study wants it, its JSON object (as the study's list holds it,
  // JsonEnFlujo::Elemento); made where it ends, on a worker.
  const FilaEstudio& Fila() const { return fila_; }
  const std::string& Linea() const { return linea_; }
  const std::string& TextoJson() const { return json_; }
  std::string SacaJson() { return std::move(json_); }  // handed over, not copied
  bool ConResultados() const { return modelo_.has_value(); }
  // What it printed, as vadro-lote would have (messages, warnings).
  std::string Mensajes() const { return ui_.Texto(); }

 private:
  bool Prepara();  // on a worker
  bool Preciso() const;
  // The precision targets not reached, for a message; empty when all are.
  std::string Faltas() const;
  Paso Final(int estado);
  FilaEstudio HazFila() const;
  std::string HazJson() const;

  const BaseEstudio& base_;
  int numero_;
  TrabajoParalelo trabajo_;
  InterfazDiseno ui_;
  Configuracion cfg_;
  ControlCorrida ctl_;
  // Made on the worker that prepares it: large, and of no use before.
  std::unique_ptr<PasosCorrida> pasos_;
  std::unique_ptr<RepeticionHecha> ultimaHecha_;  // the last one taken
  // Read by the progress line while a worker takes the repetitions.
  std::atomic<int> pedidas_{0};
  std::atomic<int> tomadas_{0};
  int estado_ = 0;
  std::string mensaje_;    // a refusal of the study's own (not a message of the program)
  std::string nota_;       // what its figures lack: a saturation never seen, a precision not reached
  std::string precision_;  // "1", "0" or empty, as the table's column
  std::optional<ModeloResultados> modelo_;
  FilaEstudio fila_;
  std::string linea_, json_;
};

}  // namespace vadro
