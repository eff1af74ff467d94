#include "model/defectos.h"

#include <string_view>

#include "common/archivos.h"
#include "common/fallo.h"
#include "common/numeros.h"
#include "model/numerosdefectos.h"
#include "text/codigos.h"
#include "text/interfaz.h"

namespace vadro {

namespace {

// Numbers are read as a text file's numeric reads take them: after any run of
// blanks and line ends, up to the next blank or line end.
class Lector {
 public:
  explicit Lector(std::string_view t) : t_(t) {}

  void Lee(const LugarNumero& n) {
    std::string_view tok = Token();
    if (n.real) {
      if (!TryStrToFloat(tok, *n.real)) throw FalloEstandar::EntradaInvalida();
      return;
    }
    long long v = 0;
    if (!TryStrToInt(tok, v)) throw FalloEstandar::EntradaInvalida();
    if (n.entero)
      *n.entero = AInt16(v);
    else
      *n.byte = AByte(v);
  }

  // The rest of the line after its last number is ignored.
  void SaltaLinea() {
    size_t lf = t_.find('\n', i_);
    i_ = lf == std::string_view::npos ? t_.size() : lf + 1;
  }

 private:
  static bool Separa(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

  std::string_view Token() {
    while (i_ < t_.size() && Separa(t_[i_])) ++i_;
    size_t ini = i_;
    while (i_ < t_.size() && !Separa(t_[i_])) ++i_;
    return t_.substr(ini, i_ - ini);
  }

  std::string_view t_;
  size_t i_ = 0;
};

double SinCero(double& defecto) {
  if (defecto == 0) defecto = 0.01;
  return defecto;
}

// The current values that follow from line `linea` once it is stored.
void FijaActual(Configuracion& cfg, int linea) {
  Parametros& p = cfg.par;
  DatosParadero& d = cfg.dp;
  // clang-format off
  switch (linea) {
    case 1: p.BETA0.actual = p.BETA0.formal; break;
    case 2: p.BETA0P.actual = p.BETA0P.formal; break;
    case 3: p.BETA1.actual = p.BETA1.formal; break;
    case 4: p.BETA1P.actual = p.BETA1P.formal; break;
    case 5: p.BETA1PP.actual = p.BETA1PP.formal; break;
    case 6: p.BETA2.actual = p.BETA2.formal; break;
    case 7: p.BETA2P.actual = p.BETA2P.formal; break;
    case 8: p.BETA2PP.actual = p.BETA2PP.formal; break;
    case 9: p.TAU1.actual = p.TAU1.defecto; break;
    case 10: p.TAU2.actual = p.TAU2.defecto; break;
    case 11: p.MU.actual = SinCero(p.MU.defecto); break;
    case 12: p.Ws.actual = p.Ws.formal; break;
    case 13: p.Wb.actual = p.Wb.formal; break;
    case 14: p.Es1.actual = p.Es1.formal; break;
    case 15: p.Esn.actual = p.Esn.formal; break;
    case 16: p.Eb1.actual = p.Eb1.formal; break;
    case 17: p.Ebn.actual = p.Ebn.formal; break;
    case 18: p.fo.actual = SinCero(p.fo.defecto); break;
    case 19: p.fb.actual = SinCero(p.fb.defecto); break;
    case 20: p.Vbus.actual = p.Vbus.defecto; break;
    case 21: p.f_bus.actual = d.Uf_bus = d.Df_bus = p.f_bus.defecto; break;
    case 22: d.Ufsbas = d.Dfsbas = p.fsbas.defecto; break;
    case 23: d.fsbus = p.fsbus.defecto; break;
    case 24: p.MaxPax.actual = p.MaxPax.defecto; break;
    case 25: p.Lbus = p.NLbus; break;
    case 26: p.C1.actual = p.C1.formal; break;
    case 27: p.C2.actual = p.C2.formal; break;
    case 28: p.C3.actual = p.C3.formal; break;
    case 29: p.C4.actual = p.C4.formal; break;
    case 30: p.AlfaS.actual = p.AlfaS.formal; break;
    case 31: p.AlfaB.actual = p.AlfaB.formal; break;
    case 32: p.PDSS2.actual = p.PDSS2.formal; break;
    case 33: p.PDBB2.actual = p.PDBB2.formal; break;
    default: break;
  }
  // clang-format on
}

}  // namespace

void LeerDefectos(Configuracion& cfg, Interfaz& ui, const std::string& ruta) {
  if (!ExisteArchivo(ruta)) {
    ui.Mensaje(kMsgSinDefectos, 'E');
    return;
  }
  const std::string texto = LeeArchivo(ruta);
  Lector lector(texto);
  for (int linea = 1; linea <= kLineasDefectos; ++linea) {
    for (const NumeroDefectos& n : NumerosLinea(linea)) lector.Lee(Lugar(cfg.par, n));
    lector.SaltaLinea();
    FijaActual(cfg, linea);
  }
}

std::string TextoDefectos(const Parametros& par, const FuenteDefectos& fuente) {
  Parametros copia = par;
  std::string s;
  for (int linea = 1; linea <= kLineasDefectos; ++linea) {
    for (const NumeroDefectos& n : NumerosLinea(linea)) {
      if (n.campo > 0) s += ' ';
      std::optional<std::string> campo;
      if (!n.kmh) campo = fuente.TextoCampo(linea, n.campo);
      const LugarNumero l = Lugar(copia, n);
      if (campo)
        s += *campo;
      else if (l.real)
        s += General5(*l.real);
      else
        s += FmtEnt(l.entero ? *l.entero : *l.byte);
    }
    s += "\r\n";
  }
  return s;
}

bool GuardarDefectos(Configuracion& cfg, Interfaz& ui, const std::string& ruta,
                     const FuenteDefectos& fuente) {
  switch (ui.Mensaje(kMsgGuardarDefectos, 'C')) {
    case Boton::Si:
      break;
    case Boton::No:
      ui.Mensaje(kMsgDefectosSinCambios, 'I');
      return false;
    default:  // unanswered: nothing is done either way
      return false;
  }
  // Stored only once the file is written, so a failure leaves both as they were.
  Parametros nuevo = cfg.par;
  fuente.Almacenar(nuevo);
  EscribeArchivo(ruta, TextoDefectos(nuevo, fuente));
  cfg.par = nuevo;
  return true;
}

}  // namespace vadro
