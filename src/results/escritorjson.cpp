/*
 * Writes JSON text piece by piece onto the end of a caller's string, without building the document
 * first. niveles_ holds the open containers and whether each is still empty, which decides commas
 * and line breaks. Inside an object Clave has to come before each value, and each Objeto or Lista
 * needs its Cierra. The serializer appends to the same string, so separators must be in place
 * before it runs.
 */
#include "results/escritorjson.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <utility>

namespace vadro {

namespace {

// The bytes of a key written as they are: printable ASCII but a quote and a
// backslash, which the serializer would write unchanged.
constexpr std::array<bool, 256> kLlanos = [] {
  std::array<bool, 256> a{};
  for (int c = 0x20; c < 0x7f; ++c) a[static_cast<size_t>(c)] = c != '"' && c != '\\';
  return a;
}();

bool ClaveLlana(std::string_view k) {
  bool llana = true;
  for (const char c : k) llana &= kLlanos[static_cast<unsigned char>(c)];
  return llana;
}

}  // namespace

EscritorJson::EscritorJson(std::string& texto, int sangria, int margen)
    : t_(texto),
      sangria_(sangria),
      margen_(margen),
      ser_(nlohmann::detail::output_adapter<char>(texto), ' ', Json::error_handler_t::replace) {
  niveles_.reserve(8);
}

EscritorJson::~EscritorJson() = default;

// Asked for only when sangria_ is not negative: margin 2, step 4 and two open levels give 10
// spaces.
size_t EscritorJson::Sangria() const {
  return static_cast<size_t>(margen_) + niveles_.size() * static_cast<size_t>(sangria_);
}

void EscritorJson::AntesDeValor() {
  // Clave has already put the separator, so the value follows its colon directly.
  if (trasClave_) {
    trasClave_ = false;
    return;
  }
  if (niveles_.empty()) return;
  Nivel& n = niveles_.back();
  if (sangria_ < 0) {
    if (!n.vacio) t_ += ',';
  } else {
    t_.append(n.vacio ? "\n" : ",\n");
    t_.append(Sangria(), ' ');
  }
  n.vacio = false;
}

void EscritorJson::DespuesDeValor() {
  // Looked at only after a complete value, so the text can grow past tope_ before it is handed
  // over. Clearing it is harmless to what follows, as separators depend on niveles_ and not on
  // earlier text.
  if (vacia_ && t_.size() >= tope_) {
    vacia_(t_);
    t_.clear();
  }
}

void EscritorJson::Objeto() {
  AntesDeValor();
  t_ += '{';
  niveles_.push_back({true, true});
}

void EscritorJson::Lista() {
  AntesDeValor();
  t_ += '[';
  niveles_.push_back({false, true});
}

void EscritorJson::Cierra() {
  const Nivel n = niveles_.back();
  // Popped before Sangria is asked, so the bracket lines up with the line that opened it. An empty
  // container closes at once, as {} or [].
  niveles_.pop_back();
  if (sangria_ >= 0 && !n.vacio) {
    t_ += '\n';
    t_.append(Sangria(), ' ');
  }
  t_ += n.objeto ? '}' : ']';
  DespuesDeValor();
}

void EscritorJson::Clave(std::string_view clave) {
  if (!ClaveLlana(clave)) {
    AntesDeValor();
    ser_.dump(Json(std::string(clave)), false, false, 0);
    t_.append(sangria_ < 0 ? ":" : ": ");
    trasClave_ = true;
    return;
  }
  // The separator, the indentation, the key and the colon at once: a
  // document is mostly these.
  Nivel& n = niveles_.back();
  const size_t margen = sangria_ < 0 ? 0 : Sangria();
  const size_t antes = t_.size();
  // Room for the most that can be added: comma, line feed, two quotes, colon and space make the 6.
  // The string is cut back below to what was really written.
  t_.resize(antes + margen + clave.size() + 6);
  char* p = t_.data() + antes;
  if (!n.vacio) *p++ = ',';
  if (sangria_ >= 0) {
    *p++ = '\n';
    std::memset(p, ' ', margen);
    p += margen;
  }
  *p++ = '"';
  std::memcpy(p, clave.data(), clave.size());
  p += clave.size();
  *p++ = '"';
  *p++ = ':';
  if (sangria_ >= 0) *p++ = ' ';
  t_.resize(static_cast<size_t>(p - t_.data()));
  n.vacio = false;
  trasClave_ = true;
}

void EscritorJson::Valor(const Json& v) {
  switch (v.type()) {
    case Json::value_t::null:
      AntesDeValor();
      t_.append("null");
      DespuesDeValor();
      return;
    case Json::value_t::boolean:
      return Logico(v.get<bool>());
    case Json::value_t::number_integer:
      return Entero(v.get<int64_t>());
    case Json::value_t::number_unsigned:
      return Natural(v.get<uint64_t>());
    case Json::value_t::number_float:
      return Real(v.get<double>());
    default:
      break;
  }
  AntesDeValor();
  // With indentation the current depth goes along, so that nested lines continue from it.
  if (sangria_ < 0)
    ser_.dump(v, false, false, 0);
  else
    ser_.dump(v, true, false, static_cast<unsigned>(sangria_), static_cast<unsigned>(Sangria()));
  DespuesDeValor();
}

void EscritorJson::Logico(bool b) {
  AntesDeValor();
  t_.append(b ? "true" : "false");
  DespuesDeValor();
}

void EscritorJson::Entero(int64_t x) {
  AntesDeValor();
  // The longest int64_t takes 20 characters, so the conversion always fits.
  char b[24];
  t_.append(b, std::to_chars(b, b + sizeof b, x).ptr);
  DespuesDeValor();
}

void EscritorJson::Natural(uint64_t x) {
  AntesDeValor();
  char b[24];
  t_.append(b, std::to_chars(b, b + sizeof b, x).ptr);
  DespuesDeValor();
}

void EscritorJson::Real(double x) {
  AntesDeValor();
  if (std::isfinite(x)) {
    // The serializer's own conversion: the shortest text that reads back as x.
    char b[64];
    t_.append(b, nlohmann::detail::to_chars(b, b + sizeof b, x));
  } else {
    t_.append("null");  // as dump writes NaN and the infinities
  }
  DespuesDeValor();
}

// Text still below tope at the end is not handed over: the caller takes it from the string.
void EscritorJson::AlLlenarse(size_t tope, std::function<void(std::string&)> vacia) {
  tope_ = tope;
  vacia_ = std::move(vacia);
}

}  // namespace vadro
