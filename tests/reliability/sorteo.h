#pragma once
// Random stop configurations written as the 82 lines of a .dat file, the way a
// user could have saved them from the configuration dialog or edited them by
// hand: every field drawn within the entry range of its dialog control (the
// model parameters within their stored ranges), mostly consistent so that a
// good share passes the dialog's checks, and a share with a few fields just
// outside their ranges.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "common/aleatorio.h"
#include "common/numeros.h"
#include "model/datosparadero.h"

namespace vadro::fiabilidad {

class Dados {
 public:
  explicit Dados(uint32_t semilla) : g_(Mezcla32(semilla)) {}

  int Ent(int a, int b) { return a + static_cast<int>(g_.Entero(static_cast<uint32_t>(b - a + 1))); }
  double Real(double a, double b) { return a + (b - a) * g_.Uniforme(); }
  bool Si(double p) { return g_.Uniforme() < p; }
  // Small values as likely as large ones on a log scale.
  int EntLog(int a, int b) {
    const double x = std::exp(Real(std::log(a), std::log(b + 1.0)));
    return std::clamp(static_cast<int>(x), a, b);
  }
  template <class T>
  const T& Uno(const std::vector<T>& v) {
    return v[g_.Entero(static_cast<uint32_t>(v.size()))];
  }

 private:
  Generador g_;
};

struct ConfigSorteada {
  std::vector<std::string> lineas;  // lines 1..82 at [0..81]
  bool fueraDeRango = false;

