/*
 * Checks which scenarios ModeloSimulable accepts and which it refuses, and with what error code.
 * One parameterized test body serves a table of cases. Each case starts from a fresh Escenario, so
 * no change leaks into the next, applies its alteration, calls Deriva and then asks for the
 * verdict. Cases with an upstream signal begin from a shared valid setup and spoil one or more of
 * its values.
 */
#include "run/simulable.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/escenario.h"

namespace vadro::prueba {
namespace {

struct CasoSimulable {
  // Becomes the test's name suffix, so it must be unique and hold only letters, digits and
  // underscores, as GoogleTest requires.
  const char* nombre;
  std::function<void(Escenario&)> cambia;
  const char* codigo;  // nullptr: the run may start
};

// A valid baseline: 1800 per hour over 30 s of green in a 60 s cycle gives about 900 per hour
// before any turning adjustment, well above the 300 that arrive.
void ConSemaforoUS(Escenario& e) {
  DatosParadero& dp = e.cfg.dp;
  dp.HaySemUS = true;
  dp.qa = 300;
  dp.pctv = 20;
  dp.Ufsbas = 1800;
  dp.Uf_bus = 1.5;
  dp.f_vira = 1.2;
  dp.tc = 60;
  dp.tv = 30;
}

class ModeloSimulableTest : public ::testing::TestWithParam<CasoSimulable> {};

TEST_P(ModeloSimulableTest, RechazaDondeElModeloNoTieneSentido) {
  const CasoSimulable& c = GetParam();
  Escenario e(2, 15);
  // An empty std::function throws when called, and the unaltered case has none.
  if (c.cambia) c.cambia(e);
  e.Deriva();
  const bool puede = ModeloSimulable(e.cfg, e.prep, e.ui);
  if (c.codigo) {
    EXPECT_FALSE(puede);
    // Compares the whole list, so a second message fails the case just as a wrong code does.
    EXPECT_EQ(e.ui.Codigos(), std::vector<std::string>{c.codigo});
    EXPECT_EQ(e.ui.mensajes.front().tipo, 'E');
  } else {
    EXPECT_TRUE(puede);
    EXPECT_TRUE(e.ui.mensajes.empty());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ModeloSimulableTest,
    ::testing::Values(
        CasoSimulable{"Valida", nullptr, nullptr},
        CasoSimulable{"FlujoIgualALaSaturacion",
                      [](Escenario& e) {
                        // 360 per hour at 10 s each fills the 3600 s of an hour exactly: equality
                        // is already refused.
                        e.prep.der.qPasa = 360;
                        e.prep.der.hMedio = 10;
                      },
                      "00651"},
        CasoSimulable{"FlujoMayorQueLaSaturacion",
                      [](Escenario& e) {
                        e.prep.der.qPasa = 400;
                        e.prep.der.hMedio = 9;
                      },
                      "00651"},
        CasoSimulable{"RecorrerUnSitioTardaElIntervaloDeSaturacion", [](Escenario& e) { e.cfg.dp.Long = 50; },
                      "00652"},
        CasoSimulable{"VelocidadCero", [](Escenario& e) { e.cfg.par.Vbus.actual = 0; }, "00652"},
        CasoSimulable{"MUCero", [](Escenario& e) { e.cfg.par.MU.actual = 0; }, "00653"},
        CasoSimulable{"FoCero", [](Escenario& e) { e.cfg.par.fo.actual = 0; }, "00653"},
        CasoSimulable{"FbCero", [](Escenario& e) { e.cfg.par.fb.actual = 0; }, "00653"},
        // Without a downstream signal its flow is never divided by.
        CasoSimulable{"DfsbasCeroSinSemaforo", [](Escenario& e) { e.cfg.dp.Dfsbas = 0; }, nullptr},
        CasoSimulable{"DfsbasCeroConSemaforo",
                      [](Escenario& e) {
                        // The same zero as in the case above, now refused because the signal is
                        // there.
                        e.SemaforoDS(22);
                        e.cfg.dp.Dfsbas = 0;
                      },
                      "00654"},
        CasoSimulable{"FactorDePistaAdyacenteNegativo",
                      [](Escenario& e) {
                        e.SemaforoDS(22);
                        e.cfg.dp.D_PA = -0.01;
                      },
                      "00654"},
        CasoSimulable{"FactorDelBusAguasAbajoCero",
                      [](Escenario& e) {
                        e.SemaforoDS(22);
                        e.cfg.dp.Df_bus = 0;
                      },
                      "00654"},
        // The end of the red past 255 s is simulated as it is.
        CasoSimulable{"FinDeRojoMayorQue255",
                      [](Escenario& e) {
                        e.SemaforoDS(22);
                        e.cfg.dp.D_DS = 900;
                      },
                      nullptr},
        CasoSimulable{"SemaforoAguasArribaValido", ConSemaforoUS, nullptr},
        CasoSimulable{"UfsbasCero",
                      [](Escenario& e) {
                        ConSemaforoUS(e);
                        // Must follow ConSemaforoUS, which would set it back to 1800.
                        e.cfg.dp.Ufsbas = 0;
                      },
                      "00655"},
        CasoSimulable{"DescargaMasLargaQueElVerde",
                      [](Escenario& e) {
                        ConSemaforoUS(e);
                        e.cfg.dp.Ufsbas = 100;  // 36 s per car, 54 per bus
                        // A car's 36 s fit in this green but a bus's 54 do not. Capacity is also
                        // only about 33 per hour against 300 arriving, yet 00655 alone is
                        // expected.
                        e.cfg.dp.tv = 40;
                        e.cfg.dp.tc = 120;
                      },
                      "00655"},
        // Turning cars slower than the green do not matter when there are none.
        CasoSimulable{"SinVirajesSuFactorNoImporta",
                      [](Escenario& e) {
                        ConSemaforoUS(e);
                        e.cfg.dp.pctv = 0;
                        // At 2 s per car this factor would give 100 s, far beyond the 30 s green.
                        e.cfg.dp.f_vira = 50;
                      },
                      nullptr},
        CasoSimulable{"AccesoSobresaturado",
                      [](Escenario& e) {
                        ConSemaforoUS(e);
                        e.cfg.dp.qa = 900;
                        // 1800 * 15 / 60 leaves about 450 per hour for 900 arriving, while a 2 s
                        // discharge still fits in the green, so the code is not 00655.
                        e.cfg.dp.tv = 15;
                      },
                      "00656"}),
    [](const auto& info) { return std::string(info.param.nombre); });

}  // namespace
}  // namespace vadro::prueba
