// The one run call: where a refused or abandoned run stopped, the animation
// rule, and its steps driven from the pool as a study's design drives them.
#include "run/correr.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "common/archivos.h"
#include "engine/escenario.h"
#include "results/informe.h"
#include "support/archivos.h"
#include "support/configuracion.h"

namespace vadro::prueba {
namespace {

const char* const kAislado = "examples/paradero-aislado.dat";
const char* const kSemaforos = "examples/paradero-con-semaforos.dat";

FechaHora Cuando() {
  FechaHora f;
  f.fecha = "01/02/2003";
  f.hora = "04:05:06";
  return f;
}

PedidoCorrida Pedido(const std::string& archivo) {
  PedidoCorrida p;
  p.repeticiones = 3;
  p.semilla = 5;
  p.archivo = archivo;
  p.reloj = Cuando;
  return p;
}

class CorreCorridaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FijaDirectorioDatos(VADRO_BIN_DIR);
    ui.FijaArchivoMensajes(RutaFuente("data/VADRO.MSG"));
    ui.ctl = &ctl;
    archivo = CarpetaTemporal() + "/corrida.res";
  }
  std::string Archivo() const { return ExisteArchivo(archivo) ? LeeArchivo(archivo) : "<no existe>"; }

  ControlCorrida ctl;
  InterfazGuion ui;
  std::string archivo;
};

