#include "calibracion/ajuste.h"

#include <Eigen/Dense>
#include <algorithm>
#include <boost/math/tools/minima.hpp>
#include <cmath>
#include <limits>
#include <unsupported/Eigen/AutoDiff>

#include "calibracion/identificacion.h"

namespace vadro {

namespace {

using Derivadas = Eigen::Matrix<double, kParametrosDetencion, 1>;
using Dual = Eigen::AutoDiffScalar<Derivadas>;

// The order in which parameters are taken when the data cannot tell two of
// them apart: the basic times before the terms that add to them.
constexpr std::array<int, kParametrosDetencion> kPrioridad = {kBETA0,  kBETA1,  kBETA2,   kBETA2P,
                                                              kBETA0P, kBETA1P, kBETA1PP, kBETA2PP};

// Fewer iterations of the active doors than this always settled in practice;
// a cycle between two door patterns keeps the better one.
constexpr int kIteracionesPuertas = 50;
constexpr int kPuntosRejilla = 21;

struct Evaluacion {
  Eigen::VectorXd f;  // fitted dwell per row
  Eigen::MatrixXd J;  // its derivatives by parameter
  std::vector<int> puerta;
};

Detencion<Dual> Evalua(const BetasDetencion<Dual>& b, const PuertasBus& pu, const Observacion& o) {
  return TiempoDetencion(b, pu, o.suben, o.bajan, o.congestion ? 1 : 0, o.suben > 3 ? 1 : 0, o.lleno ? 1 : 0);
}

Evaluacion Evalua(const std::vector<Observacion>& obs, const PuertasBus& pu, const VectorBetas& v) {
  std::array<Dual, kParametrosDetencion> a;
  for (int i = 0; i < kParametrosDetencion; ++i)
    a[static_cast<size_t>(i)] = Dual(v[static_cast<size_t>(i)], kParametrosDetencion, i);
  const BetasDetencion<Dual> b{a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7]};
  const auto n = static_cast<Eigen::Index>(obs.size());
  Evaluacion ev{Eigen::VectorXd(n), Eigen::MatrixXd(n, kParametrosDetencion), {}};
  ev.puerta.reserve(obs.size());
  for (Eigen::Index i = 0; i < n; ++i) {
    const Detencion<Dual> d = Evalua(b, pu, obs[static_cast<size_t>(i)]);
    const Dual t = d.Total();
    ev.f(i) = t.value();
    ev.J.row(i) = t.derivatives().transpose();
    ev.puerta.push_back(d.puerta);
  }
  return ev;
}

Eigen::MatrixXd Columnas(const Eigen::MatrixXd& J, const std::vector<int>& cuales) {
  Eigen::MatrixXd C(J.rows(), static_cast<Eigen::Index>(cuales.size()));
  for (size_t k = 0; k < cuales.size(); ++k) C.col(static_cast<Eigen::Index>(k)) = J.col(cuales[k]);
  return C;
}

class Ajustador {
 public:
  Ajustador(const std::vector<Observacion>& obs, const EntradaAjuste& e) : obs_(obs), e_(e) {
    y_.resize(static_cast<Eigen::Index>(obs.size()));
    for (size_t i = 0; i < obs.size(); ++i) y_(static_cast<Eigen::Index>(i)) = obs[i].tiempo;
  }

  const Eigen::VectorXd& Observado() const { return y_; }
  Evaluacion En(const VectorBetas& b) const { return Evalua(obs_, e_.puertas, b); }

  // Least squares for the linear parameters `lineales` with BETA2P fixed.
  // Within one pattern of which door ends last the model is linear in them,
  // so a step from the Jacobian is the exact solution for that pattern; the
  // step is repeated until the solution keeps the pattern it was solved for.
  double Lineal(const std::vector<int>& lineales, VectorBetas& b) const {
    VectorBetas mejor = b;
    double sseMejor = std::numeric_limits<double>::infinity();
    std::vector<int> puertas;
    for (int it = 0; it < kIteracionesPuertas; ++it) {
      const Evaluacion ev = En(b);
      const Eigen::VectorXd r = y_ - ev.f;
      const double sse = r.squaredNorm();
      if (sse < sseMejor) {
        sseMejor = sse;
        mejor = b;
      }
      if ((it > 0 && ev.puerta == puertas) || lineales.empty()) break;
      puertas = ev.puerta;
      const Eigen::VectorXd paso = Columnas(ev.J, lineales).colPivHouseholderQr().solve(r);
      for (size_t k = 0; k < lineales.size(); ++k)
        b[static_cast<size_t>(lineales[k])] += paso(static_cast<Eigen::Index>(k));
    }
    b = mejor;
    return sseMejor;
  }

