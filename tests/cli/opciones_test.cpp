// The batch runner's command line: numbers in decimal only, its messages in
// Spanish, help and version alone, and a fresh seed for every run.
#include <gtest/gtest.h>

#include <set>
#include <thread>

#include "cli/comun.h"
#include "cli/espanol.h"
#include "common/fallo.h"

namespace vadro {
namespace {

using namespace prueba;

// Checks the exact wording of usage errors. '010' and '0x10' are refused outright, since reading
// them as octal or hexadecimal would silently give 8 or 16. 4294967296 is 2 to the 32nd, one more
// than the largest seed accepted.
TEST(Opciones, ErroresDeUsoEnEspanolYSinCorrer) {
  const std::string d = CarpetaTemporal();
  const std::string dat = Ejemplo("paradero-aislado.dat"), res = d + "/r.res";
  struct Caso {
    std::vector<std::string> args;
    std::string dice;
  } casos[] = {
      {{"-r", "5", "-r", "7"}, "la opción --repeticiones se dio más de una vez"},
      {{"-s", ""}, "valor no válido para --semilla: '' no es un número entero decimal"},
      {{"-s", "0x10"}, "valor no válido para --semilla: '0x10' no es un número entero decimal"},
      {{"-s", "010"}, "valor no válido para --semilla: '010' no es un número entero decimal"},
      {{"-s", "4294967296"}, "valor no válido para --semilla: '4294967296' está fuera de 0..4294967295"},
      {{"-r", "0x10"}, "valor no válido para --repeticiones: '0x10' no es un número entero decimal"},
      {{"-r", "010"}, "valor no válido para --repeticiones: '010' no es un número entero decimal"},
      {{"-r", "cinco"}, "valor no válido para --repeticiones: 'cinco' no es un número entero decimal"},
      {{"-r", "1000"}, "valor no válido para --repeticiones: '1000' está fuera de 1..999"},
      {{"-j", "0x2"}, "valor no válido para --hilos: '0x2' no es un número entero decimal"},
      {{"--raro"}, "argumentos de más o no reconocidos: --raro"},
  };
  for (const Caso& c : casos) {
    std::vector<std::string> args = c.args;
    // A valid output and configuration complete each command line, so the option under test is its
    // only fault. Were it accepted, the run would go ahead and create the file whose absence is
    // checked at the end.
    args.insert(args.end(), {"-o", res, dat});
    // Index 1 exists even for the row with one argument, because the insertion above has already
    // added '-o'.
    SCOPED_TRACE(args[0] + " " + args[1]);
    Corrida r = Corre(args);
    EXPECT_EQ(r.salida, 2);
    EXPECT_EQ(r.err, "vadro-lote: " + c.dice + "\nUse --ayuda para ver las opciones.\n");
  }
  EXPECT_FALSE(ExisteArchivo(res));
}

// CLI11's own wordings of a value outside a list, as both list validators
// write them, and its labels of the help.
TEST(Opciones, LasListasDeValoresYLaAyudaEnEspanol) {
  int puertas = 0, modo = 0;
  CLI::App app("prueba", "prog");
  EtiquetasEnEspanol(app);
  app.add_option("--puertas", puertas)->check(CLI::IsMember({1, 2}));
  // The map orders its keys, so the message lists {dos,uno} although 'uno' is written first here.
  app.add_option("--modo", modo)
      ->transform(CLI::CheckedTransformer(std::map<std::string, int>{{"uno", 1}, {"dos", 2}}));
  struct Caso {
    std::vector<const char*> args;
    std::string dice;
  } casos[] = {
      {{"prog", "--puertas", "3"}, "prog: valor no válido: --puertas = 3 (admite {1,2})\n"},
      {{"prog", "--modo", "raro"}, "prog: valor no válido: --modo = raro (admite {dos,uno})\n"},
  };
  for (const Caso& c : casos) {
    std::ostringstream out, err;
    EXPECT_EQ(AnalizaEnEspanol(app, static_cast<int>(c.args.size()), c.args.data(), out, err, ""), 2);
    EXPECT_EQ(err.str(), c.dice + "Use --ayuda para ver las opciones.\n");
    // Both cases share one app, so what the failed parse left behind is dropped before the next.
    app.clear();
  }
  // The small app above has no subcommands, so their labels are checked in the help of a real
  // program that has them.
  const Proceso p = Ejecuta({std::string(VADRO_BIN_DIR) + "/vadro-estudio", "--ayuda"});
  EXPECT_EQ(p.salida, 0);
  for (const char* ingles : {"SUBCOMMAND", "Subcommands", "OPTIONS", "Options", "Usage"})
    EXPECT_EQ(p.out.find(ingles), std::string::npos) << ingles << "\n" << p.out;
  EXPECT_NE(p.out.find("[ORDEN]"), std::string::npos) << p.out;
  EXPECT_NE(p.out.find("\nÓrdenes:\n  unir "), std::string::npos) << p.out;
}

// A file's failure names the file once, in Spanish.
TEST(Opciones, LosFallosDeArchivoEnEspanol) {
  struct Caso {
    FalloEstandar fallo;
    // Selects the wording for the same failure: a file not found means a missing file when
    // reading, but a missing folder when writing, since writing would create the file itself.
    bool escribir;
    std::string dice;
  } casos[] = {
      {FalloEstandar::ArchivoNoEncontrado(), false, "no existe el archivo 'parte3.csv'"},
      {FalloEstandar::ArchivoNoEncontrado(), true,
       "no se puede escribir el archivo 'parte3.csv': no existe su carpeta"},
      {FalloEstandar::AccesoDenegado(), true,
       "no se puede escribir el archivo 'parte3.csv': acceso denegado"},
      {FalloEstandar::DiscoLleno(), true, "no se puede escribir el archivo 'parte3.csv': disco lleno"},
      {FalloEstandar::ErrorES(5), false,
       "no se puede leer el archivo 'parte3.csv': error de entrada y salida 5"},
      // Already told with its place: kept, not named twice.
      {FalloEstandar("parte3.csv, línea 4: la fila no es la de un diseño de este estudio"), false,
       "parte3.csv, línea 4: la fila no es la de un diseño de este estudio"},
      {FalloEstandar("no es una tabla"), false, "no se puede leer el archivo 'parte3.csv': no es una tabla"},
  };
  for (const Caso& c : casos) EXPECT_EQ(FalloDeArchivo("parte3.csv", c.fallo, c.escribir), c.dice);
  // The numbers' standard wordings, as the programs print them.
  for (auto [estandar, dice] : {std::pair<FalloEstandar, std::string>{FalloEstandar::RealInvalido("x#7q"),
                                                                      "'x#7q' no es un número válido"},
                                {FalloEstandar::EnteroInvalido("9.5"), "'9.5' no es un número entero válido"},
                                {FalloEstandar::FueraDeRango(), "valor fuera de rango"},
                                {FalloEstandar::EntradaInvalida(), "entrada numérica no válida"}})
    EXPECT_EQ(MotivoEnEspanol(estandar.what()), dice);
}

// These options work without a configuration file: status 0, the answer on standard output and no
// complaint about the missing argument.
TEST(Opciones, AyudaYVersionSolas) {
  for (const char* o : {"-h", "--ayuda", "--help"}) {
    Corrida r = Corre({o});
    EXPECT_EQ(r.salida, 0) << o;
    EXPECT_EQ(r.err, "") << o;
    EXPECT_NE(r.out.find("--aceptar-fuera-de-rango"), std::string::npos) << o;
  }
  Corrida v = Corre({"--version"});
  EXPECT_EQ(v.salida, 0);
  EXPECT_EQ(v.err, "");
  EXPECT_EQ(v.out, "vadro-lote 4.2\n");
}

// Starts six real processes at nearly the same moment. A seed taken from a clock in whole seconds
// would repeat among them.
TEST(Opciones, CorridasSinSemillaLanzadasJuntasDifieren) {
  const std::string d = CarpetaTemporal();
  // Sized before any thread starts and never resized, so each thread can fill its own element
  // without a lock.
  std::vector<Proceso> p(6);
  std::vector<std::thread> t;
  // The index is captured by value, because the loop goes on changing its own copy while the
  // threads run.
  for (size_t i = 0; i < p.size(); ++i)
    t.emplace_back([&, i] {
      // The output names are relative to d, passed as the working folder, and differ by index so
      // that no run replaces another's report.
      p[i] = Lote({"-r", "1", "-o", "r" + std::to_string(i) + ".res", Ejemplo("paradero-aislado.dat")}, d);
    });
  // The results may be read only after all threads have been joined.
  for (auto& x : t) x.join();
  std::set<std::string> semillas;
  for (const Proceso& x : p) {
    ASSERT_EQ(x.salida, 0) << x.err;
    const size_t i = x.err.find("Semilla de la corrida: ");
    ASSERT_NE(i, std::string::npos) << x.err;
    // Keeps the text from the label up to the line end. The set drops repeated lines, so six
    // entries at the end mean six different seeds.
    semillas.insert(x.err.substr(i, x.err.find('\n', i) - i));
  }
  EXPECT_EQ(semillas.size(), p.size());
}

}  // namespace
}  // namespace vadro
