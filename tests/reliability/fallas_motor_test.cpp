// Faults of the engine found by the random configurations, each with the
// configuration file and run seed that showed it.
#include <gtest/gtest.h>

#include <string>

#include "common/archivos.h"
#include "common/fallo.h"
#include "engine/bucle.h"
#include "engine/motor.h"
#include "generation/chequeos.h"
#include "model/configfile.h"
#include "model/formconfig.h"
#include "model/valores.h"
#include "results/estadisticas.h"
#include "run/repeticion.h"
#include "run/simulable.h"
#include "support/grabadora.h"
#include "text/codigos.h"

namespace vadro::fiabilidad {
namespace {

using prueba::InterfazGrabadora;
using prueba::RutaFuente;

// A configuration file as the batch runner takes it, up to the first
// repetition. Not copyable: the engine state points into it.
struct Caso {
  Configuracion cfg;
  Preparacion prep;
  ControlCorrida ctl;
  InterfazGrabadora ui;
  Motor m;
  bool simulable = false;

  explicit Caso(const std::string& dat) {
    FijaDirectorioDatos(VADRO_BIN_DIR);
    IniciarValores(cfg, ui, RutaFuente("data/VADRO.DEF"));
    FormularioConfigMemoria f;
    LeerConfig(cfg, RutaFuente("tests/reliability/data/" + dat), f, ui);
    ctl.NRep = cfg.NRep;
    m.ctl = &ctl;
    m.ui = &ui;
    simulable = AceptaDialogoConfig(f, cfg, ui) && ChequeosPrevios(cfg, prep, m, ui) &&
                ModeloSimulable(cfg, prep, ui);
  }
  Caso(const Caso&) = delete;
  Caso& operator=(const Caso&) = delete;
};

// One berth taking 500 bus/h with 2053 alighting passengers an hour: the last
// of the 675 buses leaves some 65 hours into the repetition, well within the
// engine's time bound. Arrivals go on after the last bus of the table until
// it has left, so their numbers pass 32767; that once abandoned the run with
// "Range check error" and no report.
TEST(FallasMotor, LlegadasMasAllaDelBus32767) {
  Caso c("llegadas-mas-alla-del-bus-32767.dat");
  ASSERT_TRUE(c.simulable);
  FinRepeticion fin = FinRepeticion::Abortada;
  EXPECT_NO_THROW(fin = CorreRepeticion(c.m, 2882887508u, 1));
  EXPECT_TRUE(fin == FinRepeticion::Completa || c.m.falla == Falla::Limite);
}

// With an initial queue the measurement origin is set when the first
// generated bus arrives, one berth's run (tLong) ahead of the clock. A
// critical-queue episode opened in that interval was counted from its
// opening, and the share of time in critical queue came out at 100.015 %
// (repetition 2).
TEST(FallasMotor, EpisodioDeColaCriticaAntesDelOrigen) {
  Caso c("cola-critica-antes-del-origen.dat");
  ASSERT_TRUE(c.simulable);
  CorreRepeticion(c.m, 3474893458u, 1);
  ASSERT_EQ(CorreRepeticion(c.m, 3474893458u, 2), FinRepeticion::Completa);
  ResultadoCorrida r;
  CalculaCorrida(c.m, c.m.reloj, c.m.busUlt, r);
  EXPECT_LE(r.PctCrit, 100.0);
}

// A downstream signal that lets 1.8 buses an hour through (Dfsbas 13 ADE/h
// with Df_bus 7.08, both within the dialog's limits) and a section of 12
// buses: every stored bus keeps a pending crossing event, and with the six
// berths' events they once filled the 20-slot table (internal error 00540).
// A valid configuration must run, or be refused before the first repetition
// with one message.
TEST(FallasMotor, TablaDeEventosLlenaAguasAbajo) {
  Caso c("tabla-de-eventos-llena-aguas-abajo.dat");
  if (!c.simulable) {
    ASSERT_EQ(c.ui.mensajes.size(), 1u);  // refused before the run, with one message
    return;
  }
  CorreRepeticion(c.m, 253949450u, 1);
  EXPECT_NE(c.m.falla, Falla::TablaLlena);
  for (const auto& aviso : c.ui.mensajes) EXPECT_NE(aviso.codigo, kMsgTablaLlena);
}

// The adjacent-lane factor of the downstream signal edited to -0.01 (its
// entry range is 0..4), with buses allowed to leave by the adjacent lane: a
// crossing at S + hSatDS · D_PA fell before the clock, and 5 s into the
// repetition the loop stopped with the internal error 00560. It must be
// refused before the run with one message, or run.
TEST(FallasMotor, RelojAtrasConFactorDePistaAdyacenteNegativo) {
  Caso c("reloj-atras-con-d-pa-negativo.dat");
  if (!c.simulable) {
    ASSERT_EQ(c.ui.mensajes.size(), 1u);  // refused before the run, with one message
    return;
  }
  EXPECT_NE(CorreRepeticion(c.m, 3199181933u, 1), FinRepeticion::Abortada);
  for (const auto& aviso : c.ui.mensajes) EXPECT_NE(aviso.codigo, kMsgRelojAtras);
}

}  // namespace
}  // namespace vadro::fiabilidad
