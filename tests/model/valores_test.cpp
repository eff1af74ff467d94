/*
 * Checks the functions that fill a configuration and derive figures from it: the start-up values,
 * the choice of parameter set by operating mode, the question asked before that mode changes, and
 * some limit and rounding helpers. The configuration tests load a fresh Configuracion with values
 * that can't be mistaken for the expected ones, call one function, then read the fields back.
 * InterfazModelo or InterfazGrabadora stands in for the screen and records the messages and title.
 * DefectosDistintos supplies the marked parameters for both mode tests, so its numbering and
 * theirs must change together.
 */
#include "model/valores.h"

#include <gtest/gtest.h>

#include "common/fallo.h"
#include "model/comun.h"

namespace vadro {
namespace {

using prueba::InterfazModelo;

TEST(IniciarValores, ValoresFijosYLosDelArchivoDeDefectos) {
  Configuracion cfg;
  // Each field set here starts away from its expected value, so the checks below prove a reset:
  // NRep goes from 5 to 1, NPuertas from 1 to 2, PDSS from 40 to 0.
  cfg.NRep = 5;
  cfg.SimAnim = cfg.ConfigValida = cfg.DesdeArchivo = cfg.par.ValorExplicito = true;
  cfg.par.PDSS = 40;
  cfg.par.PDBB = 30;
  cfg.par.NPuertas = 1;
  InterfazModelo ui;
  IniciarValores(cfg, ui, prueba::RutaDefectos());

  EXPECT_TRUE(ui.mensajes.empty());
  EXPECT_EQ(ui.titulo, "VADRO versión 4.2");
  EXPECT_EQ(cfg.NRep, 1);
  EXPECT_FALSE(cfg.SimAnim || cfg.ConfigValida || cfg.DesdeArchivo || cfg.par.ValorExplicito);
  EXPECT_EQ(cfg.par.NPuertas, 2);
  EXPECT_EQ(cfg.par.PDSS, 0);
  EXPECT_EQ(cfg.par.PDBB, 0);
  // The formal defaults of the shipped file.
  EXPECT_DOUBLE_EQ(cfg.par.BETA1.actual, 2.99);
  EXPECT_DOUBLE_EQ(cfg.par.Ws.actual, 0.59);
  EXPECT_EQ(cfg.par.PDSS2.actual, 90);
  EXPECT_EQ(cfg.par.Lbus, 10);
  EXPECT_DOUBLE_EQ(cfg.dp.fsbus, 1111);
  EXPECT_DOUBLE_EQ(cfg.dp.Ufsbas, 1800);
  EXPECT_DOUBLE_EQ(cfg.dp.Df_bus, 1.8);
}

TEST(IniciarValores, SinArchivoDeDefectosAvisaYConservaLoDemas) {
  Configuracion cfg;
  // 7 is not the shipped default of 2.99, so finding it afterwards shows that a missing file
  // leaves the parameter alone.
  cfg.par.BETA1.actual = 7;
  cfg.ConfigValida = true;
  InterfazModelo ui;
  IniciarValores(cfg, ui, prueba::CarpetaTemporal() + "/VADRO.DEF");
  // ASSERT rather than EXPECT, because the next line indexes mensajes[0].
  ASSERT_EQ(ui.Codigos(), std::vector<std::string>{"00210"});
  EXPECT_EQ(ui.mensajes[0].tipo, 'E');
  EXPECT_DOUBLE_EQ(cfg.par.BETA1.actual, 7);
  EXPECT_EQ(cfg.par.Lbus, 10);
  EXPECT_EQ(cfg.par.PDSS2.actual, 90);
  EXPECT_EQ(cfg.par.PDBB2.actual, 5);
  EXPECT_FALSE(cfg.ConfigValida);
  EXPECT_EQ(ui.titulo, "VADRO versión 4.2");
}

TEST(IniciarValores, UnArchivoIlegibleSeMuestraYElArranqueSigue) {
  Configuracion cfg;
  cfg.ConfigValida = true;
  InterfazModelo ui;
  IniciarValores(cfg, ui, prueba::RutaDatos("def-letras.def"));
  // A malformed number arrives in errores with its path and line, while the missing file above is
  // a coded message in mensajes.
  EXPECT_EQ(ui.errores, std::vector<std::string>{"Invalid numeric input (" +
                                                 prueba::RutaDatos("def-letras.def") + ", línea 3)"});
  // Loading is not all or nothing: values read before the failure stay in the configuration.
  EXPECT_DOUBLE_EQ(cfg.par.BETA0P.actual, 2.36);  // the line before the bad one
  EXPECT_FALSE(cfg.ConfigValida);
  EXPECT_EQ(ui.titulo, "VADRO versión 4.2");
}

// Gives every three-default parameter distinct defaults per mode.
void DefectosDistintos(Parametros& p) {
  double i = 0;
  // The position in this list is the parameter's number, so BETA0 gets 101, 201 and 301 and BETA0P
  // gets 102, 202 and 302. ElegirJuego's test walks the same order; reordering one list alone
  // breaks it.
  for (ParTres<double>* t : {&p.BETA0,   &p.BETA0P, &p.BETA1, &p.BETA1P, &p.BETA1PP, &p.BETA2, &p.BETA2P,
                             &p.BETA2PP, &p.C1,     &p.C2,    &p.C3,     &p.C4,      &p.AlfaS, &p.AlfaB,
                             &p.Ws,      &p.Wb,     &p.Es1,   &p.Esn,    &p.Eb1,     &p.Ebn}) {
    ++i;
    t->formal = 100 + i;
    t->informal = 200 + i;
    t->segregado = 300 + i;
    // Negative, so a parameter that was never assigned can't match a default.
    t->actual = -i;
  }
  // The two percentages differ by one in each mode, which exposes a swap between them.
  p.PDSS2 = {-1, 10, 20, 30, 0, 100};
  p.PDBB2 = {-1, 11, 21, 31, 0, 100};
}

TEST(ElegirJuego, CadaModoTomaSuColumnaYNadaMas) {
  // Segregado matters only with AltaFormalidad: the second and third cases both expect the 200
  // column.
  struct Caso {
    bool alta, seg;
    double base;
    int16_t pdss2, pdbb2;
  } casos[] = {{true, false, 100, 10, 11},
               {false, false, 200, 20, 21},
               {false, true, 200, 20, 21},
               {true, true, 300, 30, 31}};
  for (const Caso& c : casos) {
    Configuracion cfg;
    DefectosDistintos(cfg.par);
    // TAU1, PDSS and ValorExplicito lie outside the mode's sets and must come through unchanged.
    cfg.par.TAU1.actual = 4.2;
    cfg.par.PDSS = 17;
    cfg.par.ValorExplicito = true;
    cfg.dp.AltaFormalidad = c.alta;
    cfg.dp.Segregado = c.seg;
    ElegirJuego(cfg);
    Parametros& p = cfg.par;
    double i = 0;
    for (ParTres<double>* t : {&p.BETA0,   &p.BETA0P, &p.BETA1, &p.BETA1P, &p.BETA1PP, &p.BETA2, &p.BETA2P,
                               &p.BETA2PP, &p.C1,     &p.C2,    &p.C3,     &p.C4,      &p.AlfaS, &p.AlfaB,
                               &p.Ws,      &p.Wb,     &p.Es1,   &p.Esn,    &p.Eb1,     &p.Ebn})
      EXPECT_EQ(t->actual, c.base + ++i) << c.alta << c.seg << " #" << i;
    EXPECT_EQ(p.PDSS2.actual, c.pdss2);
    EXPECT_EQ(p.PDBB2.actual, c.pdbb2);
    EXPECT_EQ(p.TAU1.actual, 4.2);
    EXPECT_EQ(p.PDSS, 17);
    EXPECT_TRUE(p.ValorExplicito);
  }
}

TEST(AplicaFormalidad, PreguntaSoloSiHabiaConfiguracionYCambioElModo) {
  const Boton kSin = Boton::Ninguno;
  // A new configuration takes the mode at once. A valid or loaded one is asked only if the
  // effective mode changes, and anything but Sí keeps both the flags and the parameters.
  struct Caso {
    const char* nombre;
    bool valida, archivo;
    bool altaAntes, segAntes, alta, seg;
    Boton respuesta;
    bool pregunta;
    double beta0;  // 0: parameters kept; else the mode's default
    bool altaFin, segFin;
  } casos[] = {
      {"nueva, sin preguntar", false, false, false, false, true, false, kSin, false, 101, true, false},
      {"archivo sin cambio", false, true, true, false, true, false, kSin, false, 0, true, false},
      {"archivo, segregado, Sí", false, true, true, false, true, true, Boton::Si, true, 301, true, true},
      {"archivo, segregado, No", false, true, true, false, true, true, Boton::No, true, 0, true, false},
      {"válida, quita formalidad, Sí", true, false, true, true, false, true, Boton::Si, true, 201, false,
       true},
      {"válida, quita formalidad, No", true, false, true, false, false, false, Boton::No, true, 0, true,
       false},
      {"sin formalidad el segregado no cuenta", true, false, false, false, false, true, kSin, false, 0, false,
       false},
      {"sin respuesta", true, false, false, false, true, false, Boton::Ninguno, true, 0, true, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Configuracion cfg;
    DefectosDistintos(cfg.par);
    // Replaces the -1 left by DefectosDistintos, so that 0 means kept and 101, 201 or 301 names
    // the set copied.
    cfg.par.BETA0.actual = 0;
    cfg.ConfigValida = c.valida;
    cfg.DesdeArchivo = c.archivo;
    cfg.dp.AltaFormalidad = c.altaAntes;
    cfg.dp.Segregado = c.segAntes;
    prueba::InterfazGrabadora ui;
    ui.respuestas = {c.respuesta};
    AplicaFormalidad(cfg, c.alta, c.seg, ui);
    EXPECT_EQ(ui.Codigos(), c.pregunta ? std::vector<std::string>{"00203"} : std::vector<std::string>{});
    if (c.pregunta) {
      EXPECT_EQ(ui.mensajes[0].tipo, 'C');
    }
    EXPECT_EQ(cfg.par.BETA0.actual, c.beta0);
    EXPECT_EQ(cfg.dp.AltaFormalidad, c.altaFin);
    // An accepted change stores Segregado as requested even without formality (fifth case), but a
    // request that changes nothing leaves the old flag (seventh case).
    EXPECT_EQ(cfg.dp.Segregado, c.segFin);
  }
}

TEST(LimitesDesdeRangos, EnterosDeUnRango) {
  // Fractional maxima go up, 2.3 to 3 and 0.2 to 1, while the minima 0.5 and -0.5 both give 0. An
  // inverted range such as 2, 1 is returned as it is, not swapped.
  struct Caso {
    double min, max;
    long a, b;
  } casos[] = {{1, 10, 1, 10},    {0.5, 2.3, 0, 3},        {2, 1, 2, 1}, {-10, 10, -10, 10}, {0, 1, 0, 1},
               {-0.5, 0.2, 0, 1}, {1111, 1111, 1111, 1111}};
  for (const Caso& c : casos) {
    Limites l = LimitesDesdeRangos(c.min, c.max);
    EXPECT_EQ(l.min, c.a) << c.min;
    EXPECT_EQ(l.max, c.b) << c.max;
  }
  // The minimum is the plain conversion, 5 * 3.6 = 18, but the maximum lies above it: 20 m/s is 72
  // km/h and 75 is expected, and 8.3333 m/s, just under 30, gives 33.
  Limites v = LimitesVbus(5, 20);  // m/s to km/h
  EXPECT_EQ(v.min, 18);
  EXPECT_EQ(v.max, 75);
  v = LimitesVbus(0, 8.3333);
  EXPECT_EQ(v.min, 0);
  EXPECT_EQ(v.max, 33);
}

TEST(DemandaDesdePorBus, RedondeaAlParYFallaFueraDelAncho) {
  // Passengers per bus times buses times a percentage: 2.5 * 60 * 50 / 100 = 75.
  EXPECT_EQ(DemandaDesdePorBus(2.5, 60, 50), 75);
  EXPECT_EQ(DemandaDesdePorBus(0, 60, 50), 0);
  EXPECT_EQ(DemandaDesdePorBus(0.5, 10, 50), 2);  // 2.5
  EXPECT_EQ(DemandaDesdePorBus(1.5, 10, 50), 8);  // 7.5
  try {
    // 99900 exceeds 32767, so the call must throw; reaching the next line is itself the failure.
    DemandaDesdePorBus(100, 999, 100);
    ADD_FAILURE() << "99900 pax/h fit no int16";
  } catch (const FalloEstandar& f) {
    EXPECT_STREQ(f.what(), "Range check error");
  }
}

TEST(PorcentajePrincipal, FormulaYSusLimites) {
  // The figures fit 100 * (1 - exp(-k * a / b)): here exp(-0.314) is about 0.7305, which leaves
  // 26.95.
  EXPECT_EQ(PorcentajePrincipal(0.157, 600, 300), 27);  // 26.95
  EXPECT_EQ(PorcentajePrincipal(0.157, 300, 300), 15);
  EXPECT_EQ(PorcentajePrincipal(0.288, 300, 300), 25);
  EXPECT_EQ(PorcentajePrincipal(0.157, 0, 300), 0);
  // A zero divisor gives the formula's limit, 100, but with both flows at zero the result is 0.
  EXPECT_EQ(PorcentajePrincipal(0.157, 300, 0), 100);
  EXPECT_EQ(PorcentajePrincipal(0.157, 0, 0), 0);
}

}  // namespace
}  // namespace vadro
