/*
 * Fills the configuration dialog, keeps its dependent fields consistent and turns its texts into
 * the stored configuration, all through the FormularioConfig interface. AplicaDiseno lays down the
 * design state; LlenaNueva builds on it, while LlenarConfig writes the stored values over whatever
 * the form holds and runs the click and exit behaviours itself. OK goes through CamposLlenos,
 * ValidarConfig and AceptarConfig in that order, since the second writes texts that the third
 * converts. Conversion failures travel as FalloEstandar, with the control attached where the text
 * itself was bad, and end in Falla. FormularioConfigMemoria supplies the same interface from plain
 * arrays indexed by CtlConfig.
 */
#include "model/formconfig.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "common/codificacion.h"
#include "common/fallo.h"
#include "common/numeros.h"
#include "model/valores.h"
#include "text/codigos.h"
#include "text/interfaz.h"

namespace vadro {

namespace {

using C = CtlConfig;

// The numeric fields as designed: name, text and whole-number limits.
struct Campo {
  C c;
  const char* nombre;
  const char* texto;
  // Design limits, both ends included. LlenaNueva and LlenarConfig replace those of the fields
  // that have a configurable range.
  long min, max;
};
// An empty text means the field starts blank and has to be typed or filled. AplicaDiseno,
// LimitesDeDiseno and NombreCampo look controls up here, so a numeric control without a row gets
// no design text, no limits and no name.
constexpr Campo kCampos[] = {
    {C::N, "N", "1", 1, 6},
    {C::Long, "Long", "12", 3, 99},
    {C::Lcrit, "Lcrit", "0", 0, 99},
    {C::fsbus, "fsbus", "1111", 0, 9999},
    {C::tsim, "tsim", "", 15, 90},
    {C::Linic, "Linic", "", 0, 30},
    {C::DdaS, "DdaS", "", 0, 9999},
    {C::DdaB, "DdaB", "", 0, 9999},
    {C::q, "q", "", 10, 999},
    {C::PPara, "PPara", "", 10, 100},
    {C::Detxb, "Detxb", "", 1, 6},
    {C::ed_sb1, "ed_sb1", "1", 1, 99},
    {C::ed_bs1, "ed_bs1", "1", 1, 99},
    {C::p2_sb1, "p2_sb1", "", 0, 1},
    {C::p2_bs1, "p2_bs1", "", 0, 1},
    {C::PBLL, "PBLL", "", 0, 100},
    {C::DdaSbus, "DdaSbus", "", 0, 100},
    {C::DdaBbus, "DdaBbus", "", 0, 100},
    {C::tc, "tc", "", 30, 999},
    {C::tv, "tv", "", 15, 999},
    {C::dpar, "dpar", "", 0, 300},
    {C::qa, "qa", "", 0, 999},
    {C::pctv, "pctv", "", 0, 100},
    {C::Uf_bus, "Uf_bus", "", 1, 9},
    {C::f_vira, "f_vira", "", 1, 9},
    {C::d_prom, "d_prom", "", 0, 999},
    {C::Ufsbas, "Ufsbas", "", 0, 9999},
    {C::tc2, "tc2", "", 30, 999},
    {C::tv2, "tv2", "", 15, 999},
    {C::D_DS, "D_DS", "", 0, 999},
    {C::Lpi, "Lpi", "", 0, 150},
    {C::D_PA, "D_PA", "", 0, 4},
    {C::Df_bus, "Df_bus", "", 1, 9},
    {C::Dfsbas, "Dfsbas", "", 0, 9999},
};
constexpr C kCasillas[] = {C::modelo,         C::hay2Pistas, C::HaySemUS,  C::HaySemDS,
                           C::AltaFormalidad, C::D_BETA,     C::Det_Unica, C::ProxSal,
                           C::uniforme,       C::Pasan,      C::Segregado};
// Hidden at design time because each depends on another choice: ProxSal on Det_Unica, Segregado on
// AltaFormalidad, the p2 fields and their Lp2 companions on ed_sb1 or ed_bs1 above 1, and the two
// bus demands on the demand mode.
constexpr C kOcultos[] = {C::ProxSal, C::Segregado, C::p2_sb1,  C::p2_bs1,
                          C::Lp2_sb1, C::Lp2_bs1,   C::DdaSbus, C::DdaBbus};
// Relies on Dfsbas being the last enumerator. A control added after it would be skipped by the
// loop in AplicaDiseno and would index past the arrays of FormularioConfigMemoria, which are sized
// the same way.
constexpr int kNumCtl = static_cast<int>(C::Dfsbas) + 1;

// The spin edits keep a value set from code within their limits, as the
// window's spin boxes do; the other edits take any text.
bool EsGiro(C c) {
  return c == C::N || c == C::Long || c == C::Lcrit;
}

// The value a behaviour reacts to; a text that is not a number leaves the
// behaviour undone rather than failing in the middle of an event.
std::optional<double> Valor(const FormularioConfig& f, C c) {
  double v = 0;
  if (!TryStrToFloat(f.Texto(c), v)) return std::nullopt;
  return v;
}
// A text that is not a number counts as not greater than one, so the dependent probability field
// stays hidden and is not asked for.
bool MayorQueUno(const FormularioConfig& f, C c) {
  std::optional<double> v = Valor(f, c);
  return v && *v > 1;
}

void Muestra(FormularioConfig& f, C c, bool si) {
  f.FijaVisible(c, si);
  f.FijaHabilitado(c, si);
}

// Detxb may run from 1 to the number in N: with N at 3 the limits become 1..3. If N is not a
// number the previous limits stay.
void LimitesDetxb(FormularioConfig& f) {
  if (std::optional<double> n = Valor(f, C::N)) f.FijaLimites(C::Detxb, 1, static_cast<long>(Trunc(*n)));
}

// A field whose text is not a number: named for the user when the form can
// name it, else the standard wording; the field goes with it to be shown.
class FalloCampo : public FalloEstandar {
 public:
  // The user-facing name comes from the form's own NombreCampo, not from the free function of that
  // name. A form that gives none, as the base class does, keeps the text of the original failure.
  FalloCampo(const FormularioConfig& f, C c, const FalloEstandar& e)
      : FalloEstandar(f.NombreCampo(c).empty() ? e.what()
                                               : CampoInvalido(f.NombreCampo(c), f.Texto(c)).what()),
        campo(c) {}
  C campo;
};

// Shows a failure of OK; one about a field shows the field as well.
bool Falla(const FormularioConfig& f, Interfaz& ui, const FalloEstandar& e) {
  ui.ErrorEstandar(e.what());
  // The cast finds the field only because callers catch by reference; catching by value would
  // slice FalloCampo down to its base and lose `campo`.
  if (const auto* fc = dynamic_cast<const FalloCampo*>(&e)) f.SenalaCampo(fc->campo);
  return false;
}

// Conversions of the fields on OK.
long long Entero(const FormularioConfig& f, C c) {
  // Rethrown as FalloCampo, which is still a FalloEstandar, so the single catch in ValidarConfig
  // and AceptarConfig handles it and can also point at the field.
  try {
    return StrToInt(f.Texto(c));
  } catch (const FalloEstandar& e) {
    throw FalloCampo(f, c, e);
  }
}
int16_t Int16(const FormularioConfig& f, C c) {
  // Only the text conversion is tied to the field; the narrowing runs after Entero has returned,
  // outside its catch.
  return AInt16(Entero(f, c));
}
uint8_t Byte(const FormularioConfig& f, C c) {
  return AByte(Entero(f, c));
}
double Real(const FormularioConfig& f, C c) {
  try {
    return StrToFloat(f.Texto(c));
  } catch (const FalloEstandar& e) {
    throw FalloCampo(f, c, e);
  }
}

struct Demandas {
  int16_t S = 0, B = 0;
};
// Reads only the pair of fields that belongs to the selected mode, so the hidden pair may be
// blank. ValidarConfig and AceptarConfig both go through here, which makes the values that are
// checked the same as those that are stored.
Demandas DemandasDe(const FormularioConfig& f, int16_t q, int16_t PPara) {
  if (f.PorBus())
    return {DemandaDesdePorBus(Real(f, C::DdaSbus), q, PPara),
            DemandaDesdePorBus(Real(f, C::DdaBbus), q, PPara)};
  return {Int16(f, C::DdaS), Int16(f, C::DdaB)};
}

// With one demand at 0 the principal and secondary shares are forced.
void FuerzaPorcentajes(const Demandas& d, Parametros& p) {
  // With S at 0 and B at 300, PDSS becomes 0 and PDBB 100, in the current secondary shares as
  // well. Two nonzero demands leave the shares alone. Both at zero would take this first branch,
  // but ValidarConfig has already refused that case.
  if (d.S == 0) {
    p.ValorExplicito = true;
    p.PDSS = p.PDSS2.actual = 0;
    p.PDBB = p.PDBB2.actual = 100;
  } else if (d.B == 0) {
    p.ValorExplicito = true;
    p.PDBB = p.PDBB2.actual = 0;
    p.PDSS = p.PDSS2.actual = 100;
  }
}

void PonEntero(FormularioConfig& f, C c, long long v) {
  f.FijaTexto(c, FmtEnt(v));
}
void PonGeneral(FormularioConfig& f, C c, double v) {
  f.FijaTexto(c, General5(v));
}
void PonLimites(FormularioConfig& f, C c, const Limites& l) {
  f.FijaLimites(c, l.min, l.max);
}

}  // namespace

// --- Dependent fields -----------------------------------------------------

void AlClicAltaFormalidad(FormularioConfig& f) {
  // The dependent tick is cleared before it is hidden; otherwise AceptarConfig would still read a
  // tick that the user can no longer see.
  if (!f.Marcado(C::AltaFormalidad)) f.FijaMarcado(C::Segregado, false);
  Muestra(f, C::Segregado, f.Marcado(C::AltaFormalidad));
}

void AlClicDetUnica(FormularioConfig& f) {
  // A single stop pins Detxb to 1 through both its text and its limits. Unticking reopens the
  // range to 1..N but leaves the text at "1", which ValidarConfig then refuses until another value
  // is entered.
  if (f.Marcado(C::Det_Unica)) {
    f.FijaTexto(C::Detxb, "1");
    f.FijaLimites(C::Detxb, 1, 1);
    Muestra(f, C::ProxSal, true);
  } else {
    LimitesDetxb(f);
    f.FijaMarcado(C::ProxSal, false);
    Muestra(f, C::ProxSal, false);
  }
}

void AlSalirN(FormularioConfig& f) {
  LimitesDetxb(f);
}

void AlSalirEdSb1(FormularioConfig& f) {
  const bool si = MayorQueUno(f, C::ed_sb1);
  f.FijaVisible(C::Lp2_sb1, si);
  Muestra(f, C::p2_sb1, si);
}

void AlSalirEdBs1(FormularioConfig& f) {
  const bool si = MayorQueUno(f, C::ed_bs1);
  f.FijaVisible(C::Lp2_bs1, si);
  // Only visibility changes here; whether the field is enabled is decided by AlCambiarEdBs1, so
  // code that fills the form must run both.
  f.FijaVisible(C::p2_bs1, si);
}

void AlCambiarEdBs1(FormularioConfig& f) {
  // While the user is typing, the text can be empty or half a number; the field then keeps its
  // enabled state instead of flickering.
  if (f.Texto(C::ed_bs1).empty() || !Valor(f, C::ed_bs1)) return;
  f.FijaHabilitado(C::p2_bs1, MayorQueUno(f, C::ed_bs1));
}

void AlSalirQa(FormularioConfig& f) {
  std::optional<double> v = Valor(f, C::qa);
  if (!v) return;
  // A zero flow disables pctv, yet CamposLlenos still demands a text there when HaySemUS is
  // ticked, so the zero has to be written for the user.
  if (*v == 0) f.FijaTexto(C::pctv, "0");
  HabilitaPctv(f);
}

void HabilitaPctv(FormularioConfig& f) {
  if (std::optional<double> v = Valor(f, C::qa)) f.FijaHabilitado(C::pctv, *v != 0);
}

void AlClicModelo(FormularioConfig& f, const Configuracion& cfg, Interfaz& ui) {
  if (f.Marcado(C::modelo) && cfg.par.NPuertas == 1) {
    ui.Mensaje(kMsgEspecializadasUnaPuerta, 'E');
    f.FijaMarcado(C::modelo, false);
  }
}

// Swaps visibility only and keeps the texts of both pairs, so switching the mode back and forth
// loses nothing typed.
void AlClicRGPax(FormularioConfig& f) {
  const bool porBus = f.PorBus();
  f.FijaVisible(C::DdaS, !porBus);
  f.FijaVisible(C::DdaB, !porBus);
  f.FijaVisible(C::DdaSbus, porBus);
  f.FijaVisible(C::DdaBbus, porBus);
}

// --- Filling ----------------------------------------------------------------

Limites LimitesDeDiseno(CtlConfig c) {
  for (const Campo& k : kCampos)
    if (k.c == c) return {k.min, k.max};
  return {};
}

std::string_view NombreCampo(CtlConfig c) {
  for (const Campo& k : kCampos)
    if (k.c == c) return k.nombre;
  return {};
}

void AplicaDiseno(FormularioConfig& f) {
  f.FijaTexto(C::FileId, "");
  for (const Campo& c : kCampos) {
    // The text goes in before the limits. A spin edit in FormularioConfigMemoria therefore clamps
    // it twice, first against its earlier limits and then against the design ones.
    f.FijaTexto(c.c, c.texto);
    f.FijaLimites(c.c, c.min, c.max);
  }
  for (C c : kCasillas) f.FijaMarcado(c, false);
  // Everything is shown and enabled first, then the exceptions are taken away. The reverse order
  // would undo kOcultos and the disabled pctv.
  for (int i = 0; i < kNumCtl; ++i) {
    f.FijaVisible(static_cast<C>(i), true);
    f.FijaHabilitado(static_cast<C>(i), true);
  }
  for (C c : kOcultos) f.FijaVisible(c, false);
  f.FijaHabilitado(C::pctv, false);
  f.FijaPorBus(false);
}

void LlenaNueva(FormularioConfig& f, const Configuracion& cfg) {
  const Parametros& p = cfg.par;
  // Has to come first, because it rewrites the texts and limits of every numeric field, including
  // those set below.
  AplicaDiseno(f);
  // fsbus takes its current value from dp, whereas the four traffic-light fields below take the
  // stored default of their parameter.
  PonGeneral(f, C::fsbus, cfg.dp.fsbus);
  PonLimites(f, C::fsbus, LimitesDesdeRangos(p.fsbus.min, p.fsbus.max));
  for (C c : {C::Ufsbas, C::Dfsbas}) {
    PonGeneral(f, c, p.fsbas.defecto);
    PonLimites(f, c, LimitesDesdeRangos(p.fsbas.min, p.fsbas.max));
  }
  for (C c : {C::Uf_bus, C::Df_bus}) {
    PonGeneral(f, c, p.f_bus.defecto);
    PonLimites(f, c, LimitesDesdeRangos(p.f_bus.min, p.f_bus.max));
  }
}

// The order of the steps matters: several behaviours read controls filled earlier, and some
// overwrite ticks that must be set after them. AplicaDiseno is not run here, so limits not set
// below stay as the form had them.
void LlenarConfig(FormularioConfig& f, const Configuracion& cfg, Interfaz& ui) {
  const DatosParadero& d = cfg.dp;
  const std::string id = TextoArchivoAUtf8(d.FileId);
  f.FijaTitulo(id);
  f.FijaTexto(C::FileId, id);
  PonGeneral(f, C::fsbus, d.fsbus);
  PonLimites(f, C::fsbus, LimitesDesdeRangos(cfg.par.fsbus.min, cfg.par.fsbus.max));
  PonEntero(f, C::q, d.q);
  PonEntero(f, C::DdaS, d.DdaS);
  PonEntero(f, C::DdaB, d.DdaB);
  // The per-bus figures are written only when that mode is stored; otherwise their fields keep the
  // text they had.
  if (d.RGPax) {
    PonGeneral(f, C::DdaSbus, d.DdaSbus);
    PonGeneral(f, C::DdaBbus, d.DdaBbus);
  }
  PonEntero(f, C::PPara, d.PPara);
  PonEntero(f, C::PBLL, d.PBLL);
  f.FijaTexto(C::Detxb, FmtReal(d.Detxb, 0, 2));
  PonEntero(f, C::Linic, d.Linic);
  PonEntero(f, C::Long, d.Long);
  PonEntero(f, C::Lcrit, d.Lcrit);
  // Stored in hours and shown in minutes: 0.75 appears as 45. Rounding removes the residue left by
  // dividing by 60 in AceptarConfig.
  PonEntero(f, C::tsim, Round(d.tsim * 60));
  PonEntero(f, C::ed_sb1, d.ed_sb1);
  PonEntero(f, C::ed_bs1, d.ed_bs1);
  AlCambiarEdBs1(f);
  PonGeneral(f, C::p2_sb1, d.p2_sb1);
  PonGeneral(f, C::p2_bs1, d.p2_bs1);
  AlSalirEdSb1(f);
  AlSalirEdBs1(f);
  // Must precede AlClicDetUnica below, which derives the upper limit of Detxb from this text.
  PonEntero(f, C::N, d.N);

  f.FijaMarcado(C::uniforme, d.uniforme);
  f.FijaMarcado(C::Pasan, d.Pasan);
  f.FijaMarcado(C::modelo, d.modelo);
  AlClicModelo(f, cfg, ui);
  f.FijaMarcado(C::Det_Unica, d.Det_Unica);
  AlClicDetUnica(f);
  // Set after AlClicDetUnica, which clears this tick when Det_Unica is off and would otherwise
  // erase the stored value.
  f.FijaMarcado(C::ProxSal, d.ProxSal);
  // The box carries the opposite sense of the stored flag: a ticked box means hay2Pistas is false.
  // AceptarConfig inverts it back.
  f.FijaMarcado(C::hay2Pistas, !d.hay2Pistas);
  f.FijaMarcado(C::AltaFormalidad, d.AltaFormalidad);
  AlClicAltaFormalidad(f);
  f.FijaMarcado(C::Segregado, d.Segregado);
  f.FijaMarcado(C::D_BETA, d.D_BETA);
  f.FijaMarcado(C::HaySemUS, d.HaySemUS);

  PonEntero(f, C::tc, d.tc);
  PonEntero(f, C::tv, d.tv);
  PonEntero(f, C::dpar, d.dpar);
  PonEntero(f, C::qa, d.qa);
  PonEntero(f, C::pctv, d.pctv);
  // HabilitaPctv rather than AlSalirQa, so the stored pctv is shown unchanged even when qa is 0.
  HabilitaPctv(f);
  PonEntero(f, C::d_prom, d.d_prom);
  PonGeneral(f, C::f_vira, d.f_vira);
  PonGeneral(f, C::Uf_bus, d.Uf_bus);
  PonGeneral(f, C::Ufsbas, d.Ufsbas);
  f.FijaMarcado(C::HaySemDS, d.HaySemDS);
  PonEntero(f, C::tc2, d.tc2);
  PonEntero(f, C::tv2, d.tv2);
  PonEntero(f, C::D_DS, d.D_DS);
  PonEntero(f, C::Lpi, d.Lpi);
  PonGeneral(f, C::D_PA, d.D_PA);
  PonGeneral(f, C::Df_bus, d.Df_bus);
  PonGeneral(f, C::Dfsbas, d.Dfsbas);

  // The mode is selected first because AlClicRGPax reads it to decide which pair of demand fields
  // to show.
  f.FijaPorBus(d.RGPax);
  AlClicRGPax(f);
}

void LlenarConfig(FormularioConfig& f, const Configuracion& cfg) {
  InterfazMuda muda;
  LlenarConfig(f, cfg, muda);
}

// --- OK ---------------------------------------------------------------------

bool CamposLlenos(const FormularioConfig& f, Interfaz& ui) {
  // Only the pair of the selected mode is required, as the other pair is hidden and never
  // converted.
  const bool porBus = f.PorBus();
  // In the order of the pages, so the first empty field is the one shown.
  std::vector<C> obligatorios = {
      C::tsim, C::q, C::PPara, C::PBLL, porBus ? C::DdaSbus : C::DdaS, porBus ? C::DdaBbus : C::DdaB,
      C::Detxb};
  // A mode above 1 asks for its probability.
  if (MayorQueUno(f, C::ed_sb1)) obligatorios.push_back(C::p2_sb1);
  if (MayorQueUno(f, C::ed_bs1)) obligatorios.push_back(C::p2_bs1);
  // The traffic-light fields count only while their box is ticked; with it off they may stay
  // blank, and AceptarConfig does not read them either.
  if (f.Marcado(C::HaySemUS))
    obligatorios.insert(obligatorios.end(),
                        {C::tc, C::tv, C::dpar, C::qa, C::pctv, C::d_prom, C::Ufsbas, C::Uf_bus, C::f_vira});
  if (f.Marcado(C::HaySemDS))
    obligatorios.insert(obligatorios.end(), {C::tc2, C::tv2, C::D_DS, C::Lpi, C::D_PA, C::Df_bus, C::Dfsbas});
  for (C c : obligatorios) {
    if (!f.Texto(c).empty()) continue;
    ui.Mensaje(kMsgFaltanDatos, 'E', f.NombreCampo(c));
    f.SenalaCampo(c);
    return false;
  }
  return true;
}

// Checks run from top to bottom and stop at the first failure, so their order decides which
// message is shown when several rules are broken. The configuration is read but not changed; the
// form may have its two probability texts rewritten.
bool ValidarConfig(FormularioConfig& f, const Configuracion& cfg, Interfaz& ui) {
  auto falla = [&ui](std::string_view codigo) {
    ui.Mensaje(codigo, 'E');
    return false;
  };
  try {
    const bool us = f.Marcado(C::HaySemUS), ds = f.Marcado(C::HaySemDS);
    const int16_t N = Int16(f, C::N), q = Int16(f, C::q), PPara = Int16(f, C::PPara);
    const long long fsbus = Entero(f, C::fsbus);
    const double Detxb = Real(f, C::Detxb);
    const int16_t Long = Int16(f, C::Long);
    // The cycle fields of an absent light are not converted, so blank or unreadable text in them
    // cannot block OK.
    const int16_t tc = us ? Int16(f, C::tc) : 0, tv = us ? Int16(f, C::tv) : 0;
    const int16_t tc2 = ds ? Int16(f, C::tc2) : 0, tv2 = ds ? Int16(f, C::tv2) : 0;
    const bool alta = f.Marcado(C::AltaFormalidad), unica = f.Marcado(C::Det_Unica),
               prox = f.Marcado(C::ProxSal), pasan = f.Marcado(C::Pasan), sin2 = f.Marcado(C::hay2Pistas);

    // A mode of 1 or less has no secondary probability. Writing "0" also gives AceptarConfig a
    // number to convert, since CamposLlenos lets this field stay blank in that case. The text
    // remains even if a later check fails.
    if (Entero(f, C::ed_sb1) <= 1) f.FijaTexto(C::p2_sb1, "0");
    if (Entero(f, C::ed_bs1) <= 1) f.FijaTexto(C::p2_bs1, "0");
    // The site must exceed the bus length by at least 2: with Lbus at 12, a Long of 13 is refused
    // and 14 passes.
    if (Long < cfg.par.Lbus + 2) return falla(kMsgLongitudSitio);
    if (Detxb < 1 && q > 0) return falla(kMsgDetxbMenorQue1);
    // Equality is refused too: with q at 100, fsbus must be 101 or more.
    if (fsbus <= q) return falla(kMsgSaturacionArea);
    // Green must be strictly shorter than the cycle: 89 in a cycle of 90 passes, 90 does not. A
    // light that is off is not compared.
    if ((us && tv >= tc) || (ds && tv2 >= tc2)) return falla(kMsgVerdeCiclo);
    if (!unica && N == 1) return falla(kMsgUnSitioMultiple);
    if (!unica && prox) return falla(kMsgProximoSinUnica);
    // `sin2` is the box as ticked, the inverse of the stored hay2Pistas, so this refuses Pasan
    // while the stored flag would be true.
    if (!sin2 && pasan) return falla(kMsgPasanAdyacente);
    if (Detxb == 1 && !unica) return falla(kMsgDetxbUno);
    // Converted after the checks above, so an unreadable demand is reported only once those have
    // passed. The zero test works on the resulting hourly figures, not on the per-bus texts.
    const Demandas dem = DemandasDe(f, q, PPara);
    if (dem.S == 0 && dem.B == 0) return falla(kMsgSinDemanda);
    // The shares that a zero demand forces are stored by AceptarConfig.
    if (alta && unica && !prox) return falla(kMsgFormalUnicaProximo);
    return true;
  } catch (const FalloEstandar& e) {
    return Falla(f, ui, e);
  }
}

bool AceptarConfig(const FormularioConfig& f, Configuracion& cfg, Interfaz& ui) {
  // Every field is converted into a copy first, so that a text that is not a
  // number stores nothing at all.
  DatosParadero d = cfg.dp;
  Demandas dem;
  // Kept apart from `d` because AplicaFormalidad must receive the new ticks as arguments while
  // cfg.dp still holds the old ones.
  bool alta = false, seg = false;
  try {
    // The comparison is made in UTF-8, the form's encoding. A changed text is cut to 255 only
    // after conversion, so the limit counts single-byte characters and cannot split one.
    const std::string id = f.Texto(C::FileId);
    // An identification left as read keeps the file's bytes exactly.
    if (id != TextoArchivoAUtf8(cfg.dp.FileId)) d.FileId = Utf8AWin1252(id).substr(0, 255);
    d.fsbus = static_cast<double>(Entero(f, C::fsbus));
    d.q = Int16(f, C::q);
    d.PPara = Int16(f, C::PPara);
    d.RGPax = f.PorBus();
    // The per-bus figures are stored only in their own mode; DdaS and DdaB are stored in both,
    // computed from them when the mode is per bus.
    if (d.RGPax) {
      d.DdaSbus = Real(f, C::DdaSbus);
      d.DdaBbus = Real(f, C::DdaBbus);
    }
    dem = DemandasDe(f, d.q, d.PPara);
    d.DdaS = dem.S;
    d.DdaB = dem.B;
    d.PBLL = Int16(f, C::PBLL);
    d.Detxb = Real(f, C::Detxb);
    d.Linic = Int16(f, C::Linic);
    d.Long = Int16(f, C::Long);
    d.Lcrit = Int16(f, C::Lcrit);
    // Minutes to hours, the inverse of LlenarConfig: 45 becomes 0.75. The cast avoids an integer
    // division, which would give 0.
    d.tsim = static_cast<double>(Entero(f, C::tsim)) / 60;
    d.ed_sb1 = Byte(f, C::ed_sb1);
    d.ed_bs1 = Byte(f, C::ed_bs1);
    d.p2_sb1 = Real(f, C::p2_sb1);
    d.p2_bs1 = Real(f, C::p2_bs1);
    d.N = Int16(f, C::N);
    d.uniforme = f.Marcado(C::uniforme);
    d.Pasan = f.Marcado(C::Pasan);
    d.modelo = f.Marcado(C::modelo);
    d.Det_Unica = f.Marcado(C::Det_Unica);
    d.ProxSal = f.Marcado(C::ProxSal);
    d.hay2Pistas = !f.Marcado(C::hay2Pistas);
    alta = f.Marcado(C::AltaFormalidad);
    seg = f.Marcado(C::Segregado);
    d.D_BETA = f.Marcado(C::D_BETA);

    d.HaySemUS = f.Marcado(C::HaySemUS);
    if (d.HaySemUS) {
      d.tc = Int16(f, C::tc);
      d.tv = Int16(f, C::tv);
      d.dpar = Int16(f, C::dpar);
      d.qa = Int16(f, C::qa);
      d.pctv = Int16(f, C::pctv);
      d.d_prom = Int16(f, C::d_prom);
      d.f_vira = Real(f, C::f_vira);
      d.Uf_bus = Real(f, C::Uf_bus);
      d.Ufsbas = RoundReal(Real(f, C::Ufsbas));
      // Derived from the two values just stored, so it must follow them: 1800 with Uf_bus at 2
      // gives 900.
      d.UfsbasBus = d.Ufsbas / d.Uf_bus;
    } else {
      // Without the upstream light these are zeroed instead of read. Uf_bus, Ufsbas and UfsbasBus
      // keep their previous values.
      d.tc = d.tv = d.dpar = d.qa = d.pctv = d.d_prom = 0;
      d.f_vira = 0;
    }
    d.HaySemDS = f.Marcado(C::HaySemDS);
    if (d.HaySemDS) {
      d.tc2 = Int16(f, C::tc2);
      d.tv2 = Int16(f, C::tv2);
      d.D_DS = Int16(f, C::D_DS);
      d.Lpi = Int16(f, C::Lpi);
      d.D_PA = Real(f, C::D_PA);
      d.Df_bus = Real(f, C::Df_bus);
      d.Dfsbas = RoundReal(Real(f, C::Dfsbas));
      d.DfsbasBus = d.Dfsbas / d.Df_bus;
    } else {
      d.tc2 = d.tv2 = d.D_DS = d.Lpi = 0;
      d.D_PA = 0;
    }
  } catch (const FalloEstandar& e) {
    // Up to here only local copies have changed, so leaving now keeps cfg exactly as it was.
    return Falla(f, ui, e);
  }

  // The formality ticks are stored with the choice of the parameter set.
  d.AltaFormalidad = cfg.dp.AltaFormalidad;
  d.Segregado = cfg.dp.Segregado;
  // Everything is stored at once, after the last conversion that could fail on a field. From here
  // on the order is fixed: dp, then the parameter set, then the forced shares.
  cfg.dp = d;
  AplicaFormalidad(cfg, alta, seg, ui);
  // After the set choice, so that a new mode's secondary shares do not undo
  // the ones a zero demand forces.
  FuerzaPorcentajes(dem, cfg.par);
  if (cfg.par.f_bus.actual == 0) cfg.par.f_bus.actual = 1.0;
  // The effective value starts again from the accepted one, replacing any earlier fsbusEf.
  cfg.dp.fsbusEf = cfg.dp.fsbus;
  // Marks the configuration as accepted, which also makes RestaurarConfig leave it alone from now
  // on.
  cfg.ConfigValida = true;
  return true;
}

bool AceptaDialogoConfig(FormularioConfig& f, Configuracion& cfg, Interfaz& ui) {
  // The short circuit stops at the first step that fails, so the user sees one message and
  // AceptarConfig never runs on a form that was refused.
  return CamposLlenos(f, ui) && ValidarConfig(f, cfg, ui) && AceptarConfig(f, cfg, ui);
}

// Puts back just the fields listed here; anything else in dp, such as Linic or Lcrit, keeps its
// present value.
void RestaurarConfig(Configuracion& cfg) {
  if (cfg.ConfigValida || !cfg.DesdeArchivo) return;
  const Respaldo& r = cfg.RespaldoArchivo;
  DatosParadero& d = cfg.dp;
  d.fsbus = r.fsbus;
  d.q = r.q;
  d.DdaS = r.DdaS;
  d.DdaB = r.DdaB;
  d.PPara = r.PPara;
  d.PBLL = r.PBLL;
  d.Detxb = r.Detxb;
  d.Long = r.Long;
  d.tsim = r.tsim;
  d.N = r.N;
  d.Pasan = r.Pasan;
  d.Det_Unica = r.Det_Unica;
}

// --- A dialog without a window ----------------------------------------------

FormularioConfigMemoria::FormularioConfigMemoria() {
  // A spin edit has its limits before its first value, as when it is created.
  for (const Campo& c : kCampos)
    if (EsGiro(c.c)) FijaLimites(c.c, c.min, c.max);
  // Also gives visible_ and habilitado_ their first values, as they have no initializers. Had the
  // loop above not run, Long's "12" would be clamped to 0..0 and then raised to 3. Calls made
  // during construction reach this class's own overrides, not those of a derived class.
  AplicaDiseno(*this);
}

std::string FormularioConfigMemoria::Texto(CtlConfig c) const {
  return texto_[static_cast<int>(c)];
}
void FormularioConfigMemoria::FijaTexto(CtlConfig c, std::string_view t) {
  const int i = static_cast<int>(c);
  // The other edits keep their text as given, even outside their limits or unreadable; such text
  // surfaces later in CamposLlenos or in a conversion.
  if (!EsGiro(c)) {
    texto_[i] = std::string(t);
    return;
  }
  // A text that is not a number leaves the spin edit's value as it was.
  double v = 0;
  // Clamped first and rounded after; as the limits are whole numbers, rounding cannot leave the
  // range. For N with limits 1..6, a 9 is kept as 6.
  if (TryStrToFloat(t, v))
    texto_[i] = FmtEnt(Round(std::clamp(v, static_cast<double>(min_[i]), static_cast<double>(max_[i]))));
}
bool FormularioConfigMemoria::Marcado(CtlConfig c) const {
  return marca_[static_cast<int>(c)];
}
void FormularioConfigMemoria::FijaMarcado(CtlConfig c, bool si) {
  marca_[static_cast<int>(c)] = si;
}
void FormularioConfigMemoria::FijaVisible(CtlConfig c, bool si) {
  visible_[static_cast<int>(c)] = si;
}
bool FormularioConfigMemoria::Visible(CtlConfig c) const {
  return visible_[static_cast<int>(c)];
}
void FormularioConfigMemoria::FijaHabilitado(CtlConfig c, bool si) {
  habilitado_[static_cast<int>(c)] = si;
}
bool FormularioConfigMemoria::Habilitado(CtlConfig c) const {
  return habilitado_[static_cast<int>(c)];
}
void FormularioConfigMemoria::FijaLimites(CtlConfig c, long minimo, long maximo) {
  const int i = static_cast<int>(c);
  min_[i] = minimo;
  max_[i] = maximo;
  // New limits apply at once to a value already held: a Long of 12 becomes 20 if the minimum rises
  // to 20. The text is passed as a copy because FijaTexto takes a view and overwrites the same
  // string.
  if (EsGiro(c)) FijaTexto(c, std::string(texto_[i]));
}
long FormularioConfigMemoria::Minimo(CtlConfig c) const {
  return min_[static_cast<int>(c)];
}
long FormularioConfigMemoria::Maximo(CtlConfig c) const {
  return max_[static_cast<int>(c)];
}

}  // namespace vadro
