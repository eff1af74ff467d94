/*
 * Turns the command line into an OpcionesLote, with CLI11 parsing and the messages put into
 * Spanish. AnalizaOpciones declares the options, parses through AnalizaEnEspanol and then fills
 * the defaults that depend on what was given; a returned number is the exit status and nullopt
 * means go on. Labels, shared run options, the decimal validator and the error translation are
 * separate functions, so another program can build its own command line from them.
 */
#include "cli/opciones.h"

#include <CLI/CLI.hpp>
#include <ostream>
#include <thread>

#include "cli/espanol.h"
#include "common/fallo.h"

namespace vadro {

// The last dot starts an extension only if it follows the last slash and isn't the first character
// of the name. So "a/b.dat" gives "a/b.res", "x.y/base" gives "x.y/base.res" and ".dat" gives
// ".dat.res".
std::string SalidaPorDefecto(const std::string& configuracion) {
  auto barra = configuracion.find_last_of('/');
  auto punto = configuracion.find_last_of('.');
  if (punto != std::string::npos && (barra == std::string::npos || punto > barra) &&
      punto != (barra == std::string::npos ? 0 : barra + 1))
    return configuracion.substr(0, punto) + ".res";
  return configuracion + ".res";
}

// The first argument of each label is the word CLI11 looks up, so it must match the library's
// spelling; a word that doesn't match stays in English in the help.
void EtiquetasEnEspanol(CLI::App& app) {
  auto f = app.get_formatter();
  f->label("Usage", "Uso");
  f->label("OPTIONS", "opciones");
  f->label("Positionals", "Argumentos");
  f->label("REQUIRED", "(obligatorio)");
  f->label("TEXT", "TEXTO");
  f->label("INT", "N");
  f->label("UINT", "N");
  f->label("SUBCOMMAND", "ORDEN");
  f->label("SUBCOMMANDS", "ÓRDENES");
  f->column_width(34);
}

// Chooses the message by the exception's type, then cuts the useful pieces out of CLI11's English
// text. A text without the expected marks falls through to a more general message, so no error is
// lost. The caller supplies `falta`, since it knows which arguments its program requires.
std::string EnEspanol(const CLI::ParseError& e, std::string_view falta) {
  const std::string& que = e.what();
  if (dynamic_cast<const CLI::RequiredError*>(&e)) return std::string(falta);
  if (dynamic_cast<const CLI::ExtrasError*>(&e)) {
    // Without a colon, find gives npos and npos + 1 wraps to 0, so the search starts at the
    // beginning of the text.
    const size_t ini = que.find_first_not_of(' ', que.find(':') + 1);
    return "argumentos de más o no reconocidos: " + (ini == std::string::npos ? que : que.substr(ini));
  }
  if (dynamic_cast<const CLI::ConversionError*>(&e)) {
    auto p = que.find("convert: ");
    return "valor no válido: " + (p == std::string::npos ? que : que.substr(p + 9));
  }
  if (dynamic_cast<const CLI::ValidationError*>(&e)) {
    // "--opcion: Value X not in range A to B"
    auto dosPuntos = que.find(':');
    auto valor = que.find("Value ");
    auto fin = que.find(" not in range");
    // "--x: Value 7 not in range 1 to 5" becomes "--x = 7 (fuera de rango)"; the 6 is the length
    // of "Value ".
    if (dosPuntos != std::string::npos && valor != std::string::npos && fin != std::string::npos)
      return "valor no válido: " + que.substr(0, dosPuntos) + " = " + que.substr(valor + 6, fin - valor - 6) +
             " (fuera de rango)";
    // CLI11's lists of values: "--opcion: 3 not in {1,2}", "--opcion: Check x value in {a->1} FAILED".
    const size_t no = que.find(" not in {"), lista = que.find(" value in {"), falla = que.rfind("} FAILED");
    // The offset 8 stops at the brace, so "--x: 3 not in {1,2}" becomes "--x = 3 (admite {1,2})".
    if (dosPuntos != std::string::npos && no != std::string::npos)
      return "valor no válido: " + que.substr(0, dosPuntos) + " = " +
             que.substr(dosPuntos + 2, no - dosPuntos - 2) + " (admite " + que.substr(no + 8) + ")";
    const std::string check = ": Check ";
    if (que.find(check) == dosPuntos && lista != std::string::npos && falla != std::string::npos) {
      std::string valores = que.substr(lista + 10, que.find('}', lista) - lista - 9);
      // Drops what each name maps to and keeps the names the user can type: "{a->1,b->2}" becomes
      // "{a,b}". Each pass removes one arrow, which ends the loop.
      for (size_t p; (p = valores.find("->")) != std::string::npos;) {
        const size_t fin = valores.find_first_of(",}", p);
        valores.erase(p, fin - p);
      }
      return "valor no válido: " + que.substr(0, dosPuntos) + " = " +
             que.substr(dosPuntos + check.size(), lista - dosPuntos - check.size()) + " (admite " + valores +
             ")";
    }
    // A validator of ours already says it in Spanish: "--opcion: ...".
    return "valor no válido para " + que;
  }
  if (dynamic_cast<const CLI::ArgumentMismatch*>(&e)) {
    const std::string opcion = que.substr(0, que.find(':'));
    // CLI11 says "At Most" when an option got too many values, which here means it was repeated;
    // other mismatches are taken as a missing value.
    if (que.find("At Most") != std::string::npos) return "la opción " + opcion + " se dio más de una vez";
    return "a la opción " + opcion + " le falta su valor";
  }
  return que;
}

// Checks the text itself before CLI11 converts it, so signs, spaces and prefixes such as 0x are
// refused. An empty result means the value is accepted.
CLI::Validator Decimal(unsigned long long min, unsigned long long max) {
  return CLI::Validator(
      [min, max](std::string& s) -> std::string {
        const bool digitos = !s.empty() && s.find_first_not_of("0123456789") == std::string::npos;
        // "0" passes, but "007" doesn't: a leading zero could be read as octal.
        if (!digitos || (s.size() > 1 && s[0] == '0')) return "'" + s + "' no es un número entero decimal";
        // The length is tested first because any 19 digits fit in 64 bits, while a longer number
        // could make stoull throw. The digit check above has already ruled out its other failure.
        if (s.size() > 19 || std::stoull(s) < min || std::stoull(s) > max)
          return "'" + s + "' está fuera de " + std::to_string(min) + ".." + std::to_string(max);
        return {};
      },
      "", "decimal");
}

// Runs the parse and maps each way of stopping to a status. The help and version exceptions derive
// from ParseError, so their handlers must come first or both requests would end as usage errors.
std::optional<int> AnalizaEnEspanol(CLI::App& app, int argc, const char* const* argv, std::ostream& salida,
                                    std::ostream& errores, std::string_view falta) {
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    salida << app.help();
    return 0;
  } catch (const CLI::CallForVersion&) {
    salida << app.version() << '\n';
    return 0;
  } catch (const CLI::ParseError& e) {
    return ErrorDeUso(app, errores, EnEspanol(e, falta));
  }
  return std::nullopt;
}

