/*
 * Reads and writes a stop configuration as 82 lines of text whose meaning lies in their position
 * alone. A Lineas object hands out the lines from a file or from memory and converts them, and the
 * internal Lee stores the values in the Configuracion while it fills the dialog. TextoConfig goes
 * the other way and builds the text from the stored values. The reads in Lee, the names in kCampos
 * and the writes in TextoConfig must keep the same order, so a line added or moved in one has to
 * change in all three.
 */
#include "model/configfile.h"

#include <cmath>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "common/archivos.h"
#include "common/codificacion.h"
#include "common/fallo.h"
#include "common/lectorlineas.h"
#include "common/numeros.h"
#include "model/formconfig.h"
#include "model/valores.h"
#include "text/interfaz.h"

namespace vadro {

namespace {

constexpr size_t kLargoLinea = 255;

// The value of each line, by the name the file's table gives it.
constexpr const char* kCampos[kLineasConfig] = {
    "FileId",     "q",
    "RGPax",      "DdaS",
    "DdaB",       "PPara",
    "PBLL",       "Detxb",
    "Linic",      "Long",
    "Lcrit",      "tsim",
    "ed_sb1",     "ed_bs1",
    "p2_sb1",     "p2_bs1",
    "N",          "uniforme",
    "Pasan",      "modelo",
    "Det_Unica",  "ProxSal",
    "hay2Pistas", "SimAnim",
    "D_BETA",     "AltaFormalidad",
    "Segregado",  "HaySemUS",
    "tc",         "tv",
    "dpar",       "qa",
    "pctv",       "d_prom",
    "f_vira",     "Uf_bus",
    "HaySemDS",   "tc2",
    "tv2",        "D_DS",
    "Lpi",        "D_PA",
    "Df_bus",     "BETA0",
    "BETA0P",     "BETA1",
    "BETA1P",     "BETA1PP",
    "BETA2",      "BETA2P",
    "BETA2PP",    "TAU1",
    "TAU2",       "MU",
    "Ws",         "Wb",
    "Es1",        "Esn",
    "Eb1",        "Ebn",
    "fo",         "fb",
    "Vbus",       "fsbus",
    "Ufsbas",     "Dfsbas",
    "f_bus",      "NRep",
    "MaxPax",     "Lbus",
    "NPuertas",   "C1",
    "C2",         "C3",
    "C4",         "ValorExplicito",
    "AlfaS",      "AlfaB",
    "PDSS",       "PDBB",
    "PDSS2",      "PDBB2",
};

// An identification never carries control characters into the dialog or
// the report: each becomes a blank.
std::string SinControles(std::string_view s) {
  std::string r(s);
  // The cast matters where char is signed: a byte such as 0xE9 would compare as negative, fall
  // below 0x20 and be blanked, and accented letters would be lost.
  for (char& c : r)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
  return r;
}

// Hands out the file's lines in order, read as a stream or from lines
// already in memory. Past the end every line is empty, so a short file fails
// at its first missing number; each failure names the file, the line and its
// value.
class Lineas {
 public:
  explicit Lineas(const std::string& ruta) : ruta_(ruta), lector_(std::in_place, ruta, kLargoLinea) {}
  // Only the address of the vector is kept, so it must outlive this object; lector_ stays empty,
  // which makes Lee read from memory.
  Lineas(const std::string& nombre, const std::vector<std::string>& lineas)
      : ruta_(nombre), memoria_(&lineas) {}

  void PorBus(bool si) { porBus_ = si; }
  bool Acabado() const { return falta_; }  // the last line asked for was past the end

