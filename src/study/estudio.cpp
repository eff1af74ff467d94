#include "study/estudio.h"

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <ostream>

#include "common/aleatorio.h"
#include "common/archivos.h"
#include "common/escritura.h"
#include "common/fallo.h"
#include "common/motivos.h"
#include "common/numeros.h"
#include "model/configfile.h"
#include "model/formconfig.h"
#include "results/exportar.h"
#include "results/jsonflujo.h"
#include "results/registros.h"
#include "run/carga.h"
#include "run/paralelo.h"
#include "run/progreso.h"
#include "run/salida.h"
#include "study/archivotabla.h"
#include "study/avisos.h"
#include "study/diseno.h"
#include "study/figuras.h"
#include "study/grafico.h"
#include "study/huella.h"
#include "study/tabla.h"

namespace vadro {

namespace {

using Reloj = std::chrono::steady_clock;

std::string Tiempo(double segundos) {
  const long s = std::lround(segundos);
  char b[32];
  if (s >= 3600)
    std::snprintf(b, sizeof b, "%ld:%02ld:%02ld", s / 3600, s / 60 % 60, s % 60);
  else
    std::snprintf(b, sizeof b, "%ld:%02ld", s / 60, s % 60);
  return b;
}

std::string Valores(const Rejilla& r, int diseno) {
  std::string s;
  for (size_t i = 0; i < r.Campos().size(); ++i)
    s += (i ? ", " : "") + r.Campos()[i].campo + " = " + r.Valor(diseno, i);
  return s;
}

// Every value of every field read in the base (the others at their first
// value), so that a value no design could read is a usage error at once; the
// first design must read. Its repetitions (line 68) go to `repeticiones`.
std::optional<int> CompruebaValores(const PlanEstudio& op, const BaseEstudio& b, std::ostream& err,
                                    int& repeticiones) {
  auto lee = [&](int diseno) -> std::optional<int> {
    Configuracion cfg = b.inicial;
    FormularioConfigMemoria f;
    InterfazDiseno ui;
    try {
      LeerConfig(cfg, op.lote.configuracion, b.rejilla.Lineas(b.lineas, diseno), f, ui);
    } catch (const FalloLectura& e) {
      // A value given on the command line is named as given there.
      const Variacion* campo = nullptr;
      for (const Variacion& v : b.rejilla.Campos())
        if (v.linea == e.Linea()) campo = &v;
      if (campo) {
        err << op.lote.programa << ": --variar " << campo->dado << ": " << e.Motivo()
            << "\nUse --ayuda para ver las opciones.\n";
      } else {
        err << op.lote.programa << ": " << e.Explicacion() << '\n';
      }
      return kSalidaError;
    }
    if (diseno == 1) repeticiones = cfg.NRep;
    // Lines 4 and 5 hold either demand: the one named must be the base's.
    for (const Variacion& v : b.rejilla.Campos())
      if (v.campo != CampoConfig(v.linea, cfg.dp.RGPax)) {
        err << op.lote.programa << ": --variar " << v.dado << ": la base da la demanda "
            << (cfg.dp.RGPax ? "por bus" : "por hora") << " (línea 3), así que la línea " << v.linea << " es "
            << CampoConfig(v.linea, cfg.dp.RGPax) << "; varíe ese campo"
            << "\nUse --ayuda para ver las opciones.\n";
        return kSalidaError;
      }
    return std::nullopt;
  };
  if (auto s = lee(1)) return s;
  const std::vector<Variacion>& campos = b.rejilla.Campos();
  for (size_t k = 0; k < campos.size(); ++k)
    for (size_t i = 1; i < campos[k].valores.size(); ++i)
      if (auto s = lee(b.rejilla.DisenoCon(k, i))) return s;
  return std::nullopt;
}

// The outputs: none over an input, none over another, each writable.
std::optional<int> CompruebaSalidas(const PlanEstudio& op, std::ostream& err) {
  const std::vector<Entrada> entradas = EntradasDe(op.lote);
  std::vector<std::string> salidas;
  if (!op.salida.empty()) salidas.push_back(op.salida);
  if (!op.json.empty()) salidas.push_back(op.json);
  if (!op.grafico.empty()) salidas.push_back(op.grafico);
  for (size_t i = 0; i < salidas.size(); ++i) {
    if (auto e = SalidaSobreEntrada(salidas[i], entradas)) {
      err << op.lote.programa << ": " << *e << ".\n";
      return kSalidaError;
    }
    for (size_t j = 0; j < i; ++j)
      if (salidas[i] != "-" && (salidas[i] == salidas[j] || MismoArchivo(salidas[i], salidas[j]))) {
        err << op.lote.programa << ": dos salidas en el mismo archivo '" << salidas[i] << "'.\n";
        return kSalidaError;
      }
    try {
      CompruebaEscritura(salidas[i], false);
    } catch (const FalloEstandar& f) {
      err << op.lote.programa << ": " << FalloDeArchivo(salidas[i], f, true) << '\n';
      return kSalidaError;
    }
  }
  return std::nullopt;
}

// One run of a study, from its options to its outputs.
class Estudio {
 public:
  Estudio(const PlanEstudio& op, std::ostream& err, ObservadorEstudio* obs, const DibujoFigura& dibuja)
      : op_(op), err_(err), obs_(obs), dibuja_(dibuja), ui_(err, false) {
    ui_.FijaArchivoMensajes(RutaMensajes(op.lote));
  }
  ResultadoEstudio Ejecuta() {
    if (auto s = Prepara())
      res_.estado = *s;
    else if (auto t = Corre())
      res_.estado = *t;
    else
      res_.estado = Termina();
    return std::move(res_);
  }

