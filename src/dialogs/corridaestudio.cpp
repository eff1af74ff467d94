/*
 * Checks a study request typed in the windows' units, turns it into a plan in the file's units and
 * runs that plan on its own thread. ProblemaBase compares the configuration in use with its file,
 * ProblemaValores tries each value in the text of that configuration, and PlanDelPedido applies
 * the latter while it builds the plan, stopping at the first problem. CorridaEstudio then runs the
 * plan: the study reports through Avance into atomic counters that the progress methods read,
 * while its result and messages are to be read once the thread is done.
 */
#include "dialogs/corridaestudio.h"

#include <QComboBox>
#include <QStringList>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "common/archivos.h"
#include "common/fallo.h"
#include "common/numeros.h"
#include "dialogs/textoqt.h"
#include "dialogs/unidades.h"
#include "model/configfile.h"
#include "model/formconfig.h"
#include "model/limites.h"
#include "model/valores.h"
#include "study/grafico.h"
#include "study/variar.h"
#include "text/interfaz.h"

namespace vadro {

namespace {

// Rounded to whole seconds first, so 59.6 gives 1:00 and not 0:60; minutes are not split into
// hours, so 3725 gives 62:05.
std::string Tiempo(double segundos) {
  const long s = std::lround(segundos);
  return FmtEnt(s / 60) + ":" + (s % 60 < 10 ? "0" : "") + FmtEnt(s % 60);
}

// What a command line would add for its user, of no use in a window.
QString SinPistaDeOrden(const QString& dicho) {
  QStringList lineas = dicho.split('\n');
  lineas.removeIf([](const QString& l) { return l.startsWith(QLatin1String("Use --ayuda")); });
  return lineas.join('\n').trimmed();
}

// A value's reading failure, without the file and line it stands on.
QString PorQue(const FalloLectura& e) {
  switch (e.Clase()) {
    case FalloLectura::Tipo::NumeroInvalido:
      return QStringLiteral("no es un número");
    case FalloLectura::Tipo::EnteroInvalido:
      return QStringLiteral("no es un número entero");
    case FalloLectura::Tipo::FueraDeCampo:
      return QStringLiteral("no cabe en el campo");
    default:
      return Q(e.what());
  }
}

// The fields whose file line holds another unit than the dialogs.
struct UnidadDialogo {
  const char* campo;
  const char* enArchivo;
  const char* enDialogo;
  double (*aArchivo)(double);
  double (*aDialogo)(double);
};
constexpr UnidadDialogo kUnidades[] = {{"Vbus", "[m/s]", "[km/h]", MsDesdeKmh, KmhDesdeMs}};

const UnidadDialogo* UnidadDe(const std::string& campo) {
  for (const UnidadDialogo& u : kUnidades)
    if (campo == u.campo) return &u;
  return nullptr;
}

std::string Convertido(const std::string& valor, double (*f)(double)) {
  double x = 0;
  // Text that is no finite number passes through unchanged. Twelve significant digits keep the
  // conversion close: 60 km/h is written 16.6666666667.
  if (!TryStrToFloat(valor, x) || !std::isfinite(x)) return valor;
  char b[32];
  std::snprintf(b, sizeof b, "%.12g", f(x));
  return b;
}

// A field's values as its file line holds them: the dialog's list or range
// read out and each value converted, or the text itself for a field of one unit.
std::string ValoresEnArchivo(const std::string& campo, const std::string& valores) {
  if (!UnidadDe(campo)) return valores;
  std::string lista;
  // A list or range must be read out before converting, since the conversion works on one number
  // at a time. LeeVariacion may throw VariacionInvalida, which PlanDelPedido catches.
  for (const std::string& v : LeeVariacion(campo + "=" + valores).valores)
    lista += (lista.empty() ? "" : ",") + ValorEnArchivo(campo, v);
  return lista;
}

}  // namespace

void AgregaCamposEstudio(QComboBox* lista, const std::string& salvo) {
  for (const CampoEstudio& c : CamposEstudio()) {
    if (c.campo == salvo) continue;
    QString titulo = QString::fromUtf8(c.titulo);
    if (const UnidadDialogo* u = UnidadDe(c.campo))
      titulo.replace(QLatin1String(u->enArchivo), QLatin1String(u->enDialogo));
    lista->addItem(titulo, Q(c.campo));
  }
}

// Whole, as the parameters dialog shows the speed.
std::string ValorEnDialogo(const std::string& campo, const std::string& valor) {
  const UnidadDialogo* u = UnidadDe(campo);
  double x = 0;
  // Beyond 1e15 the text is returned as it stands, well before llround could overflow. A file
  // value of 16.6666666667 shows as 60.
  if (!u || !TryStrToFloat(valor, x) || !std::isfinite(x) || std::fabs(u->aDialogo(x)) > 1e15) return valor;
  return FmtEnt(std::llround(u->aDialogo(x)));
}

std::string ValorEnArchivo(const std::string& campo, const std::string& valor) {
  const UnidadDialogo* u = UnidadDe(campo);
  return u ? Convertido(valor, u->aArchivo) : valor;
}

// The repetitions and the animation tick aside, which the study does not
// take from the window.
QString ProblemaBase(const Configuracion& cfg, const std::string& defectos) {
  if (cfg.ArchDat.empty() || !ExisteArchivo(cfg.ArchDat))
    return QStringLiteral(
        "La configuración en uso no está en un archivo: guárdela (Datos > Guardar...) para "
        "estudiarla.");
  Configuracion leida;
  InterfazMuda ui;
  FormularioConfigMemoria f;
  try {
    IniciarValores(leida, ui, defectos);
    LeerConfig(leida, cfg.ArchDat, f, ui);
  } catch (const FalloEstandar& e) {
    return QStringLiteral("No se puede leer %1: %2").arg(Q(cfg.ArchDat), Q(e.what()));
  }
  Configuracion enUso = cfg;
  // The file's own repetitions and animation setting replace those in use, so a difference in
  // these two does not count.
  enUso.NRep = leida.NRep;
  enUso.SimAnim = leida.SimAnim;
  // Comparing the written texts covers whatever TextoConfig writes, and a file whose values the
  // dialog check refuses counts as different too.
  if (!AceptaDialogoConfig(f, leida, ui) || TextoConfig(leida) != TextoConfig(enUso))
    return QStringLiteral(
        "La configuración en uso tiene cambios que su archivo no tiene: guárdela (Datos > "
        "Guardar...) para estudiarla.");
  return {};
}

QString ProblemaValores(const Configuracion& base, const std::string& defectos, const std::string& campo,
                        const std::string& valores, const QString& titulo) {
  Variacion v;
  try {
    v = LeeVariacion(campo + "=" + valores);
  } catch (const VariacionInvalida& e) {
    return QStringLiteral("%1: %2").arg(titulo, Q(e.what()));
  }
  InterfazMuda ui;
  Configuracion inicial;
  try {
    IniciarValores(inicial, ui, defectos);
  } catch (const FalloEstandar&) {
    return {};  // the study itself says what is wrong with the data files
  }
  std::vector<std::string> lineas = ParteLineas(TextoConfig(base));
  if (v.linea < 1 || static_cast<size_t>(v.linea) > lineas.size()) return {};
  for (const std::string& valor : v.valores) {
    // The same line is overwritten for each value, and c starts again from inicial, so no value
    // leaves a trace in the next check.
    lineas[static_cast<size_t>(v.linea - 1)] = ValorEnArchivo(v.campo, valor);
    Configuracion c = inicial;
    FormularioConfigMemoria f;
    const QString dicho = QStringLiteral("%1 = %2: ").arg(titulo, Q(valor));
    try {
      LeerConfig(c, base.ArchDat, lineas, f, ui);
    } catch (const FalloLectura& e) {
      return dicho + PorQue(e);
    } catch (const FalloEstandar& e) {
      // A number too large for the field: the file's own range check.
      return dicho + QStringLiteral("no cabe en el campo");
    }
    // Only the field under study can fail here; limits broken by other fields are passed over.
    for (const FueraDeLimite& x : FueraDeLimites(f, c))
      if (x.campo == v.campo)
        return dicho + QStringLiteral("fuera de los límites %1..%2%3")
                           .arg(x.min)
                           .arg(x.max)
                           .arg(x.unidad.empty() ? QString() : QStringLiteral(" ") + Q(x.unidad));
  }
  return {};
}

void MarcaValores(QWidget* campo, const QString& problema) {
  campo->setStyleSheet(problema.isEmpty() ? QString() : QStringLiteral("background-color: #ffd7d7;"));
  campo->setToolTip(problema);
}

std::optional<PlanEstudio> PlanDelPedido(const PedidoEstudio& p, const Configuracion& cfg,
                                         QString* problema) {
  auto falla = [&](const QString& por) -> std::optional<PlanEstudio> {
    if (problema) *problema = por;
    return std::nullopt;
  };
  PlanEstudio plan;
  plan.lote.programa = "vadro";
  if (!p.semilla.empty()) {
    // Read as long long so that the whole unsigned 32-bit range fits and -1 is refused instead of
    // wrapping to 4294967295.
    long long s = 0;
    if (!TryStrToInt(p.semilla, s) || s < 0 || s > 4294967295LL)
      return falla(QStringLiteral("La semilla debe ser un entero de 0 a 4294967295."));
    plan.lote.semilla = static_cast<uint32_t>(s);
  }
  plan.lote.repeticiones = p.repeticiones;
  if (!p.precision.empty()) {
    Objetivo o;
    if (LeeObjetivo(p.precision, o))
      return falla(QStringLiteral("La semiamplitud debe ser un número mayor que 0."));
    plan.precisionDada.push_back(o.dado);
    plan.precision.push_back(o);
  }
  for (const PedidoEstudio::Campo& c : p.campos) {
    if (!c.titulo.isEmpty()) {
      if (c.valores.empty()) return falla(QStringLiteral("Escriba los valores de %1.").arg(c.titulo));
      const QString mal = ProblemaValores(cfg, p.defectos, c.campo, c.valores, c.titulo);
      if (!mal.isEmpty()) return falla(mal);
    }
    try {
      const std::string dado =
          c.campo + "=" + (c.titulo.isEmpty() ? c.valores : ValoresEnArchivo(c.campo, c.valores));
      plan.campos.push_back(LeeVariacion(dado));
      plan.variar.push_back(dado);
      // The grid is built only to let its constructor reject the fields gathered so far; the
      // object is dropped at once.
      Rejilla{plan.campos};
    } catch (const VariacionInvalida& e) {
      return falla(Q(e.what()));
    }
  }
  plan.lote.defectos = p.defectos;
  plan.lote.mensajes = p.mensajes;
  plan.lote.configuracion = p.base;
  // hardware_concurrency may return 0 when the number is unknown, so at least one thread is asked
  // for.
  plan.lote.hilos = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  plan.conJson = p.conJson;
  return plan;
}

CorridaEstudio::CorridaEstudio(PlanEstudio plan)
    : op_(std::move(plan)), hilo_([this] {
        res_ = CorreEstudio(op_, mensajes_, this);
        // Set after res_ is complete, so a window that sees Hecho() true finds the result ready.
        hecho_ = true;
      }) {}

CorridaEstudio::~CorridaEstudio() {
  // Cancelling is only a request: the join lasts until CorreEstudio returns, and it must come
  // before the members the thread uses are destroyed.
  cancelar_ = true;
  if (hilo_.joinable()) hilo_.join();
}

void CorridaEstudio::Avance(long hechas, long total, int disenos, int deDisenos) {
  hechas_ = hechas;
  total_ = total;
  disenos_ = disenos;
  deDisenos_ = deDisenos;
}

// Blocks while the study is still running; after the first call the thread is joined and the
// result comes back at once.
const ResultadoEstudio& CorridaEstudio::Fin() {
  if (hilo_.joinable()) hilo_.join();
  return res_;
}

// Thousandths: repetitions may pass what an int holds.
std::optional<int> CorridaEstudio::Milesimas() const {
  // Both counters are copied once, so the test for zero and the division use the same total. 3 of
  // 8 gives 375.
  const long hechas = hechas_, total = total_;
  if (total <= 0) return std::nullopt;
  return static_cast<int>(1000 * hechas / total);
}

QString CorridaEstudio::TextoAvance() const {
  const long hechas = hechas_, total = total_;
  if (total <= 0) return QStringLiteral("Preparando los diseños...");
  QString texto = QStringLiteral("Diseños %1 de %2, repeticiones %3 de %4")
                      .arg(disenos_.load())
                      .arg(deDisenos_.load())
                      .arg(hechas)
                      .arg(total);
  const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio_).count();
  // Assumes the pace so far goes on: 20 of 80 done in 30 s leaves 30 * 60 / 20 = 90 s, shown as
  // 1:30. Without a finished repetition there is no pace, so nothing is added.
  if (hechas > 0 && total > hechas)
    texto += QStringLiteral(", quedan ") + Q(Tiempo(s * static_cast<double>(total - hechas) / hechas));
  return texto;
}

// Call it after Fin, since Dicho reads the stream the study's thread writes to. Lines that begin
// with the table's label are dropped first, then those that begin with the command-line hint.
QString DichoDelEstudio(const CorridaEstudio& c) {
  QString dicho;
  for (const std::string& l : ParteLineas(c.Dicho()))
    if (l.rfind("Tabla del estudio: ", 0) != 0) dicho += Q(l) + '\n';
  return SinPistaDeOrden(dicho);
}

}  // namespace vadro
