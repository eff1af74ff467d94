#pragma once
// A JSON text written as it goes, a piece at a time, that reads byte for
// byte as nlohmann's dump of the same tree: the structure (braces, commas,
// line ends and indentation) is written here, each value by nlohmann's own
// means (a real by its shortest round-trip form, a text or a small tree by
// its serializer). No tree of the whole is ever made.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace vadro {

using Json = nlohmann::ordered_json;

class EscritorJson {
 public:
  // Appends to `texto`. With `sangria` < 0 compact, as dump(-1) writes;
  // else as dump(sangria) with every line but the first `margen` spaces
  // further in (the first line's margin is the caller's). Invalid bytes in a
  // text become U+FFFD rather than a failure, as dump does with
  // error_handler_t::replace.
  explicit EscritorJson(std::string& texto, int sangria = -1, int margen = 0);
  ~EscritorJson();
  EscritorJson(const EscritorJson&) = delete;
  EscritorJson& operator=(const EscritorJson&) = delete;

  // An object or an array as the next value, and the end of the innermost
  // one open.
  void Objeto();
  void Lista();
  void Cierra();
  // The key of the next value, in an object.
  void Clave(std::string_view clave);
  // The next value, as dump writes it where it stands: a tree, or a value of
  // any type a tree takes (a bool, a number by its C++ type, a text, null),
  // written as the tree made of it would be.
  void Valor(const Json& v);
  template <class T>
  void Valor(const T& v);
  template <class T>
  void Campo(std::string_view clave, const T& v) {
    Clave(clave);
    Valor(v);
  }

  // Once the text holds `tope` bytes or more at the end of a value, it is
  // given to `vacia`, which takes it away (a writer to a file, so that the
  // document is never whole in memory); at the end, the rest is the caller's.
  void AlLlenarse(size_t tope, std::function<void(std::string&)> vacia);

 private:
  void AntesDeValor();  // the separator and the indentation before a value
  void DespuesDeValor();
  size_t Sangria() const;  // the indentation of the innermost level's members
  void Logico(bool b);
  void Entero(int64_t x);
  void Natural(uint64_t x);
  void Real(double x);

  struct Nivel {
    bool objeto;
    bool vacio;
  };
  std::string& t_;
  int sangria_;
  int margen_;
  std::vector<Nivel> niveles_;
  bool trasClave_ = false;
  nlohmann::detail::serializer<Json> ser_;
  size_t tope_ = 0;
  std::function<void(std::string&)> vacia_;
};

template <class T>
void EscritorJson::Valor(const T& v) {
  // The types a tree keeps as a bool or a number, each as it keeps it.
  if constexpr (std::is_same_v<T, bool>) {
    Logico(v);
  } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
    Entero(v);
  } else if constexpr (std::is_integral_v<T>) {
    Natural(v);
  } else if constexpr (std::is_floating_point_v<T>) {
    Real(static_cast<double>(v));
  } else {
    Valor(Json(v));
  }
}

}  // namespace vadro
