// Averaged figures and their 95 % intervals.
#include <boost/math/distributions/students_t.hpp>
#include <cmath>

#include "results/modelo.h"

namespace vadro {

double CuantilT975(int gl) {
  const boost::math::students_t t(gl);
  return boost::math::quantile(boost::math::complement(t, 0.025));
}

Promedio PromedioDe(double media, std::optional<double> de, int n) {
  Promedio p;
  p.media = media;
  p.de = de;
  p.n = n;
  if (de && n >= 2) {
    const double h = CuantilT975(n - 1) * *de / std::sqrt(static_cast<double>(n));
    p.ic95 = std::make_pair(media - h, media + h);
  }
  return p;
}

Promedio PromedioDeSumas(double suma, double suma2, int n) {
  double media = 0, de = 0;
  MediaDesv(suma, suma2, n, media, de);
  return PromedioDe(media, de, n);
}

}  // namespace vadro
