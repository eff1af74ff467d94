#pragma once
// A small stop built by hand for the engine's tests: round numbers chosen so
// that every time can be worked out on paper.
//
//   berth length 10 m, speed 5 m/s        -> tLong = 2 s
//   saturation flow 360 bus/h             -> hSat = 10 s, tSat = 8 s
//   MU = 1, fo = fb = 1 m/s2              -> lost time at a lone stop 2.5 + 2.5 s
//   BETA0 = 5 s, BETA1 = 2 s/pax, BETA2 = 1.5 s/pax, two doors, no door model
//   so a lone boarding stop of n passengers lasts 10 + 2 n s.
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "engine/bucle.h"
#include "engine/eventos.h"
#include "engine/motor.h"
#include "engine/repeticion.h"
#include "generation/calculaderivados.h"
#include "support/grabadora.h"

namespace vadro::prueba {

// A user who acts from a script, watching the run through its view: `alSondear` runs at every poll (the n-th
// call counts from 1), `alEsperar` at every wait of a pause.
class InterfazGuion : public InterfazGrabadora,
                      public MonitorCorrida,
                      public SondeoCorrida,
                      public AnimacionCorrida {
 public:
  ControlCorrida* ctl = nullptr;
  bool usuario = true;
  std::function<void(ControlCorrida&, int)> alSondear;
  std::function<void(ControlCorrida&, int)> alEsperar;
  int sondeos = 0;
  int esperas = 0;
  int dibujos = 0;  // drawing calls of the animation
  int dibujosDespuesDeApagar = 0;
  std::vector<long> tiempos;  // MuestraTiempo
  std::vector<bool> repinta;  // FijaRepintaAnim
  std::vector<bool> menus;    // HabilitarMenus
  std::vector<Cursor> cursores;
  int panelesAbiertos = 0, panelesCerrados = 0;

  void ProcesaEventos() override {
    ++sondeos;
    if (alSondear) alSondear(*ctl, sondeos);
  }
  void EsperaEventos() override {
    ++esperas;
    if (alEsperar) alEsperar(*ctl, esperas);
  }
  bool HayUsuario() const override { return usuario; }
  void MuestraTiempo(long s) override { tiempos.push_back(s); }
  void HabilitarMenus(bool si) override { menus.push_back(si); }
  void PonCursor(Cursor c) override { cursores.push_back(c); }
  void AbrePanelCorrida() override { ++panelesAbiertos; }
  void CierraPanelCorrida() override { ++panelesCerrados; }
  void FijaRepintaAnim(bool si) override { repinta.push_back(si); }
  void MueveBus(const Motor&, int, int, char, int) override { Dibujo(); }
  void DibujaSitios(const Motor&) override { Dibujo(); }
  void DibujaSemaforos(const Motor&, double) override { Dibujo(); }

 private:
  void Dibujo() {
    ++dibujos;
    if (ctl && !ctl->SimAnim) ++dibujosDespuesDeApagar;
  }
};

// An event put at a chosen slot of an empty table.
struct EnRanura {
  int slot, tipo, sitio;
  double tiempo;
  int bus;
};

// Puts the events at their slots through the table's own operations (which
// keep its bookkeeping): the slots in between are taken by fillers, freed
// again at the end.
inline void PonEnRanuras(Motor& m, std::vector<EnRanura> v) {
  std::sort(v.begin(), v.end(), [](const EnRanura& a, const EnRanura& b) { return a.slot < b.slot; });
  std::vector<int> relleno;
  int siguiente = 1;
  for (const EnRanura& p : v) {
    for (; siguiente < p.slot; ++siguiente) {
      ProgramarEvento(m, evReloj, 0, kTInfinito, 0);
      relleno.push_back(siguiente);
    }
    ProgramarEvento(m, p.tipo, p.sitio, p.tiempo, p.bus);
    ++siguiente;
  }
  for (int i : relleno) LiberarEvento(m, i);
}

struct Escenario {
  Configuracion cfg;
  Preparacion prep;
  ControlCorrida ctl;
  InterfazGuion ui;
  Motor m;

  Escenario(int N, int nBus, int Linic = 0, double hMedio = 60) {
    DatosParadero& dp = cfg.dp;
    dp.N = static_cast<int16_t>(N);
    dp.Long = 10;
    dp.fsbus = dp.fsbusEf = 360;
    dp.tsim = 0.25;
    dp.Linic = static_cast<int16_t>(Linic);
    dp.uniforme = true;
    dp.Lcrit = 3;
    Parametros& par = cfg.par;
    par.Vbus.actual = 5;
    par.MU.actual = 1;
    par.fo.actual = par.fb.actual = 1;
    par.BETA0.actual = 5;
    par.BETA1.actual = 2;
    par.BETA2.actual = 1.5;
    par.NPuertas = 2;
    par.Lbus = 10;
    Derivados& der = prep.der;
    der.hMedio = hMedio;
    der.qPasa = static_cast<int16_t>(std::lround(3600 / hMedio));
    dp.q = der.qPasa;
    der.nBus = der.nBusPara = static_cast<int16_t>(nBus);
    ctl.NRep = 1;
    ctl.NCorrida = 1;
    m.cfg = &cfg;
    m.prep = &prep;
    m.ctl = &ctl;
    m.ui = &ui;
    m.vista = ui;
    ui.ctl = &ctl;
    m.Linic = static_cast<int16_t>(Linic);
    m.nBus = static_cast<int16_t>(nBus);
    m.ListaBus.assign(static_cast<size_t>(Linic + nBus + 1), Bus{});
    Deriva();
  }
  // The engine state points into the scenario.
  Escenario(const Escenario&) = delete;
  Escenario& operator=(const Escenario&) = delete;

  // The derived times by the pre-run formulas; the bus counts and the mean
  // headway stay those the scenario (or a test) chose.
  void Deriva() {
    Derivados d = prep.der;
    CalculaFlujos(cfg, d);
    CalculaTiempos(cfg, d);
    Derivados& der = prep.der;
    der.tLong = d.tLong;
    der.fsbusS = d.fsbusS;
    der.hSat = d.hSat;
    der.tSat = d.tSat;
    der.tasaFo = d.tasaFo;
    der.tasaFb = d.tasaFb;
  }

  Bus& B(int n) { return *m.BusN(n); }

  // A downstream signal: cycle 60 s, red 0..30, green 30..60; the bus crosses
  // the stop line in 2 s (1800 ADE/h, one ADE per bus).
  void SemaforoDS(int Lpi, double D_PA = 1) {
    DatosParadero& dp = cfg.dp;
    dp.HaySemDS = true;
    dp.Lpi = static_cast<int16_t>(Lpi);
    dp.Dfsbas = 1800;
    dp.Df_bus = 1;
    dp.D_PA = D_PA;
    dp.tc2 = 60;
    dp.tv2 = 30;
    dp.D_DS = 0;
    CalculaCapacidadDS(cfg, prep.capDS);
  }

  // Resets the state; the caller then puts the buses' stops in place.
  void Reinicia() { ReiniciarCorrida(m); }
  FinRepeticion Corre() { return SimularCorrida(m); }
};

}  // namespace vadro::prueba
