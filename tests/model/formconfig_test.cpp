/*
 * Exercises the configuration dialog's logic on an in-memory form, so no window is needed.
 * LlenaNueva, LeerConfig or LlenarConfig fills the form, a Cambio edits it as a user would, and
 * AceptaDialogoConfig checks it and stores it in the Configuracion. InterfazModelo stands for the
 * screen: it records coded messages in mensajes and conversion failures in errores, and gives the
 * answers queued in respuestas. Expected numbers rest on the values in Valido and ConSemaforos and
 * on completo.dat, so a change to any of these shifts results in several tests.
 */
#include "model/formconfig.h"

#include <gtest/gtest.h>

#include <functional>

#include "common/archivos.h"
#include "model/comun.h"
#include "model/configfile.h"

namespace vadro {
namespace {

using C = CtlConfig;
using Dialogo = FormularioConfigMemoria;
using Cambio = std::function<void(Dialogo&)>;
using prueba::InterfazModelo;

// Several tests expect this file's own values, among them q 95, N 4, tsim 0.75 h and fsbus 1200.
// Variants replace single lines by number: 1 is FileId, 17 is N.
const std::string kCompleto = prueba::RutaDatos("completo.dat");

// A new configuration's dialog with every field a valid OK needs: 2 berths,
// multiple stops, informal, no signals.
Dialogo Valido(const Configuracion& cfg) {
  Dialogo f;
  // A new dialog leaves q, tsim and Detxb empty and sets N to 1, so the texts below are what make
  // it acceptable. Detxb 1.5 needs the 2 berths: with N at 1 validation gives 00169.
  LlenaNueva(f, cfg);
  // Only the first element names its type. The list's type is deduced from it and the other braces
  // convert to it, so the first entry must stay a std::pair.
  for (auto [c, t] : {std::pair{C::tsim, "60"},
                      {C::Linic, "0"},
                      {C::DdaS, "300"},
                      {C::DdaB, "200"},
                      {C::q, "80"},
                      {C::PPara, "90"},
                      {C::Detxb, "1.5"},
                      {C::PBLL, "0"},
                      {C::N, "2"}})
    f.FijaTexto(c, t);
  return f;
}

// Marks both signals and fills the fields that only count with them. Each green is shorter than
// its cycle (45 and 50 of 90), so the result passes; a case that wants a failure changes one field
// afterwards.
void ConSemaforos(Dialogo& f) {
  f.FijaMarcado(C::HaySemUS, true);
  f.FijaMarcado(C::HaySemDS, true);
  for (auto [c, t] : {std::pair{C::tc, "90"},
                      {C::tv, "45"},
                      {C::dpar, "50"},
                      {C::qa, "300"},
                      {C::pctv, "10"},
                      {C::f_vira, "1.5"},
                      {C::d_prom, "0"},
                      {C::Uf_bus, "2"},
                      {C::Ufsbas, "1800"},
                      {C::tc2, "90"},
                      {C::tv2, "50"},
                      {C::D_DS, "10"},
                      {C::Lpi, "40"},
                      {C::D_PA, "1"},
                      {C::Df_bus, "1.8"},
                      {C::Dfsbas, "1800.5"}})
    f.FijaTexto(c, t);
}

// Returns an edit to be run later on a form. It captures the bare pointer, so the text must
// outlive the Cambio; string literals do. It calls no click or exit handler.
Cambio Texto(C c, const char* t) {
  return [c, t](Dialogo& f) { f.FijaTexto(c, t); };
}
Cambio Marca(C c, bool si = true) {
  return [c, si](Dialogo& f) { f.FijaMarcado(c, si); };
}
// Joins several edits into one that runs them in the given order, so a later edit to the same
// field wins. The list is copied into a vector because its backing array is gone by the time the
// returned function runs.
Cambio Todos(std::initializer_list<Cambio> l) {
  std::vector<Cambio> v(l);
  return [v](Dialogo& f) {
    for (const Cambio& c : v) c(f);
  };
}
// Marks the box and then calls the click handler, as setting the box is not enough: the handler
// puts 1 in Detxb and makes that its maximum. Without it, Valido's 1.5 stops would remain beside
// the single-stop option.
const Cambio kDetUnica = [](Dialogo& f) {
  f.FijaMarcado(C::Det_Unica, true);
  AlClicDetUnica(f);
};
// The handler shows the per-bus demand fields and hides the totals. It leaves DdaSbus and DdaBbus
// for the caller to fill.
const Cambio kPorBus = [](Dialogo& f) {
  f.FijaPorBus(true);
  AlClicRGPax(f);
};

// Each case edits a valid dialog and expects one code or none. The boundary values matter: a berth
// of 12 fits the bus and 11 does not, while fsbus equal to q (80) and green equal to cycle (60)
// both fail. The last case breaks three rules at once, which alone would give 00204, 00121 and
// 00169, and expects just the first.
TEST(ValidarConfig, CadaComprobacionConSuMensajeYEnSuOrden) {
  struct Caso {
    const char* nombre;
    Cambio cambio;
    const char* codigo;  // "" = passes
  } casos[] = {
      {"válido", [](Dialogo&) {}, ""},
      {"sitio justo para el bus", Texto(C::Long, "12"), ""},
      {"sitio corto", Texto(C::Long, "11"), "00204"},
      {"menos de una detención", Texto(C::Detxb, "0.5"), "00120"},
      {"fsbus igual a q", Texto(C::fsbus, "80"), "00121"},
      {"verde igual al ciclo arriba", Todos({ConSemaforos, Texto(C::tc, "60"), Texto(C::tv, "60")}), "00160"},
      {"verde mayor que el ciclo abajo", Todos({ConSemaforos, Texto(C::tv2, "95")}), "00160"},
      {"verde sin semáforo no cuenta", Todos({Texto(C::tc, "60"), Texto(C::tv, "60")}), ""},
      {"con semáforos válidos", ConSemaforos, ""},
      {"varias detenciones en un sitio", Texto(C::N, "1"), "00169"},
      {"más próximo sin detención única", Marca(C::ProxSal), "00170"},
      {"pista adyacente y todos pasan", Marca(C::Pasan), "00180"},
      {"sin pista adyacente y todos pasan", Todos({Marca(C::Pasan), Marca(C::hay2Pistas)}), ""},
      {"una detención sin detención única", Texto(C::Detxb, "1"), "00190"},
      {"sin demanda", Todos({Texto(C::DdaS, "0"), Texto(C::DdaB, "0")}), "00111"},
      {"sin demanda por bus", Todos({kPorBus, Texto(C::DdaSbus, "0.005"), Texto(C::DdaBbus, "0")}), "00111"},
      {"formal, única, no el más próximo", Todos({Marca(C::AltaFormalidad), kDetUnica}), "00200"},
      {"formal, única, el más próximo", Todos({Marca(C::AltaFormalidad), kDetUnica, Marca(C::ProxSal)}), ""},
      {"la primera que falla", Todos({Texto(C::Long, "11"), Texto(C::fsbus, "80"), Texto(C::N, "1")}),
       "00204"},
  };
  const Configuracion cfg = prueba::Inicial();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // Rebuilt for each case so that no edit leaks into the next one.
    Dialogo f = Valido(cfg);
    c.cambio(f);
    InterfazModelo ui;
    EXPECT_EQ(ValidarConfig(f, cfg, ui), c.codigo[0] == 0);
    // Compares the whole list, so a second message after the expected one also fails the test.
    EXPECT_EQ(ui.Codigos(), c.codigo[0] ? std::vector<std::string>{c.codigo} : std::vector<std::string>{});
    for (const auto& m : ui.mensajes) EXPECT_EQ(m.tipo, 'E');
    EXPECT_TRUE(ui.errores.empty());
  }
}

TEST(ValidarConfig, ModaUnoPoneProbabilidadCeroYUnTextoMaloFalla) {
  const Configuracion cfg = prueba::Inicial();
  Dialogo f = Valido(cfg);
  f.FijaTexto(C::ed_bs1, "3");
  f.FijaTexto(C::p2_bs1, "0.4");
  InterfazModelo ui;
  EXPECT_TRUE(ValidarConfig(f, cfg, ui));
  // Validation writes to the form here: the mode ed_sb1 is still 1, so its probability is reset to
  // 0. ed_bs1 is 3, so p2_bs1 keeps the 0.4 typed.
  EXPECT_EQ(f.Texto(C::p2_sb1), "0");
  EXPECT_EQ(f.Texto(C::p2_bs1), "0.4");

  f.FijaTexto(C::Detxb, "abc");
  // A text that is no number makes validation return false and goes to errores, with no coded
  // message. The same ui is reused, so this also shows that the first call left nothing in it.
  EXPECT_FALSE(ValidarConfig(f, cfg, ui));
  EXPECT_EQ(ui.errores, std::vector<std::string>{"'abc' is not a valid floating point value"});
  EXPECT_TRUE(ui.mensajes.empty());
}

TEST(CamposLlenos, CadaCampoObligatorioVacioDa00100) {
  const Configuracion cfg = prueba::Inicial();
  // Runs the check on a fresh dialog and ties its two results together: 00100 is shown once when
  // it returns false, and nothing is shown when it returns true.
  auto prueba = [&](const Cambio& cambio) {
    Dialogo f = Valido(cfg);
    cambio(f);
    InterfazModelo ui;
    bool ok = CamposLlenos(f, ui);
    EXPECT_EQ(ui.Codigos(), ok ? std::vector<std::string>{} : std::vector<std::string>{"00100"});
    return ok;
  };
  EXPECT_TRUE(prueba([](Dialogo&) {}));
  for (C c : {C::q, C::DdaS, C::DdaB, C::PPara, C::PBLL, C::Detxb, C::tsim})
    EXPECT_FALSE(prueba(Texto(c, ""))) << static_cast<int>(c);
  EXPECT_TRUE(prueba(Texto(C::Linic, "")));  // not covered: fails as a conversion on OK
  // Per bus the per-bus fields count instead.
  Cambio porBus = Todos(
      {kPorBus, Texto(C::DdaS, ""), Texto(C::DdaB, ""), Texto(C::DdaSbus, "2"), Texto(C::DdaBbus, "1")});
  // The totals are empty here and it still passes, since per bus only DdaSbus and DdaBbus are
  // required.
  EXPECT_TRUE(prueba(porBus));
  EXPECT_FALSE(prueba(Todos({porBus, Texto(C::DdaBbus, "")})));
  // Signal fields count only with their signal.
  for (C c : {C::tc, C::tv, C::dpar, C::qa, C::pctv, C::f_vira, C::d_prom, C::Uf_bus, C::Ufsbas, C::tc2,
              C::tv2, C::Lpi, C::D_DS, C::D_PA, C::Df_bus, C::Dfsbas}) {
    EXPECT_TRUE(prueba(Texto(c, ""))) << static_cast<int>(c);
    // The order matters: ConSemaforos fills all these fields, so the one under test must be
    // emptied after it.
    EXPECT_FALSE(prueba(Todos({ConSemaforos, Texto(c, "")}))) << static_cast<int>(c);
  }
}

TEST(AceptarConfig, GuardaLosCamposYLosDerivados) {
  Configuracion cfg = prueba::Inicial();
  // Zeroed first, so the 1.0 expected at the end can only come from accepting.
  cfg.par.f_bus.actual = 0;
  Dialogo f = Valido(cfg);
  ConSemaforos(f);
  f.FijaTexto(C::tsim, "45");
  f.FijaMarcado(C::hay2Pistas, true);
  f.FijaTexto(C::FileId, "Nueva ñ");
  InterfazModelo ui;
  ASSERT_TRUE(AceptaDialogoConfig(f, cfg, ui));
  EXPECT_TRUE(ui.mensajes.empty());
  const DatosParadero& d = cfg.dp;
  EXPECT_TRUE(cfg.ConfigValida);
  // The form holds UTF-8 and the configuration Windows-1252, where ñ is the single byte F1.
  EXPECT_EQ(d.FileId, "Nueva \xF1");
  // The dialog takes minutes and the configuration stores hours: 45 / 60 = 0.75.
  EXPECT_DOUBLE_EQ(d.tsim, 0.75);
  // The box means the opposite of the field it sets: marking it says there is no adjacent lane, so
  // false is stored.
  EXPECT_FALSE(d.hay2Pistas);
  EXPECT_EQ(d.q, 80);
  EXPECT_EQ(d.DdaS, 300);
  EXPECT_EQ(d.N, 2);
  EXPECT_DOUBLE_EQ(d.Detxb, 1.5);
  EXPECT_EQ(d.ed_sb1, 1);
  EXPECT_EQ(d.p2_sb1, 0);
  EXPECT_EQ(d.tv, 45);
  EXPECT_EQ(d.qa, 300);
  // The basic flow divided by the bus factor: 1800 / 2 = 900.
  EXPECT_DOUBLE_EQ(d.UfsbasBus, 900);
  EXPECT_DOUBLE_EQ(d.Dfsbas, 1800);  // 1800.5 rounded to even
  // Computed from the rounded flow: 1800 / 1.8 = 1000, whereas the typed 1800.5 would give about
  // 1000.28.
  EXPECT_DOUBLE_EQ(d.DfsbasBus, 1000);
  EXPECT_EQ(d.Lpi, 40);
  EXPECT_DOUBLE_EQ(d.fsbusEf, 1111);
  EXPECT_EQ(cfg.par.f_bus.actual, 1.0);
}

TEST(AceptarConfig, SinSemaforoSusValoresQuedanEnCero) {
  Configuracion cfg = prueba::Inicial();
  DatosParadero& d = cfg.dp;
  // Non-zero values from an earlier state, so the zeros checked below must be written by accepting
  // with both signals unmarked.
  d.tc = d.tv = d.dpar = d.qa = d.pctv = d.d_prom = d.tc2 = d.tv2 = d.D_DS = d.Lpi = 9;
  d.f_vira = d.D_PA = 1.5;
  d.Ufsbas = 1700;
  d.Uf_bus = 2;
  d.UfsbasBus = 850;
  d.Dfsbas = 1600;
  Dialogo f = Valido(cfg);
  InterfazModelo ui;
  ASSERT_TRUE(AceptaDialogoConfig(f, cfg, ui));
  for (int16_t v : {d.tc, d.tv, d.dpar, d.qa, d.pctv, d.d_prom, d.tc2, d.tv2, d.D_DS, d.Lpi}) EXPECT_EQ(v, 0);
  EXPECT_EQ(d.f_vira, 0);
  EXPECT_EQ(d.D_PA, 0);
  // The saturation flows and bus factor are not cleared along with the rest; they keep the values
  // set above.
  EXPECT_EQ(d.Ufsbas, 1700);
  EXPECT_EQ(d.Uf_bus, 2);
  EXPECT_EQ(d.UfsbasBus, 850);
  EXPECT_EQ(d.Dfsbas, 1600);
}

TEST(AceptarConfig, DemandaPorBusYPorcentajesForzados) {
  struct Caso {
    const char* nombre;
    Cambio cambio;
    // Per bus, the hourly demand is passengers per bus times q times PPara as a percentage: 2.5 x
    // 60 x 50% = 75 boarding and 1 x 60 x 50% = 30 alighting. With Valido's q 80 and PPara 90, 3
    // per bus gives 216.
    int16_t DdaS, DdaB;
    // Set when one of the demands is zero and the shares below are forced.
    bool explicito;
    // The side without demand gets 0 in both of its shares and the other side gets 100. With both
    // demands present the shares are 0, 90, 0 and 5.
    int16_t PDSS, PDSS2, PDBB, PDBB2;
  } casos[] = {
      {"por bus",
       Todos({kPorBus, Texto(C::q, "60"), Texto(C::PPara, "50"), Texto(C::DdaSbus, "2.5"),
              Texto(C::DdaBbus, "1")}),
       75, 30, false, 0, 90, 0, 5},
      {"nadie sube", Todos({kPorBus, Texto(C::DdaSbus, "0"), Texto(C::DdaBbus, "3")}), 0, 216, true, 0, 0,
       100, 100},
      {"nadie baja", Texto(C::DdaB, "0"), 300, 0, true, 100, 100, 0, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // A new configuration: the parameter set is chosen, and a zero demand's
    // shares must survive it.
    Configuracion cfg = prueba::Inicial();
    Dialogo f = Valido(cfg);
    c.cambio(f);
    InterfazModelo ui;
    ASSERT_TRUE(AceptaDialogoConfig(f, cfg, ui));
    EXPECT_EQ(cfg.dp.DdaS, c.DdaS);
    EXPECT_EQ(cfg.dp.DdaB, c.DdaB);
    EXPECT_EQ(cfg.par.ValorExplicito, c.explicito);
    EXPECT_EQ(cfg.par.PDSS, c.PDSS);
    EXPECT_EQ(cfg.par.PDSS2.actual, c.PDSS2);
    EXPECT_EQ(cfg.par.PDBB, c.PDBB);
    EXPECT_EQ(cfg.par.PDBB2.actual, c.PDBB2);
  }
  Configuracion cfg = prueba::Inicial();
  Dialogo f = Valido(cfg);
  kPorBus(f);
  f.FijaTexto(C::DdaSbus, "2.5");
  f.FijaTexto(C::DdaBbus, "1");
  InterfazModelo ui;
  ASSERT_TRUE(AceptaDialogoConfig(f, cfg, ui));
  EXPECT_TRUE(cfg.dp.RGPax);
  // The typed per-bus figure is kept as well as the total derived from it.
  EXPECT_DOUBLE_EQ(cfg.dp.DdaSbus, 2.5);
}

TEST(AceptarConfig, UnTextoQueNoEsNumeroNoGuardaNada) {
  Configuracion cfg = prueba::Inicial();
  const std::string antes = TextoConfig(cfg);
  Dialogo f = Valido(cfg);
  // CamposLlenos does not cover Linic, so the empty text gets past the required-field check and
  // fails only as a conversion.
  f.FijaTexto(C::Linic, "");
  f.FijaMarcado(C::AltaFormalidad, true);
  InterfazModelo ui;
  EXPECT_FALSE(AceptaDialogoConfig(f, cfg, ui));
  EXPECT_EQ(ui.errores, std::vector<std::string>{"'' is not a valid integer value"});
  EXPECT_TRUE(ui.mensajes.empty());
  // Accepting is all or nothing: the other fields are valid and differ from the initial
  // configuration, yet none of them may be stored.
  EXPECT_EQ(TextoConfig(cfg), antes);
  EXPECT_FALSE(cfg.ConfigValida);
}

TEST(AceptarConfig, LaFormalidadEligeElJuegoDeParametros) {
  // Gives the formal and segregated sets values that differ from each other and from the file's,
  // so the numbers in actual tell which set was used.
  auto conDefectos = [] {
    Configuracion cfg = prueba::Inicial();
    cfg.par.BETA0.formal = 0.25;
    cfg.par.Ws.formal = 0.66;
    cfg.par.BETA0.segregado = 0.7;
    cfg.par.C1.segregado = 0.3;
    cfg.par.AlfaS.segregado = 0.2;
    cfg.par.PDSS2.segregado = 80;
    return cfg;
  };
  {
    SCOPED_TRACE("nueva: sin preguntar");
    Configuracion cfg = conDefectos();
    Dialogo f = Valido(cfg);
    f.FijaMarcado(C::AltaFormalidad, true);
    InterfazModelo ui;
    ASSERT_TRUE(AceptaDialogoConfig(f, cfg, ui));
    EXPECT_TRUE(ui.mensajes.empty());
    // A new configuration has no parameters of its own to protect, so the formal set is copied to
    // actual without a question.
    EXPECT_EQ(cfg.par.BETA0.actual, 0.25);
    EXPECT_EQ(cfg.par.Ws.actual, 0.66);
  }
  const std::string formal = prueba::Variante(kCompleto, {{27, "0"}});  // formal, not segregated
  struct Caso {
    const char* nombre;
    bool marcaSegregado;
    Boton respuesta;
    // The question 00203 appears only when the formality differs from the one read. On No the
    // segregated mark is dropped and the file's parameters stay (BETA0 0.5); on Yes the segregated
    // set replaces them (0.7).
    bool pregunta, segregado;
    double BETA0, C1, AlfaS;
    int16_t PDSS2;
  } casos[] = {
      {"archivo sin cambio", false, Boton::Si, false, false, 0.5, 0.11, 0.16, 88},
      {"segregado, Sí", true, Boton::Si, true, true, 0.7, 0.3, 0.2, 80},
      {"segregado, No", true, Boton::No, true, false, 0.5, 0.11, 0.16, 88},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Configuracion cfg = conDefectos();
    Dialogo f;
    InterfazModelo ui;
    LeerConfig(cfg, formal, f, ui);
    if (c.marcaSegregado) f.FijaMarcado(C::Segregado, true);
    // Queued in each case, including the one where no question is asked and the answer goes
    // unused.
    ui.respuestas = {c.respuesta};
    ASSERT_TRUE(AceptaDialogoConfig(f, cfg, ui));
    EXPECT_EQ(ui.Codigos(), c.pregunta ? std::vector<std::string>{"00203"} : std::vector<std::string>{});
    // Answering No does not cancel the accept; the configuration still becomes valid.
    EXPECT_TRUE(cfg.ConfigValida);
    EXPECT_TRUE(cfg.dp.AltaFormalidad);
    EXPECT_EQ(cfg.dp.Segregado, c.segregado);
    EXPECT_EQ(cfg.par.BETA0.actual, c.BETA0);
    EXPECT_EQ(cfg.par.C1.actual, c.C1);
    EXPECT_EQ(cfg.par.AlfaS.actual, c.AlfaS);
    EXPECT_EQ(cfg.par.PDSS2.actual, c.PDSS2);
  }
}

// Text typed in the dialog is stored as Windows-1252, but an identification left as read must
// return byte for byte, whichever encoding it had. The second literal is split after \x91 because
// the a of "and" is a hexadecimal digit and would be taken into the escape.
TEST(AceptarConfig, LaIdentificacionLeidaConservaSusBytes) {
  // Windows-1252 as shipped, and UTF-8 as another editor may have saved it.
  for (const char* id : {"Prueba l\xEDnea por l\xEDnea",
                         "\xC3\x91"
                         "and\xC3\xBA"}) {
    Configuracion cfg = prueba::Inicial();
    Dialogo f;
    InterfazModelo ui;
    const std::string ruta = prueba::Variante(kCompleto, {{1, id}});
    LeerConfig(cfg, ruta, f, ui);
    ASSERT_TRUE(AceptaDialogoConfig(f, cfg, ui));
    EXPECT_EQ(cfg.dp.FileId, id);
    EXPECT_EQ(TextoConfig(cfg), LeeArchivo(ruta));
  }
}

// A hand-edited file can hold values the spin edits never show: the dialog
// keeps them within its limits, as the window does, so more berths than the
// engine's tables hold never reach a run.
TEST(FormularioConfigMemoria, LosGirosQuedanEnSusLimites) {
  // Values outside the range move to the nearest limit, 4.6 berths round to 5, and text that is no
  // number becomes the minimum.
  const struct {
    C c;
    const char* texto;
    const char* queda;
  } casos[] = {
      {C::N, "7", "6"},        {C::N, "0", "1"},       {C::N, "-40", "1"},     {C::N, "4.6", "5"},
      {C::N, "x", "1"},        {C::Long, "2", "3"},    {C::Long, "100", "99"}, {C::Lcrit, "-1", "0"},
      {C::Lcrit, "100", "99"}, {C::q, "5000", "5000"},  // a numeric edit checks its limits only when the user
                                                        // leaves it
  };
  for (const auto& k : casos) {
    Dialogo f;
    f.FijaTexto(k.c, k.texto);
    EXPECT_EQ(f.Texto(k.c), k.queda) << static_cast<int>(k.c) << " " << k.texto;
  }
  Configuracion cfg = prueba::Inicial();
  Dialogo f;
  InterfazModelo ui;
  LeerConfig(cfg, prueba::Variante(kCompleto, {{17, "7"}}), f, ui);
  ASSERT_TRUE(AceptaDialogoConfig(f, cfg, ui));
  EXPECT_EQ(cfg.dp.N, 6);
}

TEST(LlenarConfig, DaLosMismosCamposQueLeerElArchivo) {
  Configuracion cfg = prueba::Inicial();
  Dialogo leido, llenado;
  InterfazModelo ui;
  LeerConfig(cfg, kCompleto, leido, ui);
  LlenarConfig(llenado, cfg);
  // Walks the controls by number up to Dfsbas, so one added after it in CtlConfig would not be
  // compared.
  for (int i = 0; i <= static_cast<int>(C::Dfsbas); ++i) {
    C c = static_cast<C>(i);
    EXPECT_EQ(leido.Texto(c), llenado.Texto(c)) << i;
    EXPECT_EQ(leido.Marcado(c), llenado.Marcado(c)) << i;
    EXPECT_EQ(leido.Visible(c), llenado.Visible(c)) << i;
    EXPECT_EQ(leido.Habilitado(c), llenado.Habilitado(c)) << i;
  }
  EXPECT_EQ(llenado.Titulo(), "Prueba línea por línea");
}

// Filling a second dialog from an accepted configuration and accepting it again must give the same
// text. The file and a new per-bus configuration are both tried; the latter adds fractional
// demands and a mode of 2 with its probability.
TEST(LlenarConfig, AceptarLoLlenadoNoCambiaNada) {
  for (bool desdeArchivo : {true, false}) {
    SCOPED_TRACE(desdeArchivo ? "archivo" : "nueva por bus");
    Configuracion cfg = prueba::Inicial();
    InterfazModelo ui;
    Dialogo f = Valido(cfg);
    if (desdeArchivo) {
      LeerConfig(cfg, kCompleto, f, ui);
    } else {
      kPorBus(f);
      f.FijaTexto(C::DdaSbus, "2.25");
      f.FijaTexto(C::DdaBbus, "1.5");
      f.FijaTexto(C::ed_sb1, "2");
      f.FijaTexto(C::p2_sb1, "0.3");
    }
    ASSERT_TRUE(AceptaDialogoConfig(f, cfg, ui));
    const std::string antes = TextoConfig(cfg);
    Dialogo otro;
    LlenarConfig(otro, cfg, ui);
    EXPECT_EQ(otro.PorBus(), cfg.dp.RGPax);
    ASSERT_TRUE(AceptaDialogoConfig(otro, cfg, ui));
    EXPECT_TRUE(ui.mensajes.empty());
    EXPECT_EQ(TextoConfig(cfg), antes);
  }
}

TEST(LlenarConfig, PuertasEspecializadasConUnaPuertaAvisan) {
  Configuracion cfg = prueba::Inicial();
  cfg.dp.modelo = true;
  cfg.par.NPuertas = 1;
  Dialogo f;
  InterfazModelo ui;
  LlenarConfig(f, cfg, ui);
  EXPECT_EQ(ui.Codigos(), std::vector<std::string>{"00201"});
  // Besides warning, filling unmarks the box, since specialised doors need at least two.
  EXPECT_FALSE(f.Marcado(C::modelo));
}

TEST(LlenaNueva, DisenoYLosCincoCamposDeLosDefectos) {
  Configuracion cfg = prueba::Inicial();
  cfg.par.fsbas.min = 100;
  cfg.par.fsbas.max = 2500.5;
  cfg.par.f_bus.max = 4;
  Dialogo f = Valido(cfg);  // filled before: the new command starts over
  kDetUnica(f);
  kPorBus(f);
  f.FijaMarcado(C::HaySemUS, true);
  LlenaNueva(f, cfg);

  // clang-format off
  const std::vector<std::pair<C, std::string>> textos = {
      {C::N, "1"},        {C::Long, "12"},     {C::Lcrit, "0"},  {C::ed_sb1, "1"},    {C::ed_bs1, "1"},
      {C::q, ""},         {C::tsim, ""},       {C::Detxb, ""},   {C::fsbus, "1111"},  {C::Ufsbas, "1800"},
      {C::Dfsbas, "1800"}, {C::Uf_bus, "1.8"}, {C::Df_bus, "1.8"}, {C::FileId, ""}};
  // clang-format on
  for (const auto& [c, t] : textos) EXPECT_EQ(f.Texto(c), t) << static_cast<int>(c);
  EXPECT_EQ(f.Minimo(C::Ufsbas), 100);
  // 2500.5 becomes 2501 here, while rounding to even, as used when Dfsbas is stored, would give
  // 2500.
  EXPECT_EQ(f.Maximo(C::Dfsbas), 2501);
  EXPECT_EQ(f.Maximo(C::Uf_bus), 4);
  EXPECT_EQ(f.Maximo(C::fsbus), 9999);
  EXPECT_EQ(f.Minimo(C::tsim), 15);
  // The limit is 6 although N is 1; it follows the berths only once AlClicDetUnica or AlSalirN has
  // run.
  EXPECT_EQ(f.Maximo(C::Detxb), 6);
  EXPECT_EQ(f.Minimo(C::q), 10);
  EXPECT_FALSE(f.Marcado(C::Det_Unica) || f.Marcado(C::HaySemUS) || f.PorBus());
  for (C c : {C::ProxSal, C::Segregado, C::p2_sb1, C::p2_bs1, C::Lp2_sb1, C::Lp2_bs1, C::DdaSbus, C::DdaBbus})
    EXPECT_FALSE(f.Visible(c)) << static_cast<int>(c);
  EXPECT_TRUE(f.Visible(C::DdaS) && f.Visible(C::N));
  EXPECT_FALSE(f.Habilitado(C::pctv));
  EXPECT_EQ(f.Titulo(), "Nueva Configuración");
}

TEST(CamposDependientes, ClicsYSalidas) {
  Configuracion cfg = prueba::Inicial();
  Dialogo f;
  f.FijaTexto(C::N, "4");
  kDetUnica(f);
  EXPECT_EQ(f.Texto(C::Detxb), "1");
  EXPECT_EQ(f.Maximo(C::Detxb), 1);
  EXPECT_TRUE(f.Visible(C::ProxSal) && f.Habilitado(C::ProxSal));
  f.FijaMarcado(C::ProxSal, true);
  f.FijaMarcado(C::Det_Unica, false);
  AlClicDetUnica(f);
  EXPECT_EQ(f.Minimo(C::Detxb), 1);
  // With multiple stops the maximum of Detxb is the number of berths, here 4. Changing N to 3
  // moves it once AlSalirN runs.
  EXPECT_EQ(f.Maximo(C::Detxb), 4);
  // Unmarking the option an extra one depends on also clears that extra one, so a hidden box
  // cannot stay marked. Segregado follows AltaFormalidad in the same way.
  EXPECT_FALSE(f.Marcado(C::ProxSal) || f.Visible(C::ProxSal) || f.Habilitado(C::ProxSal));
  f.FijaTexto(C::N, "3");
  AlSalirN(f);
  EXPECT_EQ(f.Maximo(C::Detxb), 3);

  f.FijaMarcado(C::AltaFormalidad, true);
  AlClicAltaFormalidad(f);
  EXPECT_TRUE(f.Visible(C::Segregado) && f.Habilitado(C::Segregado));
  f.FijaMarcado(C::Segregado, true);
  f.FijaMarcado(C::AltaFormalidad, false);
  AlClicAltaFormalidad(f);
  EXPECT_FALSE(f.Marcado(C::Segregado) || f.Visible(C::Segregado) || f.Habilitado(C::Segregado));

  f.FijaTexto(C::ed_sb1, "2");
  AlSalirEdSb1(f);
  EXPECT_TRUE(f.Visible(C::p2_sb1) && f.Visible(C::Lp2_sb1) && f.Habilitado(C::p2_sb1));
  f.FijaTexto(C::ed_sb1, "1");
  AlSalirEdSb1(f);
  EXPECT_FALSE(f.Visible(C::p2_sb1) || f.Visible(C::Lp2_sb1));
  f.FijaTexto(C::ed_bs1, "3");
  // For ed_bs1 the change handler enables or disables the probability field, and the exit handler
  // is called next, before its visibility is checked.
  AlCambiarEdBs1(f);
  AlSalirEdBs1(f);
  EXPECT_TRUE(f.Visible(C::p2_bs1) && f.Visible(C::Lp2_bs1) && f.Habilitado(C::p2_bs1));
  f.FijaTexto(C::ed_bs1, "");
  AlCambiarEdBs1(f);  // an empty text changes nothing
  EXPECT_TRUE(f.Habilitado(C::p2_bs1));
  f.FijaTexto(C::ed_bs1, "1");
  AlCambiarEdBs1(f);
  EXPECT_FALSE(f.Habilitado(C::p2_bs1));

  f.FijaTexto(C::qa, "120");
  f.FijaTexto(C::pctv, "15");
  AlSalirQa(f);
  EXPECT_TRUE(f.Habilitado(C::pctv));
  f.FijaTexto(C::qa, "0");
  AlSalirQa(f);
  // Without adjacent flow the turning percentage has no use, so the 15 typed is replaced by 0 and
  // the field disabled.
  EXPECT_EQ(f.Texto(C::pctv), "0");
  EXPECT_FALSE(f.Habilitado(C::pctv));

  for (uint8_t puertas : {1, 2}) {
    cfg.par.NPuertas = puertas;
    InterfazModelo ui;
    f.FijaMarcado(C::modelo, true);
    AlClicModelo(f, cfg, ui);
    // With one door the click is undone and one message shown; with two the mark stays.
    EXPECT_EQ(f.Marcado(C::modelo), puertas == 2);
    EXPECT_EQ(ui.Codigos().size(), puertas == 1 ? 1u : 0u);
  }

  kPorBus(f);
  EXPECT_TRUE(f.Visible(C::DdaSbus) && f.Visible(C::DdaBbus) && !f.Visible(C::DdaS) && !f.Visible(C::DdaB));
  f.FijaPorBus(false);
  AlClicRGPax(f);
  EXPECT_TRUE(!f.Visible(C::DdaSbus) && f.Visible(C::DdaS));
}

// Reading a file leaves a snapshot in the configuration that RestaurarConfig puts back until the
// dialog is accepted. The helper overwrites five fields the snapshot covers and tc, which it does
// not.
TEST(RestaurarConfig, DevuelveLoLeidoSoloMientrasNoSeAcepta) {
  auto estropea = [](Configuracion& cfg) {
    cfg.dp.q = 1;
    cfg.dp.N = 1;
    cfg.dp.tsim = 2;
    cfg.dp.fsbus = 3;
    cfg.dp.Det_Unica = true;
    cfg.dp.tc = 5;
  };
  Configuracion cfg = prueba::Inicial();
  Dialogo f;
  InterfazModelo ui;
  LeerConfig(cfg, kCompleto, f, ui);
  estropea(cfg);
  RestaurarConfig(cfg);
  EXPECT_EQ(cfg.dp.q, 95);
  EXPECT_EQ(cfg.dp.N, 4);
  EXPECT_DOUBLE_EQ(cfg.dp.tsim, 0.75);
  EXPECT_EQ(cfg.dp.fsbus, 1200);
  EXPECT_FALSE(cfg.dp.Det_Unica);
  EXPECT_EQ(cfg.dp.tc, 5);  // not in the snapshot
  EXPECT_FALSE(cfg.ConfigValida);

  // Once accepted, a later close box reverts nothing.
  ASSERT_TRUE(AceptaDialogoConfig(f, cfg, ui));
  estropea(cfg);
  RestaurarConfig(cfg);
  EXPECT_EQ(cfg.dp.q, 1);
  EXPECT_TRUE(cfg.ConfigValida);

  // Nor after a new configuration, which read no file.
  Configuracion nueva = prueba::Inicial();
  // Carries the other configuration's RespaldoArchivo over, yet restoring must still leave q at 1.
  nueva.RespaldoArchivo = cfg.RespaldoArchivo;
  estropea(nueva);
  RestaurarConfig(nueva);
  EXPECT_EQ(nueva.dp.q, 1);
}

}  // namespace
}  // namespace vadro
