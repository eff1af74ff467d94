/*
 * Carries one design of a study from its configuration lines to its finished table row. Two
 * callbacks stored in trabajo_ drive it: prepara reads and checks the configuration and builds the
 * run, and toma receives the repetitions one at a time until the design ends or asks for more.
 * Both paths finish in Final, which settles the status and notes before the row and the JSON are
 * made from them. The console interface keeps the latest explanatory message, so that a design
 * without a full report can state its reason in the row. Whether modelo_ holds a value decides if
 * there are figures to report.
 */
#include "estudio/diseno.h"

#include <algorithm>

#include "common/fallo.h"
#include "corrida/carga.h"
#include "corrida/repeticion.h"
#include "estudio/figuras.h"
#include "model/configfile.h"
#include "model/formconfig.h"
#include "results/exportar.h"
#include "results/fechahora.h"
#include "results/jsonflujo.h"
#include "results/registros.h"

namespace vadro {

InterfazDiseno::InterfazDiseno() : InterfazConsola(texto_, false) {}

// An error replaces whatever was kept, and once one is kept only another error can replace it, so
// a later notice does not hide the reason for a refusal. For a text ending in a colon and the
// detail lines a and b, the loop builds "text: a; b".
Boton InterfazDiseno::Mensaje(std::string_view codigo, char tipo, std::string_view detalle) {
  if (tipo == 'E' || !error_) {
    error_ = error_ || tipo == 'E';
    codigo_ = std::string(codigo);
    // The message's text without its code, its values after it.
    std::string t = LineaMensaje(ArchivoMensajes(), codigo).substr(codigo.size());
    t.erase(0, t.find_first_not_of(' '));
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

// The code is cleared because this text has none; otherwise the row would pair it with the code of
// an earlier message.
void InterfazDiseno::ErrorEstandar(std::string_view texto) {
  error_ = true;
  codigo_.clear();
  explicacion_ = std::string(texto);
  InterfazConsola::ErrorEstandar(texto);
}

// The callbacks capture this, so the object must stay at its address while trabajo_ can call them.
// toma answers 0 once the design is finished, otherwise the total of repetitions now wanted, which
// grows when Toma enlarges the run. A pedidas_ of 0 leaves the count to the configuration, read in
// Prepara.
Diseno::Diseno(const BaseEstudio& base, int numero) : base_(base), numero_(numero) {
  ui_.FijarArchivoMensajes(base.mensajes);
  trabajo_.prepara = [this] {
    if (Prepara()) return true;
    Final(estado_);
    return false;
  };
  trabajo_.toma = [this](int, std::unique_ptr<RepeticionHecha>& h) {
    const Paso p = Toma(h);
    return p == Paso::Hecho ? 0 : pedidas_.load();
  };
  pedidas_ = base.op.repeticiones.value_or(0);
}

// Each failing path sets estado_ before it returns false, because the prepara callback passes that
// status to Final. Failures found here also fill mensaje_; refusals reported through ui_ leave it
// empty, and HazFila then asks ui_ for the code and the text.
bool Diseno::Prepara() {
  const std::vector<std::string> lineas = base_.rejilla.Lineas(base_.lineas, numero_);
  std::ostream& err = ui_.Salida();
  cfg_ = base_.inicial;
  FormularioConfigMemoria f;
  try {
    LeerConfig(cfg_, base_.op.configuracion + " (diseño " + std::to_string(numero_) + ")", lineas, f, ui_);
  } catch (const FalloLectura& e) {
    mensaje_ = e.Explicacion();
    err << base_.op.programa << ": " << mensaje_ << '\n';
    estado_ = kSalidaError;
    return false;
  }
  if (auto s = AceptaConfiguracion(base_.op, f, cfg_, ui_, err)) {
    estado_ = *s;
    return false;
  }
  if (pedidas_ == 0) pedidas_ = cfg_.NRep;
  // An empty answer means the count is in range, so mensaje_ is empty again on the good path. The
  // check precedes the narrowing to 16 bits below.
  mensaje_ = RepeticionesFueraDeRango(pedidas_);
  if (!mensaje_.empty()) {
    err << base_.op.programa << ": " << mensaje_ << ".\n";
    estado_ = kSalidaError;
    return false;
  }
  ctl_.NRep = static_cast<int16_t>(pedidas_);
  ctl_.SimAnim = false;
  cfg_.NRep = ctl_.NRep;
  cfg_.SimAnim = false;
  // Common random numbers: every design runs with the study's seed.
  ctl_.semillaCorrida = base_.semilla;
  ctl_.semillaFijada = true;
  try {
    c_ = std::make_unique<CorridaPreparada>();
    if (!PreparaCorrida(cfg_, ctl_, ui_, *c_)) {
      estado_ = kSalidaRechazo;
      return false;
    }
  } catch (const FalloEstandar& fallo) {
    ui_.ErrorEstandar(fallo.what());
    estado_ = kSalidaRechazo;
    return false;
  }
  // trabajo_ and ultima_ hold plain pointers into cfg_, c_, ctl_ and ui_, which this object owns;
  // replacing c_ later would leave both pointing at a destroyed preparation.
  trabajo_.cfg = &cfg_;
  trabajo_.prep = &c_->prep;
  trabajo_.ctl = ctl_;
  trabajo_.semilla = c_->semilla;
  ac_ = std::make_unique<AcumuladorCorridas>(pedidas_, cfg_.dp.N);
  ultima_ = std::make_unique<Motor>();
  ultima_->cfg = &cfg_;
  ultima_->prep = &c_->prep;
  ultima_->ctl = &ctl_;
  ultima_->ui = &ui_;
  return true;
}

// The swap keeps the new repetition here and hands the previous one back to the caller, so hecha
// must not be read as the new one afterwards.
Diseno::Paso Diseno::Toma(std::unique_ptr<RepeticionHecha>& hecha) {
  ultimaHecha_.swap(hecha);
  ++tomadas_;
  const RepeticionHecha& h = *ultimaHecha_;
  MuestraAvisos(h, ui_, avisoAjuste_);
  desenlace_.fin = h.fin;
  desenlace_.falla = h.estado.falla;
  if (h.fin == FinRepeticion::Completa) contadas_.push_back(h.res);
  // The accumulator answers true while it wants more repetitions; everything below runs only when
  // it stops.
  if (ac_->Agrega(h.fin, h.res)) return Paso::Sigue;
  desenlace_.pedidas = pedidas_;
  desenlace_.tomadas = ac_->Tomadas();
  desenlace_.contadas = ac_->Contadas();
  desenlace_.informe = ac_->HayInforme();
  if (!h.falla.empty()) {
    // A failure abandons the run, as it abandons vadro-lote's.
    ui_.ErrorEstandar(h.falla);
    return Final(kSalidaRechazo);
  }
  if (!ac_->HayInforme()) {
    ui_.Salida() << base_.op.programa << ": la corrida terminó sin informe.\n";
    return Final(kSalidaRechazo);
  }
  // Assigns only the EstadoRepeticion part of the engine, as the model needs the state in which
  // the last repetition ended.
  static_cast<EstadoRepeticion&>(*ultima_) = h.estado;
  modelo_ = ModeloDeCorrida(cfg_, c_->prep, ac_->Estad(), *ultima_, ctl_, FechaHoraActual());
  if (CorridaCorta(desenlace_)) return Final(kSalidaCorta);
  // Without precision targets Preciso is true, so the design ends at its first full count. With
  // them it grows up to 999 repetitions and then ends even if a target is still missed.
  if (Preciso() || pedidas_ >= 999) return Final(kSalidaInforme);
  // The next step: as many again, and the statistics as a run of that many
  // from the start would have them.
  const int paso = base_.op.repeticiones.value_or(cfg_.NRep);
  // The step stays at the first count, since cfg_.NRep is not raised here: a design that starts
  // with 400 goes on to 800 and then to 999.
  pedidas_ = std::min(999, pedidas_ + paso);
  ctl_.NRep = static_cast<int16_t>(pedidas_);
  ac_ = std::make_unique<AcumuladorCorridas>(pedidas_, cfg_.dp.N);
  // Only complete repetitions were kept in contadas_, so each is replayed as complete into the
  // larger accumulator.
  for (const ResultadoCorrida& r : contadas_) ac_->Agrega(FinRepeticion::Completa, r);
  // Final and HazFila go by modelo_, so a failure among the added repetitions must not find the
  // figures of the shorter run still there.
  modelo_.reset();
  return Paso::Amplia;
}

bool Diseno::Preciso() const {
  return Faltas().empty();
}

// Reads *modelo_, so call it only once the model exists; Toma builds it before asking Preciso, and
// Final tests it first.
std::string Diseno::Faltas() const {
  std::string s;
  for (const Objetivo& o : base_.precision)
    if (auto falta = FaltaPrecision(*BuscaFigura(o.figura), o.semiAmplitud, *modelo_))
      s += (s.empty() ? "" : ", ") + *falta;
  return s;
}

// The order matters: HazFila reads the status, precision_ and nota_, and HazJson reads the
// finished fila_. precision_ stays empty when there are no targets or no model.
Diseno::Paso Diseno::Final(int estado) {
  estado_ = estado;
  // A design that ran, told what its figures fall short of.
  if (modelo_ && !base_.precision.empty()) {
    const std::string faltas = Faltas();
    precision_ = faltas.empty() ? "1" : "0";
    if (!faltas.empty()) {
      nota_ = "precisión no alcanzada en " + std::to_string(modelo_->corridas) + " repeticiones: " + faltas;
      ui_.Salida() << base_.op.programa << ": " << nota_ << ".\n";
    }
  }
  if (modelo_ && !modelo_->capacidad) {
    const std::string no = "no saturó en ninguna de las " + std::to_string(modelo_->corridas) +
                           " repeticiones: sin capacidad determinada";
    // The missing capacity goes first and a precision note follows it after a semicolon.
    nota_ = nota_.empty() ? no : no + "; " + nota_;
  }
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
  // A full report needs no explanation, so code and message stay empty and only nota_ can fill the
  // message. A text in mensaje_ was written without a message code, hence the empty code beside
  // it.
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
    // Parsing runs with exceptions off: "12" becomes the number 12, while text that is not JSON,
    // or is JSON but no number, such as "true", stays a string.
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
    // The key is written even without a model, with null as its value, so readers find the same
    // members in each design.
    e.Clave("resultados");
    if (modelo_)
      EscribeResultados(e, *modelo_, DatosDeCorrida(*c_, desenlace_, base_.hilos, base_.op.programa), false);
    else
      e.Valor(nullptr);
    e.Cierra();
  });
}

}  // namespace vadro
