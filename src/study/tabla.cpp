/*
 * Writes a study's table as text, a commented header followed by one CSV row per design, and reads
 * it back with strict checks. LeeTabla gathers the header up to the column names, builds
 * ReglasFilas from it, and then tests each row against those rules, so the header alone decides
 * which rows are valid. The order of cells in TextoFila and the positions read in
 * ReglasFilas::Falla are two halves of one format and must change together. Lines are split at LF
 * before any CSV parsing, so no cell may hold a line break.
 */
#include "study/tabla.h"

#include <csv.h>

#include <algorithm>
#include <string_view>
#include <utility>

#include "common/archivos.h"
#include "common/fallo.h"
#include "common/numeros.h"
#include "results/registros.h"
#include "study/variar.h"

namespace vadro {

namespace {

constexpr const char* kFin = "\r\n";
// Shared by the writer and LeeTabla, which recognises the count of designs by this exact prefix.
constexpr const char* kDisenos = "# diseños: ";

// Replaces each line break with a space, because one inside a cell or header value would split the
// line when the table is read back.
std::string UnaLinea(std::string s) {
  for (char& c : s)
    if (c == '\r' || c == '\n') c = ' ';
  return s;
}

// What libcsv hands back to the callbacks through its void pointer: where the cells go, and how
// many records have ended.
struct Celdas {
  std::vector<std::string>* v;
  int registros = 0;
};

void AlCampo(void* s, size_t n, void* datos) {
  static_cast<Celdas*>(datos)->v->emplace_back(static_cast<const char*>(s), n);
}
void AlRegistro(int, void* datos) {
  ++static_cast<Celdas*>(datos)->registros;
}

}  // namespace

bool CeldasCsv(const std::string& linea, std::vector<std::string>& celdas) {
  celdas.clear();
  csv_parser p{};
  // Strict mode makes badly placed quotes an error, and CSV_STRICT_FINI does the same for a quoted
  // field still open at the end.
  if (csv_init(&p, CSV_STRICT | CSV_STRICT_FINI | CSV_APPEND_NULL) != 0) return false;
  Celdas c{&celdas};
  bool ok = csv_parse(&p, linea.data(), linea.size(), AlCampo, AlRegistro, &c) == linea.size();
  // The line carries no line end, so it is csv_fini that delivers the last cell and the record. It
  // stands first in the condition so that it runs even after a failed parse. Exactly one record is
  // accepted, so an empty line fails.
  ok = csv_fini(&p, AlCampo, AlRegistro, &c) == 0 && ok && c.registros == 1;
  csv_free(&p);
  return ok;
}

std::string TextoCabecera(const CabeceraEstudio& c) {
  std::string s = "# " + c.programa + kFin;
  s += "# semilla: " + std::to_string(c.semilla) + kFin;
  s += "# orden: " + UnaLinea(c.orden) + kFin;
  s += kDisenos + std::to_string(c.disenos) + kFin;
  for (const std::string& v : c.variar) s += "# variar: " + UnaLinea(v) + kFin;
  s += "# repeticiones: " + c.repeticiones + kFin;
  for (const std::string& p : c.precision) s += "# precision: " + UnaLinea(p) + kFin;
  s += std::string("# Huellas SHA-256 de lo leído, con los finales de línea CR LF leídos como LF:") + kFin;
  s += "# base: " + c.base + kFin;
  s += "# defectos: " + c.defectos + kFin;
  s += "# mensajes: " + c.mensajes + kFin;
  for (size_t i = 0; i < c.columnas.size(); ++i) s += (i ? "," : "") + CeldaCsv(c.columnas[i]);
  return s + kFin;
}

// With k varied values the cells are: design at 0, the values at 1 to k, status k+1, code k+2,
// message k+3, repetitions k+4, seed k+5, precision k+6, then the figures.
std::string TextoFila(const FilaEstudio& f) {
  std::string s = std::to_string(f.diseno);
  auto celda = [&](const std::string& x) { s += "," + CeldaCsv(UnaLinea(x)); };
  for (const std::string& v : f.valores) celda(v);
  celda(std::to_string(f.estado));
  celda(f.codigo);
  celda(f.mensaje);
  celda(std::to_string(f.repeticiones));
  celda(std::to_string(f.semilla));
  celda(f.precision);
  for (const std::string& c : f.cifras) celda(c);
  return s + kFin;
}

std::optional<uint32_t> SemillaDeCabecera(const std::string& cabecera) {
  // Starting the key with a line end ties the match to the start of a line, so the same words
  // inside another value do not count.
  const std::string clave = std::string(kFin) + "# semilla: ";
  const size_t p = cabecera.find(clave);
  if (p == std::string::npos) return std::nullopt;
  const size_t ini = p + clave.size();
  long long s = 0;
  // The bounds are those of uint32_t, checked in a wider type so that the cast below loses
  // nothing.
  if (!TryStrToInt(cabecera.substr(ini, cabecera.find('\r', ini) - ini), s) || s < 0 || s > 4294967295LL)
    return std::nullopt;
  return static_cast<uint32_t>(s);
}

// Splits a header into key and value pairs in order, repeated keys included: "# semilla: 7" gives
// {semilla, 7}. The first line becomes "programa" whole, and a line without "# " becomes
// "columnas". Comment lines with no key, or with a space in it, are prose and are dropped.
std::vector<std::pair<std::string, std::string>> ItemsCabecera(const std::string& cabecera) {
  std::vector<std::pair<std::string, std::string>> items;
  size_t ini = 0;
  while (ini < cabecera.size()) {
    size_t fin = cabecera.find('\n', ini);
    if (fin == std::string::npos) fin = cabecera.size();
    std::string l = cabecera.substr(ini, fin - ini);
    if (!l.empty() && l.back() == '\r') l.pop_back();
    ini = fin + 1;
    if (l.rfind("# ", 0) != 0) {
      items.emplace_back("columnas", l);
      continue;
    }
    const size_t dos = l.find(": ");
    const std::string clave = dos == std::string::npos ? "" : l.substr(2, dos - 2);
    if (items.empty())
      items.emplace_back("programa", l.substr(2));
    else if (!clave.empty() && clave.find(' ') == std::string::npos)
      items.emplace_back(clave, l.substr(dos + 2));
  }
  return items;
}

std::optional<std::string> DiferenciaCabeceras(const std::string& a, const std::string& deA,
                                               const std::string& b, const std::string& deB) {
  if (a == b) return std::nullopt;
  const auto ia = ItemsCabecera(a), ib = ItemsCabecera(b);
  // What tells two studies apart first, the command line (which holds most of
  // them in one) last.
  static const char* const kOrden[] = {"programa", "base",    "defectos",     "mensajes",  "semilla",
                                       "variar",   "diseños", "repeticiones", "precision", "columnas"};
  // Joins the values of a repeated key, such as several varied fields, so that they are compared
  // as one.
  auto todos = [](const std::vector<std::pair<std::string, std::string>>& items, const std::string& clave) {
    std::string v;
    for (const auto& [k, x] : items)
      if (k == clave) v += (v.empty() ? "" : "; ") + x;
    return v.empty() ? std::string("(ninguno)") : v;
  };
  std::vector<std::string> claves(std::begin(kOrden), std::end(kOrden));
  // Keys outside the fixed order, `orden` among them, go after it, so that they are reported only
  // when nothing listed differs.
  for (const auto& items : {ia, ib})
    for (const auto& [k, x] : items)
      if (std::find(claves.begin(), claves.end(), k) == claves.end()) claves.push_back(k);
  for (const std::string& k : claves) {
    const std::string va = todos(ia, k), vb = todos(ib, k);
    if (va != vb) {
      const std::string nombre = k == "programa" ? "versión" : k;
      return nombre + ": " + va + " en '" + deA + "', " + vb + " en '" + deB + "'";
    }
  }
  // The texts differ but their items do not, for instance only in line ends or in a dropped line.
  return std::string("la cabecera difiere");
}

namespace {

// What a header says each row must be: its design's varied values, a status
// of the program's, the study's seed and repetitions, figures as numbers.
class ReglasFilas {
 public:
  ReglasFilas(const std::string& cabecera, long long disenos, const std::vector<std::string>& columnas) {
    std::vector<Variacion> campos;
    bool huellas = false;
    for (const auto& [k, v] : ItemsCabecera(cabecera)) {
      if (k == "variar") campos.push_back(LeeVariacion(v));  // throws VariacionInvalida
      if (k == "semilla") semilla_ = v;
      if (k == "precision") conPrecision_ = true;
      // An unreadable count becomes 0, which turns off the comparison with the study's repetitions
      // in Falla.
      if (k == "repeticiones" && !TryStrToInt(v, repeticiones_)) repeticiones_ = 0;
      huellas = huellas || k == "base";
    }
    if (!huellas) throw VariacionInvalida("le faltan las huellas de sus archivos (base, defectos, mensajes)");
    rejilla_ = Rejilla(campos);
    if (rejilla_.Disenos() != disenos)
      throw VariacionInvalida("su número de diseños no es el de su rejilla (" +
                              std::to_string(rejilla_.Disenos()) + ")");
    // Six columns besides the varied ones: design, status, code, message, repetitions and seed.
    // Falla indexes up to k+5 without checking, relying on this and on LeeTabla requiring rows as
    // wide as the header.
    if (columnas.size() < 6 + campos.size()) throw VariacionInvalida("le faltan columnas");
    for (size_t i = 0; i < campos.size(); ++i)
      if (columnas[1 + i] != campos[i].campo)
        throw VariacionInvalida("la columna " + std::to_string(i + 2) + " no es el campo " + campos[i].campo);
  }

