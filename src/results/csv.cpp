// The repetitions and the buses of a run as CSV tables (RFC 4180), flattened
// from the same records the JSON lists.
#include <string>
#include <vector>

#include "results/exportar.h"
#include "results/registros.h"

namespace vadro {

namespace {

// A cell: quoted when it holds a separator, a quote or a line end.
std::string Celda(const std::string& s) {
  if (s.find_first_of(",\"\r\n") == std::string::npos) return s;
  std::string q = "\"";
  for (char c : s) {
    if (c == '"') q += '"';
    q += c;
  }
  return q + "\"";
}

// A value as the JSON writes it: numbers round-trip, null is an empty cell.
std::string Texto(const Json& v) {
  if (v.is_null()) return "";
  if (v.is_string()) return v.get<std::string>();
  return v.dump();
}

// A record's columns in order: its plain fields, then each berth's fields as
// sitioK_campo.
void Aplana(const Json& registro, std::vector<std::pair<std::string, std::string>>& columnas) {
  columnas.clear();
  for (const auto& [clave, valor] : registro.items()) {
    if (clave == "sitios") {
      for (const Json& s : valor) {
        const std::string prefijo = "sitio" + s["sitio"].dump() + "_";
        for (const auto& [campo, v] : s.items())
          if (campo != "sitio") columnas.emplace_back(prefijo + campo, Texto(v));
      }
    } else if (!valor.is_array() && !valor.is_object()) {
      columnas.emplace_back(clave, Texto(valor));
    }
  }
}

void Fila(std::string& s, const std::vector<std::pair<std::string, std::string>>& columnas, bool encabezado) {
  for (size_t i = 0; i < columnas.size(); ++i) {
    if (i > 0) s += ',';
    s += Celda(encabezado ? columnas[i].first : columnas[i].second);
  }
  s += "\r\n";
}

// The header from `modelo` (a record of the table's shape), then the rows.
std::string Tabla(const Json& modelo, const std::vector<Json>& registros) {
  std::string s;
  std::vector<std::pair<std::string, std::string>> columnas;
  Aplana(modelo, columnas);
  Fila(s, columnas, true);
  for (const Json& r : registros) {
    Aplana(r, columnas);
    Fila(s, columnas, false);
  }
  return s;
}

}  // namespace

std::string TextoCsvRepeticiones(const ModeloResultados& mod, RepeticionesExportadas* hechas) {
  std::vector<Json> propios;
  return Tabla(RegistroRepeticion(ResultadoCorrida{}, 0, mod.contexto), RegistrosDe(mod, hechas, propios));
}

std::string TextoCsvBuses(const ModeloResultados& mod) {
  const int N = mod.cfg.dp.N;
  std::vector<Json> registros;
  registros.reserve(mod.buses.size());
  for (const BusDetalle& b : mod.buses) registros.push_back(RegistroBus(b, N));
  return Tabla(RegistroBus(BusDetalle{}, N), registros);
}

}  // namespace vadro
