// What the batch runner says when it cannot run, and the status it ends
// with: every error names its file, line and field; values the dialogs
// would not take are refused before the run; a run cut short is told apart.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "cli/comun.h"

namespace vadro {
namespace {

using namespace prueba;

bool Tiene(const std::string& texto, const std::string& que) {
  return texto.find(que) != std::string::npos;
}

TEST(Errores, CualquierEntradaSeLeeConMemoriaAcotada) {
  const std::string d = CarpetaTemporal();
  // A device without line ends stops at once.
  Proceso cero = Lote({"-s", "1", "-o", d + "/r.res", "/dev/zero"});
  EXPECT_EQ(cero.salida, 2);
  EXPECT_EQ(cero.err,
            "vadro-lote: /dev/zero: línea 1 demasiado larga (FileId), no termina en los primeros 64 KiB\n");
  // 100 MB of line ends: read no further than the configuration's lines.
  const std::string finales = d + "/finales.dat";
  {
    std::ofstream f(finales, std::ios::binary);
    const std::string mega(1 << 20, '\n');
    for (int i = 0; i < 100; ++i) f << mega;
  }
  Proceso lf = Lote({"-s", "1", "-o", d + "/r.res", finales});
  std::filesystem::remove(finales);
  EXPECT_EQ(lf.salida, 2);
  EXPECT_EQ(lf.err, "vadro-lote: " + finales + ", línea 2 (q): '' no es un número entero válido\n");
  EXPECT_LT(lf.maxRssKiB, 200 * 1024);
  // A pipe works as a file does.
  Proceso tubo = Ejecuta(
      {"/bin/sh", "-c",
       "cat " + Ejemplo("paradero-aislado.dat") + " | " + Programa() + " -s 1 -r 1 -o t.res /dev/stdin"},
      d);
  EXPECT_EQ(tubo.salida, 0) << tubo.err;
  ASSERT_EQ(Corre({"-s", "1", "-r", "1", "-o", d + "/f.res", Ejemplo("paradero-aislado.dat")}).salida, 0);
  EXPECT_EQ(SinFechaHora(LeeArchivo(d + "/t.res")), SinFechaHora(LeeArchivo(d + "/f.res")));
  EXPECT_FALSE(std::filesystem::exists(d + "/r.res"));
}

TEST(Errores, UnArchivoDeDefectosRotoOAusenteDetieneLaCorrida) {
  const std::string d = CarpetaTemporal();
  const std::string def = d + "/roto.DEF";
  std::vector<std::string> l = ParteLineas(LeeArchivo(RutaFuente("data/VADRO.DEF")));
  l[2] = "2.99 dos 2.99 1 10";
  std::string texto;
  for (const auto& x : l) texto += x + "\r\n";
  EscribeArchivo(def, texto);
  struct Caso {
    std::string defectos, dice;
  } casos[] = {
      {def, "vadro-lote: " + def + ", línea 3 (NBETA1): 'dos' no es un número válido\n"},
      // The file given is named, not the one the windows look for.
      {d + "/nothere.DEF", "vadro-lote: no se puede leer el archivo de parámetros por defecto '" + d +
                               "/nothere.DEF': no existe\n"},
  };
  for (const Caso& c : casos) {
    Corrida r = Corre({"-s", "1", "-r", "1", "--defectos", c.defectos, "-o", d + "/r.res",
                       Ejemplo("paradero-aislado.dat")});
    EXPECT_EQ(r.salida, 2);
    EXPECT_EQ(r.err, c.dice);
    EXPECT_FALSE(std::filesystem::exists(d + "/r.res"));
  }
}

TEST(Errores, CadaErrorDeLecturaDiceArchivoLineaCampoYValor) {
  const std::string d = CarpetaTemporal();
  const std::string res = d + "/resultados.res";
  struct Caso {
    const char* ejemplo;
    std::map<int, std::string> cambios;
    std::string dice;  // after the file's name
  } casos[] = {
      {"paradero-aislado.dat", {{12, "x#7q"}}, ", línea 12 (tsim): 'x#7q' no es un número válido"},
      {"paradero-aislado.dat",
       {{9, "40000"}},
       ", línea 9 (Linic): '40000' está fuera de lo que admite el campo (-32768..32767)"},
      // A per-bus demand waits in the dialog as text, and is checked all the same.
      {"paradero-4-sitios-multiple.dat", {{4, "abc"}}, ", línea 4 (DdaSbus): 'abc' no es un número válido"},
      {"paradero-4-sitios-multiple.dat",
       {{5, std::string("2.5\0"
                        "9",
                        5)}},
       ", línea 5 (DdaBbus): '2.5\\x009' no es un número válido"},
  };
  for (const Caso& c : casos) {
    const std::string dat = Variante(Ejemplo(c.ejemplo), c.cambios);
    Corrida r = Corre({"-s", "1", "-o", res, dat});
    EXPECT_EQ(r.salida, 2);
    EXPECT_EQ(r.err, "vadro-lote: " + dat + c.dice + "\n");
  }
  // A file that ends early names the first line missing.
  std::vector<std::string> l = ParteLineas(LeeArchivo(Ejemplo("paradero-aislado.dat")));
  std::string corto;
  for (size_t i = 0; i < 40; ++i) corto += l[i] + "\r\n";
  EscribeArchivo(d + "/corto.dat", corto);
  Corrida r = Corre({"-s", "1", "-o", res, d + "/corto.dat"});
  EXPECT_EQ(r.salida, 2);
  EXPECT_EQ(r.err,
            "vadro-lote: " + d + "/corto.dat, línea 41 (Lpi): falta; el archivo sólo tiene 40 líneas\n");
  EXPECT_FALSE(std::filesystem::exists(res));
}

TEST(Errores, ValoresFueraDeLosLimitesDeLosCuadros) {
  const std::string d = CarpetaTemporal();
  const std::string res = d + "/resultados.res";
  // Refused before the run, every one in one message.
  const std::string dat = Variante(
      Ejemplo("paradero-aislado.dat"),
      {{7, "32767"}, {12, "91"}, {17, "0"}, {44, "-1"}, {46, "-1"}, {49, "-1"}, {63, "-1"}, {71, "3"}});
  Corrida r = Corre({"-s", "1", "-o", res, dat});
  EXPECT_EQ(r.salida, 1);
  EXPECT_EQ(r.err.rfind("00205 ", 0), 0u) << r.err;
  EXPECT_TRUE(Tiene(r.err, "Estos valores del archivo de configuración están fuera de los límites"));
  EXPECT_TRUE(Tiene(r.err,
                    "\n  PBLL (línea 7) = 32767, límites 0..100\n"
                    "  tsim (línea 12) = 91, límites 15..90\n"
                    "  N (línea 17) = 0, límites 1..6\n"
                    "  BETA0 (línea 44) = -1, límites 0..10\n"
                    "  BETA1 (línea 46) = -1, límites 0..10\n"
                    "  BETA2 (línea 49) = -1, límites 0..10\n"
                    "  Vbus (línea 63) = -4 km/h, límites 18..75 km/h\n"
                    "  NPuertas (línea 71) = 3, límites 1..2\n"))
      << r.err;
  EXPECT_TRUE(Tiene(r.err, "--aceptar-fuera-de-rango")) << r.err;
  EXPECT_FALSE(Tiene(r.err, "Semilla")) << r.err;
  EXPECT_FALSE(std::filesystem::exists(res));

  // Accepted on request, a warning for each.
  const std::string tolerado = Variante(Ejemplo("paradero-aislado.dat"), {{2, "9"}, {12, "14"}, {17, "7"}});
  r = Corre({"-s", "1", "-r", "1", "--aceptar-fuera-de-rango", "-o", res, tolerado});
  EXPECT_EQ(r.salida, 0) << r.err;
  EXPECT_EQ(r.err.rfind("Aviso: q (línea 2) = 9, límites 10..999; se usa tal como está.\n"
                        "Aviso: tsim (línea 12) = 14, límites 15..90; se usa tal como está.\n"
                        "Aviso: N (línea 17) = 7, límites 1..6; se usa 6.\n"
                        "Semilla de la corrida: 1\n",
                        0),
            0u)
      << r.err;
  EXPECT_TRUE(std::filesystem::exists(res));

  // A value that only the pre-run chain cannot take: its failure never names
  // the results file, which stays as it was.
  EscribeArchivo(res, "anterior");
  const std::string previa = Variante(Ejemplo("paradero-aislado.dat"), {{4, "-1"}, {6, "101"}});
  r = Corre({"-s", "1", "--aceptar-fuera-de-rango", "-o", res, previa});
  EXPECT_EQ(r.salida, 1);
  EXPECT_TRUE(Tiene(r.err, "\n00130 ")) << r.err;
  EXPECT_FALSE(Tiene(r.err, res)) << r.err;
  EXPECT_EQ(LeeArchivo(res), "anterior");
}

// Huge values end in the program's own message, with the field and its line,
// never in an abort; a speed the model cannot run is refused even when
// values outside the dialogs' limits are accepted.
TEST(Errores, ValoresQueElModeloNoPuedeSimular) {
  const std::string d = CarpetaTemporal();
  const std::string res = d + "/r.res";
  struct Caso {
    int linea;
    std::string valor;
    bool aceptar;
    int salida;
    std::string dice;
  } casos[] = {
      {63, "3e18", false, 1, "  Vbus (línea 63) = 1.08e+19 km/h, límites 18..75 km/h\n"},
      // Beyond what km/h can hold, even without the option.
      {63, "1e308", false, 1, "  Vbus (línea 63) = 1e+308 m/s: el modelo sólo simula"},
      {63, "1e308", true, 1, "  Vbus (línea 63) = 1e+308 m/s: el modelo sólo simula"},
      {12, "1e19", false, 2, "línea 12 (tsim): '1e19' está fuera de lo que admite el campo"},
      {12, "-1e308", true, 2, "línea 12 (tsim): '-1e308' está fuera de lo que admite el campo"},
      {12, "1e18", true, 1, "  tsim (línea 12) = 1e+18 min: el modelo sólo simula"},
      {63, "3e18", true, 1, "  Vbus (línea 63) = 1.08e+19 km/h: el modelo sólo simula"},
      {63, "-1.1111", true, 1, "  Vbus (línea 63) = -4 km/h: la velocidad de los buses debe ser mayor que 0"},
      {63, "0", true, 1, "  Vbus (línea 63) = 0 km/h: la velocidad de los buses debe ser mayor que 0"},
      {52, "1e300", true, 1, "  TAU1 (línea 52) = 1e+300: el modelo sólo simula"},
      {52, "-3e18", true, 1, "  TAU1 (línea 52) = -3e+18: el modelo sólo simula"},
      {52, "-1", true, 1, "  TAU1 (línea 52) = -1: el tiempo por pasajero no puede ser negativo"},
      // A share coefficient far below 0 gives a negative share, refused as one.
      {77, "-1000", true, 1, "00130 "},
      {72, "1e300", true, 1, "  C1 (línea 72) = 1e+300: el modelo sólo simula"},
      {73, "1e300", true, 1, "  C2 (línea 73) = 1e+300: el modelo sólo simula"},
      {75, "-1e300", true, 1, "  C4 (línea 75) = -1e+300: el modelo sólo simula"},
      {77, "1e300", true, 1, "  AlfaS (línea 77) = 1e+300: el modelo sólo simula"},
      {78, "3e18", true, 1, "  AlfaB (línea 78) = 3e+18: el modelo sólo simula"},
  };
  for (const Caso& c : casos) {
    const std::string dat = Variante(Ejemplo("paradero-aislado.dat"), {{c.linea, c.valor}});
    std::vector<std::string> args = {"-s", "1", "-r", "1", "-o", res, dat};
    if (c.aceptar) args.insert(args.begin(), "--aceptar-fuera-de-rango");
    Proceso p = Lote(args);
    EXPECT_EQ(p.salida, c.salida) << c.linea << " = " << c.valor << "\n" << p.err;
    EXPECT_TRUE(Tiene(p.err, c.dice)) << c.linea << " = " << c.valor << "\n" << p.err;
    if (c.aceptar && c.salida == 1 && c.dice.rfind("00", 0) != 0) {
      EXPECT_TRUE(Tiene(p.err, "00658 ")) << p.err;
    }
    EXPECT_FALSE(std::filesystem::exists(res));
  }
}

TEST(Errores, UnaCorridaCortadaTerminaCon3) {
  const std::string d = CarpetaTemporal();
  const std::string dat = Variante(Ejemplo("paradero-aislado.dat"), {{61, "1e308"}});
  // Repetition 2 of 10 passes the time bound (00650).
  Corrida r = Corre({"-s", "2", "-r", "10", "--aceptar-fuera-de-rango", "-o", d + "/r.res", dat});
  EXPECT_EQ(r.salida, 3);
  EXPECT_TRUE(Tiene(r.err, "00650 ")) << r.err;
  EXPECT_TRUE(Tiene(r.err, "el informe promedia 1 de las 10 repeticiones pedidas")) << r.err;
  EXPECT_TRUE(Tiene(LeeArchivo(d + "/r.res"), "( Promedio de 1 corridas )"));
  // With one repetition, the report of the one cut short.
  r = Corre({"-s", "1", "-r", "1", "--aceptar-fuera-de-rango", "-o", d + "/r.res", dat});
  EXPECT_EQ(r.salida, 3);
  EXPECT_TRUE(Tiene(r.err, "0 de 1 repeticiones completas")) << r.err;
  EXPECT_TRUE(Tiene(LeeArchivo(d + "/r.res"), "( Interrumpida a los "));
  // Complete runs end with 0.
  EXPECT_EQ(Corre({"-s", "1", "-r", "10", "-o", d + "/r.res", Ejemplo("paradero-con-semaforos.dat")}).salida,
            0);
}

TEST(Errores, LaIdentificacionLlegaLimpiaAlInforme) {
  // A byte-order mark, a NUL and stray CRs on line 1.
  const std::string d = CarpetaTemporal();
  const std::string dat = Variante(Ejemplo("paradero-aislado.dat"),
                                   {{1, "\xEF\xBB\xBF" + std::string("Paradero\0de prueba\r\r", 20)}});
  ASSERT_EQ(Corre({"-s", "1", "-r", "1", "-o", d + "/r.res", dat}).salida, 0);
  EXPECT_TRUE(Tiene(LeeArchivo(d + "/r.res"), "      Identificaci\xA2n  : Paradero de prueba\r\n"));
}

}  // namespace
}  // namespace vadro
