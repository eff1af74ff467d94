/*
 * Runs a calibration from its parsed options to its exit status. The defaults file is found and
 * checked against the outputs, then it and the observations are read, Ajusta fits the rows, and
 * the result goes out as a table, then JSON, a chart and the configuration as asked. Each step
 * needs the one before it, and a failure ends the run with a message on err. The helpers compare
 * files by identity and send text either to a stream or to a file.
 */
#include "cli/calibrar/calibrar.h"

#include <sys/stat.h>

#include <ostream>

#include "calibracion/ajuste.h"
#include "calibracion/escribirconfig.h"
#include "calibracion/graficocalibracion.h"
#include "calibracion/observaciones.h"
#include "calibracion/parametros.h"
#include "cli/calibrar/json.h"
#include "cli/calibrar/tabla.h"
#include "common/archivos.h"
#include "common/fallo.h"
#include "model/defectos.h"
#include "text/interfaz.h"
#if VADRO_GRAFICOS
#include "cli/dibujo.h"
#endif

namespace vadro {

namespace {

bool MismoArchivo(const std::string& a, const std::string& b) {
  // The word struct is required because the function stat has the same name as the type.
  struct stat sa {
  }, sb{};
  // Device and inode together identify a file, so obs.csv, ./obs.csv and a link to it compare
  // equal although their paths differ. A path that is empty or that stat cannot reach gives false:
  // an output that does not exist yet cannot be replacing an input.
  if (a.empty() || b.empty() || ::stat(a.c_str(), &sa) != 0 || ::stat(b.c_str(), &sb) != 0) return false;
  return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

// An output that would replace one of the inputs is refused before anything is written.
std::string SalidaSobreEntrada(const OpcionesCalibrar& op, const std::string& defectos) {
  const std::pair<const char*, std::string> salidas[] = {{"--json", op.json}, {"--grafico", op.grafico}};
  const std::pair<const char*, std::string> entradas[] = {{"las observaciones", op.observaciones},
                                                          {"el archivo de defectos", defectos},
                                                          {"--escribir", op.escribir}};
  // Every output is tried against every input and the first clash is returned as text; an empty
  // result means there is none. "-" is skipped because it stands for standard output, and options
  // left empty drop out in MismoArchivo.
  for (const auto& [opcion, salida] : salidas)
    for (const auto& [que, entrada] : entradas)
      if (salida != "-" && MismoArchivo(salida, entrada))
        return std::string(opcion) + " " + salida + " es el mismo archivo que " + que + " (" + entrada + ")";
  return {};
}

void Escribe(const std::string& ruta, const std::string& texto, std::ostream& out) {
  if (ruta == "-")
    out << texto;
  else
    EscribeArchivo(ruta, texto);
}

}  // namespace

int EjecutaCalibrar(const OpcionesCalibrar& op, std::ostream& out, std::ostream& err) {
  const std::string defectos = op.defectos.empty() ? RutaLectura("VADRO.DEF") : op.defectos;
  if (!ExisteArchivo(defectos)) {
    err << "vadro-calibrar: no se puede leer el archivo de parámetros por defecto: " << defectos << '\n';
    return kCalibrarError;
  }
  if (std::string s = SalidaSobreEntrada(op, defectos); !s.empty()) {
    err << "vadro-calibrar: " << s << "; no se escribe nada.\n";
    return kCalibrarError;
  }
  Configuracion cfg;
  Observaciones obs;
  try {
    InterfazMuda ui;
    LeerDefectos(cfg, ui, defectos);
  } catch (const FalloEstandar& f) {
    err << "Error: " << f.what() << " (" << defectos << ")\n";
    return kCalibrarError;
  }
  try {
    obs = LeeObservaciones(op.observaciones);
  } catch (const FalloEstandar& f) {
    err << "Error: " << f.what() << " (" << op.observaciones << ")\n";
    return kCalibrarError;
  } catch (const FalloObservaciones& f) {
    err << "vadro-calibrar: " << op.observaciones << ", " << f.what() << '\n';
    return kCalibrarError;
  }

  const EntradaAjuste entrada = EntradaDesdeDefectos(cfg.par, op.modo, op.puertas, op.especializadas);
  const ResultadoAjuste r = Ajusta(obs.filas, entrada);
  const DescripcionAjuste d{op.observaciones, op.puertas, op.especializadas, op.modo};
  // When the JSON takes standard output the table moves to err, so that a program reading the
  // output gets JSON alone.
  const bool jsonAfuera = op.json == "-";
  (jsonAfuera ? err : out) << TablaCalibracion(d, r, cfg.par, obs.omitidas);

  // A file that cannot be written is named with its failure.
  auto salida = [&err](const std::string& ruta, auto&& escribe) {
    try {
      escribe();
      return true;
    } catch (const FalloEstandar& f) {
      err << "Error: " << f.what() << " (" << ruta << ")\n";
      return false;
    }
  };
  // Comes before the HayAjuste test, so a run that fitted nothing still leaves its JSON.
  if (!op.json.empty() &&
      !salida(op.json, [&] { Escribe(op.json, JsonCalibracion(d, r, cfg.par, obs.omitidas), out); }))
    return kCalibrarError;
  if (!r.HayAjuste()) {
    err << "vadro-calibrar: no se pudo ajustar ningún parámetro: ";
    // Three causes are told apart: no rows at all, rows that were all left out, and usable rows
    // that did not determine the parameters, for which the reason stored with BETA0 is shown.
    if (obs.filas.empty() && obs.omitidas.empty())
      err << op.observaciones << " no tiene observaciones.\n";
    else if (obs.filas.empty())
      err << "las " << obs.omitidas.size() << " filas de " << op.observaciones << " son inválidas.\n";
    else
      err << r.parametros[kBETA0].motivo << ".\n";
    return kCalibrarSinAjuste;
  }
  if (!op.grafico.empty()) {
#if VADRO_GRAFICOS
    if (!salida(op.grafico, [&] { DibujaFigura(FiguraCalibracion(r), op.grafico); })) return kCalibrarError;
#else
    err << "vadro-calibrar: esta compilación no dibuja gráficos (sin Qt); no se escribe " << op.grafico
        << ".\n";
    return kCalibrarError;
#endif
  }
  // The configuration is changed last, after the fit and the other requested outputs have
  // succeeded.
  if (!op.escribir.empty()) {
    if (!salida(op.escribir, [&] { EscribeParametrosDetencion(op.escribir, r.Valores()); }))
      return kCalibrarError;
    err << "Parámetros escritos en las líneas 44 a 51 de " << op.escribir << '\n';
  }
  return kCalibrarAjuste;
}

}  // namespace vadro
