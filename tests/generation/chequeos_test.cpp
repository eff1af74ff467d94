/*
 * Runs the chain of checks before a simulation on small edits of a known good stop, and looks at
 * what it reports, what it writes back and how it sizes the engine. A test edits a configuration,
 * wraps it in a run and calls Prepara, which reads and also changes that run's own configuration,
 * preparation and engine. A bad configuration ends with a coded message, while a value outside its
 * field's range throws the standard failure with no message. The user's answers must be queued
 * before Prepara, since the chain may stop to ask a question. The last tests read the
 * distributions and table sizes left behind by an accepted run.
 */
#include "generation/chequeos.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/fallo.h"
#include "corrida_prueba.h"
#include "generation/tablas.h"

namespace vadro {
namespace {

using prueba::ConfigBase;
using prueba::Corrida;

// Base stop with 144 boarding and 126 alighting passengers: every mean 2 when
// all ratios are 1 (72 and 63 planned stops serve each operation).
Configuracion ConfigMedias() {
  // The means follow from 144 / 72 = 2 boarding and 126 / 63 = 2 alighting passengers per stop.
  // With every mean at 2, changing one or two ratios is enough to push a chosen one below 1.
  Configuracion c = ConfigBase();
  c.dp.DdaS = 144;
  c.dp.DdaB = 126;
  return c;
}

// One transferring bus an hour making one alighting-only stop.
Configuracion UnBus() {
  // The flow gives 4 x 25 % = 1 transferring bus, and its single stop goes to the 60 % alighting
  // share. Both demands stay at 10, so one of them has no stop to use: boarding as it stands,
  // alighting once a case swaps the shares.
  Configuracion c = ConfigBase();
  c.dp.N = 1;
  c.dp.q = 4;
  c.dp.PPara = 25;
  c.dp.Detxb = 1;
  c.dp.DdaS = 10;
  c.dp.DdaB = 10;
  c.par.PDSS = 0;
  c.par.PDBB = 60;
  c.par.PDSS2.actual = 0;
  c.par.PDBB2.actual = 60;
  return c;
}

// The cases are plain function pointers, so the edits in the table must be lambdas that capture
// nothing. The base is a function and not a shared object, which gives each case a fresh
// configuration to change.
struct Rechazo {
  const char* nombre;
  Configuracion (*base)();
  void (*cambia)(Configuracion&);
  const char* codigo;  // nullptr: the chain passes
};

// Each refused row must get past the checks that come before its own, as the loop accepts exactly
// one message. That is why some rows change more fields than the one they are about.
TEST(ChequeosPrevios, CadaRechazoConSuCodigo) {
  const std::vector<Rechazo> casos = {
      {"principal shares above 100", ConfigBase,
       [](Configuracion& c) {
         // 60 + 41 = 101 is the smallest excess in whole percentages. The share of stops with both
         // operations is what remains up to 100, so it would be -1 here.
         c.par.PDSS = 60;
         c.par.PDBB = 41;
       },
       "00130"},
      {"secondary shares above 100", ConfigBase,
       [](Configuracion& c) {
         c.par.PDSS2.actual = 90;
         c.par.PDBB2.actual = 11;
       },
       "00130"},
      // Hand-edited files: a negative coefficient gives a negative share.
      {"negative boarding coefficient", ConfigBase,
       [](Configuracion& c) {
         // The shares are worked out from the coefficients only when they are not given
         // explicitly, so without this line the negative coefficient would have no effect.
         c.par.ValorExplicito = false;
         c.par.AlfaS.actual = -0.157;
       },
       "00130"},
      {"negative principal share", ConfigBase, [](Configuracion& c) { c.par.PDBB = -1; }, "00130"},
      {"negative secondary share", ConfigBase, [](Configuracion& c) { c.par.PDSS2.actual = -5; }, "00130"},
      {"all boarding-only with alighting demand", ConfigBase,
       [](Configuracion& c) {
         c.par.PDSS = 100;
         c.par.PDBB = 0;
         c.dp.DdaB = 1;
       },
       "00140"},
      {"all boarding-only without alighting demand", ConfigBase,
       [](Configuracion& c) {
         // This is the accepted counterpart of the case above: a stop where nobody alights needs
         // no alighting share. The secondary shares are moved as well, so that no planned stop has
         // alighting.
         c.par.PDSS = c.par.PDSS2.actual = 100;
         c.par.PDBB = c.par.PDBB2.actual = 0;
         c.dp.DdaB = 0;
       },
       nullptr},
      {"all alighting-only with boarding demand", ConfigBase,
       [](Configuracion& c) {
         c.par.PDSS = 0;
         c.par.PDBB = 100;
         c.dp.DdaS = 5;
       },
       "00150"},
      {"upstream signal at 1000 vehicles", ConfigBase,
       [](Configuracion& c) {
         // The limit counts buses and cars together: 940 cars and the base flow of 60 buses make
         // exactly 1000, which is still accepted. One more car in the next case crosses it.
         c.dp.HaySemUS = true;
         c.dp.qa = 940;
       },
       nullptr},
      {"upstream signal at 1001 vehicles", ConfigBase,
       [](Configuracion& c) {
         c.dp.HaySemUS = true;
         c.dp.qa = 941;
       },
       "00590"},
      {"no bus passes although there is a flow", ConfigBase,
       [](Configuracion& c) {
         // 10 buses an hour at 4 % give 0.4 transferring buses, which rounds to none. The next
         // case uses 10 %, exactly one bus, and passes.
         c.dp.q = 10;
         c.dp.PPara = 4;
       },
       "00330"},
      {"one bus an hour passes", ConfigBase,
       [](Configuracion& c) {
         c.dp.q = 10;
         c.dp.PPara = 10;
         c.dp.Detxb = 1;
         // A single bus with a single stop can serve only one operation here, so the alighting
         // demand is set to 0 and all stops are boarding-only. Otherwise the case would be refused
         // for a demand without a stop.
         c.dp.DdaS = 3;
         c.dp.DdaB = 0;
         c.par.PDSS = 100;
         c.par.PDBB = 0;
       },
       nullptr},
      {"more stops than berths can take", ConfigBase,
       [](Configuracion& c) {
         // An average of 2.4 stops per bus cannot be met with 2 berths, because a bus stops at
         // most once at each.
         c.dp.N = 2;
         c.dp.q = 100;
         c.dp.Detxb = 2.4;
       },
       "00340"},
      {"no bus in the period", ConfigBase, [](Configuracion& c) { c.dp.q = 0; }, "00330"},
      {"a negative period", ConfigBase, [](Configuracion& c) { c.dp.tsim = -20 / 60.0; }, "00330"},
      {"boarding demand without a boarding stop", UnBus, [](Configuracion&) {}, "00246"},
      {"alighting demand without an alighting stop", UnBus,
       [](Configuracion& c) {
         c.par.PDSS = 60;
         c.par.PDBB = 0;
         c.par.PDSS2.actual = 60;
         c.par.PDBB2.actual = 0;
       },
       "00247"},
      {"boarding stops all weighted 0", ConfigBase,
       [](Configuracion& c) {
         // With all four shares at 0 every stop has both operations, and one stop per bus leaves
         // only principal ones. Their boarding weight is Es1, so setting it to 0 leaves no weight
         // over which to divide the boarding demand.
         c.par.PDSS = c.par.PDBB = 0;
         c.par.PDSS2.actual = c.par.PDBB2.actual = 0;
         c.dp.Detxb = 1;
         c.par.Es1.actual = 0;
       },
       "00620"},
      {"alighting stops all weighted 0", ConfigBase,
       [](Configuracion& c) {
         c.par.PDSS = c.par.PDBB = 0;
         c.par.PDSS2.actual = c.par.PDBB2.actual = 0;
         c.dp.Detxb = 1;
         c.par.Eb1.actual = 0;
       },
       "00621"},
      {"mean exactly 1 passes", ConfigBase,
       [](Configuracion& c) {
         // 72 / 72 and 63 / 63 give a mean of exactly 1 for both operations, the lowest accepted
         // value.
         c.dp.DdaS = 72;
         c.dp.DdaB = 63;
       },
       nullptr},
      {"PSS1 below 1", ConfigMedias, [](Configuracion& c) { c.par.Ws.actual = c.par.Es1.actual = 3; },
       "00250"},
      {"PSSn below 1", ConfigMedias, [](Configuracion& c) { c.par.Ws.actual = 0.3; }, "00260"},
      {"PBB1 below 1", ConfigMedias, [](Configuracion& c) { c.par.Wb.actual = c.par.Eb1.actual = 3; },
       "00270"},
      {"PBBn below 1", ConfigMedias, [](Configuracion& c) { c.par.Wb.actual = 0.3; }, "00280"},
      {"PSSB1 below 1", ConfigMedias, [](Configuracion& c) { c.par.Es1.actual = 0.3; }, "00290"},
      {"PSSBn below 1", ConfigMedias, [](Configuracion& c) { c.par.Esn.actual = 0.3; }, "00300"},
      {"PBSB1 below 1", ConfigMedias, [](Configuracion& c) { c.par.Eb1.actual = 0.3; }, "00310"},
      {"PBSBn below 1", ConfigMedias, [](Configuracion& c) { c.par.Ebn.actual = 0.3; }, "00320"},
      {"passengers beyond 16 bits", ConfigBase,
       [](Configuracion& c) {
         // The limit applies to the whole period, not to the hourly demand: 30000 x 1.5 h = 45000
         // passengers, above the 32767 of a signed 16-bit count.
         c.dp.tsim = 1.5;
         c.dp.DdaS = 30000;
       },
       "00610"},
      {"downstream section beyond a byte", ConfigBase,
       [](Configuracion& c) {
         // At 13 m per bus, 4000 m hold 307 buses, more than the 255 that fit in a byte.
         c.dp.HaySemDS = true;
         c.dp.Lpi = 4000;
       },
       "00640"},
      {"boarding mode too large for its mean", ConfigMedias,
       [](Configuracion& c) {
         c.dp.ed_sb1 = 6;
         c.dp.p2_sb1 = 0.3;
       },
       "00350"},
      {"alighting mode too large for its mean", ConfigMedias,
       [](Configuracion& c) {
         c.dp.ed_bs1 = 6;
         c.dp.p2_bs1 = 0.3;
       },
       "00350"},
      {"boarding mode 0", ConfigBase, [](Configuracion& c) { c.dp.ed_sb1 = 0; }, "00460"},
      {"mode probability 0", ConfigBase,
       [](Configuracion& c) {
         c.dp.ed_sb1 = 2;
         c.dp.p2_sb1 = 0;
       },
       "00470"},
      {"boarding mode above 1 with Es1 = 0", ConfigBase,
       [](Configuracion& c) {
         // Shares of 50 and 50 leave no stop with both operations, so an Es1 of 0 does not trip
         // the zero-weight check first. The failure comes from the mode: the boarding-only mode is
         // the given one divided by Es1.
         c.par.PDSS = c.par.PDBB = 50;
         c.par.PDSS2.actual = c.par.PDBB2.actual = 50;
         c.par.Es1.actual = 0;
         c.dp.ed_sb1 = 2;
         c.dp.p2_sb1 = 0.3;
       },
       "00630"},
      {"alighting mode above 1 with Eb1 = 0", ConfigBase,
       [](Configuracion& c) {
         c.par.PDSS = c.par.PDBB = 50;
         c.par.PDSS2.actual = c.par.PDBB2.actual = 50;
         c.par.Eb1.actual = 0;
         c.dp.ed_bs1 = 2;
         c.dp.p2_bs1 = 0.3;
       },
       "00631"},
      {"alighting counts beyond a byte", ConfigBase,
       [](Configuracion& c) {
         // The mean is 6300 / 63 = 100 and TAU1 allows counts of up to three times that, 300,
         // which a byte cannot hold. The last row of the table sits on the limit: 5355 / 63 = 85,
         // and 85 x 3 = 255.
         c.dp.DdaB = 6300;
         c.par.TAU1.actual = 3;
       },
       "00600"},
      // Refused at once: fitting the alighting distribution first would take
      // X·TAU1 products a step.
      {"TAU1 edited far beyond its range", ConfigBase, [](Configuracion& c) { c.par.TAU1.actual = 4.6e12; },
       "00600"},
      {"alighting counts up to 255", ConfigBase,
       [](Configuracion& c) {
         c.dp.DdaB = 5355;
         c.par.TAU1.actual = 3;
       },
       nullptr},
  };
  for (const Rechazo& r : casos) {
    Configuracion cfg = r.base();
    r.cambia(cfg);
    Corrida c(cfg);
    bool ok = c.Prepara();
    if (!r.codigo) {
      EXPECT_TRUE(ok) << r.nombre;
      EXPECT_TRUE(c.ui.mensajes.empty())
          << r.nombre << ": " << (c.ui.mensajes.empty() ? "" : c.ui.mensajes[0].codigo);
    } else {
      EXPECT_FALSE(ok) << r.nombre;
      // This is an assertion and not an expectation because the next lines index the first
      // message. A count of one also shows that the chain stops at its first refusal.
      ASSERT_EQ(c.ui.mensajes.size(), 1u) << r.nombre;
      EXPECT_EQ(c.ui.mensajes[0].codigo, r.codigo) << r.nombre;
      EXPECT_EQ(c.ui.mensajes[0].tipo, 'E') << r.nombre;
    }
  }
}

// Files edited beyond a field's meaning: more than 100 % of transferring
// buses would plan more of them than there are buses (with Pasan), a negative
// share fewer than none, a negative car flow a negative number of vehicles.
TEST(ChequeosPrevios, ValoresFueraDeSuCampoSonErroresDeRango) {
  // The signal is on in every row so that the car flow is read. The two rows that must not fail
  // pin the edges, 100 % of transferring buses and an ordinary flow; for them only the absence of
  // an exception is checked, not the result of the chain.
  const struct {
    int16_t PPara, qa;
    bool falla;
  } casos[] = {{101, 0, true}, {-5, 0, true}, {100, 0, false}, {100, -400, true}, {100, 200, false}};
  for (const auto& k : casos) {
    Configuracion cfg = ConfigBase();
    cfg.dp.Pasan = true;
    cfg.dp.PPara = k.PPara;
    cfg.dp.HaySemUS = true;
    cfg.dp.qa = k.qa;
    Corrida c(cfg);
    if (!k.falla) {
      EXPECT_NO_THROW(c.Prepara()) << k.PPara << " " << k.qa;
      continue;
    }
    EXPECT_THROW(c.Prepara(), FalloEstandar) << k.PPara << " " << k.qa;
    EXPECT_TRUE(c.ui.mensajes.empty()) << k.PPara << " " << k.qa;
  }
}

TEST(ChequeosPrevios, LasCuotasRecalculadasQuedanTrasUnRechazo) {
  Configuracion base = ConfigBase();
  base.par.ValorExplicito = false;
  base.dp.q = 0;  // refused later, at 00330
  Corrida c(base);
  EXPECT_FALSE(c.Prepara());
  // The recalculated shares, 27 + 8 + 65 = 100, are written to the run's configuration before the
  // later refusal and are not rolled back.
  EXPECT_EQ(c.cfg.par.PDSS, 27);
  EXPECT_EQ(c.cfg.par.PDBB, 8);
  EXPECT_EQ(c.cfg.par.PDSB, 65);
}

// The principal stop with both has a boarding (and alighting) mean of 4, for
// which a mode of 3 fits only after the probability is lowered to 0.28.
Configuracion ConModa(bool subida, bool bajada) {
  Configuracion c = ConfigBase();
  // Over the 72 boarding and 63 alighting stops these demands give 288 / 72 = 4 and 252 / 63 = 4.
  // An operation that is not selected keeps the mode of the base stop and so raises no question.
  c.dp.DdaS = 288;
  c.dp.DdaB = 252;
  if (subida) {
    c.dp.ed_sb1 = 3;
    c.dp.p2_sb1 = 0.4;
  }
  if (bajada) {
    c.dp.ed_bs1 = 3;
    c.dp.p2_bs1 = 0.4;
  }
  return c;
}

TEST(ChequeosPrevios, ConfirmacionesDeUnaProbabilidadDeModaCambiada) {
  struct Caso {
    bool subida, bajada;
    Boton respuesta;
    std::vector<std::string> codigos;
  } casos[] = {
      {true, true, Boton::Si, {"00360", "00370"}},  {true, true, Boton::No, {"00360", "00380"}},
      {true, false, Boton::Si, {"00390", "00400"}}, {true, false, Boton::No, {"00390", "00410"}},
      {false, true, Boton::Si, {"00420", "00430"}}, {false, true, Boton::No, {"00420", "00440"}},
  };
  for (const Caso& k : casos) {
    Corrida c(ConModa(k.subida, k.bajada));
    // One answer is enough: the chain asks a single question even when both probabilities change,
    // and the message after it only informs.
    c.ui.respuestas = {k.respuesta};
    bool ok = c.Prepara();
    EXPECT_EQ(ok, k.respuesta == Boton::Si);
    EXPECT_EQ(c.ui.Codigos(), k.codigos);
    EXPECT_EQ(c.ui.mensajes[0].tipo, 'C');
    EXPECT_EQ(c.ui.mensajes[1].tipo, 'I');
    // The question names what changes, old and new.
    std::string cambio;
    if (k.subida) cambio = "Probabilidad de la moda de subida: 0.4 -> 0.28";
    if (k.bajada)
      cambio += std::string(cambio.empty() ? "" : "\n") + "Probabilidad de la moda de bajada: 0.4 -> 0.28";
    EXPECT_EQ(c.ui.mensajes[0].detalle, cambio);
    // Answering No stops the run and leaves the 0.4 that was entered, so the lowered value is
    // stored only with the user's consent.
    const double aceptada = k.respuesta == Boton::Si ? 0.28 : 0.4;
    if (k.subida) {
      EXPECT_NEAR(c.cfg.dp.p2_sb1, aceptada, 1e-9);
    } else {
      // Without a boarding mode above 1 its probability has no use, and the checks leave it at 0.
      EXPECT_EQ(c.cfg.dp.p2_sb1, 0.0);
    }
    if (k.bajada) {
      EXPECT_NEAR(c.cfg.dp.p2_bs1, aceptada, 1e-9);
    }
  }
}

TEST(ChequeosPrevios, LaProximaCorridaParteDeLaProbabilidadAceptada) {
  Corrida c(ConModa(true, false));
  ASSERT_TRUE(c.Prepara());
  ASSERT_EQ(c.ui.Codigos(), (std::vector<std::string>{"00390", "00400"}));
  const DistPax& d = c.prep.Dist(ClaseDist::SB1s);
  EXPECT_EQ(d.moda, 3);
  EXPECT_EQ(d.xMax, 8);
  EXPECT_NEAR(d.pModa, 0.28, 1e-9);
  // The messages of the first pass must be cleared, or the check for silence below would see them.
  // The second pass uses the same configuration, now holding 0.28, and so has nothing left to ask.
  c.ui.mensajes.clear();
  ASSERT_TRUE(ChequeosPrevios(c.cfg, c.prep, c.m, c.ui));
  EXPECT_TRUE(c.ui.mensajes.empty());
}

TEST(ChequeosPrevios, ModaUnoSaltaLosAjustesYBorraSuProbabilidad) {
  Configuracion base = ConfigBase();
  base.dp.p2_sb1 = 0.5;
  base.dp.p2_bs1 = 0.2;
  Corrida c(base);
  ASSERT_TRUE(c.Prepara());
  EXPECT_TRUE(c.ui.mensajes.empty());
  // Both probabilities were entered above 0, and the chain clears them without a message because a
  // mode of 1 does not use them.
  EXPECT_EQ(c.cfg.dp.p2_sb1, 0.0);
  EXPECT_EQ(c.cfg.dp.p2_bs1, 0.0);
  for (const DistPax& d : c.prep.dist) EXPECT_EQ(d.moda, 1);
}

TEST(ChequeosPrevios, LasModasDerivadasEscalanConLasRazones) {
  struct Caso {
    // The quotient is rounded to the nearest whole number: 3.67 becomes 4 and 0.8 becomes 1.
    double Es1;
    int modaSS1;
  } casos[] = {{1.09, 4}, {5, 1}};  // 4 / 1.09 = 3.67; 4 / 5 = 0.8
  for (const Caso& k : casos) {
    Configuracion base = ConfigBase();
    base.dp.Det_Unica = true;
    base.dp.Detxb = 1;
    base.par.Es1.actual = k.Es1;
    base.dp.DdaS = 300;
    base.dp.ed_sb1 = 4;
    base.dp.p2_sb1 = 0.3;
    Corrida c(base);
    ASSERT_TRUE(c.Prepara()) << (c.ui.mensajes.empty() ? "" : c.ui.mensajes.back().codigo);
    EXPECT_EQ(c.prep.Dist(ClaseDist::SS1).moda, k.modaSS1) << k.Es1;
  }
}

TEST(ChequeosPrevios, LasTablasSeDimensionanParaLaCorrida) {
  Configuracion base = ConfigBase();
  base.dp.Linic = 4;
  base.dp.HaySemDS = true;
  base.dp.Lpi = 100;  // 100 / 13 buses of 12 m plus 1 m
  base.dp.HaySemUS = true;
  base.dp.qa = 301;
  base.dp.pctv = 50;  // 150.5 and 150.5 cars: each rounds to 150, their total to 301
  base.dp.q = 600;
  base.dp.Detxb = 1;
  base.dp.DdaS = 6000;
  base.dp.DdaB = 3000;
  Corrida c(base);
  ASSERT_TRUE(c.Prepara()) << c.ui.mensajes[0].codigo;
  const Derivados& d = c.der();
  ASSERT_EQ(d.nBus, 600);
  // The engine points to the configuration and preparation of the run instead of copying them, so
  // both must outlive it.
  EXPECT_EQ(c.m.cfg, &c.cfg);
  EXPECT_EQ(c.m.prep, &c.prep);
  EXPECT_EQ(c.m.Linic, 4);
  EXPECT_EQ(c.m.nBus, 600);
  // 100 / 13 = 7.69 is cut down to 7, since only whole buses fit in the section.
  EXPECT_EQ(c.prep.capDS, 7);
  EXPECT_EQ(c.m.capDS, 7);
  // The list takes the 4 buses of the initial queue, the 600 generated ones and one extra place,
  // 605 in all. The tables below are checked only for a minimum size, so they may be larger.
  EXPECT_EQ(c.m.ListaBus.size(), 4u + 600u + 1u);
  EXPECT_GE(c.m.RegDS.size(), 7u + 4u + 600u + 1u);
  // The cars count by their total of 301; adding the two rounded halves would give 300 and leave
  // the table one place short.
  EXPECT_GE(c.m.VehUS.size(), 600u + 301u + 1u);
  EXPECT_GE(c.m.gen.nDetBus.size(), 600u + 1u);
  EXPECT_GE(c.m.gen.PlanBus.size(), 600u + 1u);
  EXPECT_GE(c.m.gen.listaPos.size(), 600u + 1u);
  EXPECT_LE(EstimaMemoria(c.cfg, d), kPresupuestoMemoria);

  // A fresh engine can be sized from a configuration and preparation that have already been
  // checked, without running the chain again. It shares that preparation with the first engine.
  Motor otro;
  DimensionaMotor(otro, c.cfg, c.prep);
  EXPECT_EQ(otro.ListaBus.size(), c.m.ListaBus.size());
  EXPECT_EQ(otro.RegDS.size(), c.m.RegDS.size());
  EXPECT_EQ(otro.VehUS.size(), c.m.VehUS.size());
  EXPECT_EQ(otro.gen.PlanBus.size(), c.m.gen.PlanBus.size());
  EXPECT_EQ(otro.capDS, 7);
  EXPECT_EQ(otro.prep, &c.prep);
}

}  // namespace
}  // namespace vadro
