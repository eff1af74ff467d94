/*
 * Defines the command line, fills an OpcionesCalibrar from it and decides whether the program goes
 * on. Validators check single options while CLI11 parses; combinations of options are checked
 * afterwards, when all of them are known. The result is an exit status if the run should end, or
 * nothing if the fit should proceed. Options that are not given keep the values that op already
 * had.
 */
#include "cli/calibrate/opciones.h"

#include <CLI/CLI.hpp>
#include <map>
#include <ostream>

#include "charts/escritor.h"
#include "cli/espanol.h"

namespace vadro {

// Formal leaves the switch and shares the final return, so the function also has a result for a
// value outside the enumeration. These are the same words that --modo accepts, and the table and
// the JSON print them.
const char* NombreModo(Modo m) {
  switch (m) {
    case Modo::Segregado:
      return "segregado";
    case Modo::Informal:
      return "informal";
    case Modo::Formal:
      break;
  }
  return "formal";
}

std::optional<int> AnalizaOpcionesCalibrar(int argc, const char* const* argv, OpcionesCalibrar& op,
                                           std::ostream& salida, std::ostream& errores) {
  CLI::App app(
      "Ajusta los parámetros del modelo de duración de detenciones (BETA0 ... BETA2PP) a los tiempos\n"
      "observados en un paradero real, con sus errores estándar, R² y RMSE.",
      "vadro-calibrar");
  EtiquetasEnEspanol(app);
  const std::string g = "Opciones";
  app.set_help_flag("-h,--ayuda,--help", "Muestra esta ayuda y termina")->group(g);
  app.set_version_flag("--version", std::string("vadro-calibrar ") + VADRO_VERSION,
                       "Muestra la versión y termina")
      ->group(g);
  app.add_option("OBSERVACIONES", op.observaciones,
                 "Observaciones (.csv con cabecera): suben, bajan, tiempo [s] y, si las hay,\n"
                 "lleno y congestion (0/1)")
      ->required()
      ->type_name("");
  // A CLI11 validator returns an empty string to accept and the error message to refuse. The text
  // is compared before its conversion to a number, so "02" is refused although it would read as 2.
  app.add_option("--puertas", op.puertas, "Puertas de los buses observados, 1 o 2 (por defecto 2)")
      ->check(CLI::Validator(
          [](std::string& v) { return v == "1" || v == "2" ? std::string() : "'" + v + "' no es 1 ni 2"; },
          "", "puertas"))
      ->type_name("1|2")
      ->group(g);
  app.add_flag("--especializadas", op.especializadas,
               "Puertas especializadas: por una sólo se sube, por la otra sólo se baja")
      ->group(g);
  app.add_flag("--robusto", op.robusto,
               "Ajuste robusto: pérdida de Huber por mínimos cuadrados reponderados, para que las\n"
               "filas atípicas pesen menos")
      ->group(g);
  app.add_flag("--aceptar-fuera-de-rango", op.aceptarFueraDeRango,
               "Con --escribir, escribe también valores fuera del rango del archivo de defectos")
      ->group(g);
  const std::map<std::string, Modo> modos{
      {"segregado", Modo::Segregado}, {"formal", Modo::Formal}, {"informal", Modo::Informal}};
  // This is a transform rather than a check because the validator must rewrite the text: CLI11
  // reads an enumeration from its underlying number. "informal" is looked up in modos and replaced
  // by the digits of Modo::Informal, which are then converted into op.modo. A number typed by the
  // user is refused, as it is not a key of the map. The lambda holds its own copy of the map.
  app.add_option("--modo", op.modo,
                 "Modo cuyos valores por defecto dan los coeficientes de uso de puertas γ1..γ4 y los\n"
                 "valores iniciales: segregado, formal o informal (por defecto formal)")
      ->transform(CLI::Validator(
          [modos](std::string& v) {
            const auto m = modos.find(v);
            if (m == modos.end()) return "'" + v + "' no es segregado, formal ni informal";
            v = std::to_string(static_cast<int>(m->second));
            return std::string();
          },
          "", "modo"))
      ->type_name("MODO")
      ->group(g);
  app.add_option("--defectos", op.defectos, "Archivo de parámetros por defecto (por defecto: VADRO.DEF)")
      ->type_name("ARCHIVO")
      ->group(g);
  app.add_option("--json", op.json, "Escribe el ajuste como JSON ('-': la salida estándar)")
      ->type_name("ARCHIVO")
      ->group(g);
  app.add_option("--grafico", op.grafico, "Dibuja observado contra ajustado y los residuos (.png o .svg)")
      ->type_name("ARCHIVO")
      ->group(g);
  app.add_option("--escribir", op.escribir,
                 "Escribe los valores ajustados en las líneas 44 a 51 de una configuración (.dat);\n"
                 "las demás líneas quedan como estaban")
      ->type_name("CONFIG.dat")
      ->group(g);
  app.footer(
      "Un parámetro que las observaciones no identifican conserva su valor por defecto y se informa.\n"
      "Códigos de salida: 0 ajuste hecho; 1 no se pudo ajustar nada, el ajuste falló o un valor a\n"
      "escribir está fuera de su rango (no se escribe nada); 2 error de uso o de archivo.");
  // A status comes back when the help or the version was shown or the parse failed, and it is
  // passed on at once: op may then be only partly filled, so the checks below must not run on it.
  if (auto s = AnalizaEnEspanol(app, argc, argv, salida, errores,
                                "falta el archivo de observaciones (OBSERVACIONES.csv)."))
    return s;
  // These rules involve more than one option or the form of a path. The first that fails supplies
  // the message, and ErrorDeUso gives the status. The two output paths are compared here as text
  // only, so out.svg and ./out.svg pass; EjecutaCalibrar compares the files themselves. "-" is
  // exempt because it names standard output, not a file.
  std::string falla;
  if (op.especializadas && op.puertas == 1)
    falla = "las puertas especializadas (--especializadas) necesitan buses de 2 puertas.";
  else if (!op.json.empty() && op.json != "-" && op.json == op.grafico)
    falla = "--json y --grafico no pueden escribir el mismo archivo: " + op.json;
  else if (!op.grafico.empty() && FormatoGrafico(op.grafico).empty())
    falla = "el gráfico (--grafico) debe ser un archivo .png o .svg: " + op.grafico;
  if (!falla.empty()) return ErrorDeUso(app, errores, falla);
  return std::nullopt;
}

}  // namespace vadro