// vadro-lote words and exits by the stage; none of these shows a failure
// itself, and none touches the results file.
TEST_F(CorreCorridaTest, CadaRechazoOFalloDiceSuEtapa) {
  struct Caso {
    const char* que;
    const char* dat;
    std::function<void(Configuracion&, PedidoCorrida&)> cambia;
    FinCorrida fin;
    EtapaCorrida etapa;
    const char* motivo;  // part of it
    bool preparada;      // alPreparar was called
  };
  const std::string sinCarpeta = CarpetaTemporal() + "/no-existe/corrida.res";
  const Caso casos[] = {
      {"0 repeticiones pedidas", kAislado, [](Configuracion&, PedidoCorrida& p) { p.repeticiones = 0; },
       FinCorrida::Rechazada, EtapaCorrida::Comprobacion, "(0)", false},
      {"1000 en el archivo", kAislado,
       [](Configuracion& c, PedidoCorrida& p) {
         p.repeticiones.reset();
         c.NRep = 1000;
       },
       FinCorrida::Rechazada, EtapaCorrida::Comprobacion, "(1000)", false},
      {"comprobación del llamador", kAislado,
       [](Configuracion&, PedidoCorrida& p) { p.alFijar = [](const ControlCorrida&) { return "propia"; }; },
       FinCorrida::Rechazada, EtapaCorrida::Comprobacion, "propia", false},
      {"rechazo del modelo (00653)", kAislado, [](Configuracion& c, PedidoCorrida&) { c.par.MU.actual = 0; },
       FinCorrida::Rechazada, EtapaCorrida::Preparacion, "", false},
      {"valor fuera de su campo", kAislado, [](Configuracion& c, PedidoCorrida&) { c.dp.PPara = 101; },
       FinCorrida::Fallo, EtapaCorrida::Preparacion, "Range check error", false},
      // The table of reds no longer fits 16 bits once the first bus leaves.
      {"falla en una repetición", kSemaforos,
       [](Configuracion& c, PedidoCorrida&) {
         c.dp.tc2 = 3700;
         c.dp.Lpi = 50;
       },
       FinCorrida::Fallo, EtapaCorrida::Repeticiones, "Range check error", true},
      {"falla en una repetición de un trabajador", kSemaforos,
       [](Configuracion& c, PedidoCorrida& p) {
         c.dp.tc2 = 3700;
         c.dp.Lpi = 50;
         p.hilos = 3;
       },
       FinCorrida::Fallo, EtapaCorrida::Repeticiones, "Range check error", true},
      {"informe sin carpeta", kAislado, [&](Configuracion&, PedidoCorrida& p) { p.archivo = sinCarpeta; },
       FinCorrida::Fallo, EtapaCorrida::Informe, "", true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    Configuracion cfg = CargaAceptada(c.dat);
    InterfazGuion u;
    u.FijaArchivoMensajes(RutaFuente("data/VADRO.MSG"));
    u.ctl = &ctl;
    PedidoCorrida p = Pedido(archivo);
    bool preparada = false;
    p.alPreparar = [&](CorridaPreparada&, AcumuladorCorridas&) { preparada = true; };
    c.cambia(cfg, p);
    EscribeArchivo(archivo, "ANTES\r\n");
    const CorridaHecha h = CorreCorrida(cfg, ctl, u, p);
    EXPECT_EQ(h.fin, c.fin);
    EXPECT_EQ(h.etapa, c.etapa);
    EXPECT_NE(h.motivo.find(c.motivo), std::string::npos) << h.motivo;
    EXPECT_EQ(h.motivo.empty(), c.fin == FinCorrida::Rechazada && c.etapa == EtapaCorrida::Preparacion);
    EXPECT_EQ(preparada, c.preparada);
    EXPECT_TRUE(u.errores.empty());
    // Only the model's own refusal speaks to the user; a check's is returned.
    EXPECT_EQ(u.Codigos(), c.etapa == EtapaCorrida::Preparacion && c.fin == FinCorrida::Rechazada
                               ? std::vector<std::string>{"00653"}
                               : std::vector<std::string>{});
    EXPECT_EQ(Archivo(), "ANTES\r\n");
  }
}

// An animated run stays on the calling thread, a monitor per repetition,
// whatever threads were offered; without animation the workers run it under
// one monitor. The report is the same.
TEST_F(CorreCorridaTest, LaAnimacionCorreEnUnSoloHilo) {
  std::string informes[2];
  for (bool animada : {true, false}) {
    SCOPED_TRACE(animada);
    Configuracion cfg = CargaAceptada(kAislado);
    cfg.SimAnim = true;
    InterfazGuion u;
    u.FijaArchivoMensajes(RutaFuente("data/VADRO.MSG"));
    u.ctl = &ctl;
    PedidoCorrida p = Pedido(archivo);
    p.hilos = 4;
    p.animada = animada;
    p.vista = u;
    const CorridaHecha h = CorreCorrida(cfg, ctl, u, p);
    ASSERT_EQ(h.fin, FinCorrida::ConInforme);
    EXPECT_EQ(h.datos.hilos, animada ? 1 : 4);
    EXPECT_EQ(u.panelesAbiertos, animada ? 3 : 1);
    EXPECT_EQ(cfg.SimAnim, animada);  // a run without animation clears the file's
    EXPECT_EQ(h.datos.completadas, 3);
    informes[animada ? 0 : 1] = Archivo();
  }
  EXPECT_EQ(informes[0], informes[1]);
  EXPECT_NE(informes[0].find("( Promedio de 3 corridas )"), std::string::npos);
}

// A design takes its repetitions from the shared pool: the steps it drives,
// widened after the first three, give the model one call of that many gives.
TEST_F(CorreCorridaTest, LosPasosDesdeElPoolDanElModeloDeLaLlamada) {
  auto llamada = [&](int n) {
    Configuracion cfg = CargaAceptada(kSemaforos);
    ControlCorrida k;
    PedidoCorrida p = Pedido("");
    p.repeticiones = n;
    p.soloModelo = true;
    const CorridaHecha h = CorreCorrida(cfg, k, ui, p);
    EXPECT_EQ(h.fin, FinCorrida::ConInforme);
    return TextoDelInforme(h.modelo);
  };
  Configuracion cfg = CargaAceptada(kSemaforos);
  PedidoCorrida p = Pedido("");
  p.soloModelo = true;
  PasosCorrida pasos(cfg, ctl, ui, p);
  ASSERT_TRUE(pasos.Prepara());
  TrabajoParalelo t;
  PreparaTrabajo(t, pasos.Preparada(), ctl, false);
  std::vector<std::string> modelos;
  {
    Paralelo pool(3);
    const int id = pool.Agrega(t);
    std::vector<Entrega> lote;
    while (modelos.size() < 2 && pool.Siguientes(lote, std::chrono::seconds(10))) {
      for (Entrega& e : lote) {
        if (e.r < 1 || pasos.Toma(*e.hecha)) continue;
        pasos.Cierra(e.hecha->estado);
        ASSERT_EQ(pasos.Hecha().fin, FinCorrida::ConInforme);
        modelos.push_back(TextoDelInforme(pasos.Hecha().modelo));
        if (modelos.size() == 1) {
          pasos.Amplia(6);
          pool.Amplia(id, 6);
        }
      }
    }
    pool.Termina(id);
  }
  ASSERT_EQ(modelos.size(), 2u);
  EXPECT_EQ(modelos[0], llamada(3));
  EXPECT_EQ(modelos[1], llamada(6));
  EXPECT_EQ(pasos.Hecha().datos.completadas, 6);
}

}  // namespace
}  // namespace vadro::prueba