  // The view points into linea_ and is overwritten by the next call, so a caller that keeps the
  // text must copy it.
  std::string_view Siguiente() {
    // Counted before reading and also past the end, so an error names the line that was wanted:
    // with a file of 10 lines the eleventh request leaves n_ at 11 and leidas_ at 10.
    ++n_;
    if (!falta_) {
      switch (Lee()) {
        case LectorLineas::Resultado::Linea:
          return linea_;
        case LectorLineas::Resultado::Fin:
          falta_ = true;
          leidas_ = n_ - 1;
          break;
        case LectorLineas::Resultado::Larga:
          throw Falla(FalloLectura::Tipo::LineaLarga, "");
      }
    }
    linea_.clear();
    return linea_;
  }
  // Line conversions. The standard wording carries the line's text.
  long long Entero() {
    std::string_view s = Siguiente();
    long long v = 0;
    if (!TryStrToInt(s, v)) throw Invalido(FalloEstandar::EnteroInvalido(TextoVisible(s)), true);
    return v;
  }
  double Real() {
    std::string_view s = Siguiente();
    double v = 0;
    if (!TryStrToFloat(s, v)) throw Invalido(FalloEstandar::RealInvalido(TextoVisible(s)));
    return v;
  }
  // A real that waits in the dialog as text (the per-bus demands) is
  // checked all the same: junk is a format error of its line.
  std::string TextoReal() {
    // The converted value is dropped; the call is made for its check and because it leaves the
    // line's text in linea_.
    Real();
    return linea_;
  }
  int16_t Int16() { return Ajusta(Entero(), kMinInt16, kMaxInt16); }
  uint8_t Byte() { return static_cast<uint8_t>(Ajusta(Entero(), 0, 255)); }
  // A real rounded to a whole number: held as an integer, or (the
  // saturation flows) as a real.
  int16_t RealRedondeado() { return Ajusta(Redondeado(Real()), kMinInt16, kMaxInt16); }
  long long RealEntero() { return Redondeado(Real()); }
  // Returns the value unrounded once it is known to be roundable, so the caller may keep the
  // fraction and still round for display.
  double RealRedondeable() {
    const double v = Real();
    Redondeado(v);
    return v;
  }
  bool Marca() { return Entero() != 0; }

 private:
  static constexpr long long kMinInt16 = -32768, kMaxInt16 = 32767;
  // Kept a little inside the 64-bit range, which ends near 9.223e18, so that the conversion to
  // long long cannot overflow.
  static constexpr long long kMinRedondeo = -9200000000000000000LL, kMaxRedondeo = 9200000000000000000LL;

  long long Redondeado(double v) const {
    // Written as a negated comparison so that a NaN, which compares false, is refused as well.
    if (!(std::fabs(v) < 9.2e18)) throw FueraDeCampo(kMinRedondeo, kMaxRedondeo);
    return Round(v);
  }
  int16_t Ajusta(long long v, long long min, long long max) const {
    if (v < min || v > max) throw FueraDeCampo(min, max);
    return static_cast<int16_t>(v);
  }
  // Takes the line number, field name and text from the current state, so the error must be built
  // before another line is asked for.
  FalloLectura Falla(FalloLectura::Tipo tipo, std::string_view estandar, std::string detalle = {}) const {
    return FalloLectura(tipo, estandar, ruta_, n_, std::string(CampoConfig(n_, porBus_)), linea_,
                        std::move(detalle));
  }
  FalloLectura Invalido(const FalloEstandar& estandar, bool entero = false) const {
    // A conversion that fails past the end is reported as a missing line, with the count of lines
    // read as detail. An empty line that does exist stays an invalid number.
    if (falta_) return Falla(FalloLectura::Tipo::FaltaLinea, estandar.what(), std::to_string(leidas_));
    return Falla(entero ? FalloLectura::Tipo::EnteroInvalido : FalloLectura::Tipo::NumeroInvalido,
                 estandar.what());
  }
  FalloLectura FueraDeCampo(long long min, long long max) const {
    return Falla(FalloLectura::Tipo::FueraDeCampo, FalloEstandar::FueraDeRango().what(),
                 std::to_string(min) + ".." + std::to_string(max));
  }

  LectorLineas::Resultado Lee() {
    if (lector_) return lector_->Siguiente(linea_);
    // Siguiente has already raised n_, so line n_ sits at index n_ - 1 and the end is reached when
    // n_ exceeds the size.
    if (static_cast<size_t>(n_) > memoria_->size()) return LectorLineas::Resultado::Fin;
    linea_ = (*memoria_)[static_cast<size_t>(n_) - 1].substr(0, kLargoLinea);
    return LectorLineas::Resultado::Linea;
  }

