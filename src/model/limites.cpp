#include "model/limites.h"

#include <algorithm>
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
  void Mira(const char* campo, const std::string& texto, Limites l, const char* unidad = "") {
    double v = 0;
    if (!TryStrToFloat(texto, v)) return;  // not a number: the dialog's OK says so itself
    if (v >= static_cast<double>(l.min) && v <= static_cast<double>(l.max)) return;
    fuera.push_back({campo, LineaConfig(campo), texto, l.min, l.max, unidad, {}});
  }
  void Campo(C c, const char* campo, Limites l) { Mira(campo, f.Texto(c), l); }
  void Campo(C c, const char* campo) { Campo(c, campo, LimitesDeDiseno(c)); }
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
  r.Campo(C::fsbus, "fsbus", LimitesDesdeRangos(p.fsbus.min, p.fsbus.max));
  for (auto [c, n] : {std::pair{C::tsim, "tsim"},
                      {C::Linic, "Linic"},
                      {C::q, "q"},
                      {C::PPara, "PPara"},
                      {C::PBLL, "PBLL"},
                      {C::ed_sb1, "ed_sb1"},
                      {C::ed_bs1, "ed_bs1"}})
    r.Campo(c, n);
  if (f.PorBus()) {
    r.Campo(C::DdaSbus, "DdaSbus");
    r.Campo(C::DdaBbus, "DdaBbus");
  } else {
    r.Campo(C::DdaS, "DdaS");
    r.Campo(C::DdaB, "DdaB");
  }
  // With one stop per bus the dialog has put "1" into Detxb itself.
  if (!f.Marcado(C::Det_Unica)) r.Campo(C::Detxb, "Detxb", {1, std::clamp<long>(d.N, 1, 6)});
  if (d.ed_sb1 > 1) r.Campo(C::p2_sb1, "p2_sb1");
  if (d.ed_bs1 > 1) r.Campo(C::p2_bs1, "p2_bs1");
  const Limites fsbas = LimitesDesdeRangos(p.fsbas.min, p.fsbas.max);
  const Limites fbus = LimitesDesdeRangos(p.f_bus.min, p.f_bus.max);
  if (f.Marcado(C::HaySemUS)) {
    for (auto [c, n] : {std::pair{C::tc, "tc"},
                        {C::tv, "tv"},
                        {C::dpar, "dpar"},
                        {C::qa, "qa"},
                        {C::pctv, "pctv"},
                        {C::f_vira, "f_vira"},
                        {C::d_prom, "d_prom"}})
      r.Campo(c, n);
    r.Campo(C::Uf_bus, "Uf_bus", fbus);
    r.Campo(C::Ufsbas, "Ufsbas", fsbas);
  }
  if (f.Marcado(C::HaySemDS)) {
    for (auto [c, n] :
         {std::pair{C::tc2, "tc2"}, {C::tv2, "tv2"}, {C::D_DS, "D_DS"}, {C::Lpi, "Lpi"}, {C::D_PA, "D_PA"}})
      r.Campo(c, n);
    r.Campo(C::Df_bus, "Df_bus", fbus);
    r.Campo(C::Dfsbas, "Dfsbas", fsbas);
  }
}

// The temporary parameters dialog's fields, as it fills and limits them.
void Temporales(Revision& r) {
  const FormularioConfig& f = r.f;
  const DatosParadero& d = r.cfg.dp;
  const Parametros& p = r.cfg.par;
  r.Rango("BETA0", p.BETA0);
  if (d.D_BETA) r.Rango("BETA0P", p.BETA0P);
  r.Rango("BETA1", p.BETA1);
  if (d.D_BETA) r.Rango("BETA1P", p.BETA1P);
  r.Rango("BETA1PP", p.BETA1PP);
  r.Rango("BETA2", p.BETA2);
  r.Rango("BETA2P", p.BETA2P);
  r.Rango("BETA2PP", p.BETA2PP);
  r.Rango("TAU1", p.TAU1);
  r.Rango("TAU2", p.TAU2);
  r.Rango("MU", p.MU);
  if (!d.Det_Unica) {
    r.Rango("Ws", p.Ws);
    r.Rango("Wb", p.Wb);
  }
  r.Rango("Es1", p.Es1);
  r.Rango("Esn", p.Esn);
  r.Rango("Eb1", p.Eb1);
  r.Rango("Ebn", p.Ebn);
  r.Rango("fo", p.fo);
  r.Rango("fb", p.fb);
  r.Mira("Vbus", FmtEnt(Round(p.Vbus.actual * 3.6)), LimitesVbus(p.Vbus.min, p.Vbus.max), "km/h");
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
