// vadro-calibrar run as a user runs it: its exit statuses, its table, its
// JSON against the schema, and a configuration it writes run by vadro-lote.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "common/archivos.h"
#include "common/codificacion.h"
#include "support/grabadora.h"

namespace vadro {
namespace {

using prueba::CarpetaTemporal;
using prueba::RutaFuente;

// Runs the command-line programs through the shell and checks their exit status, both output
// streams and the files they leave. A test prepares its CSV or configuration in a temporary
// directory, calls Calibra, or Corre for another program, and compares the Salida that comes back;
// JSON results also go through Valida, which needs python3 with jsonschema. The example CSV is
// shared by the tests and fixes many expected numbers, so editing its rows changes what they must
// look for.
struct Salida {
  int estado;
  std::string out, err;
};

// Inside single quotes the shell treats only the quote itself as special, so each one closes the
// string, adds an escaped quote and opens it again: a'b becomes 'a'\''b'. An empty argument
// becomes '' and still reaches the program.
std::string Comillas(const std::string& s) {
  std::string r = "'";
  for (char c : s) r += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return r + "'";
}

// Only the arguments are quoted. The program path and the temporary directory go in as they are,
// so they must hold no spaces or shell characters.
Salida Corre(const std::string& programa, const std::vector<std::string>& args) {
  const std::string dir = CarpetaTemporal();
  std::string cmd = std::string(VADRO_BIN_DIR) + "/" + programa;
  for (const auto& a : args) cmd += " " + Comillas(a);
  cmd += " >" + dir + "/out 2>" + dir + "/err";
  const int st = std::system(cmd.c_str());
  // WEXITSTATUS has a meaning only after a normal exit. Any other end gives -1, which matches none
  // of the statuses 0, 1 and 2 that the tests expect.
  return {WIFEXITED(st) ? WEXITSTATUS(st) : -1, LeeArchivo(dir + "/out"), LeeArchivo(dir + "/err")};
}

Salida Calibra(const std::vector<std::string>& args) {
  return Corre("vadro-calibrar", args);
}

const std::string kEjemplo = RutaFuente("examples/observaciones-paradero.csv");

// The example with every bus not full: nothing can tell BETA2PP.
std::string SinLlenos(const std::string& dir) {
  std::string s;
  for (const std::string& l : ParteLineas(LeeArchivo(kEjemplo))) {
    std::string f = l;
    // The innermost find gives the first comma, the next the second, the outer the third, so a + 1
    // is the start of the fourth field. In 07:59,2,1,1,0,95 a is 9 and the character changed is
    // number 10.
    const size_t a = f.find(',', f.find(',', f.find(',') + 1) + 1);  // before lleno
    // Comparing with the comma included matches a field that is exactly 1, so the header and rows
    // that already hold 0 pass through unchanged.
    if (a != std::string::npos && f.compare(a + 1, 2, "1,") == 0) f[a + 1] = '0';
    s += f + "\r\n";
  }
  EscribeArchivo(dir + "/sinllenos.csv", s);
  return dir + "/sinllenos.csv";
}

// Takes the path of a JSON file, not its text. Python exits with a nonzero status for unreadable
// JSON as well as for a schema mismatch, so either one fails the expectation.
void Valida(const std::string& json) {
  const std::string cmd =
      "python3 -c \"import json,sys,jsonschema; jsonschema.validate(json.load(open(sys.argv[1])), "
      "json.load(open(sys.argv[2])))\" " +
      Comillas(json) + " " + Comillas(RutaFuente("docs/calibracion.schema.json"));
  EXPECT_EQ(std::system(cmd.c_str()), 0) << json;
}

TEST(Calibrar, UsoYErroresDeArchivo) {
  const std::string dir = CarpetaTemporal();
  EscribeArchivo(dir + "/sincol.csv", "suben,tiempo\r\n1,5\r\n");
  const struct {
    std::vector<std::string> args;
    int estado;
    std::string dice;
  } casos[] = {
      {{}, 2, "falta el archivo de observaciones"},
      {{"--puertas", "3", kEjemplo}, 2, "valor no válido para --puertas: '3' no es 1 ni 2\n"},
      {{"--modo", "mixto", kEjemplo},
       2,
       "valor no válido para --modo: 'mixto' no es segregado, formal ni informal\n"},
      {{"--especializadas", "--puertas", "1", kEjemplo}, 2, "necesitan buses de 2 puertas"},
      {{"--grafico", dir + "/g.pdf", kEjemplo}, 2, ".png o .svg"},
      {{dir + "/no-existe.csv"}, 2, "File not found"},
      {{"--defectos", dir + "/no.def", kEjemplo}, 2, "archivo de parámetros por defecto"},
      {{dir + "/sincol.csv"},
       2,
       "línea 1: faltan columnas en la cabecera (se necesitan suben, bajan y tiempo): bajan"},
      {{"--json", kEjemplo, kEjemplo}, 2, "es el mismo archivo que las observaciones"},
      {{"--escribir", kEjemplo, kEjemplo}, 2, "is not a valid integer value"},
      {{"--json", dir + "/a.png", "--grafico", dir + "/a.png", kEjemplo},
       2,
       "no pueden escribir el mismo archivo"},
  };
  // Some cases name the example as their output too, so its bytes are kept here to prove
  // afterwards that a refused run did not touch its input.
  const std::string antes = LeeArchivo(kEjemplo);
  for (const auto& c : casos) {
    const Salida s = Calibra(c.args);
    EXPECT_EQ(s.estado, c.estado) << s.err;
    EXPECT_NE(s.err.find(c.dice), std::string::npos) << s.err;
  }
  EXPECT_EQ(LeeArchivo(kEjemplo), antes);
  EXPECT_FALSE(ExisteArchivo(dir + "/z.json"));
  const Salida v = Calibra({"--version"});
  EXPECT_EQ(v.estado, 0);
  // The whole output is compared, so this text must change together with the program's version.
  EXPECT_EQ(v.out, "vadro-calibrar 4.2\n");
  const Salida h = Calibra({"--ayuda"});
  EXPECT_EQ(h.estado, 0);
  EXPECT_NE(h.out.find("--escribir CONFIG.dat"), std::string::npos) << h.out;
}

TEST(Calibrar, TablaConLasFilasOmitidasYJsonSegunElEsquema) {
  const std::string dir = CarpetaTemporal();
  const Salida s = Calibra({"--json", dir + "/a.json", kEjemplo});
  ASSERT_EQ(s.estado, 0) << s.err;
  for (const char* texto :
       {"Filas usadas: 60; omitidas: 2", "BETA2PP", "R² = 0.99", "línea 16: falta el valor de tiempo",
        "línea 41: bajan: 'l' no es un número entero válido"})
    EXPECT_NE(s.out.find(texto), std::string::npos) << texto << "\n" << s.out;
  Valida(dir + "/a.json");
  // JSON on standard output alone: the table goes to standard error.
  const Salida j = Calibra({"--json", "-", SinLlenos(dir)});
  ASSERT_EQ(j.estado, 0) << j.err;
  // Searching backwards from position 0 can match only at the very start, so a single character
  // printed before the JSON fails this.
  EXPECT_EQ(j.out.rfind("{\n  \"formato\": \"vadro-calibracion\",\n  \"version\": 1,", 0), 0u) << j.out;
  // A parameter that the data cannot identify keeps its default, 1.14, with a null standard error
  // and a reason. The match includes line breaks and indentation, so a change in the JSON layout
  // breaks it too.
  EXPECT_NE(j.out.find(
                "\"BETA2PP\": {\n      \"valor\": 1.14,\n      \"error_estandar\": null,\n      \"defecto\": "
                "1.14,\n      \"identificado\": false,\n      \"motivo\": \"ningún bus lleno"),
            std::string::npos)
      << j.out;
  EXPECT_NE(j.err.find("no identificado: ningún bus lleno con pasajeros que bajan"), std::string::npos)
      << j.err;
  EscribeArchivo(dir + "/b.json", j.out);
  Valida(dir + "/b.json");
}

// Status 1 means that the arguments were good but nothing could be fitted, against 2 for usage and
// file errors. Even then the JSON must be valid and the configuration must keep its bytes.
TEST(Calibrar, ArchivoVacioOTodoInvalidoSaleConUno) {
  const std::string dir = CarpetaTemporal();
  const std::string config = dir + "/p.dat";
  const std::string original = LeeArchivo(RutaFuente("examples/paradero-aislado.dat"));
  // The program is given a copy to write to, so the example in the source tree stays as it is.
  EscribeArchivo(config, original);
  const struct {
    const char* contenido;
    const char* dice;
  } casos[] = {
      {"", "no se pudo ajustar ningún parámetro: " /* then the file */},
      {"suben,bajan,tiempo\r\n", "no tiene observaciones"},
      {"suben,bajan,tiempo\r\nx,1,3\r\n0,0,4\r\n", "las 2 filas de"},
  };
  for (const auto& c : casos) {
    EscribeArchivo(dir + "/o.csv", c.contenido);
    const Salida s = Calibra({"--json", dir + "/o.json", "--escribir", config, dir + "/o.csv"});
    EXPECT_EQ(s.estado, 1) << s.err;
    EXPECT_NE(s.err.find(c.dice), std::string::npos) << s.err;
    Valida(dir + "/o.json");
    EXPECT_EQ(LeeArchivo(config), original);
  }
}

TEST(Calibrar, LaConfiguracionEscritaCorreYSuInformeListaLosParametrosAjustados) {
  const std::string dir = CarpetaTemporal();
  const std::string config = dir + "/p.dat";
  const std::string original = LeeArchivo(RutaFuente("examples/paradero-aislado.dat"));
  EscribeArchivo(config, original);
  const Salida s = Calibra({"--escribir", config, kEjemplo});
  ASSERT_EQ(s.estado, 0) << s.err;
  // Byte for byte the file it was, but for the values on lines 44-51.
  std::vector<std::string> lineas = ParteLineas(original);
  const std::vector<std::string> despues = ParteLineas(LeeArchivo(config));
  // The loop below indexes both vectors with the same i, so a difference in length has to stop the
  // test here.
  ASSERT_EQ(lineas.size(), despues.size());
  std::string esperado;
  for (size_t i = 0; i < lineas.size(); ++i)
    esperado += (i >= 43 && i <= 50 ? despues[i] : lineas[i]) + "\r\n";
  EXPECT_EQ(LeeArchivo(config), esperado);
  EXPECT_EQ(despues[43], "0.83021");

  const Salida lote = Corre("vadro-lote", {"-s", "1", "-r", "1", "-o", dir + "/p.res", config});
  ASSERT_EQ(lote.estado, 0) << lote.err;
  // The report is in code page 437, so it is converted before searching for text with accents.
  const std::string informe = Cp437AUtf8(LeeArchivo(dir + "/p.res"));
  const size_t tabla = informe.find("Parámetros modificados");
  ASSERT_NE(tabla, std::string::npos);
  // Starting at the table's heading keeps a value printed earlier in the report from satisfying
  // the checks below.
  const std::string modificados = informe.substr(tabla, 1500);
  EXPECT_NE(modificados.find("Modelo de duración de detenciones"), std::string::npos) << modificados;
  for (size_t i = 43; i <= 50; ++i)
    EXPECT_NE(modificados.find(despues[i]), std::string::npos) << despues[i] << "\n" << modificados;
}

// The example's times ten times longer fit values beyond the defaults
// file's ranges: --escribir writes them only when told to.
TEST(Calibrar, ValoresFueraDeRangoSoloSeEscribenSiSePide) {
  const std::string dir = CarpetaTemporal();
  std::string largo;
  for (const std::string& l : ParteLineas(LeeArchivo(kEjemplo))) {
    // The time is the last column, so the text after the last comma is what gets multiplied.
    const size_t coma = l.rfind(',');
    const std::string t = l.substr(coma + 1);
    // The header and rows whose time is empty or not a plain number are copied unchanged, since
    // std::stod would throw on them or misread them. A time of 19.5 becomes 195.000000.
    largo += (t.empty() || t.find_first_not_of("0123456789.") != std::string::npos
                  ? l
                  : l.substr(0, coma + 1) + std::to_string(std::stod(t) * 10)) +
             "\r\n";
  }
  EscribeArchivo(dir + "/largo.csv", largo);
  const std::string config = dir + "/p.dat";
  const std::string original = LeeArchivo(RutaFuente("examples/paradero-aislado.dat"));
  EscribeArchivo(config, original);
  const Salida s = Calibra({"--escribir", config, "--json", dir + "/o.json", dir + "/largo.csv"});
  // One value out of range withholds both outputs: the configuration keeps its bytes and the JSON
  // file is not created.
  EXPECT_EQ(s.estado, 1);
  EXPECT_NE(s.err.find("BETA0P = 19.86 está fuera de su rango 0 .. 10"), std::string::npos) << s.err;
  EXPECT_EQ(LeeArchivo(config), original);
  EXPECT_FALSE(ExisteArchivo(dir + "/o.json"));
  const Salida si = Calibra({"--escribir", config, "--aceptar-fuera-de-rango", dir + "/largo.csv"});
  EXPECT_EQ(si.estado, 0) << si.err;
  EXPECT_EQ(ParteLineas(LeeArchivo(config))[44], "19.86");
}

// Rows the dwell model cannot make are left out with their lines, and a
// row far from the others is named as atypical; --robusto says it fitted so.
TEST(Calibrar, FilasImposiblesOmitidasYAtipicasNombradas) {
  const std::string dir = CarpetaTemporal();
  EscribeArchivo(dir + "/o.csv", LeeArchivo(kEjemplo) + "07:59,2,1,0,0,1e155\r\n07:59,2,1,0,0,95\r\n");
  const std::vector<std::string> lineas = ParteLineas(LeeArchivo(dir + "/o.csv"));
  // The two added rows are the last of the file, so the 95 s row has the line number n and the
  // 1e155 row n - 1, however many rows the example has.
  const std::string n = std::to_string(lineas.size());
  const std::string n1 = std::to_string(lineas.size() - 1);
  for (const bool robusto : {false, true}) {
    std::vector<std::string> args = {"--json", dir + "/o.json", dir + "/o.csv"};
    if (robusto) args.insert(args.begin(), "--robusto");
    const Salida s = Calibra(args);
    ASSERT_EQ(s.estado, 0) << s.err;
    EXPECT_NE(s.out.find("línea " + n1 + ": tiempo: '1e155' s es más de una hora"), std::string::npos)
        << s.out;
    EXPECT_NE(s.out.find("Filas atípicas"), std::string::npos) << s.out;
    EXPECT_NE(s.out.find("  línea " + n + ": residuo"), std::string::npos) << s.out;
    // Compares two truth values: the warning must be present in the ordinary fit and absent with
    // --robusto.
    EXPECT_EQ(s.out.find("Aviso: estas filas") == std::string::npos, robusto) << s.out;
    const std::string json = LeeArchivo(dir + "/o.json");
    Valida(dir + "/o.json");
    EXPECT_NE(json.find("\"robusto\": " + std::string(robusto ? "true" : "false")), std::string::npos);
    EXPECT_NE(json.find("\"linea\": " + n + ",\n      \"residuo\""), std::string::npos) << json;
  }
}

}  // namespace
}  // namespace vadro