  std::string& L(int n) { return lineas[static_cast<size_t>(n - 1)]; }
  std::string Texto() const {
    std::string s;
    for (const std::string& l : lineas) s += l + "\r\n";
    return s;
  }
};

inline std::string E(long long v) {
  return FmtEnt(v);
}
inline std::string R(double v) {
  return General5(v);
}

// A parameter of a three-default set: the mode's default most of the time,
// otherwise anywhere in its stored range.
inline std::string Param(Dados& d, const ParTres<double>& p, Modo modo) {
  return R(d.Si(0.7) ? DefectoDe(p, modo) : d.Real(p.min, p.max));
}
inline std::string Param(Dados& d, const ParUno<double>& p) {
  return R(d.Si(0.7) ? p.defecto : d.Real(p.min, p.max));
}

// Configuration number `n`, with the defaults and ranges of `base`.
inline ConfigSorteada SorteaConfig(uint32_t n, const Configuracion& base) {
  Dados d(n);
  const Parametros& p = base.par;
  ConfigSorteada c;
  c.lineas.assign(82, "0");

  const int N = d.Ent(1, 6);
  const bool unica = N == 1 ? d.Si(0.95) : d.Si(0.5);
  const bool alta = d.Si(0.4);
  const bool seg = alta && d.Si(0.5);
  const bool pasan = d.Si(0.3);
  const bool dosPistas = pasan ? d.Si(0.05) : d.Si(0.5);  // may leave by the adjacent lane
  const bool prox = unica ? (alta ? d.Si(0.95) : d.Si(0.5)) : d.Si(0.05);
  const Modo modo = !alta ? Modo::Informal : seg ? Modo::Segregado : Modo::Formal;
  const int q = d.EntLog(10, 999);
  const int PPara = d.Si(0.3) ? 100 : d.Ent(10, 100);
  const int Long = d.Si(0.9) ? d.Ent(12, 30) : d.Ent(3, 99);
  const double Vbus = d.Si(0.7) ? p.Vbus.defecto : d.Real(p.Vbus.min, p.Vbus.max);
  const int tsim = d.Ent(15, 90);

  c.L(1) = "Configuracion sorteada " + E(n);
  c.L(2) = E(q);
  const bool porBus = d.Si(0.25);
  c.L(3) = porBus ? "1" : "0";
  const bool sinSubida = d.Si(0.08), sinBajada = !sinSubida && d.Si(0.08);
  if (porBus) {
    c.L(4) = R(sinSubida ? 0 : d.Real(0.5, d.Si(0.8) ? 10 : 100));
    c.L(5) = R(sinBajada ? 0 : d.Real(0.5, d.Si(0.8) ? 10 : 100));
  } else {
    // Mostly a few passengers per transferring bus, sometimes anything.
    auto demanda = [&] {
      const double porHora = q * PPara / 100.0 * d.Real(0.5, 15);
      return d.Si(0.85) ? std::min(9999, static_cast<int>(porHora)) : d.EntLog(1, 9999);
    };
    c.L(4) = E(sinSubida ? 0 : demanda());
    c.L(5) = E(sinBajada ? 0 : demanda());
  }
  // Whole numbers that the reader rounds may have been edited with decimals.
  c.L(6) = d.Si(0.1) ? R(PPara - 0.5) : E(PPara);
  c.L(7) = E(d.Si(0.4) ? 0 : d.Si(0.2) ? 100 : d.Ent(0, 100));
  c.L(8) = unica ? "1" : FmtReal(d.Real(1.01, N), 0, 2);
  c.L(9) = E(d.Si(0.6) ? 0 : d.Ent(0, 30));
  c.L(10) = E(Long);
  c.L(11) = E(d.Ent(0, 99));
  c.L(12) = E(tsim);
  const int modaS = d.Si(0.75) ? 1 : d.Si(0.9) ? d.Ent(2, 6) : d.Ent(1, 99);
  const int modaB = d.Si(0.75) ? 1 : d.Si(0.9) ? d.Ent(2, 6) : d.Ent(1, 99);
  c.L(13) = E(modaS);
  c.L(14) = E(modaB);
  c.L(15) = R(modaS > 1 ? d.Real(0, 1) : 0);
  c.L(16) = R(modaB > 1 ? d.Real(0, 1) : 0);
  c.L(17) = E(N);
  const bool marcas[] = {d.Si(0.3), pasan,     d.Si(0.2), unica, prox,
                         dosPistas, d.Si(0.1), d.Si(0.3), alta,  seg};
  for (int i = 0; i < 10; ++i) c.L(18 + i) = marcas[i] ? "1" : "0";

  const bool us = d.Si(0.3);
  c.L(28) = us ? "1" : "0";
  if (us || d.Si(0.2)) {
    const int tc = d.Si(0.8) ? d.Ent(60, 150) : d.Ent(30, 999);
    c.L(29) = E(tc);
    c.L(30) = E(d.Si(0.9) ? d.Ent(15, tc - 1) : d.Ent(15, 999));
    c.L(31) = E(d.Ent(0, 300));
    const int qa = d.Si(0.2) ? 0 : d.Si(0.8) ? d.Ent(1, 400) : d.Ent(1, 999);
    c.L(32) = E(qa);
    c.L(33) = E(qa == 0 ? 0 : d.Ent(0, 100));
    c.L(34) = E(d.Si(0.8) ? d.Ent(0, 60) : d.Ent(0, 999));
    c.L(35) = R(d.Real(1, 9));
    c.L(36) = R(d.Si(0.5) ? p.f_bus.defecto : d.Real(1, 9));
  }
  const bool ds = d.Si(0.3);
  c.L(37) = ds ? "1" : "0";
  if (ds || d.Si(0.2)) {
    const int tc2 = d.Si(0.8) ? d.Ent(60, 150) : d.Ent(30, 999);
    c.L(38) = E(tc2);
    c.L(39) = E(d.Si(0.9) ? d.Ent(15, tc2 - 1) : d.Ent(15, 999));
    c.L(40) = E(d.Ent(0, 999));
    c.L(41) = E(d.Ent(0, 150));
    c.L(42) = R(d.Real(0, 4));
    c.L(43) = R(d.Si(0.5) ? p.f_bus.defecto : d.Real(1, 9));
  }

  int i = 44;
  for (const ParTres<double>* t :
       {&p.BETA0, &p.BETA0P, &p.BETA1, &p.BETA1P, &p.BETA1PP, &p.BETA2, &p.BETA2P, &p.BETA2PP})
    c.L(i++) = Param(d, *t, modo);
  for (const ParUno<double>* u : {&p.TAU1, &p.TAU2, &p.MU}) c.L(i++) = Param(d, *u);
  for (const ParTres<double>* t : {&p.Ws, &p.Wb, &p.Es1, &p.Esn, &p.Eb1, &p.Ebn})
    c.L(i++) = Param(d, *t, modo);
  c.L(61) = Param(d, p.fo);
  c.L(62) = Param(d, p.fb);
  c.L(63) = R(Vbus);
  // Mostly a saturation flow above the bus flow whose headway is longer than
  // one berth's run at cruise speed; otherwise anything the edit allows.
  const double tLong = Long / Vbus;
  const int tope = std::max(q + 1, std::min(9999, static_cast<int>(3600 / tLong * 0.95)));
  c.L(64) = E(d.Si(0.85) ? d.Ent(q + 1, tope) : d.Ent(0, 9999));
  c.L(65) = E(d.Si(0.7) ? static_cast<int>(p.fsbas.defecto) : d.Ent(0, 9999));
  c.L(66) = E(d.Si(0.7) ? static_cast<int>(p.fsbas.defecto) : d.Ent(0, 9999));
  c.L(67) = Param(d, p.f_bus);
  c.L(68) = E(d.Si(0.5) ? 1 : d.Ent(2, 3));
  c.L(69) = E(d.Si(0.7) ? p.MaxPax.defecto : d.Ent(p.MaxPax.min, p.MaxPax.max));
  c.L(70) = E(d.Si(0.8) ? p.NLbus : d.Ent(6, 14));
  c.L(71) = E(d.Si(0.8) ? 2 : 1);
  i = 72;
  for (const ParTres<double>* t : {&p.C1, &p.C2, &p.C3, &p.C4}) c.L(i++) = Param(d, *t, modo);
  const bool explicito = d.Si(0.2);
  c.L(76) = explicito ? "1" : "0";
  // The shares they give add up to more than 100 for most of their range.
  c.L(77) = d.Si(0.9) ? R(DefectoDe(p.AlfaS, modo)) : Param(d, p.AlfaS, modo);
  c.L(78) = d.Si(0.9) ? R(DefectoDe(p.AlfaB, modo)) : Param(d, p.AlfaB, modo);
  const int PDSS = d.Ent(0, 100);
  c.L(79) = E(PDSS);
  c.L(80) = E(d.Si(0.9) ? d.Ent(0, 100 - PDSS) : d.Ent(0, 100));
  const int PDSS2 = d.Si(0.6) ? DefectoDe(p.PDSS2, modo) : d.Ent(0, 100);
  c.L(81) = E(PDSS2);
  c.L(82) = E(d.Si(0.6) ? std::min<int>(DefectoDe(p.PDBB2, modo), 100 - PDSS2) : d.Ent(0, 100 - PDSS2));

  // A share edited by hand: a few fields just beyond their entry range or
  // the parameter's stored range.
  if (d.Si(0.15)) {
    struct Borde {
      int linea;
      const char* bajo;
      const char* alto;
    };
    static const std::vector<Borde> kBordes = {
        {17, "0", "7"},        {10, "2", "100"},     {11, "-1", "100"},    {12, "14", "91"},
        {9, "-1", "31"},       {2, "9", "1000"},     {6, "9", "101"},      {7, "-1", "101"},
        {8, "0.99", "6.5"},    {13, "0", "100"},     {14, "0", "100"},     {15, "-0.01", "1.01"},
        {16, "-0.01", "1.01"}, {4, "-1", "10000"},   {5, "-1", "10000"},   {29, "29", "1000"},
        {30, "14", "1000"},    {31, "-1", "301"},    {32, "-1", "1000"},   {33, "-1", "101"},
        {34, "-1", "1000"},    {35, "0.99", "9.01"}, {36, "0.99", "9.01"}, {38, "29", "1000"},
        {39, "14", "1000"},    {40, "-1", "1000"},   {41, "-1", "151"},    {42, "-0.01", "4.01"},
        {43, "0.99", "9.01"},  {64, "-1", "10000"},  {65, "-1", "10000"},  {66, "-1", "10000"},
        {54, "0", "-0.1"},     {61, "0", "-1"},      {62, "0", "-1"},      {63, "0.5", "50"},
        {52, "0", "11"},       {53, "0", "11"},      {69, "0", "255"},     {70, "0", "255"},
        {71, "0", "3"},        {81, "-1", "101"},    {82, "-1", "101"},    {79, "-1", "101"},
        {80, "-1", "101"},
    };
    c.fueraDeRango = true;
    for (int k = d.Ent(1, 3); k > 0; --k) {
      const Borde& b = d.Uno(kBordes);
      c.L(b.linea) = d.Si(0.5) ? b.bajo : b.alto;
      // More stops per bus than berths, which the edit's limit prevents.
      if (b.linea == 8 && c.L(8) == b.alto) c.L(8) = R(N + 0.5);
    }
  }
  return c;
}

}  // namespace vadro::fiabilidad