  std::string ruta_;
  std::optional<LectorLineas> lector_;
  const std::vector<std::string>* memoria_ = nullptr;
  std::string linea_;
  int n_ = 0;  // the line being read, from 1
  bool falta_ = false;
  int leidas_ = 0;
  bool porBus_ = false;
};

std::string Ent(long long v) {
  return FmtEnt(v);
}

}  // namespace

namespace {
void Lee(Configuracion& cfg, const std::string& ruta, Lineas& l, FormularioConfig& f, Interfaz& ui);
}  // namespace

std::vector<std::string> LineasConfig(const std::string& ruta) {
  Lineas l(ruta);
  std::vector<std::string> v;
  for (int i = 0; i < kLineasConfig; ++i) {
    std::string_view s = l.Siguiente();
    if (l.Acabado()) break;
    v.emplace_back(s);
  }
  return v;
}

void LeerConfig(Configuracion& cfg, const std::string& ruta, FormularioConfig& f, Interfaz& ui) {
  Lineas l(ruta);
  Lee(cfg, ruta, l, f, ui);
}

void LeerConfig(Configuracion& cfg, const std::string& nombre, const std::vector<std::string>& lineas,
                FormularioConfig& f, Interfaz& ui) {
  Lineas l(nombre, lineas);
  Lee(cfg, nombre, l, f, ui);
}

namespace {

// The calls on l must follow file order, as each one consumes the next line. Values go straight
// into cfg, so an exception leaves it and the dialog filled up to the failing line.
void Lee(Configuracion& cfg, const std::string& ruta, Lineas& l, FormularioConfig& f, Interfaz& ui) {
  DatosParadero& d = cfg.dp;
  Parametros& p = cfg.par;
  using C = CtlConfig;

  // Cleared before the first read, so that a failure halfway cannot leave an old true standing
  // beside mixed values.
  cfg.ConfigValida = false;
  f.FijaTitulo(TextoArchivoAUtf8(ruta));

  // 1-12: identification, demand, physical data, period.
  d.FileId = SinControles(l.Siguiente());
  f.FijaTexto(C::FileId, TextoArchivoAUtf8(d.FileId));
  d.q = l.Int16();
  f.FijaTexto(C::q, Ent(d.q));
  d.RGPax = l.Marca();
  l.PorBus(d.RGPax);
  f.FijaPorBus(d.RGPax);
  AlClicRGPax(f);
  if (d.RGPax) {
    // Per bus: the texts wait in the dialog and are stored when it is accepted.
    f.FijaTexto(C::DdaSbus, l.TextoReal());
    f.FijaTexto(C::DdaBbus, l.TextoReal());
  } else {
    d.DdaS = l.Int16();
    f.FijaTexto(C::DdaS, Ent(d.DdaS));
    d.DdaB = l.Int16();
    f.FijaTexto(C::DdaB, Ent(d.DdaB));
  }
  d.PPara = l.RealRedondeado();
  f.FijaTexto(C::PPara, Ent(d.PPara));
  d.PBLL = l.RealRedondeado();
  f.FijaTexto(C::PBLL, Ent(d.PBLL));
  d.Detxb = l.Real();
  f.FijaTexto(C::Detxb, FmtReal(d.Detxb, 0, 2));
  d.Linic = l.Int16();
  f.FijaTexto(C::Linic, Ent(d.Linic));
  d.Long = l.RealRedondeado();
  f.FijaTexto(C::Long, Ent(d.Long));
  d.Lcrit = l.Int16();
  f.FijaTexto(C::Lcrit, Ent(d.Lcrit));
  // Whole minutes in the dialog: a period beyond them is outside its field.
  const double minutos = l.RealRedondeable();
  f.FijaTexto(C::tsim, Ent(Round(minutos)));
  // The file holds minutes and the field hours: 90 becomes 1.5. The division uses the unrounded
  // minutes, so a fraction such as 90.5 survives here although the dialog shows a whole number.
  d.tsim = minutos / 60;

  // 13-17: modes of the passenger counts, berths.
  d.ed_sb1 = l.Byte();
  f.FijaTexto(C::ed_sb1, Ent(d.ed_sb1));
  d.ed_bs1 = l.Byte();
  f.FijaTexto(C::ed_bs1, Ent(d.ed_bs1));
  AlCambiarEdBs1(f);
  d.p2_sb1 = l.Real();
  f.FijaTexto(C::p2_sb1, General5(d.p2_sb1));
  d.p2_bs1 = l.Real();
  f.FijaTexto(C::p2_bs1, General5(d.p2_bs1));
  AlSalirEdSb1(f);
  AlSalirEdBs1(f);
  d.N = l.Int16();
  f.FijaTexto(C::N, Ent(d.N));

  // 18-28: operating flags, in file order with their click behaviours.
  d.uniforme = l.Marca();
  f.FijaMarcado(C::uniforme, d.uniforme);
  d.Pasan = l.Marca();
  f.FijaMarcado(C::Pasan, d.Pasan);
  d.modelo = l.Marca();
  f.FijaMarcado(C::modelo, d.modelo);
  AlClicModelo(f, cfg, ui);
  d.Det_Unica = l.Marca();
  f.FijaMarcado(C::Det_Unica, d.Det_Unica);
  AlClicDetUnica(f);
  d.ProxSal = l.Marca();
  f.FijaMarcado(C::ProxSal, d.ProxSal);
  // Stored as the file gives it; only the box is inverted, so a 1 leaves it unchecked.
  d.hay2Pistas = l.Marca();
  f.FijaMarcado(C::hay2Pistas, !d.hay2Pistas);  // the box says "not allowed"
  cfg.SimAnim = l.Marca();
  ui.MarcaAnimacion(cfg.SimAnim);
  d.D_BETA = l.Marca();
  f.FijaMarcado(C::D_BETA, d.D_BETA);
  d.AltaFormalidad = l.Marca();
  f.FijaMarcado(C::AltaFormalidad, d.AltaFormalidad);
  AlClicAltaFormalidad(f);
  d.Segregado = l.Marca();
  f.FijaMarcado(C::Segregado, d.Segregado);
  d.HaySemUS = l.Marca();
  f.FijaMarcado(C::HaySemUS, d.HaySemUS);

  // 29-36: upstream signal.
  d.tc = l.Int16();
  f.FijaTexto(C::tc, Ent(d.tc));
  d.tv = l.Int16();
  f.FijaTexto(C::tv, Ent(d.tv));
  d.dpar = l.RealRedondeado();
  f.FijaTexto(C::dpar, Ent(d.dpar));
  d.qa = l.RealRedondeado();
  f.FijaTexto(C::qa, Ent(d.qa));
  d.pctv = l.Int16();
  f.FijaTexto(C::pctv, Ent(d.pctv));
  HabilitaPctv(f);
  d.d_prom = l.RealRedondeado();
  f.FijaTexto(C::d_prom, Ent(d.d_prom));
  d.f_vira = l.Real();
  f.FijaTexto(C::f_vira, General5(d.f_vira));
  d.Uf_bus = l.Real();
  f.FijaTexto(C::Uf_bus, General5(d.Uf_bus));

  // 37-43: downstream signal.
  d.HaySemDS = l.Marca();
  f.FijaMarcado(C::HaySemDS, d.HaySemDS);
  d.tc2 = l.Int16();
  f.FijaTexto(C::tc2, Ent(d.tc2));
  d.tv2 = l.Int16();
  f.FijaTexto(C::tv2, Ent(d.tv2));
  d.D_DS = l.Int16();
  f.FijaTexto(C::D_DS, Ent(d.D_DS));
  d.Lpi = l.RealRedondeado();
  f.FijaTexto(C::Lpi, Ent(d.Lpi));
  d.D_PA = l.Real();
  f.FijaTexto(C::D_PA, General5(d.D_PA));
  d.Df_bus = l.Real();
  f.FijaTexto(C::Df_bus, General5(d.Df_bus));

  // 44-63: current model parameters, stored only.
  for (ParTres<double>* t :
       {&p.BETA0, &p.BETA0P, &p.BETA1, &p.BETA1P, &p.BETA1PP, &p.BETA2, &p.BETA2P, &p.BETA2PP})
    t->actual = l.Real();
  // Reading fills only the actual members; the defaults and ranges of these parameters are not in
  // this file.
  p.TAU1.actual = l.Real();
  p.TAU2.actual = l.Real();
  p.MU.actual = l.Real();
  for (ParTres<double>* t : {&p.Ws, &p.Wb, &p.Es1, &p.Esn, &p.Eb1, &p.Ebn}) t->actual = l.Real();
  p.fo.actual = l.Real();
  p.fb.actual = l.Real();
  p.Vbus.actual = l.Real();

  // 64-66: saturation flows, whole numbers shown in the dialog.
  for (auto [valor, campo] :
       {std::pair{&d.fsbus, C::fsbus}, {&d.Ufsbas, C::Ufsbas}, {&d.Dfsbas, C::Dfsbas}}) {
    // Rounded before it is stored, so the field and the dialog hold the same whole number: 1800.2
    // gives 1800 in both.
    const long long v = l.RealEntero();
    *valor = static_cast<double>(v);
    f.FijaTexto(campo, Ent(v));
  }

  // 67-82: run settings and the rest of the parameters.
  p.f_bus.actual = l.Real();
  cfg.NRep = l.Int16();
  ui.FijaRepeticiones(cfg.NRep);
  p.MaxPax.actual = l.Byte();
  p.Lbus = l.Byte();
  p.NPuertas = l.Byte();
  for (ParTres<double>* t : {&p.C1, &p.C2, &p.C3, &p.C4}) t->actual = l.Real();
  p.ValorExplicito = l.Marca();
  p.AlfaS.actual = l.Real();
  p.AlfaB.actual = l.Real();
  p.PDSS = l.Int16();
  p.PDBB = l.Int16();
  p.PDSS2.actual = l.Int16();
  p.PDBB2.actual = l.Int16();

  // Reached only when the 82 lines were converted, so neither the flag nor the backup comes from a
  // partial reading.
  cfg.DesdeArchivo = true;
  TomaRespaldo(cfg);
}

}  // namespace

std::string_view CampoConfig(int linea, bool porBus) {
  if (linea < 1 || linea > kLineasConfig) return {};
  if (porBus && linea == 4) return "DdaSbus";
  if (porBus && linea == 5) return "DdaBbus";
  return kCampos[linea - 1];
}

int LineaConfig(std::string_view campo) {
  if (campo == "DdaSbus") return 4;
  if (campo == "DdaBbus") return 5;
  for (int i = 0; i < kLineasConfig; ++i)
    if (campo == kCampos[i]) return i + 1;
  return 0;
}

// Each call to linea, ent, real or marca adds one line, so the sequence of calls is the file
// format and has to mirror the reads in Lee.
std::string TextoConfig(const Configuracion& cfg) {
  const DatosParadero& d = cfg.dp;
  const Parametros& p = cfg.par;
  std::string s;
  auto linea = [&s](std::string_view v) {
    s += v;
    s += "\r\n";
  };
  auto ent = [&](long long v) { linea(FmtEnt(v)); };
  auto real = [&](double v) { linea(General5(v)); };
  auto marca = [&](bool v) { linea(v ? "1" : "0"); };

  // The reader skips one byte-order mark before the first line: an
  // identification that itself begins with one gets another in front, so
  // that it reads back as it was.
  const std::string_view id = std::string_view(d.FileId).substr(0, kLargoLinea);
  if (id.substr(0, 3) == "\xEF\xBB\xBF") s += "\xEF\xBB\xBF";
  linea(id);
  ent(d.q);
  marca(d.RGPax);
  // Only the pair that RGPax selects is written, on the same two lines; the other pair does not
  // reach the file.
  if (d.RGPax) {
    real(d.DdaSbus);
    real(d.DdaBbus);
  } else {
    ent(d.DdaS);
    ent(d.DdaB);
  }
  ent(d.PPara);
  ent(d.PBLL);
  real(d.Detxb);
  ent(d.Linic);
  ent(d.Long);
  ent(d.Lcrit);
  // Back from hours to minutes, 1.5 giving 90, and written as a real because the minutes may carry
  // a fraction.
  real(d.tsim * 60);
  ent(d.ed_sb1);
  ent(d.ed_bs1);
  real(d.p2_sb1);
  real(d.p2_bs1);
  ent(d.N);
  for (bool b : {d.uniforme, d.Pasan, d.modelo, d.Det_Unica, d.ProxSal, d.hay2Pistas, cfg.SimAnim, d.D_BETA,
                 d.AltaFormalidad, d.Segregado, d.HaySemUS})
    marca(b);
  for (int16_t v : {d.tc, d.tv, d.dpar, d.qa, d.pctv, d.d_prom}) ent(v);
  real(d.f_vira);
  real(d.Uf_bus);
  marca(d.HaySemDS);
  for (int16_t v : {d.tc2, d.tv2, d.D_DS, d.Lpi}) ent(v);
  real(d.D_PA);
  real(d.Df_bus);
  for (const ParTres<double>* t :
       {&p.BETA0, &p.BETA0P, &p.BETA1, &p.BETA1P, &p.BETA1PP, &p.BETA2, &p.BETA2P, &p.BETA2PP})
    real(t->actual);
  real(p.TAU1.actual);
  real(p.TAU2.actual);
  real(p.MU.actual);
  for (const ParTres<double>* t : {&p.Ws, &p.Wb, &p.Es1, &p.Esn, &p.Eb1, &p.Ebn}) real(t->actual);
  real(p.fo.actual);
  real(p.fb.actual);
  real(p.Vbus.actual);
  // These three hold whole numbers but go out as reals, which RealEntero accepts on the way back.
  real(d.fsbus);
  real(d.Ufsbas);
  real(d.Dfsbas);
  real(p.f_bus.actual);
  ent(cfg.NRep);
  ent(p.MaxPax.actual);
  ent(p.Lbus);
  ent(p.NPuertas);
  for (const ParTres<double>* t : {&p.C1, &p.C2, &p.C3, &p.C4}) real(t->actual);
  marca(p.ValorExplicito);
  real(p.AlfaS.actual);
  real(p.AlfaB.actual);
  ent(p.PDSS);
  ent(p.PDBB);
  // PDSB and PDSB2 are left out, since they follow from the other shares, and so are the defaults
  // and ranges.
  ent(p.PDSS2.actual);
  ent(p.PDBB2.actual);
  return s;
}

void GuardarConfig(const Configuracion& cfg, const std::string& ruta) {
  EscribeArchivo(ruta, TextoConfig(cfg));
}

}  // namespace vadro
