/*
 * Takes one design from its varied lines to its finished row. The constructor gives the job two
 * functions: one prepares the run, the other takes a repetition and answers how many are wanted.
 * Toma closes a step when its repetitions are in, then either ends the design or raises the count
 * and goes on with the same run. A refusal and a normal end both pass through Final, which builds
 * the row, its text and the JSON from the state, the model and the message kept by InterfazDiseno.
 */
#include "study/diseno.h"

#include <algorithm>

#include "common/fallo.h"
#include "model/configfile.h"
#include "model/formconfig.h"
#include "results/exportar.h"
#include "results/fechahora.h"
#include "results/jsonflujo.h"
#include "results/registros.h"
#include "run/carga.h"
#include "run/repeticion.h"
#include "study/figuras.h"

namespace vadro {

InterfazDiseno::InterfazDiseno() : InterfazConsola(texto_, false) {}

Boton InterfazDiseno::Mensaje(std::string_view codigo, char tipo, std::string_view detalle) {
  if (tipo == 'E' || !error_) {
    error_ = error_ || tipo == 'E';
    codigo_ = std::string(codigo);
    // The message's text without its code, its values after it.
    std::string t = LineaMensaje(ArchivoMensajes(), codigo).substr(codigo.size());
    t.erase(0, t.find_first_not_of(' '));
    // Joins the detail's lines: "Valor:" with "a\nb" becomes "Valor: a; b". The last line has no
    // line end, so its end is the size of the detail.
    for (size_t ini = 0; ini < detalle.size();) {
      const size_t fin = std::min(detalle.find('\n', ini), detalle.size());
      // A text that announces its values with a colon takes the first after a blank.
      t += (t.empty() ? "" : t.back() == ':' ? " " : "; ") + std::string(detalle.substr(ini, fin - ini));
      ini = fin + 1;
    }
    explicacion_ = t;
  }
  return InterfazConsola::Mensaje(codigo, tipo, detalle);
}

void InterfazDiseno::ErrorEstandar(std::string_view texto) {
  error_ = true;
  // Cleared so that the code of an earlier message is not paired with this text in the row.
  codigo_.clear();
  explicacion_ = std::string(texto);
  InterfazConsola::ErrorEstandar(texto);
}

Diseno::Diseno(const BaseEstudio& base, int numero) : base_(base), numero_(numero) {
  ui_.FijaArchivoMensajes(base.mensajes);
  // A design refused here has no repetitions to take, so Toma will not end it; Final is called at
  // once to make its row.
  trabajo_.prepara = [this] {
    if (Prepara()) return true;
    Final(estado_);
    return false;
  };
  trabajo_.toma = [this](int, std::unique_ptr<RepeticionHecha>& h) {
    const Paso p = Toma(h);
    // 0 says the design is over. Otherwise the answer is the total wanted, which Toma has just
    // raised if the step fell short.
    return p == Paso::Hecho ? 0 : pedidas_.load();
  };
  // Stays 0 when the options give no count, until Prepara has one; the progress line then uses its
  // estimate.
  pedidas_ = base.op.repeticiones.value_or(0);
}

bool Diseno::Prepara() {
  const std::vector<std::string> lineas = base_.rejilla.Lineas(base_.lineas, numero_);
  std::ostream& err = ui_.Salida();
  cfg_ = base_.inicial;
  FormularioConfigMemoria f;
  try {
    LeerConfig(cfg_, base_.op.configuracion + " (diseño " + std::to_string(numero_) + ")", lineas, f, ui_);
  } catch (const FalloLectura& e) {
    // A text in mensaje_ takes the place of the interface's code and explanation in the row.
    mensaje_ = e.Explicacion();
    err << base_.op.programa << ": " << mensaje_ << '\n';
    estado_ = kSalidaError;
    return false;
  }
  if (auto s = AceptaConfiguracion(base_.op, f, cfg_, ui_, err)) {
    estado_ = *s;
    return false;
  }
  PedidoCorrida p;
  p.repeticiones = base_.op.repeticiones;
  // Common random numbers: every design runs with the study's seed.
  p.semilla = base_.semilla;
  p.hilos = base_.hilos;
  p.soloModelo = true;
  p.programa = base_.op.programa;
  pasos_ = std::make_unique<PasosCorrida>(cfg_, ctl_, ui_, std::move(p));
  const bool preparada = pasos_->Prepara();
  const CorridaHecha& h = pasos_->Hecha();
  // Taken before the refusal is looked at, so that the count is the run's own in both cases.
  pedidas_ = h.desenlace.pedidas;
  if (!preparada) {
    if (h.etapa == EtapaCorrida::Comprobacion) {
      mensaje_ = h.motivo;
      err << base_.op.programa << ": " << mensaje_ << ".\n";
      estado_ = kSalidaError;
      return false;
    }
    if (h.fin == FinCorrida::Fallo) ui_.ErrorEstandar(h.motivo);
    estado_ = kSalidaRechazo;
    return false;
  }
  PreparaTrabajo(trabajo_, pasos_->Preparada(), ctl_, false);
  return true;
}

Diseno::Paso Diseno::Toma(std::unique_ptr<RepeticionHecha>& hecha) {
  // The swap keeps this repetition alive until the next call and hands back the one before, which
  // is null the first time.
  ultimaHecha_.swap(hecha);
  ++tomadas_;
  const RepeticionHecha& h = *ultimaHecha_;
  if (pasos_->Toma(h)) return Paso::Sigue;
  pasos_->Cierra(h.estado);
  CorridaHecha& r = pasos_->Hecha();
  if (r.fin == FinCorrida::Fallo) {
    // A failure abandons the run, as it abandons vadro-lote's.
    ui_.ErrorEstandar(r.motivo);
    return Final(kSalidaRechazo);
  }
  if (r.fin == FinCorrida::SinInforme) {
    ui_.Salida() << base_.op.programa << ": la corrida terminó sin informe.\n";
    return Final(kSalidaRechazo);
  }
  modelo_ = std::move(r.modelo);
  // A run cut short ends here, before the precision is looked at, so it is not extended.
  if (CorridaCorta(r.desenlace)) return Final(kSalidaCorta);
  // Without targets Preciso is true, and the design ends after its first step. At 999 it ends
  // whatever the precision.
  if (Preciso() || pedidas_ >= 999) return Final(kSalidaInforme);
  // The next step: as many again, and the statistics as a run of that many
  // from the start would have them.
  const int paso = base_.op.repeticiones.value_or(cfg_.NRep);
  // With a step of 400 the totals are 400, 800 and then 999, not 1200.
  pedidas_ = std::min(999, pedidas_ + paso);
  pasos_->Amplia(pedidas_);
  // Final and HazFila take a model that is present as the design's results, so the shorter run's
  // must not remain if the longer one fails.
  modelo_.reset();
  return Paso::Amplia;
}

bool Diseno::Preciso() const {
  return Faltas().empty();
}

// Needs modelo_ to be set, as Toma and Final see to, and each target to name a figure that
// BuscaFigura finds; both are dereferenced untested.
std::string Diseno::Faltas() const {
  std::string s;
  for (const Objetivo& o : base_.precision)
    if (auto falta = FaltaPrecision(*BuscaFigura(o.figura), o.semiAmplitud, *modelo_))
      s += (s.empty() ? "" : ", ") + *falta;
  return s;
}

Diseno::Paso Diseno::Final(int estado) {
  estado_ = estado;
  // A design that ran, told what its figures fall short of.
  if (modelo_ && !base_.precision.empty()) {
    const std::string faltas = Faltas();
    // Left empty when the design has no model or the study no targets, which HazJson writes as
    // null.
    precision_ = faltas.empty() ? "1" : "0";
    if (!faltas.empty()) {
      nota_ = "precisión no alcanzada en " + std::to_string(modelo_->corridas) + " repeticiones: " + faltas;
      ui_.Salida() << base_.op.programa << ": " << nota_ << ".\n";
    }
  }
  if (modelo_ && !modelo_->capacidad) {
    const std::string no = "no saturó en ninguna de las " + std::to_string(modelo_->corridas) +
                           " repeticiones: sin capacidad determinada";
    nota_ = nota_.empty() ? no : no + "; " + nota_;
  }
  // The order matters: the row takes in the notes and precision set above, and the line and the
  // JSON are made from the row.
  fila_ = HazFila();
  linea_ = TextoFila(fila_);
  if (base_.conJson) json_ = HazJson();
  return Paso::Hecho;
}

FilaEstudio Diseno::HazFila() const {
  FilaEstudio f;
  f.diseno = numero_;
  for (size_t i = 0; i < base_.rejilla.Campos().size(); ++i)
    f.valores.push_back(base_.rejilla.Valor(numero_, i));
  f.estado = estado_;
  // A design that ended well has no code or message, though a note may still fill its message
  // below. A refusal in mensaje_ goes without a code.
  if (estado_ != kSalidaInforme) {
    f.codigo = mensaje_.empty() ? ui_.Codigo() : std::string();
    f.mensaje = mensaje_.empty() ? ui_.Explicacion() : mensaje_;
  }
  if (!nota_.empty()) f.mensaje += (f.mensaje.empty() ? "" : "; ") + nota_;
  f.precision = precision_;
  f.repeticiones = modelo_ ? modelo_->corridas : 0;
  f.semilla = base_.semilla;
  f.cifras = CeldasFiguras(modelo_ ? &*modelo_ : nullptr);
  return f;
}

std::string Diseno::HazJson() const {
  return JsonEnFlujo::Elemento([this](EscritorJson& e) {
    e.Objeto();
    e.Campo("diseno", numero_);
    Json valores = Json::object();
    for (size_t i = 0; i < base_.rejilla.Campos().size(); ++i) {
      // A number as a number; a text (an identification) as it is.
      Json v = Json::parse(fila_.valores[i], nullptr, false);
      valores[base_.rejilla.Campos()[i].campo] = v.is_number() ? v : Json(fila_.valores[i]);
    }
    e.Campo("valores", valores);
    e.Campo("estado", fila_.estado);
    e.Campo("codigo", fila_.codigo.empty() ? Json(nullptr) : Json(fila_.codigo));
    e.Campo("mensaje", fila_.mensaje.empty() ? Json(nullptr) : Json(fila_.mensaje));
    e.Campo("precision_alcanzada", precision_.empty() ? Json(nullptr) : Json(precision_ == "1"));
    e.Clave("resultados");
    // modelo_ is filled only in Toma, after Prepara has made pasos_, so pasos_ can be used here; a
    // design refused while being read has neither.
    if (modelo_)
      EscribeResultados(e, *modelo_, pasos_->Hecha().datos, false);
    else
      e.Valor(nullptr);
    e.Cierra();
  });
}

}  // namespace vadro
