// Whole runs of the example stops: the driver and its run control, the
// ordered accumulation, and the invariants of many repetitions.
#include <gtest/gtest.h>

#include <string>

#include "common/archivos.h"
#include "engine/escenario.h"
#include "generation/chequeos.h"
#include "run/ejecutar.h"
#include "run/repeticion.h"
#include "run/simulable.h"
#include "support/archivos.h"
#include "support/configuracion.h"
#include "text/codigos.h"

namespace vadro::prueba {
namespace {

const char* const kEjemplos[] = {"examples/paradero-aislado.dat", "examples/paradero-4-sitios-multiple.dat",
                                 "examples/paradero-con-semaforos.dat"};

class Corrida : public ::testing::Test {
 protected:
  void SetUp() override {
    FijaDirectorioDatos(VADRO_BIN_DIR);
    ui.FijaArchivoMensajes(RutaFuente("data/VADRO.MSG"));
    ui.ctl = &ctl;
    cfg = CargaAceptada("examples/paradero-aislado.dat");
    ctl.NRep = 3;
    ctl.semillaCorrida = 5;
    ctl.semillaFijada = true;
    archivo = CarpetaTemporal() + "/corrida.res";
  }
  FinEjecucion Ejecuta(bool anexar = false) { return Ejecutar(cfg, ctl, ui, ui, archivo, anexar); }
  std::string Archivo() { return ExisteArchivo(archivo) ? LeeArchivo(archivo) : "<no existe>"; }