  // BETA2P over its range: a grid finds the valley (the sum of squares need
  // not have a single one, the doors switching), Brent's method its bottom.
  double ConExponente(const std::vector<int>& lineales, VectorBetas& b) const {
    const double lo = std::min(e_.minBETA2P, e_.maxBETA2P);
    const double hi = std::max(e_.minBETA2P, e_.maxBETA2P);
    const VectorBetas inicio = b;
    auto perfil = [&](double x, VectorBetas& v) {
      v[kBETA2P] = x;
      return Lineal(lineales, v);
    };
    double sseMejor = std::numeric_limits<double>::infinity();
    int kMejor = 0;
    const double h = (hi - lo) / (kPuntosRejilla - 1);
    for (int k = 0; k < kPuntosRejilla; ++k) {
      VectorBetas v = inicio;
      const double sse = perfil(lo + h * k, v);
      if (sse < sseMejor) {
        sseMejor = sse;
        kMejor = k;
        b = v;
      }
    }
    if (h <= 0) return sseMejor;
    const VectorBetas desde = b;
    const auto [x, sse] = boost::math::tools::brent_find_minima(
        [&](double t) {
          VectorBetas v = desde;
          return perfil(t, v);
        },
        lo + h * std::max(kMejor - 1, 0), lo + h * std::min(kMejor + 1, kPuntosRejilla - 1),
        std::numeric_limits<double>::digits / 2);
    if (sse < sseMejor) {
      VectorBetas v = desde;
      sseMejor = perfil(x, v);
      b = v;
    }
    return sseMejor;
  }

 private:
  const std::vector<Observacion>& obs_;
  const EntradaAjuste& e_;
  Eigen::VectorXd y_;
};

// The identified parameters whose columns of the Jacobian are independent,
// taken in the order of priority; the others get their reason.
void DescartaDependientes(const Eigen::MatrixXd& J, std::vector<int>& libres,
                          std::array<std::string, kParametrosDetencion>& motivo) {
  std::vector<int> aceptados;
  Eigen::MatrixXd A(J.rows(), 0);
  for (int p : kPrioridad) {
    if (std::find(libres.begin(), libres.end(), p) == libres.end()) continue;
    const double norma = J.col(p).norm();
    if (!(norma > 0)) {
      motivo[static_cast<size_t>(p)] = "no influye en el tiempo de ninguna de estas observaciones";
      continue;
    }
    Eigen::MatrixXd B(J.rows(), A.cols() + 1);
    B << A, J.col(p) / norma;
    Eigen::ColPivHouseholderQR<Eigen::MatrixXd> qr(B);
    qr.setThreshold(1e-9);
    if (qr.rank() < B.cols()) {
      motivo[static_cast<size_t>(p)] = "estas observaciones no lo separan de los demás parámetros";
      continue;
    }
    A = B;
    aceptados.push_back(p);
  }
  libres = aceptados;
}

}  // namespace

const char* NombreParametro(int i) {
  static constexpr const char* kNombres[kParametrosDetencion] = {"BETA0",   "BETA0P", "BETA1",  "BETA1P",
                                                                 "BETA1PP", "BETA2",  "BETA2P", "BETA2PP"};
  return kNombres[i];
}

VectorBetas ComoVector(const BetasDetencion<double>& b) {
  return {b.BETA0, b.BETA0P, b.BETA1, b.BETA1P, b.BETA1PP, b.BETA2, b.BETA2P, b.BETA2PP};
}

BetasDetencion<double> ComoBetas(const VectorBetas& v) {
  return {v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]};
}

