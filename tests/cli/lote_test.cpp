/*
 * Checks the batch runner from its option parsing to the files it leaves on disk. Most tests pass
 * an argument list to Corre, look at the exit status and error text in the Corrida it returns, and
 * then read the output files back. The statuses form a contract: 0 for a finished run or help, 1
 * for a configuration the checks refuse, 2 for bad usage, unreadable input or an unusable output,
 * and 3 for a run cut short. Several refusal tests first put known text in the output file, so
 * that a stray write shows. A few cases start the real executable instead, where process status or
 * standard output matters.
 */
#include "cli/lote.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "cli/comun.h"
#include "cli/opciones.h"
#include "common/archivos.h"

namespace vadro {
namespace {

using prueba::CarpetaTemporal;
using prueba::Corre;
using prueba::Corrida;
using prueba::Ejemplo;
using prueba::SinFechaHora;
using prueba::Variante;

TEST(Lote, UsoYCodigosDeSalida) {
  // The values 0 and 1000 lie just outside the accepted 1..999. The last row gives a configuration
  // that does not exist, yet the message names the derived '/no/existe.res': the output is checked
  // before the configuration is read.
  struct Caso {
    std::vector<std::string> args;
    int salida;
    std::string dice;
  } casos[] = {
      {{}, 2, "falta el archivo de configuración"},
      {{"-r", "0", "x.dat"}, 2, "valor no válido"},
      {{"-r", "1000", "x.dat"}, 2, "valor no válido"},
      {{"--semilla", "abc", "x.dat"}, 2, "valor no válido"},
      {{"--desconocida", "x.dat"}, 2, "no reconocidos"},
      {{"a.dat", "b.dat"}, 2, "no reconocidos"},
      {{"/no/existe.dat"}, 2, "no se puede escribir el archivo '/no/existe.res': no existe su carpeta"},
  };
  for (const auto& c : casos) {
    Corrida r = Corre(c.args);
    EXPECT_EQ(r.salida, c.salida) << r.err;
    EXPECT_NE(r.err.find(c.dice), std::string::npos) << r.err;
  }
  std::ostringstream out, err;
  OpcionesLote op;
  // The array mimics argv, program name included, hence the count of 2 below.
  const char* ayuda[] = {"vadro-lote", "--ayuda"};
  EXPECT_EQ(AnalizaOpciones(2, ayuda, op, out, err), 0);
  EXPECT_NE(out.str().find("--repeticiones"), std::string::npos);
}

// Only an extension in the last path component is replaced. In 'dir.v2/estudio' the last dot
// belongs to the folder, and cutting there would give 'dir.res'.
TEST(Lote, SalidaPorDefectoJuntoALaConfiguracion) {
  EXPECT_EQ(SalidaPorDefecto("dir/estudio.dat"), "dir/estudio.res");
  EXPECT_EQ(SalidaPorDefecto("estudio"), "estudio.res");
  EXPECT_EQ(SalidaPorDefecto("dir.v2/estudio"), "dir.v2/estudio.res");
}

TEST(Lote, ArchivoInvalidoNoEscribeNada) {
  std::string dir = CarpetaTemporal();
  std::string res = dir + "/r.res";
  // Known earlier content reveals both a truncation and an append, which a check for a missing
  // file could not tell apart.
  EscribeArchivo(res, "anterior");
  // Letters in the bus-flow line: the read stops, naming the file, the line and the field.
  const std::string dat = Variante(Ejemplo("paradero-aislado.dat"), {{2, "noventa"}});
  Corrida r = Corre({"-s", "1", "-o", res, dat});
  EXPECT_EQ(r.salida, 2);
  // The whole error text is compared, so neither a seed line nor a usage hint may go with this
  // failure.
  EXPECT_EQ(r.err, "vadro-lote: " + dat + ", línea 2 (q): 'noventa' no es un número entero válido\n");
  EXPECT_EQ(LeeArchivo(res), "anterior");
}

// Both variants can be read but are refused by later checks, hence status 1 and not the 2 of a
// malformed file. The earlier report must survive both.
TEST(Lote, RechazosDeLaConfiguracionYDeLasVerificaciones) {
  std::string dir = CarpetaTemporal();
  std::string res = dir + "/r.res";
  EscribeArchivo(res, "anterior");
  // A berth shorter than a bus plus 2 m is refused by the dialog's checks; an
  // explicit share above 100 % by the pre-run checks.
  Corrida dialogo = Corre({"-s", "1", "-o", res, Variante(Ejemplo("paradero-aislado.dat"), {{10, "5"}})});
  EXPECT_EQ(dialogo.salida, 1);
  // The space after the code matters: it shows that message text follows, unlike the bare code
  // expected when the message file is missing.
  EXPECT_NE(dialogo.err.find("00204 "), std::string::npos) << dialogo.err;
  Corrida previa = Corre(
      {"-s", "1", "-o", res, Variante(Ejemplo("paradero-aislado.dat"), {{76, "1"}, {79, "60"}, {80, "50"}})});
  EXPECT_EQ(previa.salida, 1);
  EXPECT_NE(previa.err.find("00130 "), std::string::npos) << previa.err;
  EXPECT_EQ(LeeArchivo(res), "anterior");
}

// A missing message file must not hide the refusal: status stays 1 and the code stands alone,
// directly followed by the line end.
TEST(Lote, MensajeSinArchivoMuestraElCodigo) {
  std::string dir = CarpetaTemporal();
  Corrida r = Corre({"-s", "1", "--mensajes", dir + "/no-hay.msg", "-o", dir + "/r.res",
                     Variante(Ejemplo("paradero-aislado.dat"), {{10, "5"}})});
  EXPECT_EQ(r.salida, 1);
  EXPECT_NE(r.err.find("00204\n"), std::string::npos) << r.err;
}

TEST(Lote, MismaSemillaMismoInformeConCualquierNumeroDeHilos) {
  std::string dir = CarpetaTemporal();
  for (const char* ej :
       {"paradero-aislado.dat", "paradero-4-sitios-multiple.dat", "paradero-con-semaforos.dat"}) {
    // Runs a and b differ only in thread count, so a result that depends on which thread finishes
    // first shows up as a difference. Run c changes only the seed and guards the comparison
    // itself: a program that ignored the seed would pass the equality check but fail the
    // inequality.
    ASSERT_EQ(Corre({"-s", "99", "-r", "12", "-j", "1", "-o", dir + "/a.res", Ejemplo(ej)}).salida, 0);
    ASSERT_EQ(Corre({"-s", "99", "-r", "12", "-j", "4", "-o", dir + "/b.res", Ejemplo(ej)}).salida, 0);
    ASSERT_EQ(Corre({"-s", "100", "-r", "12", "-j", "4", "-o", dir + "/c.res", Ejemplo(ej)}).salida, 0);
    // These runs use the real clock, so date and time are taken out before comparing.
    EXPECT_EQ(SinFechaHora(LeeArchivo(dir + "/a.res")), SinFechaHora(LeeArchivo(dir + "/b.res"))) << ej;
    EXPECT_NE(SinFechaHora(LeeArchivo(dir + "/a.res")), SinFechaHora(LeeArchivo(dir + "/c.res"))) << ej;
  }
}

TEST(Lote, AnexarYReemplazar) {
  std::string dir = CarpetaTemporal();
  std::string res = dir + "/r.res";
  EscribeArchivo(res, "anterior\r\n");
  ASSERT_EQ(Corre({"-s", "5", "-r", "2", "--anexar", "-o", res, Ejemplo("paradero-aislado.dat")}).salida, 0);
  std::string anexado = LeeArchivo(res);
  // Searching backwards from position 0 can match only at the start, so this tests a prefix: the
  // old text must come first, untouched, with the new report right behind it.
  EXPECT_EQ(anexado.rfind("anterior\r\nVADRO Versi", 0), 0u);
  ASSERT_EQ(Corre({"-s", "5", "-r", "2", "-o", res, Ejemplo("paradero-aislado.dat")}).salida, 0);
  std::string reemplazado = LeeArchivo(res);
  EXPECT_EQ(reemplazado.rfind("VADRO Versi", 0), 0u);
  // Both runs share seed and repetitions, so their reports must be equally long once the 10 bytes
  // of 'anterior' and its line end are dropped. Only lengths are compared, as the two may carry
  // different times.
  EXPECT_EQ(anexado.substr(std::string("anterior\r\n").size()).size(), reemplazado.size());
}

TEST(Lote, DetalleSoloConUnaRepeticion) {
  std::string dir = CarpetaTemporal();
  Corrida varias = Corre({"-s", "3", "-r", "2", "-d", "-o", dir + "/r.res", Ejemplo("paradero-aislado.dat")});
  EXPECT_EQ(varias.salida, 2);
  EXPECT_NE(varias.err.find("--detalle"), std::string::npos);
  // The refusal has to come before the output file is created.
  EXPECT_FALSE(ExisteArchivo(dir + "/r.res"));

  ASSERT_EQ(
      Corre({"-s", "3", "-r", "1", "-d", "-o", dir + "/con.res", Ejemplo("paradero-aislado.dat")}).salida, 0);
  ASSERT_EQ(Corre({"-s", "3", "-r", "1", "-o", dir + "/sin.res", Ejemplo("paradero-aislado.dat")}).salida, 0);
  EXPECT_NE(LeeArchivo(dir + "/con.res").find("RESUMEN DETALLADO"), std::string::npos);
  EXPECT_EQ(LeeArchivo(dir + "/sin.res").find("RESUMEN DETALLADO"), std::string::npos);
}

TEST(Lote, DatosJuntoAlInforme) {
  std::string dir = CarpetaTemporal();
  const std::string ej = Ejemplo("paradero-aislado.dat");
  // The case that aims an output at its own configuration uses this copy, so a failing check would
  // overwrite the copy and not the shared example.
  const std::string copia = dir + "/copia.dat";
  EscribeArchivo(copia, LeeArchivo(ej));
  // Refused before the run: nothing is written.
  struct Caso {
    std::vector<std::string> args;
    std::string dice;
  } rechazos[] = {
      {{"--csv-buses", dir + "/b.csv", "-o", dir + "/r.res", ej}, "--detalle"},
      {{"-o", dir + "/r.res", "--json", dir + "/r.res", ej}, "misma salida"},
      {{"--json", dir + "/d.json", "--csv", dir + "/./d.json", "-o", dir + "/r.res", ej}, "misma salida"},
      {{"-o", "-", "--csv", "-", ej}, "misma salida"},
      {{"-o", dir + "/r.res", "--csv", copia, copia}, "configuración"},
      {{"-o", dir + "/r.res", "--json", dir + "/no/hay/d.json", ej},
       "vadro-lote: no se puede escribir el archivo '" + dir + "/no/hay/d.json': no existe su carpeta\n"},
  };
  // Paths are compared by the file they lead to, not by spelling: '/./d.json' and '/d.json' count
  // as one output, and so do two uses of '-'. Standard output must stay empty even in that last
  // case.
  for (const Caso& c : rechazos) {
    Corrida r = Corre(c.args);
    EXPECT_EQ(r.salida, 2) << r.err;
    EXPECT_NE(r.err.find(c.dice), std::string::npos) << r.err;
    EXPECT_TRUE(r.out.empty());
  }
  // A run the checks refuse writes no data either.
  Corrida previa = Corre({"-s", "1", "-o", dir + "/r.res", "--json", dir + "/d.json", "--csv", dir + "/d.csv",
                          Variante(ej, {{76, "1"}, {79, "60"}, {80, "50"}})});
  EXPECT_EQ(previa.salida, 1);
  // Covers the files named in the refused command lines as well as those of the run stopped by the
  // checks, so it has to come before the successful run below.
  for (const char* f : {"/r.res", "/b.csv", "/d.json", "/d.csv"}) EXPECT_FALSE(ExisteArchivo(dir + f)) << f;
  EXPECT_EQ(LeeArchivo(copia), LeeArchivo(ej));

  // "-" is standard output, here of the real program.
  const prueba::Proceso p = prueba::Lote(
      {"-s", "2", "-r", "1", "-d", "-o", dir + "/s.res", "--json", "-", "--csv-buses", dir + "/s.csv", ej});
  ASSERT_EQ(p.salida, 0) << p.err;
  // Parsing the whole of standard output means that progress or seed lines mixed into it would
  // make the parse throw.
  EXPECT_EQ(nlohmann::json::parse(p.out)["formato"], "vadro-resultados") << p.out.substr(0, 80);
  EXPECT_EQ(p.out.back(), '\n');
  EXPECT_NE(LeeArchivo(dir + "/s.csv").find("bus,llegada,espera_cola"), std::string::npos);
  EXPECT_NE(LeeArchivo(dir + "/s.res").find("RESUMEN DETALLADO"), std::string::npos);
}

// A run the engine cut short says so in its data, as its exit status does.
TEST(Lote, DatosDeUnaCorridaCortada) {
  const std::string d = CarpetaTemporal();
  // 1e308 is still below the largest double, about 1.8e308, so the line reads as a finite number
  // and the run starts, given the option that accepts values out of range.
  const std::string dat = Variante(Ejemplo("paradero-aislado.dat"), {{61, "1e308"}});
  // Repetition 2 of 10 passes the time bound with seed 2, the first with seed 1.
  struct Caso {
    // With seed 2, repetition 1 finishes and repetition 2 is cut, so 1 of 10 is counted. With seed
    // 1 the only repetition is itself cut, yet it is still counted as 1.
    std::string semilla, repeticiones;
    int completadas;
  } casos[] = {{"2", "10", 1}, {"1", "1", 1}};
  for (const Caso& c : casos) {
    Corrida r = Corre({"-s", c.semilla, "-r", c.repeticiones, "--aceptar-fuera-de-rango", "-o", d + "/r.res",
                       "--json", d + "/r.json", dat});
    ASSERT_EQ(r.salida, 3) << r.err;
    const nlohmann::json j = nlohmann::json::parse(LeeArchivo(d + "/r.json"));
    const nlohmann::json& corrida = j["corrida"];
    EXPECT_EQ(corrida["completa"], false) << c.repeticiones;
    EXPECT_EQ(corrida["fin"], "limite_tiempo") << c.repeticiones;
    EXPECT_EQ(corrida["repeticiones_pedidas"], std::stoi(c.repeticiones));
    EXPECT_EQ(corrida["repeticiones_completadas"], c.completadas);
    EXPECT_EQ(j["repeticiones"].size(), static_cast<size_t>(c.completadas));
    // True only for the single repetition, whose partial results are the ones reported. In the
    // longer run the cut repetition is left out and the results rest on the finished one.
    EXPECT_EQ(j["resultados"]["interrumpida"], c.repeticiones == "1");
  }
}

TEST(Lote, ElProgramaDevuelveSuCodigo) {
  // The real executable: exit status and the seed always printed.
  std::string dir = CarpetaTemporal();
  // std::system hands back only a status, so the error text goes to a file to be read afterwards.
  std::string cmd = std::string(VADRO_BIN_DIR) + "/vadro-lote -r 1 -o " + dir + "/r.res " +
                    Ejemplo("paradero-aislado.dat") + " 2>" + dir + "/err.txt";
  int st = std::system(cmd.c_str());
  // The value from std::system is a wait status, not the exit code; WEXITSTATUS means something
  // only after a normal exit.
  ASSERT_TRUE(WIFEXITED(st));
  EXPECT_EQ(WEXITSTATUS(st), 0);
  EXPECT_NE(LeeArchivo(dir + "/err.txt").find("Semilla de la corrida: "), std::string::npos);
  st = std::system((std::string(VADRO_BIN_DIR) + "/vadro-lote 2>/dev/null").c_str());
  EXPECT_EQ(WEXITSTATUS(st), 2);
}

}  // namespace
}  // namespace vadro
