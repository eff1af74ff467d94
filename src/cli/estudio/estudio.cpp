/*
 * Runs a grid of designs on a pool of threads and joins the tables of a study run in parts.
 * EjecutaEstudio checks outputs and values before any simulation, settles the seed, drops the
 * designs already in a resumed table, and then feeds the rest to the pool. Deliveries come back to
 * the calling thread, which alone advances the designs, the progress bar and the table. The exit
 * status comes from the worst row, kept rows included. EjecutaUnir accepts only parts with
 * identical headers and rebuilds the table in design order.
 */
#include "cli/estudio/estudio.h"

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <ostream>

#include "cli/carga.h"
#include "cli/estudio/diseno.h"
#include "cli/estudio/figuras.h"
#include "cli/estudio/grafico.h"
#include "cli/estudio/tabla.h"
#include "cli/progreso.h"
#include "cli/salida.h"
#include "common/aleatorio.h"
#include "common/archivos.h"
#include "common/escritura.h"
#include "common/fallo.h"
#include "corrida/paralelo.h"
#include "model/configfile.h"
#include "model/formconfig.h"
#include "results/exportar.h"
#include "results/registros.h"
#if VADRO_GRAFICOS
#include "graficos/escritor.h"
#endif

namespace vadro {

namespace {

using Reloj = std::chrono::steady_clock;

// The table's file while the study runs: the header and the rows kept at the
// start, each design's row appended (whole) soon after it completes, and all
// of them in design order at the end. Appends are gathered for a moment so
// that a study of many quick designs does not wait on the disk for each.
class ArchivoTabla {
 public:
  ArchivoTabla(std::string ruta, std::string cabecera, std::map<int, std::string> filas)
      : ruta_(std::move(ruta)), cabecera_(std::move(cabecera)), filas_(std::move(filas)) {
    struct stat st {};
    // Standard output, a FIFO or a device get the table once, at the end.
    poco_a_poco_ = ruta_ != "-" && (::stat(ruta_.c_str(), &st) != 0 || S_ISREG(st.st_mode));
  }
  // Writes the header and the kept rows as a fresh file, so later appends have a sound start. It
  // must run before the first Agrega, since it also starts the clock that spaces the appends.
  void Empieza() {
    if (poco_a_poco_) EscribeArchivo(ruta_, Todo());
    ultima_ = Reloj::now();
  }
  void Agrega(int diseno, std::string fila) {
    // The row goes to the pending text before it is moved into the map: the first feeds the next
    // append, the second the final rewrite.
    pendiente_ += fila;
    filas_[diseno] = std::move(fila);
    if (Reloj::now() - ultima_ >= std::chrono::milliseconds(250)) Vacia();
  }
  // Called by Agrega once 250 ms have passed, and by the study's loop when the pool is quiet, so a
  // last quick row does not stay unwritten. The pending text is cleared even when nothing is
  // appended; otherwise it would grow for outputs written once.
  void Vacia() {
    if (poco_a_poco_ && !pendiente_.empty()) EscribeArchivo(ruta_, pendiente_, true);
    pendiente_.clear();
    ultima_ = Reloj::now();
  }
  // Rewrites everything from the map, which is ordered by design number, so rows appended in order
  // of completion end up sorted. Pending text needs no flush first, as the map already has those
  // rows.
  void Termina() { EscribeArchivo(ruta_, Todo()); }
  const std::map<int, std::string>& Filas() const { return filas_; }

