/*
 * Carries out a calibration and decides its exit status, refusing early whatever would spoil a
 * file. Paths, defaults and the target configuration are checked first; then the observations are
 * read, rows beyond the bus capacity are set aside, and the rest are fitted. The fit must pass a
 * test for finite numbers and, when it is to be written to a configuration, one for ranges. Only
 * then do the table, the JSON, the chart and the configuration follow in that order, each failure
 * stopping the later ones.
 */
#include "cli/calibrate/calibrar.h"

#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <ostream>

#include "calibration/ajuste.h"
#include "calibration/escribirconfig.h"
#include "calibration/graficocalibracion.h"
#include "calibration/observaciones.h"
#include "calibration/parametros.h"
#include "cli/calibrate/json.h"
#include "cli/calibrate/tabla.h"
#include "common/archivos.h"
#include "common/fallo.h"
#include "common/numeros.h"
#include "model/defectos.h"
#include "text/interfaz.h"
#if VADRO_GRAFICOS
#include "cli/dibujo.h"
#endif

namespace vadro {

namespace {

bool MismoArchivo(const std::string& a, const std::string& b) {
  // struct has to be written out here, since plain stat names the function.
  struct stat sa {
  }, sb{};
  // Identity is device plus inode, because an inode number is unique only within its device. Links
  // and different spellings of one path therefore match, while an empty path or one that stat
  // fails on matches nothing.
  if (a.empty() || b.empty() || ::stat(a.c_str(), &sa) != 0 || ::stat(b.c_str(), &sb) != 0) return false;
  return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

// An output that would replace one of the inputs is refused before anything is written.
std::string SalidaSobreEntrada(const OpcionesCalibrar& op, const std::string& defectos) {
  const std::pair<const char*, std::string> salidas[] = {{"--json", op.json}, {"--grafico", op.grafico}};
  const std::pair<const char*, std::string> entradas[] = {{"las observaciones", op.observaciones},
                                                          {"el archivo de defectos", defectos},
                                                          {"--escribir", op.escribir}};
  // The two outputs are compared with each other as well, or the chart would replace the JSON
  // written just before it. This works on files that already exist; equal path texts are refused
  // when the options are parsed.
  if (!op.json.empty() && op.json != "-" && MismoArchivo(op.json, op.grafico))
    return "--json " + op.json + " y --grafico " + op.grafico + " son el mismo archivo";
  for (const auto& [opcion, salida] : salidas)
    for (const auto& [que, entrada] : entradas)
      if (salida != "-" && MismoArchivo(salida, entrada))
        return std::string(opcion) + " " + salida + " es el mismo archivo que " + que + " (" + entrada + ")";
  return {};
}

// A fit whose values or figures are not numbers failed, whatever it found.
std::string ValorNoFinito(const ResultadoAjuste& r) {
  // The error, R² and RMSE are optional, and an absent one is accepted: only a number that is
  // present and is NaN or infinite counts as a failure. The values themselves are tested for every
  // parameter, identified or not. An empty result means that all is finite.
  for (size_t i = 0; i < r.parametros.size(); ++i) {
    const ParametroAjustado& p = r.parametros[i];
    if (!std::isfinite(p.valor) || (p.errorEstandar && !std::isfinite(*p.errorEstandar)))
      return std::string(NombreParametro(static_cast<int>(i))) + " no es un número finito";
  }
  if ((r.r2 && !std::isfinite(*r.r2)) || (r.rmse && !std::isfinite(*r.rmse)))
    return "R² o RMSE no es un número finito";
  return {};
}

// The first fitted value that vadro-lote would refuse, with its range.
std::string FueraDeRango(const ResultadoAjuste& r, const Parametros& par) {
  // tabla and r.parametros share their index, so entry i gives the range of parameter i.
  // Parameters that were not identified are passed over, since they hold no fitted value to judge.
  const auto tabla = ParametrosDetencion(par);
  for (size_t i = 0; i < r.parametros.size(); ++i)
    if (r.parametros[i].identificado && !DentroDelRango(*tabla[i], r.parametros[i].valor))
      return std::string(NombreParametro(static_cast<int>(i))) + " = " + General5(r.parametros[i].valor) +
             " está fuera de su rango " + General5(tabla[i]->min) + " .. " + General5(tabla[i]->max) +
             " del archivo de defectos";
  return {};
}

// A row with more passengers boarding or alighting than the largest bus of
// the model holds is not one the model can produce: it is left out as a bad row.
void DejaFueraMasDeLoQueCabe(Observaciones& obs, int capacidad) {
  // quedan is both the count of rows kept and the next slot to fill. It never gets ahead of the
  // row being read, so kept rows can be moved down within the same vector. With a capacity of 100
  // and boardings of 20, 120 and 30, the first stays, the second goes to omitidas, the third moves
  // to slot 1, and the resize leaves 2 rows.
  size_t quedan = 0;
  bool alguna = false;
  for (const Observacion& o : obs.filas) {
    if (o.suben <= capacidad && o.bajan <= capacidad) {
      obs.filas[quedan++] = o;
      continue;
    }
    alguna = true;
    // A row that exceeds the capacity both ways is reported once, for its boardings.
    const bool suben = o.suben > capacidad;
    obs.omitidas.push_back({o.linea, std::string(suben ? "suben " : "bajan ") +
                                         std::to_string(suben ? o.suben : o.bajan) +
                                         " pasajeros: más de los " + std::to_string(capacidad) +
                                         " que caben en un bus (MaxPax)"});
  }
  obs.filas.resize(quedan);
  // The new entries were appended after those the reader had already left out, so the list is
  // sorted back into line order; the stable sort keeps entries of one line in the order they were
  // added.
  if (alguna)
    std::stable_sort(obs.omitidas.begin(), obs.omitidas.end(),
                     [](const FilaOmitida& a, const FilaOmitida& b) { return a.linea < b.linea; });
}

// The failure with the file it speaks of, named once.
std::string ConArchivo(const std::string& fallo, const std::string& ruta) {
  // Some failure texts already contain the path; adding it again would print it twice.
  return fallo.find(ruta) == std::string::npos ? fallo + " (" + ruta + ")" : fallo;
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
    err << "vadro-calibrar: no se puede leer el archivo de parámetros por defecto: " << defectos;
    if (op.defectos.empty()) err << " (se buscó en " << LugaresBuscados("VADRO.DEF") << ")";
    err << '\n';
    return kCalibrarError;
  }
  // Has to come before anything is opened for writing, and after defectos is settled, because the
  // defaults file is one of the inputs compared.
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
  if (!op.escribir.empty()) {
    // A configuration that cannot take the values is found before anything is written.
    try {
      CompruebaConfiguracion(op.escribir);
    } catch (const FalloEstandar& f) {
      err << "Error: " << ConArchivo(f.what(), op.escribir) << '\n';
      return kCalibrarError;
    }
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

  // Needs the defaults already read, as the capacity is the upper limit of MaxPax there, and must
  // precede Ajusta so that these rows do not influence the fit.
  DejaFueraMasDeLoQueCabe(obs, cfg.par.MaxPax.max);
  EntradaAjuste entrada = EntradaDesdeDefectos(cfg.par, op.modo, op.puertas, op.especializadas);
  entrada.robusto = op.robusto;
  const ResultadoAjuste r = Ajusta(obs.filas, entrada);
  // Tested before the table is printed, so neither a report nor a file is made from numbers that
  // are not finite.
  if (std::string s = ValorNoFinito(r); !s.empty()) {
    err << "vadro-calibrar: el ajuste falló (" << s << "); no se escribe nada.\n";
    return kCalibrarSinAjuste;
  }
  // The range matters only when values are to go into a configuration. Without --escribir the
  // table just notes it, and a run that fitted nothing goes on to its own message further down.
  if (!op.escribir.empty() && !op.aceptarFueraDeRango && r.HayAjuste()) {
    // The table is still shown, so the user can see the values that were refused, but the JSON,
    // the chart and the configuration are not written.
    if (std::string s = FueraDeRango(r, cfg.par); !s.empty()) {
      (op.json == "-" ? err : out) << TablaCalibracion(
          {op.observaciones, op.puertas, op.especializadas, op.modo}, r, cfg.par, obs.omitidas);
      err << "vadro-calibrar: " << s
          << "; no se escribe nada (--aceptar-fuera-de-rango lo escribe de todos modos).\n";
      return kCalibrarSinAjuste;
    }
  }
  const DescripcionAjuste d{op.observaciones, op.puertas, op.especializadas, op.modo};
  // Standard output carries either the table or the JSON, never a mixture of both.
  const bool jsonAfuera = op.json == "-";
  (jsonAfuera ? err : out) << TablaCalibracion(d, r, cfg.par, obs.omitidas);

  // A file that cannot be written is named with its failure.
  auto salida = [&err](const std::string& ruta, auto&& escribe) {
    // Turns a FalloEstandar into a message and false, which the callers below turn into
    // kCalibrarError; other exceptions pass through.
    try {
      escribe();
      return true;
    } catch (const FalloEstandar& f) {
      err << "Error: " << ConArchivo(f.what(), ruta) << '\n';
      return false;
    }
  };
  // Written even if nothing was fitted, so the reasons for each parameter and the omitted rows
  // reach the reader of the JSON.
  if (!op.json.empty() &&
      !salida(op.json, [&] { Escribe(op.json, JsonCalibracion(d, r, cfg.par, obs.omitidas), out); }))
    return kCalibrarError;
  if (!r.HayAjuste()) {
    err << "vadro-calibrar: no se pudo ajustar ningún parámetro: ";
    // The message separates an empty file, a file whose rows were all left out (by the reader or
    // for capacity), and rows that were used but identified nothing.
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
    // In a build without charts the request ends the run here: the JSON is already out, but the
    // configuration stays untouched.
    err << "vadro-calibrar: esta compilación no dibuja gráficos (sin Qt); no se escribe " << op.grafico
        << ".\n";
    return kCalibrarError;
#endif
  }
  // Left for last so that an earlier failure returns before the configuration is altered.
  if (!op.escribir.empty()) {
    if (!salida(op.escribir, [&] { EscribeParametrosDetencion(op.escribir, r.Valores()); }))
      return kCalibrarError;
    // Goes to err, as standard output may be carrying the JSON.
    err << "Parámetros escritos en las líneas 44 a 51 de " << op.escribir << '\n';
  }
  return kCalibrarAjuste;
}

}  // namespace vadro
