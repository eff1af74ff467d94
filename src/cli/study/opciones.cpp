/*
 * Reads the study program's command line into a PlanEstudio, for a study or for the merge
 * subcommand unir. CLI11 first stores the raw texts; after the parse, variations, precision
 * targets and the part become typed fields, and combinations of options are checked, each problem
 * ending as a usage error. The merge returns before those checks because it has no base file. A
 * study's defaults for table and threads are filled in near the end.
 */
#include "cli/study/opciones.h"

#include <CLI/CLI.hpp>
#include <ostream>

#include "charts/escritor.h"
#include "cli/espanol.h"
#include "cli/opciones.h"
#include "common/numeros.h"
#include "study/figuras.h"

namespace vadro {

namespace {

// A whole number in plain decimal, as the other options take them: no sign,
// no leading zero.
bool Decimal(const std::string& s) {
  // At most nine digits, so the value fits in an int and the casts in LeeParte can't overflow.
  return !s.empty() && s.size() <= 9 && s.find_first_not_of("0123456789") == std::string::npos &&
         (s.size() == 1 || s[0] != '0');
}

// "K/N" with 1 <= K <= N, in decimal.
bool LeeParte(const std::string& s, int& k, int& n) {
  // "2/5" gives k = 2 and n = 5, while "2", "02/5", "0/5", "6/5" and "2/3/4" are refused. On
  // refusal k and n keep their old values.
  const size_t barra = s.find('/');
  long long a = 0, b = 0;
  if (barra == std::string::npos || !Decimal(s.substr(0, barra)) || !Decimal(s.substr(barra + 1)) ||
      !TryStrToInt(s.substr(0, barra), a) || !TryStrToInt(s.substr(barra + 1), b))
    return false;
  // The number of parts can't exceed the largest number of designs a study may have.
  if (b < 1 || b > kMaxDisenos || a < 1 || a > b) return false;
  k = static_cast<int>(a);
  n = static_cast<int>(b);
  return true;
}

}  // namespace

// SalidaPorDefecto's result ends in ".res" whatever the input, so cutting four characters is
// valid: "a/base.dat" gives "a/base.res" and then "a/base-estudio.csv".
std::string TablaPorDefecto(const std::string& base) {
  std::string s = SalidaPorDefecto(base);  // BASE.res
  return s.substr(0, s.size() - 4) + "-estudio.csv";
}

std::optional<int> AnalizaOpcionesEstudio(int argc, const char* const* argv, PlanEstudio& op,
                                          std::ostream& salida, std::ostream& errores) {
  // Must come before OpcionesDeCorrida, which copies this name into the version text.
  op.lote.programa = "vadro-estudio";
  CLI::App app(
      "Corre un estudio: los diseños de una rejilla de valores de campos de una configuración base,\n"
      "cada uno con la misma semilla, y escribe una fila por diseño (.csv).",
      "vadro-estudio");
  EtiquetasEnEspanol(app);
  const std::string g = "Opciones";
  // Not marked as required, because CLI11 would then ask for a base with unir too.
  app.add_option("BASE", op.lote.configuracion, "Configuración base del paradero (.dat)")->type_name("");
  app.add_option(
         "-v,--variar", op.variar,
         "CAMPO=a,b,c o CAMPO=desde:hasta:paso (ambos extremos incluidos): un campo del archivo de\n"
         "configuración por su nombre (q, N, PPara, DdaS, tsim en minutos, fsbus, BETA0, tc, tv ...);\n"
         "se repite; los diseños son todas las combinaciones, el último --variar cambia más rápido")
      ->type_name("CAMPO=VALORES")
      ->allow_extra_args(false)  // one field a -v: what follows is the base
      ->group(g);
  app.add_option("-o,--salida", op.salida,
                 "Tabla del estudio, una fila por diseño (por defecto: BASE-estudio.csv)")
      ->type_name("ARCHIVO.csv")
      ->group(g);
  OpcionesDeCorrida(app, op.lote, g);
  // These three options were declared by OpcionesDeCorrida; only their help changes. CLI11 throws
  // if a name isn't found, so renaming one there means changing it here.
  app.get_option("-r")->description(
      "Repeticiones de cada diseño, 1..999 (por defecto: las del archivo); con --precision, el primer paso");
  app.get_option("-s")->description(
      "Semilla del estudio: cada diseño corre con ella (números aleatorios comunes; por defecto: una nueva)");
  app.get_option("-j")->description(
      "Hilos, compartidos por las repeticiones de todos los diseños (por defecto: los núcleos de la "
      "máquina)");
  app.add_option(
         "--precision", op.precisionDada,
         "FIGURA=SEMIAMPLITUD: añade repeticiones, de -r en -r, hasta que el intervalo del 95 % de la\n"
         "figura (capacidad, demora_total, espera_cola ...) tenga a lo sumo esa semiamplitud, o 999; se "
         "repite")
      ->type_name("FIG=OBJ")
      ->allow_extra_args(false)
      ->group(g);
  app.add_option("--json", op.json, "Todos los resultados de cada diseño, en orden de diseño (JSON)")
      ->type_name("ARCHIVO")
      ->group(g);
  app.add_option("--grafico", op.grafico,
                 "Capacidad, demora total y grado de saturación contra el primer campo variado, una\n"
                 "línea por valor del segundo, con intervalos del 95 % (.png o .svg)")
      ->type_name("ARCHIVO")
      ->group(g);
  app.add_flag("--reanudar", op.reanudar,
               "Conserva los diseños ya completos de la tabla y corre los que faltan")
      ->group(g);
  app.add_flag("--estricto", op.estricto, "Un diseño rechazado por una verificación da el código de salida 1")
      ->group(g);
  std::string parte;
  // The pointer is kept to ask later whether the option was given at all.
  const CLI::Option* opParte =
      app.add_option("--parte", parte,
                     "Corre sólo los diseños d con (d - 1) mod N = K - 1 (para varias máquinas)")
          ->type_name("K/N")
          ->group(g);
  CLI::App* unir = app.add_subcommand(
      "unir", "Une las tablas de las partes de un estudio en la que habría escrito el estudio entero");
  unir->group("Órdenes");
  EtiquetasEnEspanol(*unir);
  unir->set_help_flag("-h,--ayuda,--help", "Muestra esta ayuda y termina");
  // Writes to the same field as the study's own -o, so the rest of the program finds the output
  // table in op.salida in both modes.
  unir->add_option("-o,--salida", op.salida, "La tabla del estudio entero")
      ->required()
      ->type_name("ARCHIVO.csv");
  unir->add_option("PARTE", op.partesUnir, "Las tablas de las partes (.csv)")->required()->type_name("");
  app.footer(
      "Códigos de salida: 0 cada diseño corrió todas sus repeticiones o fue rechazado por una\n"
      "verificación (una fila más de la tabla); 1 con --estricto, algún diseño rechazado; 2 error de\n"
      "uso, de archivo o de formato; 3 algún diseño con menos repeticiones que las pedidas o sin la\n"
      "precisión pedida; 128 + señal si se interrumpió. La semilla del estudio se muestra siempre.\n"
      "Varias máquinas: corra cada parte con --parte K/N y la misma --semilla, y una las tablas con\n"
      "  vadro-estudio unir -o ESTUDIO.csv PARTE1.csv PARTE2.csv ...");
  // The base is checked below: only unir has required arguments.
  if (auto s = AnalizaEnEspanol(
          app, argc, argv, salida, errores,
          "unir necesita la tabla que escribe (-o ARCHIVO.csv) y las de las partes (PARTE.csv ...)."))
    return s;
  op.unir = unir->parsed();
  // The merge is complete at this point: its table and parts were required by the parser, and the
  // defaults below belong to a study.
  if (op.unir) return std::nullopt;

  auto uso = [&](const std::string& texto) { return ErrorDeUso(app, errores, texto); };
  if (op.lote.configuracion.empty()) return uso("falta la configuración base (BASE.dat).");
  try {
    for (const std::string& v : op.variar) op.campos.push_back(LeeVariacion(v));
    // Called only for the exception it may throw; the grid itself is dropped. A bad grid thus ends
    // as a usage error before any design runs.
    Rejilla(op.campos);  // fields on one line, or too many designs
  } catch (const VariacionInvalida& e) {
    return uso(e.what());
  }
  // LeeObjetivo returns the problem as text, or nothing once `o` is filled.
  for (const std::string& d : op.precisionDada) {
    Objetivo o;
    if (auto problema = LeeObjetivo(d, o)) return uso(*problema);
    op.precision.push_back(o);
  }
  // Asks for the count and not for an empty text, so an empty value given to --parte is refused
  // too. Without the option, the plan's own part numbers stay.
  if (opParte->count() > 0 && !LeeParte(parte, op.parte, op.partes))
    return uso("--parte " + ArgumentoCitado(parte) + ": debe ser K/N en decimal, con 1 <= K <= N");
  // Without a given seed each machine would draw its own, and the designs would no longer share
  // their random numbers. A single part, 1/1, needs no seed, and --reanudar is exempt from this
  // check.
  if (op.partes > 1 && !op.lote.semilla && !op.reanudar)
    return uso("con --parte indique --semilla: todas las partes de un estudio corren con la misma");
  // Checked now so that a wrong file type or a missing horizontal axis shows before the study
  // runs, not when the chart is drawn.
  if (!op.grafico.empty()) {
    if (FormatoGrafico(op.grafico).empty())
      return uso("el gráfico (--grafico) debe ser un archivo .png o .svg: " + op.grafico);
    if (op.campos.empty()) return uso("el gráfico (--grafico) necesita al menos un campo variado (--variar)");
  }
  // Set before the --reanudar check, which has to see the final name of the table.
  if (op.salida.empty()) op.salida = TablaPorDefecto(op.lote.configuracion);
  if (op.reanudar && op.salida == "-") return uso("--reanudar necesita una tabla en un archivo, no '-'");
  if (op.reanudar && !op.json.empty())
    return uso(
        "--json no se puede usar con --reanudar: la tabla no guarda los resultados completos de los "
        "diseños ya hechos");
  // As in the batch runner, 0 means that -j wasn't given.
  if (op.lote.hilos == 0) op.lote.hilos = HilosPorDefecto();
  return std::nullopt;
}

}  // namespace vadro
