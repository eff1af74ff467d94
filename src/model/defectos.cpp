/*
 * Loads the default parameters of the model from a text file and saves them back. NumerosLinea
 * gives the numbers that belong to each line and Lugar the place in Parametros where each one
 * lives, so reading and writing follow the same table. LeeArchivoDefectos takes a line's numbers
 * through Lector and then has FijaActual copy the new defaults into the current values, so a load
 * also replaces the values in use. GuardarDefectos asks first, builds the text from an edited copy
 * and adopts that copy once the file is written.
 */
#include "model/defectos.h"

#include <algorithm>
#include <string_view>

#include "common/archivos.h"
#include "common/fallo.h"
#include "common/lectorlineas.h"
#include "common/numeros.h"
#include "model/numerosdefectos.h"
#include "text/codigos.h"
#include "text/interfaz.h"

namespace vadro {

namespace {

// Numbers are read as a text file's numeric reads take them: after any run of
// blanks and line ends, up to the next blank or line end. The file is read as
// a stream and no further than its last line.
class Lector {
 public:
  explicit Lector(const std::string& ruta) : ruta_(ruta), lector_(ruta, kMaxLargoLinea) {}

  // The member of l that is not null chooses the conversion and the range: a real has no limits
  // here, entero takes -32768 to 32767 and byte 0 to 255.
  void Lee(const NumeroDefectos& n, const LugarNumero& l) {
    std::string_view tok = Token();
    // Only a file that really ended counts as a missing line. When the stop was at tope_, the
    // empty token goes on to the conversion and is reported as an invalid number.
    if (tok.empty() && fin_ && !tope_) {
      const int linea = std::max(n.linea, n_);
      throw FalloLectura(FalloLectura::Tipo::FaltaLinea, FalloEstandar::EntradaInvalida().what(), ruta_,
                         linea, n.nombre, tok, std::to_string(leidas_));
    }
    auto invalido = [&] {
      return FalloLectura(l.real ? FalloLectura::Tipo::NumeroInvalido : FalloLectura::Tipo::EnteroInvalido,
                          FalloEstandar::EntradaInvalida().what(), ruta_, n_, n.nombre, tok);
    };
    if (l.real) {
      if (!TryStrToFloat(tok, *l.real)) throw invalido();
      return;
    }
    long long v = 0;
    if (!TryStrToInt(tok, v)) throw invalido();
    const long long min = l.entero ? -32768 : 0, max = l.entero ? 32767 : 255;
    if (v < min || v > max)
      throw FalloLectura(FalloLectura::Tipo::FueraDeCampo, FalloEstandar::FueraDeRango().what(), ruta_, n_,
                         n.nombre, tok, std::to_string(min) + ".." + std::to_string(max));
    if (l.entero)
      *l.entero = static_cast<int16_t>(v);
    else
      *l.byte = static_cast<uint8_t>(v);
  }

  // The rest of the line after its last number is ignored.
  void SaltaLinea() { i_ = linea_.size(); }

 private:
  static bool Separa(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

  // Skips blanks across line ends, so a number missing from its line is taken from the next one.
  // The view lies in linea_ and lasts until another line is read.
  std::string_view Token() {
    for (;;) {
      while (i_ < linea_.size() && Separa(linea_[i_])) ++i_;
      if (i_ < linea_.size()) break;
      if (!OtraLinea()) return {};
    }
    size_t ini = i_;
    while (i_ < linea_.size() && !Separa(linea_[i_])) ++i_;
    return std::string_view(linea_).substr(ini, i_ - ini);
  }

  bool OtraLinea() {
    if (fin_) return false;
    tope_ = n_ >= kLineasDefectos;
    if (!tope_) {
      switch (lector_.Siguiente(linea_)) {
        case LectorLineas::Resultado::Linea:
          // Taken only when a line arrives, so at the end n_ still counts the lines read.
          n_ = lector_.Numero();
          i_ = 0;
          return true;
        case LectorLineas::Resultado::Larga:
          throw FalloLectura(FalloLectura::Tipo::LineaLarga, "", ruta_, lector_.Numero(), {}, {});
        case LectorLineas::Resultado::Fin:
          break;
      }
    }
    fin_ = true;
    leidas_ = n_;
    linea_.clear();
    i_ = 0;
    return false;
  }

  std::string ruta_;
  LectorLineas lector_;
  std::string linea_;
  size_t i_ = 0;
  int n_ = 0;  // the line being read, from 1
  bool fin_ = false;
  bool tope_ = false;  // stopped at the last line the file may have, not at its end
  int leidas_ = 0;
};

// Works on the reference, so a default of 0 becomes 0.01 in the stored default as well as in the
// current value.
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
    // The formal default is taken whatever the operating mode of cfg is.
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
  LeeArchivoDefectos(cfg, ruta);
}

// Writes straight into cfg, so an exception keeps the lines already read; the failing line may
// have new defaults beside its old current value.
void LeeArchivoDefectos(Configuracion& cfg, const std::string& ruta) {
  Lector lector(ruta);
  for (int linea = 1; linea <= kLineasDefectos; ++linea) {
    for (const NumeroDefectos& n : NumerosLinea(linea)) lector.Lee(n, Lugar(cfg.par, n));
    lector.SaltaLinea();
    // Has to follow the line's numbers, because it copies what they stored.
    FijaActual(cfg, linea);
  }
}

std::string TextoDefectos(const Parametros& par, const FuenteDefectos& fuente) {
  // par is const and Lugar hands out writable pointers, so they are taken on a copy.
  Parametros copia = par;
  std::string s;
  for (int linea = 1; linea <= kLineasDefectos; ++linea) {
    for (const NumeroDefectos& n : NumerosLinea(linea)) {
      if (n.campo > 0) s += ' ';
      std::optional<std::string> campo;
      // The source's text is used as it stands when there is one. A number marked kmh skips the
      // source and is written from the stored value, which is in m/s.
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
  // The edits go into the copy, which also supplies the numbers for which the source gives no
  // text.
  fuente.Almacena(nuevo);
  EscribeArchivo(ruta, TextoDefectos(nuevo, fuente));
  cfg.par = nuevo;
  return true;
}

}  // namespace vadro
