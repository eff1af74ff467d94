#include "model/limites.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <optional>

#include "common/numeros.h"
#include "model/configfile.h"
#include "model/formconfig.h"
#include "model/valores.h"
#include "text/codigos.h"
#include "text/interfaz.h"

namespace vadro {

namespace {

using C = CtlConfig;

struct Revision {
  const FormularioConfig& f;
  const Configuracion& cfg;
  std::vector<FueraDeLimite> fuera;

  // A value as its field would show it, against the field's limits: the
  // numeric edit moves it inside them when the user leaves the field.
  void Mira(const std::string& campo, const std::string& texto, Limites l, const char* unidad = "") {
    double v = 0;
    if (!TryStrToFloat(texto, v)) return;  // not a number: the dialog's OK says so itself
    if (v >= static_cast<double>(l.min) && v <= static_cast<double>(l.max)) return;
    fuera.push_back({campo, LineaConfig(campo), texto, l.min, l.max, unidad, {}});
  }
  void Campo(C c, Limites l) { Mira(std::string(NombreCampo(c)), f.Texto(c), l); }
  void Campos(std::initializer_list<C> cs) {
    for (C c : cs) Campo(c, LimitesDeDiseno(c));
  }
  void Entero(const char* campo, long long v, Limites l) { Mira(campo, FmtEnt(v), l); }
  // A spin edit holds its value inside its limits on its own: the dialog's
  // OK takes the nearest limit.
  void Giro(const char* campo, long long v, Limites l) {
    const size_t antes = fuera.size();
    Entero(campo, v, l);
    if (fuera.size() > antes) fuera.back().usado = FmtEnt(std::clamp<long long>(v, l.min, l.max));
  }
  template <class P>
  void Rango(const char* campo, const P& p) {
    Mira(campo, General5(p.actual), LimitesDesdeRangos(p.min, p.max));
  }
};

// The speed as the dialog shows it, in whole km/h; one too large for a whole
// number in its general form, so that any value read can be named.
std::string KmH(double mps) {
  const double v = mps * 3.6;
  return std::fabs(v) < 1e15 ? FmtEnt(Round(v)) : General5(v);
}

bool Cero(const FormularioConfig& f, C c) {
  double v = 0;
  return TryStrToFloat(f.Texto(c), v) && v == 0;
}

// The configuration dialog's fields. The three spin edits keep their value
// inside their limits on their own, so the value the file stored is looked
// at instead of the edit's.
void Configuracion41(Revision& r) {
  const FormularioConfig& f = r.f;
  const DatosParadero& d = r.cfg.dp;
  const Parametros& p = r.cfg.par;
  r.Giro("N", d.N, LimitesDeDiseno(C::N));
  r.Giro("Long", d.Long, LimitesDeDiseno(C::Long));
  r.Giro("Lcrit", d.Lcrit, LimitesDeDiseno(C::Lcrit));
  r.Campo(C::fsbus, LimitesDesdeRangos(p.fsbus.min, p.fsbus.max));
  r.Campos({C::tsim, C::Linic, C::q, C::PPara, C::PBLL, C::ed_sb1, C::ed_bs1});
  if (f.PorBus())
    r.Campos({C::DdaSbus, C::DdaBbus});
  else
    r.Campos({C::DdaS, C::DdaB});
  // With one stop per bus the dialog has put "1" into Detxb itself.
  if (!f.Marcado(C::Det_Unica)) r.Campo(C::Detxb, {1, std::clamp<long>(d.N, 1, 6)});
  if (d.ed_sb1 > 1) r.Campos({C::p2_sb1});
  if (d.ed_bs1 > 1) r.Campos({C::p2_bs1});
  const Limites fsbas = LimitesDesdeRangos(p.fsbas.min, p.fsbas.max);
  const Limites fbus = LimitesDesdeRangos(p.f_bus.min, p.f_bus.max);
  if (f.Marcado(C::HaySemUS)) {
    r.Campos({C::tc, C::tv, C::dpar, C::qa, C::pctv, C::f_vira, C::d_prom});
    r.Campo(C::Uf_bus, fbus);
    r.Campo(C::Ufsbas, fsbas);
  }
  if (f.Marcado(C::HaySemDS)) {
    r.Campos({C::tc2, C::tv2, C::D_DS, C::Lpi, C::D_PA});
    r.Campo(C::Df_bus, fbus);
    r.Campo(C::Dfsbas, fsbas);
  }
}

// The temporary parameters dialog's fields, as it fills and limits them.
void Temporales(Revision& r) {
  const FormularioConfig& f = r.f;
  const DatosParadero& d = r.cfg.dp;
  const Parametros& p = r.cfg.par;
  using Tres = const ParTres<double>*;
  using Uno = const ParUno<double>*;
  // Shown whatever the configuration.
  for (auto [n, t] : {std::pair<const char*, Tres>{"BETA0", &p.BETA0},
                      {"BETA1", &p.BETA1},
                      {"BETA1PP", &p.BETA1PP},
                      {"BETA2", &p.BETA2},
                      {"BETA2P", &p.BETA2P},
                      {"BETA2PP", &p.BETA2PP},
                      {"Es1", &p.Es1},
                      {"Esn", &p.Esn},
                      {"Eb1", &p.Eb1},
                      {"Ebn", &p.Ebn}})
    r.Rango(n, *t);
  for (auto [n, u] : {std::pair<const char*, Uno>{"TAU1", &p.TAU1},
                      {"TAU2", &p.TAU2},
                      {"MU", &p.MU},
                      {"fo", &p.fo},
                      {"fb", &p.fb}})
    r.Rango(n, *u);
  // Shown only with platform congestion, and with several stops per bus.
  if (d.D_BETA)
    for (auto [n, t] : {std::pair<const char*, Tres>{"BETA0P", &p.BETA0P}, {"BETA1P", &p.BETA1P}})
      r.Rango(n, *t);
  if (!d.Det_Unica)
    for (auto [n, t] : {std::pair<const char*, Tres>{"Ws", &p.Ws}, {"Wb", &p.Wb}}) r.Rango(n, *t);
  r.Mira("Vbus", KmH(p.Vbus.actual), LimitesVbus(p.Vbus.min, p.Vbus.max), "km/h");
  r.Entero("MaxPax", p.MaxPax.actual, {p.MaxPax.min, p.MaxPax.max});
  r.Entero("Lbus", p.Lbus, {6, 25});
  r.Entero("NPuertas", p.NPuertas, {1, 2});
  if (!f.Marcado(C::modelo))
    for (auto [n, c] : {std::pair{"C1", &p.C1}, {"C2", &p.C2}, {"C3", &p.C3}, {"C4", &p.C4}}) r.Rango(n, *c);
  if (p.ValorExplicito) {
    r.Entero("PDSS", p.PDSS, {p.PDSS2.min, p.PDSS2.max});
    r.Entero("PDBB", p.PDBB, {p.PDBB2.min, p.PDBB2.max});
  } else {
    r.Rango("AlfaS", p.AlfaS);
    r.Rango("AlfaB", p.AlfaB);
  }
  // With one demand 0 the shares are fixed by the configuration dialog.
  const bool porBus = f.PorBus();
  if (!Cero(f, porBus ? C::DdaSbus : C::DdaS) && !Cero(f, porBus ? C::DdaBbus : C::DdaB)) {
    r.Entero("PDSS2", p.PDSS2.actual, {p.PDSS2.min, p.PDSS2.max});
    r.Entero("PDBB2", p.PDBB2.actual, {p.PDBB2.min, p.PDBB2.max});
  }
}

}  // namespace

std::vector<FueraDeLimite> FueraDeLimites(const FormularioConfig& f, const Configuracion& cfg) {
  Revision r{f, cfg, {}};
  Configuracion41(r);
  Temporales(r);
  std::stable_sort(r.fuera.begin(), r.fuera.end(),
                   [](const FueraDeLimite& a, const FueraDeLimite& b) { return a.linea < b.linea; });
  return r.fuera;
}

std::string TextoFueraDeLimite(const FueraDeLimite& v) {
  const std::string unidad = v.unidad.empty() ? std::string() : " " + v.unidad;
  return v.campo + " (línea " + std::to_string(v.linea) + ") = " + v.valor + unidad + ", límites " +
         std::to_string(v.min) + ".." + std::to_string(v.max) + unidad;
}

std::string TextoFueraDeLimites(const std::vector<FueraDeLimite>& v) {
  std::string s;
  for (const FueraDeLimite& x : v) s += (s.empty() ? "" : "\n") + TextoFueraDeLimite(x);
  return s;
}

void AvisaFueraDeLimites(const FormularioConfig& f, const Configuracion& cfg, Interfaz& ui) {
  const std::vector<FueraDeLimite> fuera = FueraDeLimites(f, cfg);
  if (!fuera.empty()) ui.Mensaje(kMsgFueraDeLimites, 'I', TextoFueraDeLimites(fuera));
}

}  // namespace vadro