 private:
  std::string Todo() const {
    std::string s = cabecera_;
    for (const auto& [d, f] : filas_) s += f;
    return s;
  }
  std::string ruta_, cabecera_;
  std::map<int, std::string> filas_;
  std::string pendiente_;
  bool poco_a_poco_ = true;
  Reloj::time_point ultima_;
};

// How bad a design's end is for the study's exit status.
int Gravedad(int estado) {
  // The result runs from 0 to 3 and is also the index into kSalidas at the end of EjecutaEstudio;
  // a change in one needs the same change in the other.
  switch (estado) {
    case kSalidaInforme:
      return 0;
    case kSalidaCorta:
      return 1;
    case kSalidaRechazo:
      return 2;
    default:
      return 3;
  }
}

std::string Tiempo(double segundos) {
  // Rounds to the nearest second: 3725.4 becomes 3725 and prints as 1:02:05, while 75 prints as
  // 1:15.
  const long s = static_cast<long>(segundos + 0.5);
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
// value), so that a value no design could read is a usage error at once.
// The base itself must read.
std::optional<int> CompruebaValores(const OpcionesEstudio& op, const BaseEstudio& b, std::ostream& err) {
  const std::vector<Variacion>& campos = b.rejilla.Campos();
  std::vector<std::string> primera = b.lineas;
  for (const Variacion& v : campos) {
    if (primera.size() < static_cast<size_t>(v.linea)) primera.resize(static_cast<size_t>(v.linea));
    primera[static_cast<size_t>(v.linea) - 1] = v.valores[0];
  }
  auto lee = [&](const std::vector<std::string>& lineas, const Variacion* campo) -> std::optional<int> {
    // Each trial starts from a fresh copy of the defaults, so values read in one trial cannot hide
    // a fault in the next.
    Configuracion cfg = b.inicial;
    FormularioConfigMemoria f;
    InterfazDiseno ui;
    try {
      LeerConfig(cfg, op.lote.configuracion, lineas, f, ui);
    } catch (const FalloLectura& e) {
      // The option is blamed only when the fault is on the line of the field under test; a fault
      // elsewhere is reported as the file's own.
      if (campo && e.Linea() == campo->linea) {
        err << op.lote.programa << ": --variar " << campo->dado << ": " << e.Explicacion()
            << "\nUse --ayuda para ver las opciones.\n";
      } else {
        err << op.lote.programa << ": " << e.Explicacion() << '\n';
      }
      return kSalidaError;
    }
    return std::nullopt;
  };
  // This reading covers the first value of each field, so the loop below starts at index 1. Two
  // fields of 3 and 4 values take 1 + 2 + 3 = 6 readings instead of the grid's 12.
  if (auto s = lee(primera, nullptr)) return s;
  for (const Variacion& v : campos)
    for (size_t i = 1; i < v.valores.size(); ++i) {
      std::vector<std::string> lineas = primera;
      lineas[static_cast<size_t>(v.linea) - 1] = v.valores[i];
      if (auto s = lee(lineas, &v)) return s;
    }
  return std::nullopt;
}

// The outputs: none over an input, none over another, each writable.
std::optional<int> CompruebaSalidas(const OpcionesEstudio& op, std::ostream& err) {
  const std::vector<Entrada> entradas = {{"la configuración base", op.lote.configuracion},
                                         {"el archivo de parámetros por defecto", RutaDefectos(op.lote)},
                                         {"el archivo de mensajes", RutaMensajes(op.lote)}};
  std::vector<std::string> salidas = {op.salida};
  if (!op.json.empty()) salidas.push_back(op.json);
  if (!op.grafico.empty()) salidas.push_back(op.grafico);
  for (size_t i = 0; i < salidas.size(); ++i) {
    if (auto e = SalidaSobreEntrada(salidas[i], entradas)) {
      err << op.lote.programa << ": " << *e << ".\n";
      return kSalidaError;
    }
    // Each output is compared with those before it, by text and then by MismoArchivo, which
    // catches two spellings of one file.
    for (size_t j = 0; j < i; ++j)
      if (salidas[i] != "-" && (salidas[i] == salidas[j] || MismoArchivo(salidas[i], salidas[j]))) {
        err << op.lote.programa << ": dos salidas en el mismo archivo '" << salidas[i] << "'.\n";
        return kSalidaError;
      }
    try {
      CompruebaEscritura(salidas[i], false);
    } catch (const FalloEstandar& f) {
      err << "Error: " << f.what() << " (" << salidas[i] << ")\n";
      return kSalidaError;
    }
  }
  return std::nullopt;
}

Json ValorDiseno(const std::string& texto) {
  // Parsing without exceptions gives a discarded value for bad text, which is not a number. So
  // "0.5" is stored as a number, while "007", which is not valid JSON, and "true" stay strings.
  Json v = Json::parse(texto, nullptr, false);
  return v.is_number() ? v : Json(texto);
}

}  // namespace

int EjecutaEstudio(const OpcionesEstudio& op, std::ostream& err) {
  const std::string& programa = op.lote.programa;
  InterfazConsola ui(err, false);
  ui.FijarArchivoMensajes(RutaMensajes(op.lote));
  // Comes first so that a bad output path is reported before any reading or running is done.
  if (auto s = CompruebaSalidas(op, err)) return *s;

  BaseEstudio b;
  b.op = op.lote;
  b.precision = op.precision;
  if (auto s = CargaDefectos(b.op, b.inicial, ui, err)) return *s;
  try {
    b.lineas = LineasConfig(op.lote.configuracion);
  } catch (const FalloLectura& e) {
    err << programa << ": " << e.Explicacion() << '\n';
    return kSalidaError;
  } catch (const FalloEstandar& e) {
    err << programa << ": no se puede leer la configuración base '" << op.lote.configuracion
        << "': " << e.what() << '\n';
    return kSalidaError;
  }
  b.rejilla = Rejilla(op.campos);
  if (auto s = CompruebaValores(op, b, err)) return *s;

  // The rows kept from an earlier run of the same study, and its seed.
  std::map<int, std::string> guardadas;
  // A seed given in the options wins, then the one in the resumed table's header, then a new one.
  // A given seed that differs from the table's makes the headers differ below, and the study is
  // not resumed.
  std::optional<uint32_t> semilla = op.lote.semilla;
  std::string cabeceraLeida;
  if (op.reanudar && ExisteArchivo(op.salida)) {
    try {
      TablaLeida t = LeeTabla(op.salida);
      guardadas = std::move(t.filas);
      cabeceraLeida = t.cabecera;
      if (!semilla) semilla = SemillaDeCabecera(t.cabecera);
      if (t.parcial) err << "Se descarta la última línea de '" << op.salida << "', incompleta.\n";
    } catch (const FalloEstandar& f) {
      err << programa << ": no se puede reanudar: " << f.what() << '\n';
      return kSalidaError;
    }
  }
  b.semilla = semilla ? *semilla : SemillaNueva();
  err << "Semilla del estudio: " << b.semilla << '\n';

  CabeceraEstudio cab;
  cab.programa = programa + " " + VADRO_VERSION;
  cab.semilla = b.semilla;
  cab.orden = OrdenDelEstudio(op, b.semilla);
  cab.disenos = b.rejilla.Disenos();
  cab.columnas = {"diseno"};
  for (const Variacion& v : op.campos) cab.columnas.push_back(v.campo);
  for (const char* c : {"estado", "codigo", "mensaje", "repeticiones", "semilla"}) cab.columnas.push_back(c);
  for (const std::string& c : ColumnasFiguras()) cab.columnas.push_back(c);
  const std::string cabecera = TextoCabecera(cab);
  // The whole header text is compared before the table is opened for writing, so the table of
  // another study is left untouched.
  if (!cabeceraLeida.empty() && cabeceraLeida != cabecera) {
    err << programa << ": '" << op.salida
        << "' es la tabla de otro estudio (otra base, otros campos, otra semilla, otras repeticiones o "
           "precisión, u otra versión); no se reanuda.\n";
    return kSalidaError;
  }

  std::vector<int> pendientes;
  // Parts take designs in turn: part 2 of 3 gets 2, 5, 8 and so on. Rows already kept are skipped.
  for (int d = 1; d <= b.rejilla.Disenos(); ++d)
    if ((d - 1) % op.partes == op.parte - 1 && !guardadas.count(d)) pendientes.push_back(d);
  // Counted here because the map is moved into the table on the next line.
  const size_t conservadas = guardadas.size();
  ArchivoTabla tabla(op.salida, cabecera, std::move(guardadas));
  try {
    tabla.Empieza();
  } catch (const FalloEstandar& f) {
    err << "Error: " << f.what() << " (" << op.salida << ")\n";
    return kSalidaError;
  }

  // What the progress bar counts: repetitions done, and those to come as far
  // as they are known (a design not prepared yet counts the first step).
  int estimadas = op.lote.repeticiones.value_or(0);
  // Without a repetition count in the options, the base file's own count is used, held within
  // 1..999. It serves the progress estimate alone; each design settles its own number.
  if (estimadas == 0) {
    Configuracion cfg = b.inicial;
    FormularioConfigMemoria f;
    InterfazDiseno mudo;
    LeerConfig(cfg, op.lote.configuracion, b.lineas, f, mudo);
    estimadas = std::max(1, std::min(999, static_cast<int>(cfg.NRep)));
  }
  const Reloj::time_point inicio = Reloj::now();
  Progreso progreso(err, ::isatty(STDERR_FILENO) == 1, 0);
  long hechas = 0, deDisenosHechos = 0;
  int disenosHechos = 0, gravedad = 0, conResultados = 0;
  std::map<int, std::string> json;

  // Declared ahead of the pool, so the pool is destroyed first, also when an exception leaves the
  // block, and the designs are still there while it winds down.
  std::map<int, std::unique_ptr<Diseno>> abiertos;  // by the pool's id; outlives the pool
  try {
    Paralelo pool(op.lote.hilos);
    // Limits how many designs are open at once: 4 threads give 10. That leaves the threads work to
    // go on with, without preparing a large grid all at once.
    const size_t ventana = 2 * static_cast<size_t>(op.lote.hilos) + 2;
    size_t siguiente = 0;
    auto avanza = [&] {
      // Adds finished designs, those not started at the estimate, and open ones at what they ask
      // for, or the estimate until they know. With an estimate of 30, one design finished at 30,
      // one open asking 50 and three waiting, the total is 30 + 50 + 90 = 170. If 40 are done
      // after 20 s, 130 remain and the time left is 20 * 130 / 40 = 65 s.
      long total = deDisenosHechos + static_cast<long>(pendientes.size() - siguiente) * estimadas;
      for (const auto& [id, d] : abiertos) total += d->Pedidas() > 0 ? d->Pedidas() : estimadas;
      const double s = std::chrono::duration<double>(Reloj::now() - inicio).count();
      std::string detalle =
          "diseños " + std::to_string(disenosHechos) + " de " + std::to_string(pendientes.size());
      if (hechas > 0 && total > hechas)
        detalle +=
            ", quedan " + Tiempo(s * static_cast<double>(total - hechas) / static_cast<double>(hechas));
      // The total is never passed below the repetitions done, even when a design's own figure
      // turns out smaller than what it delivered.
      progreso.Avanza(static_cast<int>(hechas), static_cast<int>(std::max(total, hechas)), detalle);
    };
    // Goes on until nothing is left to start and nothing is open; a finished design frees a place
    // that the next turn fills.
    while (siguiente < pendientes.size() || !abiertos.empty()) {
      while (abiertos.size() < ventana && siguiente < pendientes.size()) {
        auto d = std::make_unique<Diseno>(b, pendientes[siguiente++]);
        const int id = pool.Agrega(d->Trabajo());
        abiertos.emplace(id, std::move(d));
      }
      Entrega e;
      // Nothing arrived within 200 ms: the moment to write gathered rows and refresh the remaining
      // time.
      if (!pool.Siguiente(e, std::chrono::milliseconds(200))) {
        tabla.Vacia();
        avanza();
        continue;
      }
      Diseno& d = *abiertos.at(e.trabajo);
      // Delivery 0 is the design's preparation, accepted or not; the later ones each carry a
      // repetition, and only those are counted as done.
      const Diseno::Paso paso = e.r == 0 ? d.Preparado(e.aceptado) : d.Toma(e.hecha);
      if (e.r > 0) ++hechas;
      // The design wants more repetitions than it first asked for, so the pool's limit for that
      // job is raised to the new number.
      if (paso == Diseno::Paso::Amplia) pool.Amplia(e.trabajo, d.Pedidas());
      if (paso == Diseno::Paso::Hecho) {
        pool.Termina(e.trabajo);
        const FilaEstudio fila = d.Fila();
        if (!d.Mensajes().empty()) {
          // The bar is ended before the messages, since both go to the same stream.
          progreso.Termina();
          err << "Diseño " << d.Numero() << " (" << Valores(b.rejilla, d.Numero()) << "):\n";
          for (const std::string& l : PartirLineas(d.Mensajes())) err << "  " << l << '\n';
        }
        // The object is built now and kept as text, because the design and its results are freed
        // at the end of this block. The map puts the texts in design order whatever the order of
        // completion.
        if (!op.json.empty()) {
          Json j;
          j["diseno"] = d.Numero();
          Json valores = Json::object();
          for (size_t i = 0; i < op.campos.size(); ++i)
            valores[op.campos[i].campo] = ValorDiseno(fila.valores[i]);
          j["valores"] = valores;
          j["estado"] = fila.estado;
          j["codigo"] = fila.codigo.empty() ? Json(nullptr) : Json(fila.codigo);
          j["mensaje"] = fila.mensaje.empty() ? Json(nullptr) : Json(fila.mensaje);
          j["resultados"] =
              d.Modelo() ? Json::parse(TextoJson(*d.Modelo(), d.Datos(op.lote.hilos))) : Json(nullptr);
          json[d.Numero()] = j.dump();
        }
        // Replaces the open design's share in the total; a design that asked for nothing adds
        // nothing.
        deDisenosHechos += std::max(0, d.Pedidas());
        ++disenosHechos;
        conResultados += d.Modelo() ? 1 : 0;
        gravedad = std::max(gravedad, Gravedad(fila.estado));
        tabla.Agrega(d.Numero(), TextoFila(fila));
        // Must stay last: `d` refers to the object that this destroys.
        abiertos.erase(e.trabajo);
      }
      avanza();
    }
    progreso.Termina();
    tabla.Termina();
  } catch (const FalloEstandar& f) {
    progreso.Termina();
    err << "Error: " << f.what() << " (" << op.salida << ")\n";
    return kSalidaError;
  }
  err << "Tabla del estudio escrita en " << NombreSalida(op.salida) << ": " << disenosHechos
      << " diseños corridos (" << conResultados << " con resultados)";
  if (conservadas > 0) err << " y " << conservadas << " conservados";
  err << ".\n";

  // Gravity of the kept rows too: they are part of the study's outcome.
  std::vector<std::string> celdas;
  std::vector<std::vector<std::string>> filas;
  // Column 0 is the design number and the fields follow, so with two fields the status is at index
  // 3. It depends on the column order built for the header above.
  const size_t cEstado = op.campos.size() + 1;
  for (const auto& [n, f] : tabla.Filas()) {
    // The row's last two characters are dropped before it is split into cells. A row that does not
    // split is left out of both the status and the figure.
    std::string l = f.substr(0, f.size() - 2);
    if (!CeldasCsv(l, celdas)) continue;
    long long estado = 0;
    if (TryStrToInt(celdas[cEstado], estado))
      gravedad = std::max(gravedad, Gravedad(static_cast<int>(estado)));
    filas.push_back(celdas);
  }

  if (!op.json.empty()) {
    Json doc;
    doc["formato"] = "vadro-estudio";
    doc["version"] = 1;
    doc["programa"] = programa;
    doc["version_programa"] = VADRO_VERSION;
    doc["semilla"] = b.semilla;
    doc["orden"] = cab.orden;
    doc["disenos_estudio"] = cab.disenos;
    Json lista = Json::array();
    // Each text is parsed back so that it nests as an object and not as a quoted string.
    for (const auto& [n, texto] : json) lista.push_back(Json::parse(texto));
    doc["disenos"] = std::move(lista);
    try {
      EscribeArchivo(op.json, doc.dump(2) + "\n");
    } catch (const FalloEstandar& f) {
      err << "Error: " << f.what() << " (" << op.json << ")\n";
      return kSalidaError;
    }
  }
  // The figure comes last and is drawn from the rows, kept ones included. If it cannot be drawn
  // the status is an error, but the table and the JSON are already written.
  if (!op.grafico.empty()) {
#if VADRO_GRAFICOS
    try {
      EscribeFigura(GraficoEstudio(op.campos, cab.columnas, filas), op.grafico);
    } catch (const FalloEstandar& f) {
      err << "Error: " << f.what() << " (" << op.grafico << ")\n";
      return kSalidaError;
    }
#else
    err << programa << ": esta compilación no dibuja gráficos (sin Qt); no se escribe " << op.grafico
        << ".\n";
    return kSalidaError;
#endif
  }
  constexpr int kSalidas[] = {kSalidaInforme, kSalidaCorta, kSalidaRechazo, kSalidaError};
  return kSalidas[gravedad];
}

int EjecutaUnir(const OpcionesEstudio& op, std::ostream& err) {
  const std::string programa = "vadro-estudio unir";
  std::vector<Entrada> entradas;
  for (const std::string& p : op.partesUnir) entradas.push_back({"una parte", p});
  // The output may not be one of the parts, which would be replaced by the merged table.
  if (auto e = SalidaSobreEntrada(op.salida, entradas)) {
    err << programa << ": " << *e << ".\n";
    return kSalidaError;
  }
  std::string cabecera;
  int disenos = 0;
  std::map<int, std::string> filas;
  try {
    CompruebaEscritura(op.salida, false);
    for (const std::string& p : op.partesUnir) {
      TablaLeida t = LeeTabla(p);
      // The first part sets the header and the number of designs; each later one must match that
      // header exactly.
      if (cabecera.empty()) {
        cabecera = t.cabecera;
        disenos = t.disenos;
      } else if (t.cabecera != cabecera) {
        err << programa << ": '" << p << "' es la tabla de otro estudio que '" << op.partesUnir[0] << "'.\n";
        return kSalidaError;
      }
      if (t.parcial) err << "Se descarta la última línea de '" << p << "', incompleta.\n";
      for (auto& [d, f] : t.filas) {
        // emplace leaves an existing row alone, so a design present in two parts is accepted when
        // both rows are identical and refused when they differ.
        auto [it, nueva] = filas.emplace(d, f);
        if (!nueva && it->second != f) {
          err << programa << ": el diseño " << d << " tiene filas distintas en dos partes.\n";
          return kSalidaError;
        }
      }
    }
    std::string faltan;
    int nFaltan = 0;
    // The count goes on past ten while the list stops there: with 12 missing, the message says 12
    // and names the first ten.
    for (int d = 1; d <= disenos; ++d)
      if (!filas.count(d) && ++nFaltan <= 10) faltan += (faltan.empty() ? "" : ", ") + std::to_string(d);
    if (nFaltan > 0) {
      err << programa << ": faltan " << nFaltan << " de los " << disenos << " diseños (" << faltan
          << (nFaltan > 10 ? " ..." : "") << "); ¿terminaron todas las partes? (--reanudar completa una)\n";
      return kSalidaError;
    }
    // Reached only with a row for each design; the map gives design order, whatever the order of
    // the parts.
    std::string s = cabecera;
    for (const auto& [d, f] : filas) s += f;
    EscribeArchivo(op.salida, s);
  } catch (const FalloEstandar& f) {
    err << "Error: " << f.what() << '\n';
    return kSalidaError;
  }
  err << "Tabla del estudio escrita en " << NombreSalida(op.salida) << ": " << disenos << " diseños de "
      << op.partesUnir.size() << " partes.\n";
  return kSalidaInforme;
}

}  // namespace vadro