  // Why the row's cells do not fit design `d`; nothing when they do.
  std::optional<std::string> Falla(int d, const std::vector<std::string>& c) const {
    const size_t k = rejilla_.Campos().size();
    for (size_t i = 0; i < k; ++i)
      if (c[1 + i] != rejilla_.Valor(d, i))
        return "el diseño " + std::to_string(d) + " lleva " + rejilla_.Campos()[i].campo + " = " +
               rejilla_.Valor(d, i) + ", no '" + c[1 + i] + "'";
    long long estado = -1, reps = -1;
    if (!TryStrToInt(c[k + 1], estado) || estado < 0 || estado > 3)
      return "el estado '" + c[k + 1] + "' no es uno del programa (0 a 3)";
    // For a study of 10 repetitions, a design with status 0 must have exactly 10; with a precision
    // target, a multiple of 10 from 10 up, or 999. Other statuses may have fewer, down to 0.
    if (!TryStrToInt(c[k + 4], reps) || reps < 0 || reps > 999 ||
        (repeticiones_ > 0 && !conPrecision_ && reps > repeticiones_) ||
        (repeticiones_ > 0 && estado == 0 &&
         (conPrecision_ ? reps < repeticiones_ || (reps % repeticiones_ != 0 && reps != 999)
                        : reps != repeticiones_)))
      return "las repeticiones '" + c[k + 4] + "' no son las que pide el estudio";
    if (c[k + 5] != semilla_) return "la semilla '" + c[k + 5] + "' no es la del estudio (" + semilla_ + ")";
    // From the precision cell on, each must be empty or a number.
    for (size_t i = k + 6; i < c.size(); ++i) {
      double x = 0;
      if (!c[i].empty() && !TryStrToFloat(c[i], x)) return "la cifra '" + c[i] + "' no es un número";
    }
    return std::nullopt;
  }

