#include "results/escritorjson.h"

#include <utility>

namespace vadro {

namespace {

// A key written as it is: printable ASCII without a quote or a backslash,
// which the serializer would write unchanged.
bool ClaveLlana(std::string_view k) {
  for (const char c : k) {
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x20 || u > 0x7e || c == '"' || c == '\\') return false;
  }
  return true;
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

void EscritorJson::Margen(size_t nivel) {
  t_.append(static_cast<size_t>(margen_) + nivel * static_cast<size_t>(sangria_), ' ');
}

void EscritorJson::AntesDeValor() {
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
    Margen(niveles_.size());
  }
  n.vacio = false;
}

void EscritorJson::DespuesDeValor() {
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
  niveles_.pop_back();
  if (sangria_ >= 0 && !n.vacio) {
    t_ += '\n';
    Margen(niveles_.size());
  }
  t_ += n.objeto ? '}' : ']';
  DespuesDeValor();
}

void EscritorJson::Clave(std::string_view clave) {
  AntesDeValor();
  if (ClaveLlana(clave)) {
    t_ += '"';
    t_.append(clave);
    t_ += '"';
  } else {
    ser_.dump(Json(std::string(clave)), false, false, 0);
  }
  t_.append(sangria_ < 0 ? ":" : ": ");
  trasClave_ = true;
}

void EscritorJson::Valor(const Json& v) {
  AntesDeValor();
  if (sangria_ < 0)
    ser_.dump(v, false, false, 0);
  else
    ser_.dump(v, true, false, static_cast<unsigned>(sangria_),
              static_cast<unsigned>(margen_) +
                  static_cast<unsigned>(niveles_.size()) * static_cast<unsigned>(sangria_));
  DespuesDeValor();
}

void EscritorJson::AlLlenarse(size_t tope, std::function<void(std::string&)> vacia) {
  tope_ = tope;
  vacia_ = std::move(vacia);
}

}  // namespace vadro
