// The pool of workers shared by several runs: each run's repetitions come out
// in order and give the report one thread gives, whatever else the pool runs
// meanwhile; runs prepared on a worker, refused, widened or ended early.
#include "run/paralelo.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>

#include "common/archivos.h"
#include "model/configfile.h"
#include "model/formconfig.h"
#include "model/valores.h"
#include "results/informe.h"
#include "run/acumulador.h"
#include "run/corrida.h"
#include "support/archivos.h"
#include "support/grabadora.h"

namespace vadro::prueba {
namespace {

FechaHora Cuando() {
  FechaHora f;
  f.fecha = "01/02/2003";
  f.hora = "04:05:06";
  return f;
}
const FechaHora kCuando = Cuando();

// A run of one of the examples, loaded and checked when its preparation asks.
struct Corrida {
  std::string dat;
  int NRep;
  bool rechazar = false;
  Configuracion cfg;
  InterfazGrabadora ui;
  CorridaPreparada c;
  TrabajoParalelo t;

  bool Prepara() {
    IniciarValores(cfg, ui, RutaFuente("data/VADRO.DEF"));
    FormularioConfigMemoria f;
    LeerConfig(cfg, RutaFuente(dat), f, ui);
    if (!AceptaDialogoConfig(f, cfg, ui)) return false;
    if (rechazar) cfg.par.MU.actual = 0;  // refused by the model's own checks (00653)
    ControlCorrida ctl;
    ctl.NRep = static_cast<int16_t>(NRep);
    ctl.semillaCorrida = 77;
    ctl.semillaFijada = true;
    if (!PreparaCorrida(cfg, ctl, ui, c)) return false;
    t.cfg = &cfg;
    t.prep = &c.prep;
    t.ctl = ctl;
    t.semilla = c.semilla;
    return true;
  }
};

// The report of the repetitions taken, as the run of `NRep` writes it.
std::string Informe(Corrida& run, const std::vector<RepeticionHecha>& hechas, int NRep) {
  AcumuladorCorridas ac(NRep, run.cfg.dp.N);
  Motor ultima;
  for (const RepeticionHecha& h : hechas) {
    ac.Agrega(h.fin, h.res);
    static_cast<EstadoRepeticion&>(ultima) = h.estado;
  }
  ControlCorrida ctl = run.t.ctl;
  ctl.NRep = static_cast<int16_t>(NRep);
  return EscribeResultados(run.cfg, run.c.prep, ac.Estad(), ultima, ctl, kCuando);
}

// The same run on the calling thread alone.
std::string EnUnHilo(const std::string& dat, int NRep) {
  Corrida run;
  run.dat = dat;
  run.NRep = NRep;
  EXPECT_TRUE(run.Prepara());
  AcumuladorCorridas ac(NRep, run.cfg.dp.N);
  ControlCorrida ctl = run.t.ctl;
  const DesenlaceCorrida d = CorreRepeticiones(run.c, ctl, run.ui, ac, OpcionesRepeticiones{});
  return EscribeResultados(run.cfg, run.c.prep, ac.Estad(), *d.ultima, ctl, kCuando);
}

TEST(Paralelo, CadaCorridaEnOrdenYConElInformeDeUnHilo) {
  FijaDirectorioDatos(VADRO_BIN_DIR);
  std::vector<std::unique_ptr<Corrida>> runs;
  for (auto [dat, n, rechazar] : {std::tuple{"examples/paradero-aislado.dat", 2, false},
                                  {"examples/paradero-con-semaforos.dat", 9, false},
                                  {"examples/paradero-aislado.dat", 4, true},
                                  {"examples/paradero-4-sitios-multiple.dat", 40, false},
                                  {"examples/paradero-4-sitios-multiple.dat", 6, false}}) {
    runs.push_back(std::make_unique<Corrida>());
    Corrida& r = *runs.back();
    r.dat = dat, r.NRep = n, r.rechazar = rechazar;
    r.t.prepara = [&r] { return r.Prepara(); };
  }
  std::map<int, std::vector<RepeticionHecha>> hechas;
  std::map<int, Corrida*> porId;
  std::map<int, int> preparaciones;
  {
    Paralelo p(4);
    for (auto& r : runs) porId[p.Agrega(r->t)] = r.get();
    const int aislado = 1, multiple = 4;
    size_t abiertas = runs.size();
    std::set<int> terminados;
    while (abiertas > 0) {
      std::vector<Entrega> lote;
      if (!p.Siguientes(lote, std::chrono::seconds(60))) FAIL() << "sin entregas";
      for (Entrega& e : lote) {
        if (terminados.count(e.trabajo)) continue;
        Corrida& run = *porId.at(e.trabajo);
        if (e.r == 0) {
          ++preparaciones[e.trabajo];
          ASSERT_TRUE(hechas[e.trabajo].empty());
          EXPECT_EQ(e.aceptado, !run.rechazar);
          if (!e.aceptado) {
            EXPECT_EQ(run.ui.Codigos(), std::vector<std::string>{"00653"});
            p.Termina(e.trabajo);
            terminados.insert(e.trabajo);
            --abiertas;
          }
          continue;
        }
        std::vector<RepeticionHecha>& v = hechas[e.trabajo];
        ASSERT_EQ(e.r, static_cast<int>(v.size()) + 1);
        v.push_back(std::move(*e.hecha));
        // The first run is asked for three more once its two are in; the
        // long one is ended after its third (what it had ready is dropped).
        if (e.trabajo == aislado && e.r == 2) {
          p.Amplia(aislado, 5);
          continue;
        }
        if (e.trabajo == multiple && e.r == 3) {
          p.Termina(multiple);
          terminados.insert(multiple);
          --abiertas;
          continue;
        }
        if (e.r == (e.trabajo == aislado ? 5 : run.NRep)) {
          p.Termina(e.trabajo);
          terminados.insert(e.trabajo);
          --abiertas;
        }
      }
    }
    std::vector<Entrega> lote;
    EXPECT_FALSE(p.Siguientes(lote, std::chrono::milliseconds(50)));
  }
  for (auto& [id, run] : porId) EXPECT_EQ(preparaciones[id], 1) << id;
  EXPECT_EQ(hechas[4].size(), 3u);
  // Widened to five: the run of five from the start.
  EXPECT_EQ(Informe(*porId[1], hechas[1], 5), EnUnHilo("examples/paradero-aislado.dat", 5));
  EXPECT_EQ(Informe(*porId[2], hechas[2], 9), EnUnHilo("examples/paradero-con-semaforos.dat", 9));
  EXPECT_EQ(Informe(*porId[5], hechas[5], 6), EnUnHilo("examples/paradero-4-sitios-multiple.dat", 6));
}

// A repetition's queue series is kept only when the run asks for it, on the
// calling thread and on the workers alike, and the report is the same.
TEST(Paralelo, LaSerieDeColaSoloCuandoSePide) {
  FijaDirectorioDatos(VADRO_BIN_DIR);
  std::string informe;
  for (int hilos : {1, 3})
    for (bool serie : {false, true}) {
      SCOPED_TRACE(std::to_string(hilos) + (serie ? " hilos, con serie" : " hilos, sin serie"));
      Corrida run;
      run.dat = "examples/paradero-con-semaforos.dat";
      run.NRep = 5;
      ASSERT_TRUE(run.Prepara());
      AcumuladorCorridas ac(run.NRep, run.cfg.dp.N);
      ControlCorrida ctl = run.t.ctl;
      OpcionesRepeticiones op;
      op.hilos = hilos;
      op.serieCola = serie;
      const DesenlaceCorrida d = CorreRepeticiones(run.c, ctl, run.ui, ac, op);
      ASSERT_EQ(ac.Estad().corridas.size(), 5u);
      for (const ResultadoCorrida& r : ac.Estad().corridas) EXPECT_EQ(r.serieCola.empty(), !serie);
      const std::string este = EscribeResultados(run.cfg, run.c.prep, ac.Estad(), *d.ultima, ctl, kCuando);
      if (informe.empty()) informe = este;
      EXPECT_EQ(este, informe);
    }
}

}  // namespace
}  // namespace vadro::prueba
