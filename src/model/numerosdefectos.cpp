/*
 * Holds the defaults file's layout as data, one table row per line, and tells from it where a
 * number is stored and what its field is called. Tabla expands the rows once into lists of
 * NumeroDefectos, which NumerosLinea and BuscaNumero hand out by line or by name. Lugar goes from
 * such an entry back to its row and applies the row's member pointer to a given Parametros; Valor
 * and RangoDe read through it. Line and place are the only link between the two, so the names in
 * Numeros and the pointers in Parte must keep the same order.
 */
#include "model/numerosdefectos.h"

#include <array>
#include <utility>
#include <variant>

#include "model/defectos.h"

namespace vadro {

namespace {

using Miembro =
    std::variant<ParTres<double> Parametros::*, ParTres<int16_t> Parametros::*, ParUno<double> Parametros::*,
                 DefectoRango<double> Parametros::*, ParUno<uint8_t> Parametros::*, uint8_t Parametros::*>;

// One line of the file: the parameter it holds, by the base of its fields'
// names. The dwell-time coefficients name their three defaults S, N and I
// (SBETA0, NBETA0, IBETA0), the other three-default parameters Ns, Nf and Ni
// (NsWs, NfWs, NiWs); a single default is N and the base (NTAU1), and the
// range ends add min and max (NBETA0min, NWsmax).
struct Linea {
  const char* base;
  // A pointer to member, not to an object, so one table serves whichever Parametros the caller
  // passes to Lugar.
  Miembro miembro;
  // Chooses between the two ways of naming three defaults; a row with a single default does not
  // look at it.
  bool beta = false;
  bool entero = false;  // reals that hold whole numbers
  bool kmh = false;
};

// A row's position is its line number less 1: moving a row changes which line of the file it
// stands for.
const std::array<Linea, kLineasDefectos> kLineas = {{
    {"BETA0", &Parametros::BETA0, true},
    {"BETA0P", &Parametros::BETA0P, true},
    {"BETA1", &Parametros::BETA1, true},
    {"BETA1P", &Parametros::BETA1P, true},
    {"BETA1PP", &Parametros::BETA1PP, true},
    {"BETA2", &Parametros::BETA2, true},
    {"BETA2P", &Parametros::BETA2P, true},
    {"BETA2PP", &Parametros::BETA2PP, true},
    {"TAU1", &Parametros::TAU1},
    {"TAU2", &Parametros::TAU2},
    {"MU", &Parametros::MU},
    {"Ws", &Parametros::Ws},
    {"Wb", &Parametros::Wb},
    {"Es1", &Parametros::Es1},
    {"Esn", &Parametros::Esn},
    {"Eb1", &Parametros::Eb1},
    {"Ebn", &Parametros::Ebn},
    {"fo", &Parametros::fo},
    {"fb", &Parametros::fb},
    {"Vbus", &Parametros::Vbus, false, false, true},
    {"f_bus", &Parametros::f_bus},
    {"fsbas", &Parametros::fsbas, false, true},
    {"fsbus", &Parametros::fsbus, false, true},
    {"MaxPax", &Parametros::MaxPax},
    {"Lbus", &Parametros::NLbus},
    {"C1", &Parametros::C1},
    {"C2", &Parametros::C2},
    {"C3", &Parametros::C3},
    {"C4", &Parametros::C4},
    {"AlfaS", &Parametros::AlfaS},
    {"AlfaB", &Parametros::AlfaB},
    {"PDSS2", &Parametros::PDSS2},
    {"PDBB2", &Parametros::PDBB2},
}};

// The number at place `campo` of a parameter.
template <class T>
T* Parte(ParTres<T>& t, int campo) {
  // Same order as the names Numeros makes: NfWs has place 1 and so gets &t.formal, NWsmax has
  // place 4 and gets &t.max.
  T* c[] = {&t.segregado, &t.formal, &t.informal, &t.min, &t.max};
  return c[campo];
}
template <class P>
auto* Parte(P& u, int campo) {
  // decltype takes the pointer type from defecto, so this body serves both reals and bytes.
  decltype(&u.defecto) c[] = {&u.defecto, &u.min, &u.max};
  return c[campo];
}
// Not being a template, this overload wins over the P& one for a plain byte, which has no defecto,
// min or max.
uint8_t* Parte(uint8_t& b, int) {
  return &b;
}

void Pon(LugarNumero& l, double* x) {
  l.real = x;
}
void Pon(LugarNumero& l, int16_t* x) {
  l.entero = x;
}
void Pon(LugarNumero& l, uint8_t* x) {
  l.byte = x;
}

std::vector<NumeroDefectos> Numeros(int linea, const Linea& l) {
  using TresEntero = ParTres<int16_t> Parametros::*;
  using UnoByte = ParUno<uint8_t> Parametros::*;
  using Unico = uint8_t Parametros::*;
  const bool tres = std::holds_alternative<ParTres<double> Parametros::*>(l.miembro) ||
                    std::holds_alternative<TresEntero>(l.miembro);
  // Found by exclusion: a new whole-number type added to Miembro counts as real until it is named
  // here too.
  const bool real = !std::holds_alternative<TresEntero>(l.miembro) &&
                    !std::holds_alternative<UnoByte>(l.miembro) && !std::holds_alternative<Unico>(l.miembro);
  const std::string b = l.base;
  std::vector<NumeroDefectos> v;
  auto agrega = [&](std::string nombre, bool rango) {
    NumeroDefectos n;
    n.linea = linea;
    // The size before the push is the place on the line, so the order of the agrega calls below
    // fixes the numbering.
    n.campo = static_cast<int>(v.size());
    n.nombre = std::move(nombre);
    n.rango = rango;
    n.real = real;
    n.entero = l.entero || !real;
    n.kmh = l.kmh;
    v.push_back(std::move(n));
  };
  if (!tres) {
    agrega("N" + b, false);
  } else if (l.beta) {
    for (const char* modo : {"S", "N", "I"}) agrega(modo + b, false);
  } else {
    for (const char* modo : {"Ns", "Nf", "Ni"}) agrega(modo + b, false);
  }
  if (!std::holds_alternative<Unico>(l.miembro)) {
    agrega("N" + b + "min", true);
    agrega("N" + b + "max", true);
  }
  return v;
}

const std::vector<std::vector<NumeroDefectos>>& Tabla() {
  // Built on first use and not changed afterwards, so the references and pointers given out stay
  // good until the program ends.
  static const std::vector<std::vector<NumeroDefectos>> t = [] {
    std::vector<std::vector<NumeroDefectos>> lineas;
    for (size_t i = 0; i < kLineas.size(); ++i)
      lineas.push_back(Numeros(static_cast<int>(i) + 1, kLineas[i]));
    return lineas;
  }();
  return t;
}

}  // namespace

const std::vector<NumeroDefectos>& NumerosLinea(int linea) {
  return Tabla().at(static_cast<size_t>(linea - 1));
}

const NumeroDefectos* BuscaNumero(std::string_view nombre) {
  for (const auto& linea : Tabla())
    for (const NumeroDefectos& n : linea)
      if (n.nombre == nombre) return &n;
  return nullptr;
}

LugarNumero Lugar(Parametros& p, const NumeroDefectos& n) {
  LugarNumero l;
  std::visit([&](auto miembro) { Pon(l, Parte(p.*miembro, n.campo)); },
             kLineas[static_cast<size_t>(n.linea - 1)].miembro);
  return l;
}

double Valor(const Parametros& p, const NumeroDefectos& n) {
  // Only read through.
  const LugarNumero l = Lugar(const_cast<Parametros&>(p), n);
  if (l.real) return *l.real;
  return l.entero ? *l.entero : *l.byte;
}

bool RangoDe(const Parametros& p, const NumeroDefectos& n, double& min, double& max) {
  const std::vector<NumeroDefectos>& l = NumerosLinea(n.linea);
  // A range needs a default and two ends, so 3 numbers at least. NLbus stands alone on its line;
  // min and max then keep what the caller had in them.
  if (l.size() < 3) return false;
  min = Valor(p, l[l.size() - 2]);
  max = Valor(p, l[l.size() - 1]);
  return true;
}

}  // namespace vadro