 private:
  Rejilla rejilla_;
  std::string semilla_;
  long long repeticiones_ = 0;  // 0: those of each design's file
  bool conPrecision_ = false;
};

}  // namespace

TablaLeida LeeTabla(const std::string& ruta) {
  const std::string texto = LeeArchivo(ruta);
  TablaLeida t;
  auto falla = [&](size_t linea, const std::string& por) {
    return FalloEstandar(ruta + ", línea " + std::to_string(linea) + ": " + por);
  };
  size_t ini = 0, linea = 0, columnas = 0;
  long long disenos = -1;
  std::vector<std::string> celdas;
  std::optional<ReglasFilas> reglas;
  while (ini < texto.size()) {
    const size_t fin = texto.find('\n', ini);
    ++linea;
    if (fin == std::string::npos) {
      // An interruption can leave the last row half written.
      t.parcial = true;
      break;
    }
    std::string l = texto.substr(ini, fin - ini);
    if (!l.empty() && l.back() == '\r') l.pop_back();
    // Kept with its line end, so that the stored header and rows are the file's exact bytes and
    // can be compared as such.
    const std::string entera = texto.substr(ini, fin + 1 - ini);
    ini = fin + 1;
    if (columnas == 0) {
      // The upper limit keeps the count, and any design number up to it, within an int for the
      // casts below.
      if (l.rfind(kDisenos, 0) == 0 && (!TryStrToInt(l.substr(std::string(kDisenos).size()), disenos) ||
                                        disenos < 0 || disenos > 1000000000))
        throw falla(linea, "no se entiende el número de diseños");
      t.cabecera += entera;
      if (!l.empty() && l[0] == '#') continue;
      if (disenos < 0 || !CeldasCsv(l, celdas) || celdas.empty() || celdas[0] != "diseno")
        throw falla(linea, "no es la tabla de un estudio de vadro-estudio");
      columnas = celdas.size();
      try {
        // Runs once, at the column names, when the header is complete; the rows below depend on
        // `reglas` being set here.
        reglas.emplace(t.cabecera, disenos, celdas);
      } catch (const VariacionInvalida& e) {
        throw falla(linea, std::string("la cabecera no es la de un estudio de esta versión: ") + e.what());
      }
      continue;
    }
    long long d = 0;
    if (!CeldasCsv(l, celdas) || celdas.size() != columnas || !TryStrToInt(celdas[0], d) || d < 1 ||
        d > disenos)
      throw falla(linea, "la fila no es la de un diseño de este estudio");
    if (auto por = reglas->Falla(static_cast<int>(d), celdas)) throw falla(linea, *por);
    auto [it, nueva] = t.filas.emplace(static_cast<int>(d), entera);
    // The same row twice is accepted and kept once; two different rows for one design are an
    // error.
    if (!nueva && it->second != entera) throw falla(linea, "el diseño " + celdas[0] + " ya tenía otra fila");
  }
  if (columnas == 0) {
    // A header cut short with no row after it, from a study that never began:
    // its lines all comments, the last perhaps the start of the columns'.
    for (size_t i = 0; i < texto.size(); i = texto.find('\n', i) + 1) {
      const std::string_view resto = std::string_view(texto).substr(i, 6);
      const bool ultima = texto.find('\n', i) == std::string::npos;
      // The last line may be a cut start of the column names: "dis" passes because it begins
      // "diseno".
      if (texto[i] != '#' && !(ultima && std::string_view("diseno").substr(0, resto.size()) == resto))
        throw FalloEstandar(ruta + ": no es la tabla de un estudio de vadro-estudio");
      // Must come before the loop advances: with no LF left, npos + 1 wraps to 0 and the scan
      // would start over.
      if (ultima) break;
    }
    // An empty file ends here too, as the loop finds nothing to refuse.
    t.vacia = true;
    t.cabecera.clear();
    return t;
  }
  t.disenos = static_cast<int>(disenos);
  return t;
}

}  // namespace vadro
