#pragma once
// The designs of a study: the configuration-file fields it varies, each with
// its values, and the grid of all their combinations.
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vadro {

// A study numbers its designs up to this many.
inline constexpr int kMaxDisenos = 1000000;

// A field and the texts its line takes, in order.
struct Variacion {
  std::string campo;  // as the configuration file's table names it
  int linea = 0;
  std::string dado;  // CAMPO=VALORES as given
  std::vector<std::string> valores;
};

// A --variar that cannot be taken; what() says why, in Spanish, naming it.
class VariacionInvalida : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

// "CAMPO=a,b,c" or "CAMPO=desde:hasta:paso" (both ends included; whole
// numbers stay whole, others are written with up to 12 significant digits).
// Throws VariacionInvalida for an unknown field or a bad list of values. The
// values are not read as numbers here: the configuration reader judges them.
Variacion LeeVariacion(std::string_view texto);

// Every combination of the fields' values, the last field varying fastest.
// Designs are numbered from 1.
class Rejilla {
 public:
  Rejilla() = default;
  // Throws VariacionInvalida when two fields share a line or the grid has
  // more than kMaxDisenos designs.
  explicit Rejilla(std::vector<Variacion> campos);
  int Disenos() const { return disenos_; }
  const std::vector<Variacion>& Campos() const { return campos_; }
  // The index of the value field `campo` takes in design `diseno`.
  size_t Indice(int diseno, size_t campo) const;
  const std::string& Valor(int diseno, size_t campo) const {
    return campos_[campo].valores[Indice(diseno, campo)];
  }
  // The design where field `campo` takes its value `indice` and every other
  // field its first.
  int DisenoCon(size_t campo, size_t indice) const {
    return 1 + static_cast<int>(static_cast<long long>(indice) * pasos_[campo]);
  }
  // A configuration file's lines with those of the design's fields replaced.
  std::vector<std::string> Lineas(std::vector<std::string> lineas, int diseno) const;

 private:
  std::vector<Variacion> campos_;
  std::vector<long long> pasos_;  // designs between two values of each field
  int disenos_ = 1;
};

}  // namespace vadro
