/*
 * Checks the reader and the writer of the 33-line defaults file, where a line holds the numbers of
 * one parameter. The reading tests load the shipped text, often with lines replaced, and look at
 * the default, range and current values and at the fields of dp that are filled from them. The
 * saving tests pass a source that plays a dialog: it first stores its values and then may supply
 * the text of single numbers, and the outcome is compared in memory and on disk. Saving is all or
 * nothing, so a refusal or a failure must leave the parameters as they were.
 */
#include "model/defectos.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "common/archivos.h"
#include "common/fallo.h"
#include "model/comun.h"

namespace vadro {
namespace {

using prueba::InterfazModelo;
using prueba::RutaDatos;

// Reads a defaults text written to a fresh folder.
void LeeTexto(Configuracion& cfg, const std::string& texto, InterfazModelo& ui) {
  std::string ruta = prueba::CarpetaTemporal() + "/VADRO.DEF";
  prueba::Escribe(ruta, texto);
  LeerDefectos(cfg, ui, ruta);
}
// Returns the shipped text with some lines replaced, numbered from 1. It gives the text itself, to
// be written by the caller, and not a path.
std::string Distribuido(const std::map<int, std::string>& cambios = {}) {
  return prueba::ConLineas(LeeArchivo(prueba::RutaDefectos()), cambios);
}

TEST(LeerDefectos, ElArchivoDistribuido) {
  Configuracion cfg;
  InterfazModelo ui;
  LeerDefectos(cfg, ui, prueba::RutaDefectos());
  EXPECT_TRUE(ui.mensajes.empty());
  const Parametros& p = cfg.par;
  EXPECT_DOUBLE_EQ(p.BETA1.formal, 2.99);
  EXPECT_DOUBLE_EQ(p.Ws.segregado, 0.59);
  EXPECT_DOUBLE_EQ(p.Ws.informal, 0.81);
  EXPECT_DOUBLE_EQ(p.Ws.actual, 0.59);
  EXPECT_DOUBLE_EQ(p.Vbus.actual, 8.3333);  // 30 km/h in m/s
  EXPECT_DOUBLE_EQ(p.f_bus.actual, 1.8);
  // Reading fills more than the parameter table: the saturation flows and the bus factor also
  // become the working values in dp.
  EXPECT_DOUBLE_EQ(cfg.dp.Uf_bus, 1.8);
  EXPECT_DOUBLE_EQ(cfg.dp.Dfsbas, 1800);
  EXPECT_DOUBLE_EQ(cfg.dp.fsbus, 1111);
  EXPECT_EQ(p.MaxPax.actual, 80);
  EXPECT_EQ(p.Lbus, 10);
  EXPECT_EQ(p.C1.min, -10);
  EXPECT_EQ(p.PDBB2.actual, 5);
  // Written back from the stored values it is the same file.
  EXPECT_EQ(TextoDefectos(p), LeeArchivo(prueba::RutaDefectos()));
}

TEST(LeerDefectos, CadaDefectoDistribuidoCabeEnSuRango) {
  Configuracion cfg;
  InterfazModelo ui;
  LeerDefectos(cfg, ui, prueba::RutaDefectos());
  Parametros& p = cfg.par;
  // Both ends of the range are included, so a default equal to its limit is accepted.
  auto cabe = [](double v, const Limites& l) { return v >= l.min && v <= l.max; };
  for (ParTres<double>* t : {&p.BETA0,   &p.BETA0P, &p.BETA1, &p.BETA1P, &p.BETA1PP, &p.BETA2, &p.BETA2P,
                             &p.BETA2PP, &p.Ws,     &p.Wb,    &p.Es1,    &p.Esn,     &p.Eb1,   &p.Ebn,
                             &p.C1,      &p.C2,     &p.C3,    &p.C4,     &p.AlfaS,   &p.AlfaB}) {
    Limites l = LimitesDesdeRangos(t->min, t->max);
    EXPECT_TRUE(cabe(t->segregado, l) && cabe(t->formal, l) && cabe(t->informal, l)) << t->formal;
  }
  for (ParUno<double>* u : {&p.TAU1, &p.TAU2, &p.MU, &p.fo, &p.fb, &p.f_bus})
    EXPECT_TRUE(cabe(u->defecto, LimitesDesdeRangos(u->min, u->max))) << u->defecto;
  for (DefectoRango<double>* u : {&p.fsbas, &p.fsbus})
    EXPECT_TRUE(cabe(u->defecto, LimitesDesdeRangos(u->min, u->max))) << u->defecto;
  // The stored speed is in m/s and these limits are in km/h, hence the factor: 8.3333 * 3.6 is
  // just under 30.
  EXPECT_TRUE(cabe(p.Vbus.defecto * 3.6, LimitesVbus(p.Vbus.min, p.Vbus.max)));
  EXPECT_TRUE(p.MaxPax.defecto >= p.MaxPax.min && p.MaxPax.defecto <= p.MaxPax.max);
  for (ParTres<int16_t>* t : {&p.PDSS2, &p.PDBB2})
    for (int16_t v : {t->segregado, t->formal, t->informal}) EXPECT_TRUE(v >= t->min && v <= t->max) << v;
}

TEST(LeerDefectos, LosNumerosSeTomanAtravesDeBlancosYLineas) {
  Configuracion cfg;
  InterfazModelo ui;
  // Extra numbers are ignored; runs of blanks and tabs separate.
  LeeTexto(cfg, Distribuido({{1, "0  0.5\t1.2 0    4"}, {9, "4.2 1 10 99 98"}}), ui);
  EXPECT_EQ(cfg.par.BETA0.segregado, 0);
  EXPECT_DOUBLE_EQ(cfg.par.BETA0.formal, 0.5);
  EXPECT_DOUBLE_EQ(cfg.par.BETA0.informal, 1.2);
  EXPECT_EQ(cfg.par.BETA0.min, 0);
  EXPECT_EQ(cfg.par.BETA0.max, 4);
  // The current value follows the formal default, 0.5, and not the 0 or the 1.2 beside it.
  EXPECT_DOUBLE_EQ(cfg.par.BETA0.actual, 0.5);
  EXPECT_EQ(cfg.par.TAU1.max, 10);
  EXPECT_DOUBLE_EQ(cfg.par.TAU2.defecto, 2.5);

  // A missing number comes from the next line, and everything after shifts
  // until the file runs out.
  Configuracion otra;
  try {
    LeeTexto(otra, Distribuido({{9, "4.2 1"}}), ui);
    ADD_FAILURE();
  } catch (const FalloLectura& e) {
    EXPECT_EQ(e.Linea(), 33);  // no further than the file's last line
  }
  EXPECT_DOUBLE_EQ(otra.par.TAU1.max, 2.5);      // first number of line 10
  EXPECT_DOUBLE_EQ(otra.par.TAU2.defecto, 1.3);  // line 11 read as TAU2
  EXPECT_DOUBLE_EQ(otra.par.MU.defecto, 0.59);   // line 12 read as MU
  EXPECT_DOUBLE_EQ(otra.par.MU.max, 0.81);

  Configuracion lf;
  LeeTexto(lf, prueba::ConLineas(LeeArchivo(prueba::RutaDefectos()), {}, "\n"), ui);
  EXPECT_EQ(TextoDefectos(lf.par), LeeArchivo(prueba::RutaDefectos()));
}

TEST(LeerDefectos, ComoArchivoDeTexto) {
  // A byte-order mark and stray CRs change nothing.
  Configuracion cfg;
  InterfazModelo ui;
  LeeTexto(cfg, "\xEF\xBB\xBF" + prueba::ConLineas(LeeArchivo(prueba::RutaDefectos()), {}, "\r\r\n"), ui);
  EXPECT_EQ(TextoDefectos(cfg.par), LeeArchivo(prueba::RutaDefectos()));
  // A line with no end, or a device that has none, stops the read at once.
  for (const auto& [ruta, linea] :
       {std::pair{prueba::CarpetaTemporal() + "/largo.def", 3}, {std::string("/dev/zero"), 1}}) {
    // Only the ordinary file is written; the other path is a device and must not be touched. The
    // long line is the third, which shows that the count of lines is right when the read stops.
    if (linea == 3) prueba::Escribe(ruta, Distribuido({{3, std::string(70000, '1')}}));
    Configuracion otra;
    try {
      LeerDefectos(otra, ui, ruta);
      ADD_FAILURE();
    } catch (const FalloLectura& e) {
      EXPECT_EQ(e.Explicacion(), ruta + ": línea " + std::to_string(linea) +
                                     " demasiado larga, no termina en los primeros 64 KiB");
    }
  }
}

TEST(LeerDefectos, UnCeroEnMUfofbSeVuelveCentesima) {
  Configuracion cfg;
  InterfazModelo ui;
  LeeTexto(cfg, Distribuido({{9, "0 0 5"}, {11, "0 0 5"}, {18, "0 0 5"}, {19, "0 0 5"}}), ui);
  for (ParUno<double>* u : {&cfg.par.MU, &cfg.par.fo, &cfg.par.fb}) {
    EXPECT_EQ(u->defecto, 0.01);
    EXPECT_EQ(u->actual, 0.01);
    // Only the default and the current value are raised to 0.01; the lower limit remains 0.
    EXPECT_EQ(u->min, 0);
  }
  EXPECT_EQ(cfg.par.TAU1.defecto, 0);
}

TEST(LeerDefectos, SinArchivoAvisaYNoCambiaNada) {
  Configuracion cfg;
  cfg.par.BETA0.actual = 3;
  InterfazModelo ui;
  // Unlike the reading of a configuration, a missing defaults file does not throw: it gives one
  // message and the values already present stay.
  LeerDefectos(cfg, ui, prueba::CarpetaTemporal() + "/VADRO.DEF");
  EXPECT_EQ(ui.Codigos(), std::vector<std::string>{"00210"});
  EXPECT_EQ(cfg.par.BETA0.actual, 3);
}

// Numbers are stored one at a time, but the current value of a parameter is set only after its
// whole line has been read. A bad number can thus leave new defaults next to an old current value.
TEST(LeerDefectos, EntradaInvalidaDetieneLaLecturaConLoAnteriorGuardado) {
  // The standard wording, and in Spanish the line, the number's name and its text.
  struct Caso {
    const char* archivo;
    const char* texto;
    const char* explicacion;  // after "FILE, "
    std::function<void(const Configuracion&)> comprueba;
  } casos[] = {
      {"def-letras.def", "Invalid numeric input", "línea 3 (NBETA1): 'dos' no es un número válido",
       [](auto& c) {
         EXPECT_DOUBLE_EQ(c.par.BETA0P.actual, 2.36);
         EXPECT_DOUBLE_EQ(c.par.BETA1.segregado, 2.99);  // read before the bad number
         EXPECT_EQ(c.par.BETA1.actual, -1);
       }},
      {"def-vacio.def", "Invalid numeric input", "línea 1 (SBETA0): falta; el archivo está vacío",
       [](auto& c) { EXPECT_EQ(c.par.BETA0.actual, -1); }},
      {"def-binario.def", "Invalid numeric input",
       "línea 1 (SBETA0): '\\x00\\x01\\x02\\x03\\x04\\x05\\x06\\x07\\x08' no es un número válido",
       [](auto& c) { EXPECT_EQ(c.par.BETA0.actual, -1); }},
      {"def-truncado.def", "Invalid numeric input",
       "línea 21 (Nf_bus): falta; el archivo sólo tiene 20 líneas",
       [](auto& c) {
         EXPECT_DOUBLE_EQ(c.par.Vbus.actual, 8.3333);
         EXPECT_EQ(c.par.f_bus.actual, -1);
       }},
      {"def-byte-300.def", "Range check error",
       "línea 24 (NMaxPax): '300' está fuera de lo que admite el campo (0..255)",
       [](auto& c) {
         EXPECT_DOUBLE_EQ(c.dp.fsbus, 1111);
         EXPECT_EQ(c.par.MaxPax.actual, 7);
       }},
      {"def-decimal-en-entero.def", "Invalid numeric input",
       "línea 25 (NLbus): '10.5' no es un número entero válido",
       [](auto& c) {
         // An integer here must be written as one: 10.5 is refused, whereas the configuration file
         // accepts 13.5 for an integer field and rounds it.
         EXPECT_EQ(c.par.MaxPax.actual, 80);
         EXPECT_EQ(c.par.Lbus, 7);
       }},
      {"def-entero-grande.def", "Range check error",
       "línea 32 (NsPDSS2): '40000' está fuera de lo que admite el campo (-32768..32767)",
       [](auto& c) {
         EXPECT_DOUBLE_EQ(c.par.AlfaB.actual, 0.288);
         EXPECT_EQ(c.par.PDSS2.actual, -1);
       }},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.archivo);
    Configuracion cfg;
    // Seeds that show which current values the read did not reach; the two fields seeded with 7
    // cannot hold a marker such as -1 in the range 0..255.
    cfg.par.BETA0.actual = cfg.par.BETA1.actual = cfg.par.f_bus.actual = -1;
    cfg.par.PDSS2.actual = -1;
    cfg.par.MaxPax.actual = cfg.par.Lbus = 7;
    InterfazModelo ui;
    const std::string ruta = RutaDatos(c.archivo);
    try {
      LeerDefectos(cfg, ui, ruta);
      ADD_FAILURE() << "read without failure";
    } catch (const FalloLectura& e) {
      EXPECT_EQ(std::string(e.what()).rfind(std::string(c.texto) + " (" + ruta + ", línea ", 0), 0u)
          << e.what();
      EXPECT_EQ(e.Explicacion(), ruta + ", " + c.explicacion);
    }
    c.comprueba(cfg);
  }
}

// A dialog that owns line 1's defaults, shown with more digits than the file
// keeps, and the bus speed in km/h.
struct DialogoDefectos : FuenteDefectos {
  // Stores the speed in m/s, 36 / 3.6 = 10, although the field on screen reads 36.
  void Almacena(Parametros& p) const override {
    p.BETA0.segregado = 0.1234567;
    p.BETA0.formal = 1;
    p.BETA0.informal = 2;
    p.Vbus.defecto = 36 / 3.6;
  }
  std::optional<std::string> TextoCampo(int linea, int campo) const override {
    if (linea == 1 && campo < 3)
      return std::vector<std::string>{"0.1234567", "1", "2"}[static_cast<size_t>(campo)];
    // Offers the km/h text on purpose, so that the test can prove that the writer does not use it.
    if (linea == 20 && campo == 0) return "36";
    return std::nullopt;
  }
};

// A ranges dialog whose BETA1 minimum lies above its maximum.
struct DialogoRangos : FuenteDefectos {
  void Almacena(Parametros& p) const override {
    p.BETA1.min = 2;
    p.BETA1.max = 1;
  }
  std::optional<std::string> TextoCampo(int linea, int campo) const override {
    // Fields 3 and 4 are the minimum and the maximum, after the three defaults.
    if (linea == 3 && campo >= 3) return campo == 3 ? "2" : "1";
    return std::nullopt;
  }
};

TEST(GuardarDefectos, NoAvisaYNoGuardaNiEscribe) {
  Configuracion cfg = prueba::Inicial();
  const std::string antes = TextoDefectos(cfg.par);
  InterfazModelo ui;
  ui.respuestas = {Boton::No};
  std::string ruta = prueba::CarpetaTemporal() + "/VADRO.DEF";
  EXPECT_FALSE(GuardarDefectos(cfg, ui, ruta, DialogoDefectos()));
  // The question comes first, and the notice follows because the answer was No.
  EXPECT_EQ(ui.Codigos(), (std::vector<std::string>{"00220", "00230"}));
  EXPECT_EQ(ui.mensajes[0].tipo, 'C');
  EXPECT_EQ(ui.mensajes[1].tipo, 'I');
  EXPECT_FALSE(std::filesystem::exists(ruta));
  // The dialog's values, such as 0.1234567 for BETA0, must not have entered the parameters either.
  EXPECT_EQ(TextoDefectos(cfg.par), antes);
}

TEST(GuardarDefectos, LoAlmacenadoSeEscribeYSeReleeCon5Cifras) {
  Configuracion cfg = prueba::Inicial();
  cfg.par.BETA1.formal = 2.123456;
  cfg.par.Vbus.max = 72 / 3.6;
  // No answer is queued, and the recorder then lets the save go on.
  InterfazModelo ui;
  std::string ruta = prueba::CarpetaTemporal() + "/VADRO.DEF";
  ASSERT_TRUE(GuardarDefectos(cfg, ui, ruta));
  EXPECT_EQ(ui.Codigos(), std::vector<std::string>{"00220"});
  EXPECT_EQ(LeeArchivo(ruta), TextoDefectos(cfg.par));
  EXPECT_EQ(ParteLineas(LeeArchivo(ruta))[2], "2.99 2.1235 2.99 0 10");

  Configuracion otra;
  LeerDefectos(otra, ui, ruta);
  // The 2.123456 in memory comes back as 2.1235: the file decides, and the digits beyond the fifth
  // are gone.
  EXPECT_DOUBLE_EQ(otra.par.BETA1.formal, 2.1235);
  EXPECT_DOUBLE_EQ(otra.par.Vbus.max, 20);
  EXPECT_EQ(TextoDefectos(otra.par), LeeArchivo(ruta));
}

TEST(GuardarDefectos, LosCamposDelDialogoSeEscribenComoSeVen) {
  Configuracion cfg = prueba::Inicial();
  InterfazModelo ui;
  std::string ruta = prueba::CarpetaTemporal() + "/VADRO.DEF";
  ASSERT_TRUE(GuardarDefectos(cfg, ui, ruta, DialogoDefectos()));
  std::vector<std::string> l = ParteLineas(LeeArchivo(ruta));
  // The first number keeps its seven digits because the dialog's text is copied as it stands;
  // written from the stored value it would have five. The limits 0 and 10 come from memory.
  EXPECT_EQ(l[0], "0.1234567 1 2 0 10");
  EXPECT_EQ(l[19], "10 5 20");  // always the stored m/s, never the km/h text
  EXPECT_EQ(cfg.par.BETA0.segregado, 0.1234567);
  EXPECT_DOUBLE_EQ(cfg.par.Vbus.defecto, 10);
  EXPECT_DOUBLE_EQ(cfg.par.Vbus.actual, 8.3333);  // current values are not touched

  ASSERT_TRUE(GuardarDefectos(cfg, ui, ruta, DialogoRangos()));
  // A minimum above its maximum is neither swapped nor refused; it is written, read back and
  // handed on as limits in that same order.
  EXPECT_EQ(ParteLineas(LeeArchivo(ruta))[2], "2.99 2.99 2.99 2 1");
  Configuracion otra;
  LeerDefectos(otra, ui, ruta);
  Limites lim = LimitesDesdeRangos(otra.par.BETA1.min, otra.par.BETA1.max);
  EXPECT_EQ(lim.min, 2);
  EXPECT_EQ(lim.max, 1);
}

TEST(GuardarDefectos, UnFalloNoGuardaNiEscribe) {
  struct Ilegible : FuenteDefectos {
    void Almacena(Parametros& p) const override {
      // Changes a value before failing, so the test would notice if a half-finished store reached
      // the configuration.
      p.BETA0.formal = 9;
      throw FalloEstandar::RealInvalido("-");
    }
  };
  Configuracion cfg = prueba::Inicial();
  const std::string antes = TextoDefectos(cfg.par);
  InterfazModelo ui;
  std::string ruta = prueba::CarpetaTemporal() + "/VADRO.DEF";
  EXPECT_THROW(GuardarDefectos(cfg, ui, ruta, Ilegible()), FalloEstandar);
  EXPECT_FALSE(std::filesystem::exists(ruta));
  // Here the dialog stores without trouble and it is the writing that fails, as the folder does
  // not exist. The parameters must still be the old ones, so they may be replaced only once the
  // file has been written.
  EXPECT_THROW(GuardarDefectos(cfg, ui, ruta + "/no/existe", DialogoDefectos()), FalloEstandar);
  EXPECT_EQ(TextoDefectos(cfg.par), antes);
}

}  // namespace
}  // namespace vadro
