/*
 * Offers the data export options, checks them before a run and writes the files after it.
 * CompruebaExportaciones belongs before the simulation, so a bad path does not cost a whole run.
 * ExportacionCorrida must be built before repetitions are counted, because it hooks into the
 * accumulator to collect the CSV records; Escribe then turns the model and those records into
 * files.
 */
#include "cli/exportaciones.h"

#include <CLI/CLI.hpp>
#include <functional>
#include <iterator>
#include <ostream>
#include <utility>

#include "cli/espanol.h"
#include "common/archivos.h"
#include "common/escritura.h"
#include "common/fallo.h"
#include "run/carga.h"
#include "run/salida.h"

namespace vadro {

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
  app.add_flag("--serie-cola", ex.serieCola,
               "Incluye en el JSON la cola de entrada de cada repetición en cada tic del reloj (cada 13 s)")
      ->group(grupo);
}

std::optional<int> CompruebaExportaciones(const OpcionesLote& op, std::ostream& err) {
  const Exportaciones& ex = op.exportar;
  auto rechazo = [&](const std::string& por) {
    err << "vadro-lote: " << por << '\n';
    return kSalidaError;
  };
  if (!ex.csvBuses.empty() && !op.detalle)
    return rechazo("--csv-buses escribe el resumen detallado por bus, que sólo existe con --detalle.");
  // The report is in the list, at index 0, so that the others are compared with it too.
  const std::pair<const char*, const std::string*> salidas[] = {
      {"--salida", &op.salida}, {"--json", &ex.json}, {"--csv", &ex.csv}, {"--csv-buses", &ex.csvBuses}};
  for (size_t i = 0; i < std::size(salidas); ++i) {
    const std::string& a = *salidas[i].second;
    if (a.empty()) continue;
    for (size_t j = i + 1; j < std::size(salidas); ++j) {
      const std::string& b = *salidas[j].second;
      // Equal text also covers two outputs both sent to standard output with "-"; MismoArchivo
      // covers different paths to one file.
      if (!b.empty() && (a == b || MismoArchivo(a, b)))
        return rechazo(std::string(salidas[i].first) + " y " + salidas[j].first +
                       " nombran la misma salida (" + NombreSalida(a) +
                       "): la segunda reemplazaría a la primera.");
    }
    if (i == 0) continue;  // the report is checked with the run's own files
    if (auto e = SalidaSobreEntrada(a, EntradasDe(op))) return rechazo(*e + ".");
    try {
      CompruebaEscritura(a, false);
    } catch (const FalloEstandar& f) {
      err << op.programa << ": " << FalloDeArchivo(a, f, true) << '\n';
      return kSalidaError;
    }
  }
  return std::nullopt;
}

ExportacionCorrida::ExportacionCorrida(const Exportaciones& ex, const CorridaPreparada& c,
                                       AcumuladorCorridas& ac)
    : ex_(ex) {
  // The JSON writes each record as it goes; the CSV table's are made as the
  // repetitions are counted.
  if (ex.csv.empty()) return;
  ContextoFiguras contexto = ContextoDe(*c.cfg, c.prep);
  contexto.serieCola = ex.serieCola;
  hechas_ = std::make_unique<RepeticionesExportadas>(contexto);
  // The callback holds `this`, so the object must stay alive and in place for as long as the
  // accumulator counts.
  ac.AlContar([this](const ResultadoCorrida& r) { hechas_->Agrega(r); });
}

bool ExportacionCorrida::Escribe(const ModeloResultados& mod, const DatosCorrida& datos, std::ostream& err) {
  // Null when no CSV of repetitions was asked for; the writer that uses it is then skipped because
  // its path is empty.
  RepeticionesExportadas* hechas = hechas_.get();
  // The writers capture by reference and are run only within this call. The options are held by
  // reference as well and must outlive the object.
  const std::pair<const std::string&, std::function<void(const std::string&)>> salidas[] = {
      {ex_.json, [&](const std::string& r) { EscribeArchivoJson(r, mod, datos, ex_.serieCola); }},
      {ex_.csv, [&](const std::string& r) { EscribeArchivo(r, TextoCsvRepeticiones(mod, hechas)); }},
      {ex_.csvBuses, [&](const std::string& r) { EscribeArchivo(r, TextoCsvBuses(mod)); }},
  };
  // The order is JSON, repetitions, buses, and the first failure ends the loop, so the files after
  // it are not attempted.
  for (const auto& [ruta, escribe] : salidas) {
    if (ruta.empty()) continue;
    try {
      escribe(ruta);
    } catch (const FalloEstandar& f) {
      err << datos.programa << ": " << FalloDeArchivo(ruta, f, true) << '\n';
      return false;
    }
    err << "Datos escritos en " << NombreSalida(ruta) << '\n';
  }
  return true;
}

}  // namespace vadro
