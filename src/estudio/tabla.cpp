/*
 * Writes a study's header and rows as CSV text and reads such a table back. Writer and reader
 * share kDisenos and the rule that a row fills exactly one line, which lets LeeTabla split the
 * text at line ends before it parses any quotes. Rows read back are kept as their original text by
 * design number, not as separate cells. CeldasCsv does the parsing through libcsv, whose callbacks
 * gather the cells and count the records.
 */
#include "estudio/tabla.h"

#include <csv.h>

#include "common/archivos.h"
#include "common/fallo.h"
#include "common/numeros.h"
#include "results/registros.h"

namespace vadro {

namespace {

constexpr const char* kFin = "\r\n";
constexpr const char* kDisenos = "# diseños: ";

// Replaces each character separately, so a CR LF inside a text becomes two blanks and the length
// stays the same.
std::string UnaLinea(std::string s) {
  for (char& c : s)
    if (c == '\r' || c == '\n') c = ' ';
  return s;
}

// The context handed to the libcsv callbacks through their void pointer; the vector belongs to the
// caller of CeldasCsv.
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

// True only for exactly one record, so an empty line, which yields none, is refused. After a false
// answer celdas may hold the cells read before the error.
bool CeldasCsv(const std::string& linea, std::vector<std::string>& celdas) {
  celdas.clear();
  csv_parser p{};
  if (csv_init(&p, CSV_STRICT | CSV_STRICT_FINI | CSV_APPEND_NULL) != 0) return false;
  Celdas c{&celdas};
  bool ok = csv_parse(&p, linea.data(), linea.size(), AlCampo, AlRegistro, &c) == linea.size();
  // The line comes without its end, so the last cell and the record are delivered only by
  // csv_fini. It stands first in the condition so that it runs even after a failed parse.
  ok = csv_fini(&p, AlCampo, AlRegistro, &c) == 0 && ok && c.registros == 1;
  csv_free(&p);
  return ok;
}

// The line of column names is the one without a leading #, which is how LeeTabla finds where the
// header ends.
std::string TextoCabecera(const CabeceraEstudio& c) {
  std::string s = "# " + c.programa + kFin;
  s += "# semilla: " + std::to_string(c.semilla) + kFin;
  s += "# orden: " + UnaLinea(c.orden) + kFin;
  s += kDisenos + std::to_string(c.disenos) + kFin;
  for (size_t i = 0; i < c.columnas.size(); ++i) s += (i ? "," : "") + CeldaCsv(c.columnas[i]);
  return s + kFin;
}

// The cells must follow the order of the header's columns, with the design number first, where
// LeeTabla looks for it.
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

// The key includes the line end before it, so it matches only at the start of a line after the
// first. A number outside 0 to 4294967295 counts as no seed, since it would not fit the result.
std::optional<uint32_t> SemillaDeCabecera(const std::string& cabecera) {
  const std::string clave = std::string(kFin) + "# semilla: ";
  const size_t p = cabecera.find(clave);
  if (p == std::string::npos) return std::nullopt;
  const size_t ini = p + clave.size();
  long long s = 0;
  if (!TryStrToInt(cabecera.substr(ini, cabecera.find('\r', ini) - ini), s) || s < 0 || s > 4294967295LL)
    return std::nullopt;
  return static_cast<uint32_t>(s);
}

TablaLeida LeeTabla(const std::string& ruta) {
  const std::string texto = LeeArchivo(ruta);
  TablaLeida t;
  // Only builds the exception; the callers throw it.
  auto falla = [&](size_t linea, const std::string& por) {
    return FalloEstandar(ruta + ", línea " + std::to_string(linea) + ": " + por);
  };
  // columnas at 0 means the header is still being read, and disenos at -1 that no line has given
  // the number of designs yet.
  size_t ini = 0, linea = 0, columnas = 0;
  long long disenos = -1;
  std::vector<std::string> celdas;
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
    // Keeps the line with its own end, so the header and rows can be written out again unchanged.
    const std::string entera = texto.substr(ini, fin + 1 - ini);
    ini = fin + 1;
    if (columnas == 0) {
      if (l.rfind(kDisenos, 0) == 0 && (!TryStrToInt(l.substr(std::string(kDisenos).size()), disenos) ||
                                        disenos < 0 || disenos > 1000000000))
        throw falla(linea, "no se entiende el número de diseños");
      t.cabecera += entera;
      if (!l.empty() && l[0] == '#') continue;
      if (disenos < 0 || !CeldasCsv(l, celdas) || celdas.empty() || celdas[0] != "diseno")
        throw falla(linea, "no es la tabla de un estudio de vadro-estudio");
      columnas = celdas.size();
      continue;
    }
    long long d = 0;
    if (!CeldasCsv(l, celdas) || celdas.size() != columnas || !TryStrToInt(celdas[0], d) || d < 1 ||
        d > disenos)
      throw falla(linea, "la fila no es la de un diseño de este estudio");
    // emplace does not overwrite, so a repeated design keeps its first row; an identical repeat is
    // accepted and a different one is an error.
    auto [it, nueva] = t.filas.emplace(static_cast<int>(d), entera);
    if (!nueva && it->second != entera) throw falla(linea, "el diseño " + celdas[0] + " ya tenía otra fila");
  }
  // Reached when the text ends before a whole line of column names, as with an empty file.
  if (columnas == 0) throw FalloEstandar(ruta + ": no es la tabla de un estudio de vadro-estudio");
  t.disenos = static_cast<int>(disenos);
  return t;
}

}  // namespace vadro
