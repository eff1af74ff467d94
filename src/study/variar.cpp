/*
 * Turns each CAMPO=VALORES text into a line number and a list of value texts, then numbers the
 * combinations of several such lists. LeeVariacion expands one field. The Rejilla constructor
 * works out how many designs apart two neighbouring values of a field lie, and Indice divides by
 * that distance to find which value a design uses. Values stay texts from the parsing to the lines
 * Lineas returns.
 */
#include "study/variar.h"

#include <cmath>
#include <cstdio>

#include "common/numeros.h"
#include "model/configfile.h"

namespace vadro {

namespace {

std::string Recorta(std::string_view s) {
  const size_t a = s.find_first_not_of(" \t");
  if (a == std::string_view::npos) return {};
  return std::string(s.substr(a, s.find_last_not_of(" \t") - a + 1));
}

// Empty pieces are kept: "1,,3" gives three texts, the second empty, and a text without the
// separator gives one. LeeVariacion relies on both, to refuse gaps and to tell a list from a
// range.
std::vector<std::string> Parte(std::string_view s, char sep) {
  std::vector<std::string> v;
  for (size_t ini = 0;;) {
    const size_t fin = s.find(sep, ini);
    v.push_back(Recorta(s.substr(ini, fin == std::string_view::npos ? std::string_view::npos : fin - ini)));
    if (fin == std::string_view::npos) return v;
    ini = fin + 1;
  }
}

// A range's values: whole numbers when its three ends are, the others each
// computed from the start (no drift) and written with 12 significant digits.
std::vector<std::string> Rango(const std::string& dado, const std::vector<std::string>& p) {
  auto invalido = [&](const std::string& por) { return VariacionInvalida("--variar " + dado + ": " + por); };
  double d[3];
  for (int i = 0; i < 3; ++i)
    if (!TryStrToFloat(p[static_cast<size_t>(i)], d[i]) || !std::isfinite(d[i]))
      throw invalido("'" + p[static_cast<size_t>(i)] + "' no es un número");
  const double desde = d[0], hasta = d[1], paso = d[2];
  if (paso == 0) throw invalido("el paso no puede ser 0");
  // -0.3:0.3:0.1 divides to just under 6; the millionth added before the floor brings it to 6, so
  // 7 values come out and 0.3 is kept. A negative quotient means the step points away from the
  // end.
  const double pasos = (hasta - desde) / paso;
  if (pasos < 0) throw invalido("con ese paso no se llega de " + p[0] + " a " + p[1]);
  // Tested before the conversion to long long, so a huge or infinite quotient is refused here and
  // never converted.
  if (pasos >= kMaxDisenos) throw invalido("más de " + std::to_string(kMaxDisenos) + " valores");
  // A last value within a millionth of a step of the end is the end.
  const long long n = static_cast<long long>(std::floor(pasos + 1e-6)) + 1;
  long long e[3];
  // One end that is not whole sends all three through the doubles: 1:2:0.5 gives 1, 1.5 and 2.
  const bool enteros = TryStrToInt(p[0], e[0]) && TryStrToInt(p[1], e[1]) && TryStrToInt(p[2], e[2]);
  std::vector<std::string> v;
  for (long long i = 0; i < n; ++i) {
    if (enteros) {
      v.push_back(std::to_string(e[0] + i * e[2]));
    } else {
      double x = desde + static_cast<double>(i) * paso;
      if (std::fabs(x) < 1e-12 * std::fabs(paso)) x = 0;  // no "-0" nor 1e-17 for a zero
      char b[32];
      std::snprintf(b, sizeof b, "%.12g", x);
      v.emplace_back(b);
    }
  }
  return v;
}

}  // namespace

Variacion LeeVariacion(std::string_view texto) {
  Variacion v;
  v.dado = std::string(texto);
  const size_t igual = texto.find('=');
  if (igual == std::string_view::npos)
    throw VariacionInvalida("--variar " + v.dado +
                            ": falta '=' (CAMPO=VALORES, p. ej. q=30:300:30 o N=1,2,4)");
  v.campo = Recorta(texto.substr(0, igual));
  // Lines count from 1 and Lineas indexes with linea - 1, so a 0 must not get past the next test.
  v.linea = LineaConfig(v.campo);
  if (v.linea == 0)
    throw VariacionInvalida("--variar " + v.dado + ": '" + v.campo +
                            "' no es un campo del archivo de configuración (q, N, PPara, DdaS, tsim, "
                            "fsbus, BETA0, tc, tv ...)");
  const std::string valores = Recorta(texto.substr(igual + 1));
  if (valores.empty()) throw VariacionInvalida("--variar " + v.dado + ": faltan los valores");
  const std::vector<std::string> rango = Parte(valores, ':');
  // Three pieces between colons without a comma are a range; no colon at all is a list, even of
  // one value. 1:5 and 1:9:2,20 are neither.
  if (rango.size() == 3 && valores.find(',') == std::string::npos) {
    v.valores = Rango(v.dado, rango);
  } else if (rango.size() == 1) {
    v.valores = Parte(valores, ',');
    for (const std::string& x : v.valores)
      if (x.empty()) throw VariacionInvalida("--variar " + v.dado + ": hay un valor vacío en la lista");
  } else {
    throw VariacionInvalida("--variar " + v.dado +
                            ": los valores son una lista a,b,c o un rango desde:hasta:paso");
  }
  return v;
}

// pasos_ takes its size from campos_, so campos_ must stay declared before it in the class. Fields
// are compared by line, since two on one line would overwrite each other in Lineas.
Rejilla::Rejilla(std::vector<Variacion> campos) : campos_(std::move(campos)), pasos_(campos_.size()) {
  for (size_t i = 0; i < campos_.size(); ++i)
    for (size_t j = 0; j < i; ++j)
      if (campos_[i].linea == campos_[j].linea)
        throw VariacionInvalida("--variar " + campos_[i].dado + ": la línea " +
                                std::to_string(campos_[i].linea) + " ya se varía con --variar " +
                                campos_[j].dado);
  // Runs from the last field to the first: lists of 3 and 2 values give distances 2 and 1 and 6
  // designs. Testing the limit after each product keeps the next one from overflowing. Without
  // fields there is one design, the file as it is.
  long long n = 1;
  for (size_t i = campos_.size(); i-- > 0;) {
    pasos_[i] = n;
    n *= static_cast<long long>(campos_[i].valores.size());
    if (n > kMaxDisenos)
      throw VariacionInvalida("el estudio tendría más de " + std::to_string(kMaxDisenos) + " diseños");
  }
  disenos_ = static_cast<int>(n);
}

std::vector<std::string> Rejilla::Lineas(std::vector<std::string> lineas, int diseno) const {
  for (size_t i = 0; i < campos_.size(); ++i) {
    const auto l = static_cast<size_t>(campos_[i].linea);
    // A file that ends before the field's line is filled up with empty lines.
    if (lineas.size() < l) lineas.resize(l);
    lineas[l - 1] = Valor(diseno, i);
  }
  return lineas;
}

// With lists of 3 and 2 values, design 4 gives 3 / 2 % 3 = 1 and 3 / 1 % 2 = 1, the second value
// of both. The design must lie between 1 and Disenos(), and each list needs at least one value for
// the remainder.
size_t Rejilla::Indice(int diseno, size_t campo) const {
  return static_cast<size_t>((diseno - 1) / pasos_[campo] %
                             static_cast<long long>(campos_[campo].valores.size()));
}

}  // namespace vadro
