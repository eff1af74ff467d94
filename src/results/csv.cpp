// The repetitions and the buses of a run as CSV tables (RFC 4180), flattened
// from the same records the JSON lists.
#include <string>
#include <vector>

#include "results/exportar.h"
#include "results/figuras.h"
#include "results/registros.h"

namespace vadro {

std::string CeldaCsv(const std::string& s) {
  if (s.find_first_of(",\"\r\n") == std::string::npos) return s;
  std::string q = "\"";
  for (char c : s) {
    if (c == '"') q += '"';
    q += c;
  }
  return q + "\"";
}

std::string TextoCelda(const Json& v) {
  if (v.is_null()) return "";
  if (v.is_string()) return v.get<std::string>();
  return v.dump();
}

namespace {

bool FiguraDeSitio(const std::string& nombre) {
  for (const FiguraSitio& f : FigurasSitio())
    if (nombre == f.nombre) return true;
  return false;
}

// A record's columns in order: its plain fields, then its berths' as
// sitioK_campo, from an array of the berths' objects ("sitios") or from a
// berth figure's array; f(K or 0, field, value). Other arrays have no place
// in a table of one row per record.
template <class F>
void Columnas(const Json& registro, F&& f) {
  for (const auto& [clave, valor] : registro.items()) {
    if (clave == "sitios") {
      for (const Json& s : valor)
        for (const auto& [campo, v] : s.items())
          if (campo != "sitio") f(s["sitio"].get<int>(), campo, v);
    } else if (valor.is_array()) {
      if (FiguraDeSitio(clave))
        for (size_t k = 0; k < valor.size(); ++k) f(static_cast<int>(k) + 1, clave, valor[k]);
    } else if (!valor.is_object()) {
      f(0, clave, valor);
    }
  }
}

// The header from `modelo` (a record of the table's shape), then the rows.
std::string Tabla(const Json& modelo, const std::vector<Json>& registros) {
  std::string s;
  bool primera = true;
  auto separa = [&] {
    if (!primera) s += ',';
    primera = false;
  };
  Columnas(modelo, [&](int sitio, const std::string& campo, const Json&) {
    separa();
    s += CeldaCsv(sitio > 0 ? "sitio" + std::to_string(sitio) + "_" + campo : campo);
  });
  s += "\r\n";
  for (const Json& r : registros) {
    primera = true;
    Columnas(r, [&](int, const std::string&, const Json& v) {
      separa();
      s += CeldaCsv(TextoCelda(v));
    });
    s += "\r\n";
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
