#pragma once
// A small stop, its run preparation and the engine state of one repetition,
// built by hand so that every figure of the statistics and of the report is
// known in advance.
#include "engine/derivados.h"
#include "engine/motor.h"
#include "model/datosparadero.h"

namespace vadro::prueba {

struct Escenario {
  Configuracion cfg;
  Preparacion prep;
  Motor m;

  Escenario();
  // Sizes the bus table to Linic + nBus buses and links the engine state.
  void Dimensiona();
};

namespace detalle {

template <class T>
void Tres(ParTres<T>& p, T v) {
  p.actual = p.formal = p.informal = p.segregado = v;
}

template <class T>
void Uno(ParUno<T>& p, T v) {
  p.actual = p.defecto = v;
}

}  // namespace detalle

inline Escenario::Escenario() {
  using detalle::Tres;
  using detalle::Uno;
  DatosParadero& dp = cfg.dp;
  dp.FileId = "Paradero de prueba";
  dp.N = 2;
  dp.Long = 12;
  dp.Lcrit = 5;
  dp.fsbus = 120;
  dp.fsbusEf = 120;
  dp.tsim = 0.25;
  dp.q = 60;
  dp.PPara = 50;
  dp.DdaS = 300;
  dp.DdaB = 200;
  dp.Detxb = 1;
  dp.ed_sb1 = 1;
  dp.ed_bs1 = 1;

  Parametros& p = cfg.par;
  Tres(p.BETA0, 2.0);
  Tres(p.BETA0P, 0.5);
  Tres(p.BETA1, 2.5);
  Tres(p.BETA1P, 0.3);
  Tres(p.BETA1PP, 1.0);
  Tres(p.BETA2, 1.5);
  Tres(p.BETA2P, 0.05);
  Tres(p.BETA2PP, 0.8);
  Uno(p.TAU1, 4.2);
  Uno(p.TAU2, 2.5);
  Uno(p.MU, 1.0);
  Tres(p.Ws, 0.5);
  Tres(p.Wb, 0.5);
  Tres(p.Es1, 1.5);
  Tres(p.Esn, 1.2);
  Tres(p.Eb1, 1.5);
  Tres(p.Ebn, 1.2);
  Uno(p.fo, 1.2);
  Uno(p.fb, 1.0);
  Uno(p.Vbus, 25 / 3.6);
  Uno(p.f_bus, 2.0);
  p.fsbus.defecto = 120;
  Uno(p.MaxPax, static_cast<uint8_t>(60));
  p.Lbus = p.NLbus = 10;
  p.NPuertas = 2;
  Tres(p.C1, 0.4);
  Tres(p.C2, 0.3);
  Tres(p.C3, 0.2);
  Tres(p.C4, 0.1);
  Tres(p.AlfaS, 0.157);
  Tres(p.AlfaB, 0.288);
  Tres(p.PDSS2, static_cast<int16_t>(90));
  Tres(p.PDBB2, static_cast<int16_t>(5));
  p.PDSS = 20;
  p.PDBB = 10;
  p.PDSB = 70;
  p.PDSB2 = 5;

  Derivados& d = prep.der;
  d.fsbusS = 120 / 3600.0;
  d.hSat = 30;
  d.qPara = 30;
  d.qPasa = 30;
  d.nBusPara = 8;
  d.nBus = 8;
  d.nPaxS = 75;
  d.nPaxB = 50;
  d.qDet = 30;
  d.nDet = 8;
  d.nSS1 = 2;
  d.nBB1 = 1;
  d.nSB1 = 5;
  d.PSS1 = 7.5;
  d.PSSB1 = 12;
  d.PBB1 = 6.25;
  d.PBSB1 = 8.75;
  d.PSSn = 3.75;
  d.PSSBn = 4.5;
  d.PBBn = 3.125;
  d.PBSBn = 3.75;
  for (DistPax& x : prep.dist) x.moda = 1;

  m.nBus = 8;
  m.nBusObj = 8;
  m.LColaFin = 0;  // as the loop leaves it: a queue length taken at the end of the period
  Dimensiona();
}

inline void Escenario::Dimensiona() {
  m.cfg = &cfg;
  m.prep = &prep;
  m.Linic = cfg.dp.Linic;
  m.ListaBus.assign(static_cast<size_t>(m.Linic + m.nBus + 1), Bus{});
}

}  // namespace vadro::prueba