  Configuracion cfg;
  ControlCorrida ctl;
  InterfazGuion ui;
  std::string archivo;
};

TEST_F(Corrida, TresRepeticionesUnInformeAlFinal) {
  bool enCurso = true;
  int panelesAlSondear[4] = {};
  ui.alSondear = [&](ControlCorrida& c, int) {
    enCurso = enCurso && c.enCurso != nullptr;
    panelesAlSondear[c.NCorrida] = ui.panelesAbiertos;
  };
  EXPECT_EQ(Ejecuta(), FinEjecucion::ConInforme);
  EXPECT_TRUE(enCurso);
  EXPECT_EQ(ctl.enCurso, nullptr);
  EXPECT_EQ(ui.menus, (std::vector<bool>{false, true}));
  EXPECT_EQ(panelesAlSondear[1], 1);
  EXPECT_EQ(panelesAlSondear[3], 3);
  EXPECT_EQ(ui.panelesCerrados, 3);
  EXPECT_EQ(ui.cursores.back(), Cursor::Normal);
  // Several repetitions: no question about the per-bus detail.
  for (const std::string& c : ui.Codigos()) EXPECT_NE(c, "00570");
  EXPECT_FALSE(ctl.ConDetalle);
  EXPECT_NE(Archivo().find("RESULTADOS"), std::string::npos);
}

TEST_F(Corrida, LaMismaSemillaDaElMismoInformeYOtraNo) {
  ASSERT_EQ(Ejecuta(), FinEjecucion::ConInforme);
  const std::string primero = SinFechaHora(Archivo());
  ASSERT_EQ(Ejecuta(), FinEjecucion::ConInforme);
  EXPECT_EQ(SinFechaHora(Archivo()), primero);
  ctl.semillaCorrida = 6;
  ASSERT_EQ(Ejecuta(), FinEjecucion::ConInforme);
  EXPECT_NE(SinFechaHora(Archivo()), primero);
}

TEST_F(Corrida, DetenerYContinuarDaElMismoInforme) {
  ASSERT_EQ(Ejecuta(), FinEjecucion::ConInforme);
  const std::string sinPausa = SinFechaHora(Archivo());
  ui.alSondear = [](ControlCorrida& c, int n) { c.PidDetener = n % 400 == 0; };
  ui.alEsperar = [](ControlCorrida& c, int n) { c.PidContinuar = n % 2 == 0; };
  ASSERT_EQ(Ejecuta(), FinEjecucion::ConInforme);
  EXPECT_GT(ui.esperas, 4);
  EXPECT_EQ(SinFechaHora(Archivo()), sinPausa);
}

TEST_F(Corrida, SinSemillaFijadaLaTomaDelReloj) {
  ctl.semillaFijada = false;
  ctl.semillaCorrida = 0;
  ctl.NRep = 1;
  EXPECT_EQ(Ejecuta(), FinEjecucion::ConInforme);
  EXPECT_FALSE(ctl.semillaFijada);
  EXPECT_NE(ctl.semillaCorrida, 0u);
}

TEST_F(Corrida, AnexaOReemplaza) {
  for (bool anexar : {true, false}) {
    EscribeArchivo(archivo, "ANTES\r\n");
    ASSERT_EQ(Ejecuta(anexar), FinEjecucion::ConInforme);
    const std::string s = Archivo();
    EXPECT_EQ(s.rfind("ANTES\r\n", 0) == 0, anexar);
    EXPECT_GT(s.size(), 1000u);
  }
}

TEST_F(Corrida, PeticionesDelUsuario) {
  struct Caso {
    int NRep, enRepeticion;
    bool terminar;
    FinEjecucion fin;
  };
  const Caso casos[] = {
      {3, 2, true, FinEjecucion::SinInforme},  // Terminar: never a report
      {1, 1, true, FinEjecucion::SinInforme},
      {3, 1, false, FinEjecucion::SinInforme},  // Interrumpir in the first: nothing to report
      {3, 2, false, FinEjecucion::ConInforme},  // ... later: the completed ones
      {1, 1, false, FinEjecucion::ConInforme},  // one repetition: as far as it went
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(testing::Message() << c.NRep << " " << c.enRepeticion << " " << c.terminar);
    InterfazGuion u;
    u.FijaArchivoMensajes(RutaFuente("data/VADRO.MSG"));
    u.ctl = &ctl;
    ctl.NRep = static_cast<int16_t>(c.NRep);
    u.alSondear = [&c](ControlCorrida& k, int n) {
      if (k.NCorrida != c.enRepeticion || n % 50 != 0) return;
      if (c.terminar) {
        k.PidTerminar = true;
        k.NCorrida = 0;
      } else {
        k.PidInterrumpir = true;
      }
    };
    EscribeArchivo(archivo, "ANTES\r\n");
    EXPECT_EQ(Ejecutar(cfg, ctl, u, u, archivo, false), c.fin);
    EXPECT_EQ(Archivo() == "ANTES\r\n", c.fin == FinEjecucion::SinInforme);
    // No repetition after the one cut short.
    EXPECT_EQ(u.panelesAbiertos, c.enRepeticion);
    EXPECT_EQ(u.panelesCerrados, c.enRepeticion);
    EXPECT_EQ(u.menus, (std::vector<bool>{false, true}));
    bool pregunta = false;
    for (const std::string& k : u.Codigos()) pregunta = pregunta || k == "00570";
    EXPECT_EQ(pregunta, c.NRep == 1 && c.fin == FinEjecucion::ConInforme);
  }
}

// On workers the report is the one a single thread writes, and the user's
// requests act between the repetitions taken in order as they act between
// events: Interrumpir reports those taken before the one in progress.
TEST_F(Corrida, EnVariosHilosElMismoInformeYLasMismasPeticiones) {
  OpcionesEjecutar hilos;
  hilos.hilos = 4;
  ctl.NRep = 12;
  ASSERT_EQ(Ejecuta(), FinEjecucion::ConInforme);
  const std::string uno = SinFechaHora(Archivo());
  ASSERT_EQ(Ejecutar(cfg, ctl, ui, ui, archivo, false, hilos), FinEjecucion::ConInforme);
  EXPECT_EQ(SinFechaHora(Archivo()), uno);
  EXPECT_EQ(ui.menus, (std::vector<bool>{false, true, false, true}));
  EXPECT_EQ(ui.panelesAbiertos, ui.panelesCerrados);

  struct Caso {
    int en;  // the request comes while this repetition is in progress
    bool terminar, pausa;
    FinEjecucion fin;
    const char* promedio;
  } casos[] = {
      {5, false, false, FinEjecucion::ConInforme, "( Promedio de 4 corridas )"},
      {1, false, false, FinEjecucion::SinInforme, nullptr},
      {5, true, false, FinEjecucion::SinInforme, nullptr},
      {5, false, true, FinEjecucion::ConInforme, "( Promedio de 12 corridas )"},  // Detener, Continuar
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(testing::Message() << c.en << " " << c.terminar << " " << c.pausa);
    InterfazGuion u;
    u.FijaArchivoMensajes(RutaFuente("data/VADRO.MSG"));
    u.ctl = &ctl;
    bool hecho = false;
    u.alSondear = [&](ControlCorrida& k, int) {
      if (hecho || k.NCorrida != c.en) return;
      hecho = true;
      k.PidDetener = c.pausa;
      k.PidTerminar = c.terminar;
      k.PidInterrumpir = !c.pausa && !c.terminar;
    };
    u.alEsperar = [](ControlCorrida& k, int n) { k.PidContinuar = n == 3; };
    EscribeArchivo(archivo, "ANTES\r\n");
    EXPECT_EQ(Ejecutar(cfg, ctl, u, u, archivo, false, hilos), c.fin);
    EXPECT_TRUE(hecho);
    const std::string s = Archivo();
    if (c.promedio) {
      EXPECT_NE(s.find(c.promedio), std::string::npos) << s.substr(0, 3000);
    } else {
      EXPECT_EQ(s, "ANTES\r\n");
    }
    EXPECT_EQ(u.esperas, c.pausa ? 3 : 0);
    EXPECT_EQ(u.menus, (std::vector<bool>{false, true}));
    if (c.terminar) {
      EXPECT_EQ(ctl.NCorrida, 0);
    }
  }
}

TEST_F(Corrida, ElDetalleSeIncluyeSalvoQueSeContesteNo) {
  ctl.NRep = 1;
  for (Boton b : {Boton::Si, Boton::No, Boton::Ninguno}) {
    ui.respuestas = {b};
    ASSERT_EQ(Ejecuta(), FinEjecucion::ConInforme);
    EXPECT_EQ(ctl.ConDetalle, b != Boton::No);
    EXPECT_EQ(Archivo().find("RESUMEN DETALLADO") != std::string::npos, b != Boton::No);
  }
}

TEST_F(Corrida, UnRechazoNoTocaNadaMas) {
  cfg.par.MU.actual = 0;
  EscribeArchivo(archivo, "ANTES\r\n");
  EXPECT_EQ(Ejecuta(), FinEjecucion::Rechazada);
  EXPECT_EQ(ui.Codigos(), std::vector<std::string>{"00653"});
  EXPECT_EQ(Archivo(), "ANTES\r\n");
  EXPECT_TRUE(ui.menus.empty());
  EXPECT_EQ(ui.panelesAbiertos, 0);
}

TEST_F(Corrida, NoPoderEscribirElInformeEsUnFallo) {
  archivo = "/no-existe-esta-carpeta/corrida.res";
  EXPECT_EQ(Ejecuta(), FinEjecucion::Fallo);
  ASSERT_EQ(ui.errores.size(), 1u);
  EXPECT_EQ(ui.menus, (std::vector<bool>{false, true}));
  EXPECT_EQ(ui.panelesCerrados, ui.panelesAbiertos);
  EXPECT_EQ(ui.cursores.back(), Cursor::Normal);
  EXPECT_EQ(ctl.enCurso, nullptr);
}

TEST_F(Corrida, UnFalloDentroDeUnaRepeticionLaAbandonaEnOrden) {
  cfg = CargaAceptada("examples/paradero-con-semaforos.dat");
  // The table of reds no longer fits 16 bits once the first bus leaves.
  cfg.dp.tc2 = 3700;
  cfg.dp.Lpi = 50;
  EscribeArchivo(archivo, "ANTES\r\n");
  EXPECT_EQ(Ejecuta(), FinEjecucion::Fallo);
  EXPECT_EQ(ui.errores, std::vector<std::string>{"Range check error"});
  EXPECT_EQ(Archivo(), "ANTES\r\n");
  EXPECT_EQ(ui.panelesAbiertos, 1);
  EXPECT_EQ(ui.panelesCerrados, 1);
  EXPECT_EQ(ui.menus, (std::vector<bool>{false, true}));
  EXPECT_EQ(ctl.enCurso, nullptr);
}

// The animation draws the entry queue at every change: the queue's whole
// path, and the origin of the measurement.
struct GuionConCola : InterfazGuion {
  std::vector<std::pair<double, int>> cambios;  // (time, length from then on)
  double T0Med = 0;
  void DibujaCola(const Motor& m) override {
    cambios.emplace_back(m.reloj, m.LCola);
    T0Med = m.T0Med;
  }
};

// An animated repetition's queue series over its measured period, scaled as
// the report scales the queue, against the report's "Media en el período".
// They differ only by sampling a step function every h = 13 s instead of
// integrating it: each sample stands for the h before it, so each unit step
// of the path moves the sum by at most h, and the two ends, less than h each,
// by at most h times the longest queue M. Over n samples and the period T
// (|n h - T| < 2 h) the means differ by at most h (J + 4 M) / T, J the steps
// in the period; on these saturated stops that is under 5 % of the mean.
TEST_F(Corrida, LaSerieDeColaDaLaMediaDelPeriodoDelInforme) {
  for (const char* dat : {"tests/golden/varias-saturado.dat", "tests/golden/un-sitio-semaforo-arriba.dat"}) {
    cfg = CargaAceptada(dat);
    cfg.dp.tsim = 1.5;  // 90 minutes: the queue grows long
    ctl.NRep = 1;
    ctl.SimAnim = true;
    GuionConCola vista;
    vista.ctl = &ctl;
    CorridaExportable hecha;
    OpcionesEjecutar op;
    op.exportable = &hecha;
    ASSERT_EQ(Ejecutar(cfg, ctl, ui, vista, archivo, false, op), FinEjecucion::ConInforme) << dat;
    const ModeloResultados& mod = hecha.modelo;
    ASSERT_EQ(mod.repeticiones.size(), 1u);
    const ResultadoCorrida& r = mod.repeticiones[0];
    ASSERT_TRUE(mod.colaMedia && mod.contexto.factorCola) << dat;
    const double T0 = vista.T0Med, T = r.TMedido, fin = T0 + T;
    ASSERT_EQ(r.serieCola.size(), static_cast<size_t>(fin / 13)) << dat;
    double suma = 0;
    int n = 0, M = 0;
    for (size_t k = 0; k < r.serieCola.size(); ++k)
      if (13.0 * static_cast<double>(k + 1) > T0) {
        suma += r.serieCola[k];
        ++n;
        M = std::max(M, r.serieCola[k]);
      }
    int J = 0;
    for (size_t i = 1; i < vista.cambios.size(); ++i)
      if (vista.cambios[i].first > T0) J += std::abs(vista.cambios[i].second - vista.cambios[i - 1].second);
    const double f = *mod.contexto.factorCola;
    const double media = mod.colaMedia->media;
    const double cota = f * 13 * (J + 4 * M) / T;
    EXPECT_NEAR(f * suma / n, media, cota) << dat;
    EXPECT_LT(cota, 0.05 * media) << dat << ": the bound says nothing here";
  }
}

TEST(AcumuladorCorridas, OrdenYFinDeLaCorrida) {
  using F = FinRepeticion;
  struct Caso {
    int NRep;
    std::vector<F> fines;
    size_t agregadas;  // accepted before the run is over
    bool informe;
    int corridas;
  };
  const Caso casos[] = {
      {3, {F::Completa, F::Completa, F::Completa}, 3, true, 3},
      {3, {F::Completa, F::Interrumpida, F::Completa}, 2, true, 1},
      {3, {F::Interrumpida, F::Completa}, 1, false, 0},
      {3, {F::Completa, F::Terminada, F::Completa}, 2, false, 1},
      {3, {F::Completa, F::Abortada}, 2, false, 1},
      {1, {F::Interrumpida}, 1, true, 1},
      {1, {F::Completa}, 1, true, 1},
  };
  for (const Caso& c : casos) {
    AcumuladorCorridas ac(c.NRep, 2);
    size_t n = 0;
    for (F f : c.fines) {
      ResultadoCorrida r;
      r.FlujoPar = 10.0 * static_cast<double>(n + 1);
      ++n;
      if (!ac.Agrega(f, r)) break;
    }
    EXPECT_EQ(n, c.agregadas);
    EXPECT_TRUE(ac.Terminado());
    EXPECT_EQ(ac.HayInforme(), c.informe);
    EXPECT_EQ(ac.Estad().nCorridas, c.corridas);
    // Only counted repetitions of several enter the sums, in order.
    if (c.NRep > 1) {
      EXPECT_DOUBLE_EQ(ac.Estad().SumFlujo, 10.0 * c.corridas * (c.corridas + 1) / 2);
    }
    EXPECT_FALSE(ac.Agrega(F::Completa, ResultadoCorrida{}));
  }
}

// Per bus: the berths it used run from N down to the one it left from, each
// held from arrival through its transfer to its departure, the next reached
// one berth's run later; it reached the entrance no sooner than tLong after
// arriving and hSat after the bus before it left the entrance.
void RevisaBuses(const Motor& m) {
  const int N = m.cfg->dp.N;
  const Derivados& der = m.prep->der;
  const double eps = 1e-9;
  double sumaDet = 0;
  for (int b = m.Linic + 1; b <= m.Linic + m.nBusObj; ++b) {
    SCOPED_TRACE(testing::Message() << "bus " << b);
    const Bus& p = *m.BusN(b);
    EXPECT_GE(p.tEspCola, 0);
    EXPECT_GE(p.tLleg[N], p.tLlegada + der.tLong - eps);
    if (b > 1) {
      EXPECT_GE(p.tLlegada, m.BusN(b - 1)->tLlegada);
      EXPECT_GE(p.tLleg[N], m.BusN(b - 1)->tSal[N] + der.hSat - eps);
    }
    int k = N;
    for (;; --k) {
      EXPECT_GT(p.tLleg[k], 0) << k;
      EXPECT_GE(p.tDet[k], 0) << k;
      EXPECT_GE(p.tSal[k], p.tLleg[k] + p.tDet[k] - eps) << k;
      if (k == 1 || p.tLleg[k - 1] == 0) break;
      EXPECT_NEAR(p.tLleg[k - 1], p.tSal[k] + der.tLong, eps) << k;
    }
    for (int j = k - 1; j >= 1; --j) EXPECT_EQ(p.tSal[j] + p.tDet[j] + p.nSuben[j] + p.nBajan[j], 0) << j;
    if (p.TipoDet != 4)
      for (int j = 1; j <= N; ++j) sumaDet += p.tDet[j];
  }
  EXPECT_EQ(m.nSalidos, m.nBusObj);
  EXPECT_EQ(m.nSalMed, m.nSalidos);
  EXPECT_NEAR(m.SumDemPax, sumaDet, 1e-6 * (1 + sumaDet));
  double det = 0;
  for (int k = 1; k <= N; ++k) det += m.DetSitio[k];
  EXPECT_DOUBLE_EQ(det, m.DetTotal);
  EXPECT_GE(m.AreaCola, 0);
  EXPECT_GE(m.TCrit, 0);
  EXPECT_LE(m.nEspCola, m.nBusObj);
}

struct Variante {
  const char* nombre;
  const char* dat;
  void (*cambia)(Configuracion&);
};

const Variante kVariantes[] = {
    {"aislado", kEjemplos[0], nullptr},
    {"multiple", kEjemplos[1], nullptr},
    {"semaforos", kEjemplos[2], nullptr},
    {"unSitioConColaInicial", kEjemplos[0],
     [](Configuracion& c) {
       c.dp.N = 1;
       c.dp.Linic = 6;
       c.dp.Detxb = 1;
     }},
    {"multipleDosPistasUniforme", kEjemplos[1],
     [](Configuracion& c) {
       c.dp.hay2Pistas = true;
       c.dp.Pasan = false;
       c.dp.uniforme = true;
       c.dp.PBLL = 50;
     }},
    {"semaforosColaInicialSeccionCorta", kEjemplos[2],
     [](Configuracion& c) {
       c.dp.Linic = 4;
       c.dp.Lpi = 25;
       c.dp.D_PA = 0;
     }},
    {"semaforosSinEspacioConColaInicial", kEjemplos[2],
     [](Configuracion& c) {
       c.dp.Linic = 2;
       c.dp.Lpi = 5;
     }},
};

TEST(Invariantes, MuchasSemillasYConfiguraciones) {
  for (const Variante& v : kVariantes) {
    SCOPED_TRACE(v.nombre);
    Configuracion cfg = CargaAceptada(v.dat);
    if (v.cambia) v.cambia(cfg);
    Preparacion prep;
    ControlCorrida ctl;
    ctl.NRep = 4;
    InterfazGuion ui;
    ui.ctl = &ctl;
    Motor m;
    m.ctl = &ctl;
    m.ui = &ui;
    ASSERT_TRUE(ChequeosPrevios(cfg, prep, m, ui));
    ASSERT_TRUE(ModeloSimulable(cfg, prep, ui));
    for (uint32_t semilla = 1; semilla <= 5; ++semilla) {
      for (int r = 1; r <= ctl.NRep; ++r) {
        SCOPED_TRACE(testing::Message() << "semilla " << semilla << " repeticion " << r);
        ASSERT_EQ(CorreRepeticion(m, semilla, r), FinRepeticion::Completa);
        EXPECT_EQ(m.nBusObj, m.nBus);
        RevisaBuses(m);
      }
    }
    // Nothing but the generation's notices was shown.
    for (const std::string& c : ui.Codigos()) EXPECT_TRUE(c == kMsgCeroPasajeros || EsAvisoAjuste(c)) << c;
  }
}

// A repetition run on an engine state that ran others gives what it gives on
// a fresh one: the reset leaves nothing behind.
TEST(Invariantes, ReusarElEstadoNoCambiaLaRepeticion) {
  for (const Variante& v : kVariantes) {
    SCOPED_TRACE(v.nombre);
    Configuracion cfg = CargaAceptada(v.dat);
    if (v.cambia) v.cambia(cfg);
    Preparacion prep;
    ControlCorrida ctl;
    ctl.NRep = 3;
    InterfazGuion ui;
    Motor usado;
    usado.ctl = &ctl;
    usado.ui = &ui;
    ASSERT_TRUE(ChequeosPrevios(cfg, prep, usado, ui));
    CorreRepeticion(usado, 9, 1);
    CorreRepeticion(usado, 9, 2);
    Motor nuevo;
    DimensionaMotor(nuevo, cfg, prep);
    ControlCorrida otro = ctl;
    nuevo.ctl = &otro;
    nuevo.ui = &ui;
    CorreRepeticion(nuevo, 9, 2);
    ResultadoCorrida a, b;
    CalculaCorrida(usado, usado.reloj, usado.busUlt, a);
    CalculaCorrida(nuevo, nuevo.reloj, nuevo.busUlt, b);
    EXPECT_DOUBLE_EQ(a.EspIntMed, b.EspIntMed);
    EXPECT_DOUBLE_EQ(a.EspColaMed, b.EspColaMed);
    EXPECT_DOUBLE_EQ(a.DemPaxMed, b.DemPaxMed);
    EXPECT_DOUBLE_EQ(a.DemDSMed, b.DemDSMed);
    EXPECT_DOUBLE_EQ(a.CapPar, b.CapPar);
    EXPECT_DOUBLE_EQ(a.ColaMed, b.ColaMed);
    EXPECT_DOUBLE_EQ(usado.reloj, nuevo.reloj);
    for (int n = 1; n <= usado.Linic + usado.nBus; ++n)
      for (int k = 1; k <= kMaxSitios; ++k) EXPECT_DOUBLE_EQ(usado.BusN(n)->tSal[k], nuevo.BusN(n)->tSal[k]);
  }
}

}  // namespace
// A run short of its repetitions, as the batch runner's and each design's
// exit status 3 weigh it.
TEST(CorridaCorta, MenosContadasOLaUnicaCortada) {
  struct Caso {
    int pedidas, contadas;
    FinRepeticion fin;
    bool corta;
  };
  for (const Caso& k :
       {Caso{3, 3, FinRepeticion::Completa, false}, Caso{3, 2, FinRepeticion::Interrumpida, true},
        Caso{3, 3, FinRepeticion::Interrumpida, false}, Caso{1, 1, FinRepeticion::Completa, false},
        Caso{1, 1, FinRepeticion::Interrumpida, true}, Caso{1, 0, FinRepeticion::Interrumpida, true}}) {
    DesenlaceCorrida d;
    d.pedidas = k.pedidas;
    d.contadas = k.contadas;
    d.fin = k.fin;
    EXPECT_EQ(CorridaCorta(d), k.corta) << k.pedidas << " " << k.contadas;
  }
  for (int n : {1, 999}) EXPECT_EQ(RepeticionesFueraDeRango(n), "");
  for (int n : {0, -1, 1000})
    EXPECT_NE(RepeticionesFueraDeRango(n).find("(" + std::to_string(n) + ")"), std::string::npos);
}

}  // namespace vadro::prueba
