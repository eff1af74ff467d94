#include "cli/exportaciones.h"

#include <CLI/CLI.hpp>
#include <functional>
#include <iostream>
#include <utility>
#include <vector>

#include "common/archivos.h"
#include "common/fallo.h"

namespace vadro {

namespace {

// "-" is standard output; anything else a file written as every output is.
void EscribeSalida(const std::string& ruta, const std::string& contenido) {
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

ExportacionCorrida::ExportacionCorrida(const Exportaciones& ex, const CorridaPreparada& c,
                                       AcumuladorCorridas& ac)
    : ex_(ex) {
  if (ex.json.empty() && ex.csv.empty()) return;
  hechas_ = std::make_unique<RepeticionesExportadas>(ContextoDe(*c.cfg, c.prep));
  ac.AlContar([this](const ResultadoCorrida& r) { hechas_->Agrega(r); });
}

bool ExportacionCorrida::Escribe(const ModeloResultados& mod, const DatosCorrida& datos, std::ostream& err) {
  RepeticionesExportadas* hechas = hechas_.get();
  const std::pair<const std::string&, std::function<std::string()>> salidas[] = {
      {ex_.json, [&] { return TextoJson(mod, datos, hechas); }},
      {ex_.csv, [&] { return TextoCsvRepeticiones(mod, hechas); }},
      {ex_.csvBuses, [&] { return TextoCsvBuses(mod); }},
  };
  for (const auto& [ruta, texto] : salidas) {
    if (ruta.empty()) continue;
    try {
      EscribeSalida(ruta, texto());
    } catch (const FalloEstandar& f) {
      err << "Error: " << f.what() << " (" << ruta << ")\n";
      return false;
    }
    if (ruta != "-") err << "Datos escritos en: " << ruta << '\n';
  }
  return true;
}

}  // namespace vadro