double TiempoModelo(const VectorBetas& b, const PuertasBus& pu, const Observacion& o) {
  return TiempoDetencion(ComoBetas(b), pu, o.suben, o.bajan, o.congestion ? 1 : 0, o.suben > 3 ? 1 : 0,
                         o.lleno ? 1 : 0)
      .Total();
}

bool ResultadoAjuste::HayAjuste() const {
  return std::any_of(parametros.begin(), parametros.end(), [](const auto& p) { return p.identificado; });
}

VectorBetas ResultadoAjuste::Valores() const {
  VectorBetas v{};
  for (size_t i = 0; i < v.size(); ++i) v[i] = parametros[i].valor;
  return v;
}

ResultadoAjuste Ajusta(const std::vector<Observacion>& obs, const EntradaAjuste& e) {
  ResultadoAjuste res;
  const int n = static_cast<int>(obs.size());
  res.filasUsadas = n;
  std::array<std::string, kParametrosDetencion> motivo = MotivosSinDatos(obs, e.puertas);
  if (n == 0) motivo.fill("ninguna observación válida");

  const Ajustador aj(obs, e);
  VectorBetas b = e.defecto;
  std::vector<int> libres;
  double sse = 0;
  // Fit, then drop what the fitted Jacobian shows the data cannot separate,
  // or what there are too few rows for, and fit again without it.
  for (int vuelta = 0; vuelta <= kParametrosDetencion; ++vuelta) {
    libres.clear();
    for (int p : kPrioridad)
      if (motivo[static_cast<size_t>(p)].empty()) libres.push_back(p);
    while (static_cast<int>(libres.size()) >= n && !libres.empty()) {
      motivo[static_cast<size_t>(libres.back())] = "faltan observaciones: " + std::to_string(n) +
                                                   " filas para " + std::to_string(libres.size()) +
                                                   " parámetros";
      libres.pop_back();
    }
    std::vector<int> lineales;
    for (int p : libres)
      if (p != kBETA2P) lineales.push_back(p);
    const bool conExponente = lineales.size() != libres.size();
    b = e.defecto;
    sse = conExponente ? aj.ConExponente(lineales, b) : aj.Lineal(lineales, b);
    if (libres.empty()) break;
    std::vector<int> independientes = libres;
    DescartaDependientes(aj.En(b).J, independientes, motivo);
    if (independientes.size() == libres.size()) break;
  }

  for (size_t i = 0; i < res.parametros.size(); ++i) {
    ParametroAjustado& p = res.parametros[i];
    p.defecto = e.defecto[i];
    p.valor = e.defecto[i];
    p.motivo = motivo[i];
  }
  if (libres.empty()) return res;

  const Evaluacion ev = aj.En(b);
  const Eigen::MatrixXd Ji = Columnas(ev.J, libres);
  const auto gl = static_cast<double>(n - static_cast<int>(libres.size()));
  const double s2 = sse / gl;
  // (J'J)^-1 from the triangular factor of J, better conditioned than J'J.
  const Eigen::HouseholderQR<Eigen::MatrixXd> qr(Ji);
  const auto p = static_cast<Eigen::Index>(libres.size());
  const Eigen::MatrixXd R = qr.matrixQR().topRows(p).triangularView<Eigen::Upper>();
  const Eigen::MatrixXd Rinv = R.triangularView<Eigen::Upper>().solve(Eigen::MatrixXd::Identity(p, p));
  const Eigen::MatrixXd cov = s2 * Rinv * Rinv.transpose();
  for (size_t k = 0; k < libres.size(); ++k) {
    ParametroAjustado& q = res.parametros[static_cast<size_t>(libres[k])];
    q.identificado = true;
    q.valor = b[static_cast<size_t>(libres[k])];
    q.errorEstandar = std::sqrt(cov(static_cast<Eigen::Index>(k), static_cast<Eigen::Index>(k)));
  }
  const Eigen::VectorXd& y = aj.Observado();
  const double sst = (y.array() - y.mean()).square().sum();
  if (sst > 0) res.r2 = 1 - sse / sst;
  res.rmse = std::sqrt(s2);
  res.observado.assign(y.data(), y.data() + y.size());
  res.ajustado.assign(ev.f.data(), ev.f.data() + ev.f.size());
  return res;
}

}  // namespace vadro
