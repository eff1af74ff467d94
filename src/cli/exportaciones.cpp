#include "cli/exportaciones.h"

#include <CLI/CLI.hpp>
#include <iostream>
#include <utility>
#include <vector>

#include "common/archivos.h"
#include "common/fallo.h"

namespace vadro {

namespace {

// "-" is standard output; anything else a file written as every output is.
void Escribe(const std::string& ruta, const std::string& contenido) {
  if (ruta != "-") {
    EscribeArchivo(ruta, contenido);
    return;
  }
  std::cout.write(contenido.data(), static_cast<std::streamsize>(contenido.size()));
  std::cout.flush();
  if (!std::cout) throw FalloEstandar::ErrorES(5);
}

}  // namespace

void AgregaOpcionesExportacion(CLI::App& app, Exportaciones& ex, const std::string& grupo) {
  app.add_option("--json", ex.json, "Escribe los resultados en JSON (- para la salida estándar)")
      ->type_name("ARCHIVO.json")
      ->group(grupo);
  app.add_option("--csv", ex.csv, "Escribe una fila por repetición en CSV (- para la salida estándar)")
      ->type_name("ARCHIVO.csv")
      ->group(grupo);
  app.add_option("--csv-buses", ex.csvBuses,
                 "Escribe el resumen detallado, una fila por bus, en CSV (con --detalle)")
      ->type_name("ARCHIVO.csv")
      ->group(grupo);
}

std::optional<std::string> ProblemaExportaciones(const Exportaciones& ex, const std::string& salida,
                                                 bool detalle) {
  if (!ex.csvBuses.empty() && !detalle)
    return "--csv-buses escribe el resumen detallado por bus, que sólo existe con --detalle.";
  const std::vector<std::pair<const char*, const std::string*>> salidas = {
      {"--salida", &salida}, {"--json", &ex.json}, {"--csv", &ex.csv}, {"--csv-buses", &ex.csvBuses}};
  for (size_t i = 0; i < salidas.size(); ++i)
    for (size_t j = i + 1; j < salidas.size(); ++j)
      if (!salidas[i].second->empty() && *salidas[i].second == *salidas[j].second)
        return std::string(salidas[i].first) + " y " + salidas[j].first + " nombran la misma salida ('" +
               *salidas[i].second + "'): la segunda reemplazaría a la primera.";
  return std::nullopt;
}

bool EscribeExportaciones(const Exportaciones& ex, const ModeloResultados& mod, const DatosCorrida& datos,
                          std::ostream& err) {
  struct Salida {
    const std::string& ruta;
    std::string (*texto)(const ModeloResultados&, const DatosCorrida&);
  };
  const Salida salidas[] = {
      {ex.json, [](const ModeloResultados& m, const DatosCorrida& d) { return TextoJson(m, d); }},
      {ex.csv, [](const ModeloResultados& m, const DatosCorrida&) { return TextoCsvRepeticiones(m); }},
      {ex.csvBuses, [](const ModeloResultados& m, const DatosCorrida&) { return TextoCsvBuses(m); }},
  };
  for (const Salida& s : salidas) {
    if (s.ruta.empty()) continue;
    try {
      Escribe(s.ruta, s.texto(mod, datos));
    } catch (const FalloEstandar& f) {
      err << "Error: " << f.what() << " (" << s.ruta << ")\n";
      return false;
    }
    if (s.ruta != "-") err << "Datos escritos en: " << s.ruta << '\n';
  }
  return true;
}

}  // namespace vadro