int ErrorDeUso(const CLI::App& app, std::ostream& errores, std::string_view texto) {
  errores << app.get_name() << ": " << texto << "\nUse --ayuda para ver las opciones.\n";
  return 2;
}

// The version text is built at once from op.programa, so the caller must set that before the call.
// CLI11 keeps references to the fields of `op`, which must therefore outlive the parse.
void OpcionesDeCorrida(CLI::App& app, OpcionesLote& op, const std::string& grupo) {
  app.set_help_flag("-h,--ayuda,--help", "Muestra esta ayuda y termina")->group(grupo);
  app.set_version_flag("--version", op.programa + " " + VADRO_VERSION, "Muestra la versión y termina")
      ->group(grupo);
  app.add_option("-r,--repeticiones", op.repeticiones,
                 "Número de repeticiones, 1..999 (por defecto: el del archivo)")
      ->check(Decimal(1, 999))
      ->type_name("N")
      ->group(grupo);
  app.add_option("-s,--semilla", op.semilla,
                 "Semilla de la corrida, 0..4294967295 (por defecto: una nueva en cada corrida)")
      ->check(Decimal(0, 4294967295ULL))
      ->type_name("S")
      ->group(grupo);
  app.add_option("-j,--hilos", op.hilos,
                 "Hilos para las repeticiones (por defecto: los núcleos de la máquina)")
      ->check(Decimal(1, 1024))
      ->type_name("N")
      ->group(grupo);
  app.add_option("--defectos", op.defectos, "Archivo de parámetros por defecto (por defecto: VADRO.DEF)")
      ->type_name("ARCHIVO")
      ->group(grupo);
  app.add_option("--mensajes", op.mensajes, "Archivo de mensajes (por defecto: VADRO.MSG)")
      ->type_name("ARCHIVO")
      ->group(grupo);
  app.add_flag("--aceptar-fuera-de-rango", op.aceptarFueraDeRango,
               "Corre valores fuera de los límites de los cuadros de datos, con un aviso por cada uno")
      ->group(grupo);
}

int HilosPorDefecto() {
  unsigned n = std::thread::hardware_concurrency();
  // The standard library may answer 0 when it can't tell the number of cores; a run needs at least
  // one thread.
  return n == 0 ? 1 : static_cast<int>(n);
}

std::optional<int> AnalizaOpciones(int argc, const char* const* argv, OpcionesLote& op, std::ostream& salida,
                                   std::ostream& errores) {
  CLI::App app(
      "Simula una configuración de paradero (.dat) y escribe el informe de resultados (.res),\n"
      "el mismo que escribe VADRO, sin ventanas.",
      "vadro-lote");
  EtiquetasEnEspanol(app);
  const std::string g = "Opciones";
  app.add_option("CONFIG", op.configuracion, "Archivo de configuración del paradero (.dat)")
      ->required()
      ->type_name("");
  app.add_option("-o,--salida", op.salida,
                 "Archivo de resultados (por defecto: CONFIG con extensión .res; - es la salida estándar)")
      ->type_name("ARCHIVO.res")
      ->group(g);
  OpcionesDeCorrida(app, op, g);
  app.add_flag("-d,--detalle", op.detalle, "Incluye el resumen detallado por bus (sólo con una repetición)")
      ->group(g);
  app.add_flag("--anexar", op.anexar,
               "Añade el informe al final del archivo de resultados, creándolo si no existe")
      ->group(g);
  AgregaOpcionesExportacion(app, op.exportar, g);
  app.footer(
      "Códigos de salida: 0 informe escrito; 1 la configuración o una verificación previa rechazó la\n"
      "corrida; 2 error de uso, de archivo o de formato; 3 informe escrito con menos repeticiones que\n"
      "las pedidas; 128 + señal si se interrumpió. La semilla usada se muestra siempre.");
  if (auto s = AnalizaEnEspanol(app, argc, argv, salida, errores,
                                "falta el archivo de configuración (CONFIG.dat)."))
    return s;
  // The validator of -j refuses 0, which leaves 0 free to mean that the option wasn't given.
  if (op.hilos == 0) op.hilos = HilosPorDefecto();
  if (op.salida.empty()) op.salida = SalidaPorDefecto(op.configuracion);
  return std::nullopt;
}

}  // namespace vadro