 private:
  std::optional<int> Prepara();
  std::optional<int> Corre();
  int Termina();
  void Completa(Diseno& d);
  void Avanza(bool siempre);
  void CuentaFila(const std::string& fila);
  Json CabeceraJson() const;  // the study's JSON document but for its designs

  const PlanEstudio& op_;
  std::ostream& err_;
  ObservadorEstudio* obs_;
  const DibujoFigura& dibuja_;
  ResultadoEstudio res_;
  std::ostream nulo_{nullptr};  // where the progress line goes when an observer takes the progress
  bool cancelado_ = false;
  InterfazConsola ui_;
  BaseEstudio b_;
  CabeceraEstudio cab_;
  std::unique_ptr<ArchivoTabla> tabla_;
  std::vector<int> pendientes_;  // the designs to run, in order
  size_t siguiente_ = 0;         // the next of them to open
  size_t conservadas_ = 0;
  std::map<int, std::unique_ptr<Diseno>> abiertos_;  // by the pool's id
  std::unique_ptr<JsonEnFlujo> json_;
  std::map<int, std::string> jsonMemoria_;  // each design's object, when the result is to hold them
  std::vector<size_t> ordenJson_;           // each design's place in the JSON's list, by number
  AvisosEstudio avisos_;
  DesenlaceEstudio desenlace_;                   // over every row, those kept included
  std::vector<std::vector<std::string>> filas_;  // each row's cells, for the chart only
  // The progress: repetitions taken, those of the designs done, a design
  // not prepared yet counting as many as the first step.
  int estimadas_ = 1;
  long hechas_ = 0, deDisenosHechos_ = 0;
  int disenosHechos_ = 0, conResultados_ = 0;
  std::unique_ptr<Progreso> progreso_;
  Reloj::time_point inicio_, mostrado_;
  double segundosRepeticiones_ = 0;
  Paralelo* pool_ = nullptr;
};

std::optional<int> Estudio::Prepara() {
  const std::string& programa = op_.lote.programa;
  if (auto s = CompruebaSalidas(op_, err_)) return s;
  b_.op = op_.lote;
  b_.precision = op_.precision;
  b_.hilos = op_.lote.hilos;
  b_.mensajes = RutaMensajes(op_.lote);
  b_.conJson = !op_.json.empty() || op_.conJson;
  if (auto s = CargaDefectos(b_.op, b_.inicial, ui_, err_)) return s;
  try {
    b_.lineas = LineasConfig(op_.lote.configuracion);
  } catch (const FalloLectura& e) {
    err_ << programa << ": " << e.Explicacion() << '\n';
    return kSalidaError;
  } catch (const FalloEstandar& e) {
    err_ << programa << ": no se puede leer la configuración base '" << op_.lote.configuracion
         << "': " << MotivoEnEspanol(e, false) << '\n';
    return kSalidaError;
  }
  b_.rejilla = Rejilla(op_.campos);
  int repeticionesBase = 1;
  if (auto s = CompruebaValores(op_, b_, err_, repeticionesBase)) return s;

  // What the table's header says of the files read: their fingerprints.
  try {
    cab_.base = HuellaTexto(LeeArchivo(op_.lote.configuracion));
    cab_.defectos = HuellaArchivo(RutaDefectos(op_.lote)).value_or("ninguno");
    const std::optional<std::string> mensajes = HuellaArchivo(b_.mensajes);
    cab_.mensajes = mensajes.value_or("ninguno");
    // Said once here rather than by every design that shows a message.
    if (!mensajes)
      err_ << "Aviso: no se encontró el archivo de mensajes '" << b_.mensajes << "' (se buscó en "
           << LugaresBuscados(b_.mensajes)
           << "); los mensajes de los diseños se muestran solo con su código, y la tabla lo dice.\n";
  } catch (const FalloEstandar& f) {
    err_ << programa << ": " << f.what() << '\n';
    return kSalidaError;
  }

  // One study writes a table at a time.
  tabla_ = std::make_unique<ArchivoTabla>(op_.salida);
  try {
    tabla_->Bloquea();
  } catch (const FalloEstandar& f) {
    err_ << programa << ": " << f.what() << "; no se empieza otro.\n";
    return kSalidaError;
  }

  // The rows kept from an earlier run of the same study, and its seed.
  std::map<int, std::string> guardadas;
  std::optional<uint32_t> semilla = op_.lote.semilla;
  std::string cabeceraLeida;
  const std::string leida = tabla_->Reanudable();
  const bool sigueOculto = op_.reanudar && leida != op_.salida;
  if (op_.reanudar && ExisteArchivo(leida)) {
    try {
      TablaLeida t = LeeTabla(leida);
      guardadas = std::move(t.filas);
      cabeceraLeida = t.cabecera;
      if (!semilla) semilla = SemillaDeCabecera(t.cabecera);
      if (t.vacia)
        err_ << "'" << leida << "' no tiene filas ni una cabecera entera: el estudio empieza de nuevo.\n";
      if (t.parcial && !t.vacia) err_ << "Se descarta la última línea de '" << leida << "', incompleta.\n";
    } catch (const FalloEstandar& f) {
      err_ << programa << ": no se puede reanudar: " << FalloDeArchivo(op_.salida, f, false) << '\n';
      return kSalidaError;
    }
  }
  b_.semilla = semilla ? *semilla : SemillaNueva();
  res_.semilla = b_.semilla;
  err_ << "Semilla del estudio: " << b_.semilla << '\n';

  cab_.programa = programa + " " + VADRO_VERSION;
  cab_.semilla = b_.semilla;
  cab_.orden = OrdenDelEstudio(op_, b_.semilla);
  cab_.disenos = b_.rejilla.Disenos();
  for (const Variacion& v : op_.campos) cab_.variar.push_back(v.dado);
  cab_.repeticiones = op_.lote.repeticiones ? std::to_string(*op_.lote.repeticiones) : "las del archivo";
  for (const Objetivo& o : op_.precision) cab_.precision.push_back(o.dado);
  cab_.columnas = {"diseno"};
  for (const Variacion& v : op_.campos) cab_.columnas.push_back(v.campo);
  for (const char* c : {"estado", "codigo", "mensaje", "repeticiones", "semilla", "precision_alcanzada"})
    cab_.columnas.push_back(c);
  for (const std::string& c : ColumnasFiguras()) cab_.columnas.push_back(c);
  const std::string cabecera = TextoCabecera(cab_);
  if (op_.salida.empty()) res_.tabla = cabecera;
  if (!cabeceraLeida.empty()) {
    if (auto d = DiferenciaCabeceras(cabeceraLeida, leida, cabecera, "este estudio")) {
      err_ << programa << ": '" << leida << "' es la tabla de otro estudio (" << *d << "); no se reanuda.\n";
      return kSalidaError;
    }
  }

  for (int d = 1; d <= b_.rejilla.Disenos(); ++d)
    if ((d - 1) % op_.partes == op_.parte - 1 && !guardadas.count(d)) pendientes_.push_back(d);
  conservadas_ = guardadas.size();
  try {
    tabla_->Empieza(cabecera, guardadas, sigueOculto && !cabeceraLeida.empty());
  } catch (const FalloEstandar& f) {
    err_ << programa << ": " << FalloDeArchivo(op_.salida, f, true) << '\n';
    return kSalidaError;
  }
  try {
    if (!op_.json.empty()) {
      json_ = std::make_unique<JsonEnFlujo>(op_.json, CabeceraJson(), "disenos");
      ordenJson_.assign(static_cast<size_t>(cab_.disenos) + 1, 0);
      for (size_t k = 0; k < pendientes_.size(); ++k) ordenJson_[static_cast<size_t>(pendientes_[k])] = k;
    }
  } catch (const FalloEstandar& f) {
    err_ << "Error: " << f.what() << " (" << op_.json << ")\n";
    return kSalidaError;
  }
  estimadas_ = op_.lote.repeticiones.value_or(std::max(1, std::min(999, repeticionesBase)));
  return std::nullopt;
}

std::optional<int> Estudio::Corre() {
  progreso_ = obs_ ? std::make_unique<Progreso>(nulo_, false, 0)
                   : std::make_unique<Progreso>(err_, ::isatty(STDERR_FILENO) == 1, 0);
  inicio_ = Reloj::now();
  // An observer may stop the study: it is asked at least this often.
  const auto espera = std::chrono::milliseconds(obs_ ? 50 : 200);
  try {
    // The designs' jobs outlive the pool, which stops first.
    Paralelo pool(op_.lote.hilos);
    pool_ = &pool;
    // Enough designs open that the workers never wait for the calling thread.
    const size_t ventana = 8 * static_cast<size_t>(op_.lote.hilos) + 8;
    std::vector<Entrega> lote;
    while (siguiente_ < pendientes_.size() || !abiertos_.empty()) {
      if (obs_ && obs_->Cancelado()) {
        // The pool stops once the pieces of work in hand are done.
        cancelado_ = true;
        break;
      }
      std::vector<TrabajoParalelo*> nuevos;
      std::vector<std::unique_ptr<Diseno>> disenos;
      // A worker's worth at a time, so that the first are at work at once.
      while (abiertos_.size() + disenos.size() < ventana &&
             disenos.size() < static_cast<size_t>(op_.lote.hilos) && siguiente_ < pendientes_.size()) {
        disenos.push_back(std::make_unique<Diseno>(b_, pendientes_[siguiente_++]));
        nuevos.push_back(&disenos.back()->Trabajo());
      }
      if (!nuevos.empty()) {
        const std::vector<int> ids = pool.Agrega(nuevos);
        for (size_t i = 0; i < ids.size(); ++i) abiertos_.emplace(ids[i], std::move(disenos[i]));
      }
      if (!pool.Siguientes(lote, espera)) {
        tabla_->Vacia();
        Avanza(true);
        continue;
      }
      // The workers take each design's repetitions: the calling thread hears
      // of its refusal or its end, when no worker is busy with it any more.
      for (Entrega& e : lote) {
        auto it = abiertos_.find(e.trabajo);
        if (it == abiertos_.end()) continue;
        Completa(*it->second);
        abiertos_.erase(it);
      }
      Avanza(false);
    }
    Avanza(true);
    progreso_->Termina();
    tabla_->Termina(cab_.disenos, [this](const std::string& f) { CuentaFila(f); });
    segundosRepeticiones_ = pool.SegundosRepeticiones();
    pool_ = nullptr;
  } catch (const FalloEstandar& f) {
    progreso_->Termina();
    err_ << op_.lote.programa << ": " << FalloDeArchivo(op_.salida, f, true) << '\n';
    return kSalidaError;
  }
  return std::nullopt;
}

void Estudio::Completa(Diseno& d) {
  if (!d.Mensajes().empty()) {
    // A message many designs give is shown once, and summed up at the end.
    const std::vector<std::string> nuevos = avisos_.Nuevos(d.Numero(), ParteLineas(d.Mensajes()));
    if (!nuevos.empty()) {
      progreso_->Termina();
      err_ << "Diseño " << d.Numero() << " (" << Valores(b_.rejilla, d.Numero()) << "):\n";
      for (const std::string& l : nuevos) err_ << "  " << l << '\n';
    }
  }
  if (op_.conJson) jsonMemoria_[d.Numero()] = d.TextoJson();
  if (json_) json_->Agrega(ordenJson_[static_cast<size_t>(d.Numero())], d.SacaJson());
  deDisenosHechos_ += d.Tomadas();
  ++disenosHechos_;
  conResultados_ += d.ConResultados() ? 1 : 0;
  tabla_->Agrega(d.Numero(), d.Linea());
}

// A row of the table as written at the end: its status weighs in the
// study's, and its cells go to the chart.
Json Estudio::CabeceraJson() const {
  Json doc;
  doc["formato"] = "vadro-estudio";
  doc["version"] = 1;
  doc["programa"] = Json{{"nombre", op_.lote.programa}, {"version", VADRO_VERSION}};
  doc["semilla"] = b_.semilla;
  doc["orden"] = cab_.orden;
  doc["disenos_estudio"] = cab_.disenos;
  return doc;
}

void Estudio::CuentaFila(const std::string& fila) {
  std::vector<std::string> celdas;
  if (!CeldasCsv(fila.substr(0, fila.size() - 2), celdas)) return;
  const size_t cEstado = op_.campos.size() + 1, cPrecision = cEstado + 5;
  desenlace_.sinPrecision |= celdas.size() > cPrecision && celdas[cPrecision] == "0";
  long long estado = 0;
  if (TryStrToInt(celdas[cEstado], estado)) {
    desenlace_.rechazado |= estado == kSalidaRechazo;
    desenlace_.corto |= estado == kSalidaCorta;
    desenlace_.error |= estado != kSalidaInforme && estado != kSalidaRechazo && estado != kSalidaCorta;
  }
  // A study without a file (the window's) keeps its table in the result.
  if (op_.salida.empty()) {
    res_.tabla += fila;
    res_.filas.push_back(celdas);
  }
  if (!op_.grafico.empty()) filas_.push_back(std::move(celdas));
}

void Estudio::Avanza(bool siempre) {
  // The text is made a few times a second at most: the loop takes many
  // thousands of repetitions a second.
  const Reloj::time_point ahora = Reloj::now();
  if (!siempre && ahora - mostrado_ < std::chrono::milliseconds(100)) return;
  mostrado_ = ahora;
  hechas_ = pool_ ? pool_->Repeticiones() : hechas_;
  long total = deDisenosHechos_ + static_cast<long>(pendientes_.size() - siguiente_) * estimadas_;
  for (const auto& [id, d] : abiertos_)
    total += d->Pedidas() > 0 ? std::max(d->Pedidas(), d->Tomadas()) : estimadas_;
  const double s = std::chrono::duration<double>(ahora - inicio_).count();
  std::string detalle =
      "diseños " + std::to_string(disenosHechos_) + " de " + std::to_string(pendientes_.size());
  if (hechas_ > 0 && total > hechas_)
    detalle += ", quedan " + Tiempo(s * static_cast<double>(total - hechas_) / static_cast<double>(hechas_));
  progreso_->Avanza(static_cast<int>(hechas_), static_cast<int>(std::max(total, hechas_)), detalle);
  if (obs_)
    obs_->Avance(hechas_, std::max(total, hechas_), disenosHechos_, static_cast<int>(pendientes_.size()));
}

int Estudio::Termina() {
  [[maybe_unused]] const std::string& programa = op_.lote.programa;
  if (cancelado_)
    err_ << "Estudio cancelado: " << disenosHechos_ << " de " << pendientes_.size()
         << " diseños completos.\n";
  if (op_.salida.empty())
    err_ << "Tabla del estudio: ";
  else
    err_ << "Tabla del estudio escrita en " << NombreSalida(op_.salida) << ": ";
  err_ << disenosHechos_ << " diseños corridos (" << conResultados_ << " con resultados)";
  if (conservadas_ > 0) err_ << " y " << conservadas_ << " conservados";
  // What the study took against what its repetitions alone would on these
  // threads: the cost of the rest (reading, checking, writing) shows.
  char tiempos[160];
  std::snprintf(tiempos, sizeof tiempos, "; %.3f s, las repeticiones %.3f s de cálculo en %d hilos",
                std::chrono::duration<double>(Reloj::now() - inicio_).count(), segundosRepeticiones_,
                op_.lote.hilos);
  err_ << tiempos << ".\n";

  for (const std::string& l : avisos_.Resumen()) err_ << l << '\n';
  res_.columnas = cab_.columnas;
  if (op_.conJson) {
    // The designs' JSON in the result as well (the window saves it itself).
    Json doc = CabeceraJson();
    Json lista = Json::array();
    for (const auto& [n, texto] : jsonMemoria_) lista.push_back(Json::parse(texto));
    doc["disenos"] = std::move(lista);
    res_.json = doc.dump(2) + "\n";
  }
  if (json_) {
    try {
      json_->Termina();
    } catch (const FalloEstandar& f) {
      err_ << op_.lote.programa << ": " << FalloDeArchivo(op_.json, f, true) << '\n';
      return kSalidaError;
    }
  }
  if (!op_.grafico.empty()) {
    if (!dibuja_) {
      err_ << programa << ": esta compilación no dibuja gráficos (sin Qt); no se escribe " << op_.grafico
           << ".\n";
      return kSalidaError;
    }
    try {
      dibuja_(GraficoEstudio(op_.campos, cab_.columnas, filas_), op_.grafico);
    } catch (const FalloEstandar& f) {
      err_ << op_.lote.programa << ": " << FalloDeArchivo(op_.grafico, f, true) << '\n';
      return kSalidaError;
    }
  }
  desenlace_.cancelado = cancelado_;
  return SalidaDelEstudio(desenlace_, op_.estricto);
}

}  // namespace

int SalidaDelEstudio(const DesenlaceEstudio& d, bool estricto) {
  if (d.cancelado) return kSalidaCancelada;
  if (d.error) return kSalidaError;
  // Fewer repetitions than asked weighs more than a refusal: a task that
  // accepts refused designs must still see that figures fell short.
  if (d.corto || d.sinPrecision) return kSalidaCorta;
  if (d.rechazado && estricto) return kSalidaRechazo;
  return kSalidaInforme;
}

ResultadoEstudio CorreEstudio(const PlanEstudio& plan, std::ostream& err, ObservadorEstudio* observador,
                              const DibujoFigura& dibuja) {
  return Estudio(plan, err, observador, dibuja).Ejecuta();
}

int EjecutaUnir(const PlanEstudio& op, std::ostream& err) {
  const std::string programa = "vadro-estudio unir";
  std::vector<Entrada> entradas;
  for (const std::string& p : op.partesUnir) entradas.push_back({"una parte", p});
  if (auto e = SalidaSobreEntrada(op.salida, entradas)) {
    err << programa << ": " << *e << ".\n";
    return kSalidaError;
  }
  std::string cabecera;
  int disenos = 0;
  std::map<int, std::string> filas;
  std::string archivo = op.salida;  // the file in hand, for a failure's message
  bool escribir = true;
  try {
    CompruebaEscritura(op.salida, false);
    escribir = false;
    for (const std::string& p : op.partesUnir) {
      archivo = p;
      TablaLeida t = LeeTabla(p);
      if (t.vacia) throw FalloEstandar(p + ": no es la tabla de un estudio de vadro-estudio (está vacía)");
      if (cabecera.empty()) {
        cabecera = t.cabecera;
        disenos = t.disenos;
      } else if (auto d = DiferenciaCabeceras(t.cabecera, p, cabecera, op.partesUnir[0])) {
        err << programa << ": '" << p << "' es la tabla de otro estudio que '" << op.partesUnir[0] << "' ("
            << *d << ").\n";
        return kSalidaError;
      }
      if (t.parcial) err << "Se descarta la última línea de '" << p << "', incompleta.\n";
      for (auto& [d, f] : t.filas) {
        auto [it, nueva] = filas.emplace(d, f);
        if (!nueva && it->second != f) {
          err << programa << ": el diseño " << d << " tiene filas distintas en dos partes.\n";
          return kSalidaError;
        }
      }
    }
    std::string faltan;
    int nFaltan = 0;
    for (int d = 1; d <= disenos; ++d)
      if (!filas.count(d) && ++nFaltan <= 10) faltan += (faltan.empty() ? "" : ", ") + std::to_string(d);
    if (nFaltan > 0) {
      err << programa << ": faltan " << nFaltan << " de los " << disenos << " diseños (" << faltan
          << (nFaltan > 10 ? " ..." : "") << "); ¿terminaron todas las partes? (--reanudar completa una)\n";
      return kSalidaError;
    }
    std::string s = cabecera;
    for (const auto& [d, f] : filas) s += f;
    archivo = op.salida;
    escribir = true;
    EscribeArchivo(op.salida, s);
  } catch (const FalloEstandar& f) {
    err << programa << ": " << FalloDeArchivo(archivo, f, escribir) << '\n';
    return kSalidaError;
  }
  err << "Tabla del estudio escrita en " << NombreSalida(op.salida) << ": " << disenos << " diseños de "
      << op.partesUnir.size() << " partes.\n";
  return kSalidaInforme;
}

}  // namespace vadro
