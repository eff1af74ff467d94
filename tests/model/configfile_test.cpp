/*
 * Checks that an 82-line configuration text passes without loss between a file, the Configuracion
 * in memory and an in-memory form that stands for the dialog. A test starts from the shipped
 * defaults, reads the reference file or a copy with some lines replaced, and then looks at three
 * places: the stored values, the form and what the recorder saw of the main window. The save tests
 * go the other way and compare the written text with the source or read it again. The failure
 * tests fix how far a broken read gets: fields before the bad line are stored, later ones keep
 * their seeds, and the backup copy is untouched.
 */
#include "model/configfile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "common/archivos.h"
#include "common/fallo.h"
#include "model/comun.h"
#include "model/formconfig.h"

namespace vadro {
namespace {

using C = CtlConfig;
using prueba::InterfazModelo;
using prueba::RutaDatos;

// The reference must stay exactly in the form the writer produces, CRLF ends and number format
// included, because several tests compare saved text with it byte for byte. Its values are
// repeated by hand in the first test, so the two change together.
const std::string kCompleto = RutaDatos("completo.dat");

// Keys are line numbers counted from 1, so {2, "120"} replaces the line that sits at index 1 of a
// split file. The result is the path of the changed copy, not its text.
std::string Variante(const std::map<int, std::string>& cambios, const char* fin = "\r\n") {
  return prueba::Variante(kCompleto, cambios, fin);
}

TEST(LeerConfig, CadaLineaVaASuValorYASuCampo) {
  Configuracion cfg = prueba::Inicial();
  FormularioConfigMemoria f;
  InterfazModelo ui;
  LeerConfig(cfg, kCompleto, f, ui);
  const DatosParadero& d = cfg.dp;
  const Parametros& p = cfg.par;

  // Byte \xED is í in Latin-1. The configuration keeps the raw byte, so a save gives back the same
  // file, while the form receives the text as UTF-8.
  EXPECT_EQ(d.FileId, "Prueba l\xEDnea por l\xEDnea");  // the file's bytes
  EXPECT_EQ(f.Texto(C::FileId), "Prueba línea por línea");
  EXPECT_EQ(f.Titulo(), kCompleto);
  // clang-format off
  const std::vector<std::pair<double, double>> valores = {
      {d.q, 95}, {d.DdaS, 410}, {d.DdaB, 230}, {d.PPara, 85}, {d.PBLL, 12}, {d.Detxb, 1.75}, {d.Linic, 3},
      {d.Long, 14}, {d.Lcrit, 6}, {d.tsim, 0.75}, {d.ed_sb1, 3}, {d.ed_bs1, 2}, {d.p2_sb1, .35},
      {d.p2_bs1, .42}, {d.N, 4}, {d.tc, 80}, {d.tv, 35}, {d.dpar, 120}, {d.qa, 450}, {d.pctv, 15},
      {d.d_prom, 7}, {d.f_vira, 1.6}, {d.Uf_bus, 1.9}, {d.tc2, 100}, {d.tv2, 55}, {d.D_DS, 25}, {d.Lpi, 70},
      {d.D_PA, 1.5}, {d.Df_bus, 2.1}, {p.BETA0.actual, .5}, {p.BETA0P.actual, 2.4}, {p.BETA1.actual, 3.1},
      {p.BETA1P.actual, .45}, {p.BETA1PP.actual, .47}, {p.BETA2.actual, 2.2}, {p.BETA2P.actual, .036},
      {p.BETA2PP.actual, 1.16}, {p.TAU1.actual, 4.3}, {p.TAU2.actual, 2.6}, {p.MU.actual, 1.25},
      {p.Ws.actual, .61}, {p.Wb.actual, .52}, {p.Es1.actual, 1.11}, {p.Esn.actual, 1.5}, {p.Eb1.actual, 1.02},
      {p.Ebn.actual, 1.14}, {p.fo.actual, .95}, {p.fb.actual, 1.15}, {p.Vbus.actual, 9.7222}, {d.fsbus, 1200},
      {d.Ufsbas, 1750}, {d.Dfsbas, 1850}, {p.f_bus.actual, 1.7}, {cfg.NRep, 7}, {p.MaxPax.actual, 85},
      {p.Lbus, 11}, {p.NPuertas, 2}, {p.C1.actual, .11}, {p.C2.actual, -.12}, {p.C3.actual, .13},
      {p.C4.actual, .14}, {p.AlfaS.actual, .16}, {p.AlfaB.actual, .29}, {p.PDSS, 20}, {p.PDBB, 18},
      {p.PDSS2.actual, 88}, {p.PDBB2.actual, 6}};
  // clang-format on
  for (size_t i = 0; i < valores.size(); ++i)
    EXPECT_DOUBLE_EQ(valores[i].first, valores[i].second) << "#" << i;
  // clang-format off
  const std::vector<std::pair<bool, bool>> marcas = {
      {d.RGPax, false}, {d.uniforme, true}, {d.Pasan, false}, {d.modelo, true}, {d.Det_Unica, false},
      {d.ProxSal, false}, {d.hay2Pistas, true}, {cfg.SimAnim, true}, {d.D_BETA, true},
      {d.AltaFormalidad, true}, {d.Segregado, true}, {d.HaySemUS, true}, {d.HaySemDS, true},
      {p.ValorExplicito, true}};
  // clang-format on
  for (size_t i = 0; i < marcas.size(); ++i) EXPECT_EQ(marcas[i].first, marcas[i].second) << "#" << i;

  // The dialog and the main window as the read left them.
  // clang-format off
  const std::vector<std::pair<C, std::string>> textos = {
      {C::q, "95"}, {C::DdaS, "410"}, {C::DdaB, "230"}, {C::PPara, "85"}, {C::PBLL, "12"}, {C::Detxb, "1.75"},
      {C::Linic, "3"}, {C::Long, "14"}, {C::Lcrit, "6"}, {C::tsim, "45"}, {C::ed_sb1, "3"}, {C::ed_bs1, "2"},
      {C::p2_sb1, "0.35"}, {C::p2_bs1, "0.42"}, {C::N, "4"}, {C::tc, "80"}, {C::tv, "35"}, {C::dpar, "120"},
      {C::qa, "450"}, {C::pctv, "15"}, {C::d_prom, "7"}, {C::f_vira, "1.6"}, {C::Uf_bus, "1.9"},
      {C::tc2, "100"}, {C::tv2, "55"}, {C::D_DS, "25"}, {C::Lpi, "70"}, {C::D_PA, "1.5"}, {C::Df_bus, "2.1"},
      {C::fsbus, "1200"}, {C::Ufsbas, "1750"}, {C::Dfsbas, "1850"}, {C::DdaSbus, ""}};
  // clang-format on
  for (const auto& [c, t] : textos) EXPECT_EQ(f.Texto(c), t) << static_cast<int>(c);
  EXPECT_TRUE(f.Marcado(C::uniforme) && f.Marcado(C::modelo) && f.Marcado(C::D_BETA) &&
              f.Marcado(C::AltaFormalidad) && f.Marcado(C::Segregado) && f.Marcado(C::HaySemUS) &&
              f.Marcado(C::HaySemDS));
  // The box is the negation of the stored flag: hay2Pistas was read as true above, so the box is
  // off.
  EXPECT_FALSE(f.Marcado(C::hay2Pistas));  // may leave by the adjacent lane
  EXPECT_FALSE(f.PorBus());
  // The probability fields show because both modes, 3 and 2, are above 1; a mode of 1 hides them,
  // as a case further down checks.
  EXPECT_TRUE(f.Visible(C::p2_sb1) && f.Visible(C::Lp2_sb1) && f.Visible(C::p2_bs1) &&
              f.Habilitado(C::p2_bs1));
  EXPECT_TRUE(f.Visible(C::Segregado));
  // ProxSal appears only together with Det_Unica, which this file sets to false. The same flag
  // decides the upper limit of Detxb, 4 here and 1 with a single stop.
  EXPECT_FALSE(f.Visible(C::ProxSal));
  EXPECT_EQ(f.Maximo(C::Detxb), 4);
  // The recorder starts at -1, so a 1 here proves that the reader did tell the main window, and
  // did not merely leave a default in place.
  EXPECT_EQ(ui.animacion, 1);
  EXPECT_EQ(ui.repeticiones, 7);
  EXPECT_TRUE(ui.mensajes.empty());

  // A finished read does not count as an accepted configuration: ConfigValida ends false even
  // though DesdeArchivo is true.
  EXPECT_FALSE(cfg.ConfigValida);
  EXPECT_TRUE(cfg.DesdeArchivo);
  // The backup holds the values in stored units, hence 0.75 and not the 45 of the file.
  EXPECT_EQ(cfg.RespaldoArchivo.q, 95);
  EXPECT_EQ(cfg.RespaldoArchivo.N, 4);
  EXPECT_DOUBLE_EQ(cfg.RespaldoArchivo.tsim, 0.75);
}

TEST(GuardarConfig, LoLeidoSeEscribeIgualByteAByte) {
  Configuracion cfg = prueba::Inicial();
  FormularioConfigMemoria f;
  InterfazModelo ui;
  LeerConfig(cfg, kCompleto, f, ui);
  std::string ruta = prueba::CarpetaTemporal() + "/copia.dat";
  GuardarConfig(cfg, ruta);
  EXPECT_EQ(LeeArchivo(ruta), LeeArchivo(kCompleto));
}

// The reader skips one byte-order mark; an identification that starts with
// the mark's bytes after it keeps them through a save and a reopening.
TEST(GuardarConfig, UnaIdentificacionQueEmpiezaConLaMarcaVuelveIgual) {
  const std::string bom = "\xEF\xBB\xBF";
  const std::string d = prueba::CarpetaTemporal();
  const std::string original = LeeArchivo(kCompleto);
  // The cases carry two, three and one marks. The reader drops one, so the identification should
  // begin with one, two and none; substr(3) cuts off just that mark's three bytes.
  for (const std::string& inicio : {bom + bom, bom + bom + bom, bom}) {
    SCOPED_TRACE(inicio.size() / 3);
    prueba::Escribe(d + "/marcas.dat", inicio + original);
    Configuracion cfg = prueba::Inicial();
    FormularioConfigMemoria f;
    InterfazModelo ui;
    LeerConfig(cfg, d + "/marcas.dat", f, ui);
    EXPECT_EQ(cfg.dp.FileId, inicio.substr(3) + ParteLineas(original)[0]);
    // Since a read drops one mark, an identification that begins with a mark can come back whole
    // only if the save puts an extra one in front of it.
    GuardarConfig(cfg, d + "/guardada.dat");
    Configuracion otra = prueba::Inicial();
    LeerConfig(otra, d + "/guardada.dat", f, ui);
    EXPECT_EQ(otra.dp.FileId, cfg.dp.FileId);
    EXPECT_EQ(TextoConfig(otra), TextoConfig(cfg));
  }
}

TEST(GuardarConfig, IdaYVueltaConReales5CifrasYDemandaPorBus) {
  Configuracion cfg = prueba::Inicial();
  cfg.dp.FileId = "Ida y vuelta \xF1";
  cfg.dp.q = 60;
  cfg.dp.RGPax = true;
  cfg.dp.DdaSbus = 2.5;
  cfg.dp.DdaBbus = 1.234567;  // written with 5 significant digits
  cfg.dp.DdaS = 75;
  cfg.dp.tsim = 0.75;
  cfg.dp.Detxb = 1.3333333;
  cfg.par.BETA1.actual = 3.14159265;
  cfg.par.Vbus.actual = 50 / 3.6;
  cfg.dp.hay2Pistas = false;
  std::string ruta = prueba::CarpetaTemporal() + "/ida.dat";
  GuardarConfig(cfg, ruta);

  const std::string texto = LeeArchivo(ruta);
  std::vector<std::string> l = ParteLineas(texto);
  ASSERT_EQ(l.size(), 82u);
  size_t lf = 0, crlf = 0;
  // Counts line feeds, and those with a carriage return just before them. Both must be 82, so the
  // last line is closed with CRLF too and no bare LF slips in.
  for (size_t i = 0; i < texto.size(); ++i)
    if (texto[i] == '\n') ++lf, crlf += i > 0 && texto[i - 1] == '\r';
  EXPECT_EQ(lf, 82u);
  EXPECT_EQ(crlf, 82u);
  EXPECT_EQ(l[3], "2.5");
  EXPECT_EQ(l[4], "1.2346");
  // Written back in the file's unit: 0.75 * 60 = 45.
  EXPECT_EQ(l[11], "45");
  EXPECT_EQ(l[22], "0");
  // 50 / 3.6 = 13.8888..., cut to 5 significant digits.
  EXPECT_EQ(l[62], "13.889");

  Configuracion otra = prueba::Inicial();
  // Values unlike those in the file, so that an overwrite by the read would show.
  otra.dp.DdaS = 321;
  otra.dp.DdaSbus = 9;
  FormularioConfigMemoria f;
  InterfazModelo ui;
  LeerConfig(otra, ruta, f, ui);
  // Per bus, the demands wait in the dialog; the stored ones are untouched.
  EXPECT_EQ(otra.dp.DdaS, 321);
  EXPECT_DOUBLE_EQ(otra.dp.DdaSbus, 9);
  EXPECT_EQ(f.Texto(C::DdaSbus), "2.5");
  EXPECT_EQ(f.Texto(C::DdaBbus), "1.2346");
  EXPECT_TRUE(f.PorBus() && f.Visible(C::DdaSbus) && !f.Visible(C::DdaS));
  EXPECT_TRUE(f.Marcado(C::hay2Pistas));
  EXPECT_DOUBLE_EQ(otra.par.BETA1.actual, 3.1416);
  EXPECT_DOUBLE_EQ(otra.dp.tsim, 0.75);
  // Three precisions meet here: 1.3333333 in memory, 1.3333 in the file and two decimals in the
  // form.
  EXPECT_EQ(f.Texto(C::Detxb), "1.33");
  EXPECT_EQ(otra.dp.FileId, cfg.dp.FileId);
  otra.dp.DdaSbus = 2.5;
  otra.dp.DdaBbus = 1.2346;
  EXPECT_EQ(TextoConfig(otra), texto);
}

// Each case replaces a few lines of the reference file, numbered from 1, and checks only what
// those lines affect. Ties in rounding go to the even neighbour, so 49.5 and 50.5 both give 50.
TEST(LeerConfig, FormasDeLasLineas) {
  struct Caso {
    const char* nombre;
    std::map<int, std::string> lineas;
    std::function<void(const Configuracion&, const FormularioConfigMemoria&)> comprueba;
  } casos[] = {
      {"PPara 49.5 se redondea al par",
       {{6, "49.5"}},
       [](auto& c, auto& f) {
         EXPECT_EQ(c.dp.PPara, 50);
         EXPECT_EQ(f.Texto(C::PPara), "50");
       }},
      {"PPara 50.5 también", {{6, "50.5"}}, [](auto& c, auto&) { EXPECT_EQ(c.dp.PPara, 50); }},
      {"marca 2 es verdadera",
       {{18, "2"}, {24, "-1"}},
       [](auto& c, auto& f) { EXPECT_TRUE(c.dp.uniforme && c.SimAnim && f.Marcado(C::uniforme)); }},
      {"tsim 45.5 se muestra redondeado",
       {{12, "45.5"}},
       [](auto& c, auto& f) {
         // Only the text shown is rounded, 45.5 to the even 46; the stored duration keeps the
         // half.
         EXPECT_DOUBLE_EQ(c.dp.tsim, 45.5 / 60);
         EXPECT_EQ(f.Texto(C::tsim), "46");
       }},
      {"línea 23 en 0: casilla marcada",
       {{23, "0"}},
       [](auto& c, auto& f) {
         EXPECT_FALSE(c.dp.hay2Pistas);
         EXPECT_TRUE(f.Marcado(C::hay2Pistas));
       }},
      {"detención única pone 1 en Detxb",
       {{21, "1"}, {22, "1"}},
       [](auto& c, auto& f) {
         // The single stop changes the form alone. The stored 1.75 stays as the file gave it, so
         // form and configuration disagree after such a read.
         EXPECT_DOUBLE_EQ(c.dp.Detxb, 1.75);
         EXPECT_EQ(f.Texto(C::Detxb), "1");
         EXPECT_EQ(f.Maximo(C::Detxb), 1);
         EXPECT_TRUE(f.Visible(C::ProxSal) && f.Marcado(C::ProxSal));
       }},
      {"sin formalidad se oculta Segregado",
       {{26, "0"}},
       [](auto& c, auto& f) {
         // Hiding the box does not clear the flag, so the file's value survives in the
         // configuration.
         EXPECT_TRUE(c.dp.Segregado);
         EXPECT_FALSE(f.Visible(C::Segregado));
       }},
      {"modas 1 ocultan las probabilidades",
       {{13, "1"}, {14, "1"}},
       [](auto&, auto& f) {
         EXPECT_FALSE(f.Visible(C::p2_sb1) || f.Visible(C::Lp2_bs1) || f.Habilitado(C::p2_bs1));
       }},
      {"flujos de saturación redondeados",
       {{64, "1199.5"}, {66, "1850.5"}},
       [](auto& c, auto& f) {
         // Ties to even again: 1199.5 goes up to 1200 and 1850.5 goes down to 1850.
         EXPECT_DOUBLE_EQ(c.dp.fsbus, 1200);
         EXPECT_DOUBLE_EQ(c.dp.Dfsbas, 1850);
         EXPECT_EQ(f.Texto(C::fsbus), "1200");
       }},
      {"enteros leídos como reales redondeados",
       {{10, "13.5"}, {31, "120.5"}, {32, "449.6"}, {34, "6.5"}, {41, "70.4"}},
       [](auto& c, auto& f) {
         // Of the ties, 13.5 rises to 14 while 120.5 and 6.5 fall to 120 and 6; 449.6 and 70.4
         // simply go to the nearest integer.
         EXPECT_EQ(c.dp.Long, 14);
         EXPECT_EQ(c.dp.dpar, 120);
         EXPECT_EQ(c.dp.qa, 450);
         EXPECT_EQ(c.dp.d_prom, 6);
         EXPECT_EQ(c.dp.Lpi, 70);
         EXPECT_EQ(f.Texto(C::Long), "14");
       }},
      {"blancos alrededor del número", {{2, " 95 "}}, [](auto& c, auto&) { EXPECT_EQ(c.dp.q, 95); }},
      {"marca de orden, retornos sueltos y controles fuera de la identificación",
       {{1, "\xEF\xBB\xBF" + std::string("Paradero\0 de\tprueba\r", 20)}, {2, "95\r"}},
       [](auto& c, auto& f) {
         // The explicit length 20 keeps the embedded NUL and the final carriage return in the test
         // string. The NUL and the tab each become a blank, which gives two blanks after the first
         // word, and the return at the end is dropped.
         EXPECT_EQ(c.dp.FileId, "Paradero  de prueba");
         EXPECT_EQ(f.Texto(C::FileId), "Paradero  de prueba");
         EXPECT_EQ(c.dp.q, 95);
       }},
      {"línea cortada a 255 caracteres",
       {{1, std::string(300, 'x')}, {2, "12" + std::string(253, ' ') + "9"}},
       [](auto& c, auto&) {
         EXPECT_EQ(c.dp.FileId, std::string(255, 'x'));
         EXPECT_EQ(c.dp.q, 12);
       }},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // A new state for each case, so that no value left by the previous one can satisfy a check.
    Configuracion cfg = prueba::Inicial();
    FormularioConfigMemoria f;
    InterfazModelo ui;
    LeerConfig(cfg, Variante(c.lineas), f, ui);
    c.comprueba(cfg, f);
  }
}

TEST(LeerConfig, AceptaFinesDeLineaSoloLF) {
  Configuracion cfg = prueba::Inicial();
  FormularioConfigMemoria f;
  InterfazModelo ui;
  LeerConfig(cfg, Variante({}, "\n"), f, ui);
  EXPECT_TRUE(cfg.DesdeArchivo);
  // The line ends of the source are not remembered: the text is produced with CRLF again and
  // equals the reference.
  EXPECT_EQ(TextoConfig(cfg), LeeArchivo(kCompleto));
}

// A design of a study: the file's lines in memory, one replaced, read as the
// file with that line would be; a missing line fails under the given name.
TEST(LeerConfig, DesdeLineasEnMemoria) {
  std::vector<std::string> lineas = LineasConfig(Variante({}, "\n"));
  ASSERT_EQ(lineas.size(), 82u);
  lineas[1] = "120";
  Configuracion desdeMemoria = prueba::Inicial(), desdeArchivo = prueba::Inicial();
  FormularioConfigMemoria fm, fa;
  InterfazModelo ui;
  // The given name opens no file; it serves as the form's title and as the file name in failures.
  LeerConfig(desdeMemoria, "base.dat, diseño 2", lineas, fm, ui);
  LeerConfig(desdeArchivo, Variante({{2, "120"}}), fa, ui);
  EXPECT_EQ(TextoConfig(desdeMemoria), TextoConfig(desdeArchivo));
  EXPECT_EQ(fm.Texto(C::q), "120");
  EXPECT_EQ(fm.Titulo(), "base.dat, diseño 2");

  lineas.resize(40);
  try {
    LeerConfig(desdeMemoria, "base.dat, diseño 2", lineas, fm, ui);
    FAIL();
  } catch (const FalloLectura& e) {
    EXPECT_EQ(e.Archivo(), "base.dat, diseño 2");
    EXPECT_EQ(e.Linea(), 41);
  }
  EXPECT_EQ(LineasConfig(Variante({}, "\n")), LineasConfig(kCompleto));
}

TEST(LeerConfig, PuertasEspecializadasConUnaPuertaAvisan) {
  // The doors are those before line 71: the previous value.
  for (uint8_t puertas : {1, 2}) {
    Configuracion cfg = prueba::Inicial();
    cfg.par.NPuertas = puertas;
    FormularioConfigMemoria f;
    InterfazModelo ui;
    LeerConfig(cfg, kCompleto, f, ui);
    // The warning turns off only the box; the stored flag keeps what the file says.
    EXPECT_TRUE(cfg.dp.modelo);
    EXPECT_EQ(f.Marcado(C::modelo), puertas == 2);
    EXPECT_EQ(ui.Codigos(), puertas == 1 ? std::vector<std::string>{"00201"} : std::vector<std::string>{});
    EXPECT_EQ(cfg.par.NPuertas, 2);
  }
}

// A read stores field by field, so a bad line leaves a mixture: what came before it is new and
// what follows is old. A missing line is converted as an empty text, which is why the standard
// wording quotes ''.
TEST(LeerConfig, EntradaInvalidaDetieneLaLecturaConLoAnteriorGuardado) {
  // The windows show the standard wording with the file and the line; the
  // programs without windows say it in Spanish with the field and the value.
  struct Caso {
    const char* archivo;
    std::string ventana;      // after the standard wording: " (FILE, línea N)"
    std::string explicacion;  // after "FILE, "
    std::function<void(const Configuracion&)> comprueba;
  } casos[] = {
      {"letras.dat", "'3x5' is not a valid integer value",
       "línea 30 (tv): '3x5' no es un número entero válido",
       [](auto& c) {
         EXPECT_EQ(c.dp.tc, 80);
         EXPECT_EQ(c.dp.tv, -1);
       }},
      {"linea-vacia.dat", "'' is not a valid floating point value",
       "línea 46 (BETA1): '' no es un número válido",
       [](auto& c) {
         EXPECT_DOUBLE_EQ(c.par.BETA0P.actual, 2.4);
         EXPECT_EQ(c.par.BETA1.actual, -1);
       }},
      {"truncado.dat", "'' is not a valid floating point value",
       "línea 51 (BETA2PP): falta; el archivo sólo tiene 50 líneas",
       [](auto& c) {
         EXPECT_DOUBLE_EQ(c.par.BETA2P.actual, 0.036);
         EXPECT_EQ(c.par.BETA2PP.actual, -1);
       }},
      {"vacio.dat", "'' is not a valid integer value", "línea 2 (q): falta; el archivo está vacío",
       [](auto& c) {
         EXPECT_EQ(c.dp.FileId, "");
         EXPECT_EQ(c.dp.q, -1);
       }},
      // Control bytes are quoted visibly; in the identification they become blanks.
      {"binario.dat", "*\\x7F€", "línea 2 (q): '\\x0B\\x0C",
       [](auto& c) {
         EXPECT_EQ(c.dp.FileId, std::string(10, ' '));
         EXPECT_EQ(c.dp.q, -1);
       }},
      {"entero-grande.dat", "Range check error",
       "línea 9 (Linic): '40000' está fuera de lo que admite el campo (-32768..32767)",
       [](auto& c) {
         EXPECT_DOUBLE_EQ(c.dp.Detxb, 1.75);
         EXPECT_EQ(c.dp.Linic, -1);
       }},
      {"byte-300.dat", "Range check error",
       "línea 13 (ed_sb1): '300' está fuera de lo que admite el campo (0..255)",
       [](auto& c) {
         EXPECT_DOUBLE_EQ(c.dp.tsim, 0.75);
         EXPECT_EQ(c.dp.ed_sb1, 7);
       }},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.archivo);
    Configuracion cfg = prueba::Inicial();
    cfg.ConfigValida = true;
    // Seeds that the files do not contain: finding one afterwards proves that the field was not
    // reached. ed_sb1 is a field of range 0..255, so it gets 7 and not -1.
    cfg.dp.q = cfg.dp.tv = cfg.dp.Linic = -1;
    cfg.dp.ed_sb1 = 7;
    cfg.par.BETA1.actual = cfg.par.BETA2PP.actual = -1;
    cfg.RespaldoArchivo.q = -7;
    FormularioConfigMemoria f;
    InterfazModelo ui;
    const std::string ruta = RutaDatos(c.archivo);
    try {
      LeerConfig(cfg, ruta, f, ui);
      ADD_FAILURE() << "read without failure";
    } catch (const FalloLectura& e) {
      const std::string m = e.what(), x = e.Explicacion();
      // A leading '*' marks a text to be found anywhere in the message, for the binary file whose
      // quoted value is not spelled out in full.
      if (c.ventana[0] == '*') {
        EXPECT_NE(m.find(c.ventana.substr(1)), std::string::npos) << m;
        EXPECT_EQ(x.rfind(ruta + ", " + c.explicacion, 0), 0u) << x;
      } else {
        // The window text takes only the line part of the explanation, up to " (". For "línea 30
        // (tv): ..." that gives "'3x5' is not a valid integer value (FILE, línea 30)".
        EXPECT_EQ(m,
                  c.ventana + " (" + ruta + ", " + c.explicacion.substr(0, c.explicacion.find(" (")) + ")");
        EXPECT_EQ(x, ruta + ", " + c.explicacion);
      }
    }
    c.comprueba(cfg);
    // The accepted state is lost even though the read failed, since some fields have already been
    // overwritten.
    EXPECT_FALSE(cfg.ConfigValida);
    EXPECT_FALSE(cfg.DesdeArchivo);
    EXPECT_EQ(cfg.RespaldoArchivo.q, -7);
  }
}

// Line length is bounded while reading, so 70000 digits or an endless device fail at 64 KiB
// instead of filling memory. The strings with a NUL are built with an explicit length, because
// from a plain literal they would end at the NUL and test nothing; in the message \x00 followed by
// 9 is quoted as '\x009'.
TEST(LeerConfig, LoQueNoEsTextoDeUnaConfiguracionSeRechazaEnSuLinea) {
  struct Caso {
    const char* nombre;
    std::string ruta;
    std::string explicacion;  // after the file's name
  } casos[] = {
      {"una línea sin fin", Variante({{5, std::string(70000, '7')}}),
       ": línea 5 demasiado larga (DdaB), no termina en los primeros 64 KiB"},
      {"un dispositivo sin fin", "/dev/zero",
       ": línea 1 demasiado larga (FileId), no termina en los primeros 64 KiB"},
      // Per bus, the demands wait in the dialog as text, but junk is junk.
      {"basura en la demanda por bus", Variante({{3, "1"}, {4, "abc"}}),
       ", línea 4 (DdaSbus): 'abc' no es un número válido"},
      {"un NUL no corta el valor",
       Variante({{3, "1"},
                 {5, std::string("2.5\0"
                                 "9",
                                 5)}}),
       ", línea 5 (DdaBbus): '2.5\\x009' no es un número válido"},
      {"un NUL en la duración", Variante({{12, std::string("45\0", 3)}}),
       ", línea 12 (tsim): '45\\x00' no es un número válido"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Configuracion cfg = prueba::Inicial();
    FormularioConfigMemoria f;
    InterfazModelo ui;
    try {
      LeerConfig(cfg, c.ruta, f, ui);
      ADD_FAILURE() << "read without failure";
    } catch (const FalloLectura& e) {
      // The expected text brings its own separator: ": " before an overlong line, ", " before a
      // bad value.
      EXPECT_EQ(e.Explicacion(), c.ruta + c.explicacion);
    }
    EXPECT_FALSE(cfg.DesdeArchivo);
  }
}

TEST(LeerConfig, ArchivoQueNoExisteNoTocaNada) {
  Configuracion cfg = prueba::Inicial();
  cfg.ConfigValida = true;
  cfg.dp.q = 33;
  FormularioConfigMemoria f;
  InterfazModelo ui;
  try {
    // The folder exists and only the file is missing. The failure must come before the form's
    // title or ConfigValida is changed, unlike a failure in the middle of a read.
    LeerConfig(cfg, prueba::CarpetaTemporal() + "/no-existe.dat", f, ui);
    ADD_FAILURE();
  } catch (const FalloEstandar& e) {
    EXPECT_STREQ(e.what(), "File not found");
  }
  EXPECT_TRUE(cfg.ConfigValida);  // nothing was read: the accepted configuration is intact
  EXPECT_EQ(cfg.dp.q, 33);
  EXPECT_EQ(f.Titulo(), "Nueva Configuración");
}

TEST(GuardarConfig, UnArchivoQueNoSePuedeEscribirFalla) {
  Configuracion cfg = prueba::Inicial();
  try {
    // The parent folder does not exist, and the save reports it with the same words as a missing
    // file; it does not create folders.
    GuardarConfig(cfg, prueba::CarpetaTemporal() + "/no/existe.dat");
    ADD_FAILURE();
  } catch (const FalloEstandar& e) {
    EXPECT_STREQ(e.what(), "File not found");
  }
  // A directory in the way is not replaced.
  std::string dir = prueba::CarpetaTemporal();
  EXPECT_THROW(GuardarConfig(cfg, dir), FalloEstandar);
  EXPECT_TRUE(std::filesystem::is_directory(dir));
}

}  // namespace
}  // namespace vadro
