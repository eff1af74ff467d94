#include "calibration/ajuste.h"

#include <Eigen/Dense>
#include <algorithm>
#include <boost/math/tools/minima.hpp>
#include <cmath>
#include <limits>
#include <unordered_map>
#include <unsupported/Eigen/AutoDiff>

#include "calibration/identificacion.h"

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

// The rows that share their counts and indicators share their columns too:
// the fit works on these groups, each with the (weighted) mean of its
// observed times and their sum of squares about it, so that its cost does
// not grow with the rows once they are grouped.
struct Grupo {
  int suben = 0, bajan = 0;
  bool congestion = false, lleno = false;
  double peso = 0;    // rows, or their weights' sum
  double media = 0;   // of the observed times
  double dentro = 0;  // weighted sum of squares about the mean
};

struct Agrupadas {
  std::vector<Grupo> grupos;
  double dentro = 0;  // the groups' sums of squares added
};

int Clave(const Observacion& o) {
  return (o.suben << 10) | (o.bajan << 2) | (o.congestion ? 2 : 0) | (o.lleno ? 1 : 0);
}

// `peso` gives each row's weight (all 1 without it).
Agrupadas Agrupa(const std::vector<Observacion>& obs, const std::vector<double>* peso = nullptr) {
  Agrupadas a;
  std::unordered_map<int, size_t> indice;
  for (size_t i = 0; i < obs.size(); ++i) {
    const Observacion& o = obs[i];
    const double w = peso ? (*peso)[i] : 1.0;
    if (!(w > 0)) continue;
    const auto [it, nuevo] = indice.try_emplace(Clave(o), a.grupos.size());
    if (nuevo) a.grupos.push_back({o.suben, o.bajan, o.congestion, o.lleno, 0, 0, 0});
    Grupo& g = a.grupos[it->second];
    // West's weighted update of the mean and the sum of squares.
    g.peso += w;
    const double d = o.tiempo - g.media;
    g.media += d * w / g.peso;
    g.dentro += w * d * (o.tiempo - g.media);
  }
  for (const Grupo& g : a.grupos) a.dentro += g.dentro;
  return a;
}

struct Evaluacion {
  Eigen::VectorXd f;  // fitted dwell per group
  Eigen::MatrixXd J;  // its derivatives by parameter, rows weighted by the root of the group's weight
  Eigen::VectorXd r;  // the groups' mean residuals, weighted the same
  std::vector<int> puerta;
  double sse = 0;  // the rows' weighted sum of squared residuals
};

Detencion<Dual> Evalua(const BetasDetencion<Dual>& b, const PuertasBus& pu, const Grupo& g) {
  return TiempoDetencion(b, pu, g.suben, g.bajan, g.congestion ? 1 : 0, g.suben > 3 ? 1 : 0, g.lleno ? 1 : 0);
}

Evaluacion Evalua(const Agrupadas& a, const PuertasBus& pu, const VectorBetas& v) {
  std::array<Dual, kParametrosDetencion> d;
  for (int i = 0; i < kParametrosDetencion; ++i)
    d[static_cast<size_t>(i)] = Dual(v[static_cast<size_t>(i)], kParametrosDetencion, i);
  const BetasDetencion<Dual> b{d[0], d[1], d[2], d[3], d[4], d[5], d[6], d[7]};
  const auto n = static_cast<Eigen::Index>(a.grupos.size());
  Evaluacion ev{
      Eigen::VectorXd(n), Eigen::MatrixXd(n, kParametrosDetencion), Eigen::VectorXd(n), {}, a.dentro};
  ev.puerta.reserve(a.grupos.size());
  for (Eigen::Index i = 0; i < n; ++i) {
    const Grupo& g = a.grupos[static_cast<size_t>(i)];
    const Detencion<Dual> det = Evalua(b, pu, g);
    const Dual t = det.Total();
    const double raiz = std::sqrt(g.peso);
    ev.f(i) = t.value();
    ev.J.row(i) = raiz * t.derivatives().transpose();
    const double r = g.media - t.value();
    ev.r(i) = raiz * r;
    ev.sse += g.peso * r * r;
    ev.puerta.push_back(det.puerta);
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
  Ajustador(const Agrupadas& a, const EntradaAjuste& e) : a_(a), e_(e) {}

  Evaluacion En(const VectorBetas& b) const { return Evalua(a_, e_.puertas, b); }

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
      if (ev.sse < sseMejor) {
        sseMejor = ev.sse;
        mejor = b;
      }
      if ((it > 0 && ev.puerta == puertas) || lineales.empty()) break;
      puertas = ev.puerta;
      const Eigen::VectorXd paso = Columnas(ev.J, lineales).colPivHouseholderQr().solve(ev.r);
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
    limite_ = kMejor == 0 ? -1 : kMejor == kPuntosRejilla - 1 ? 1 : 0;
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
    // The bottom of the valley is the end of the range: the search held it
    // there, and the other parameters are those that go with the end itself.
    const double tol = 1e-6 * (hi - lo);
    if ((limite_ < 0 && !(b[kBETA2P] - lo > tol)) || (limite_ > 0 && !(hi - b[kBETA2P] > tol))) {
      VectorBetas v = desde;
      sseMejor = perfil(limite_ < 0 ? lo : hi, v);
      b = v;
    } else {
      limite_ = 0;
    }
    return sseMejor;
  }

  // After ConExponente: -1 when BETA2P stopped at the lower end of its
  // range, 1 at the upper end, 0 inside.
  int Limite() const { return limite_; }

 private:
  const Agrupadas& a_;
  const EntradaAjuste& e_;
  mutable int limite_ = 0;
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

namespace {

struct Solucion {
  VectorBetas b{};
  std::vector<int> libres;
  std::array<std::string, kParametrosDetencion> motivo;
  double sse = 0;
  int limite = 0;  // BETA2P held at an end of its range: -1 lower, 1 upper
};

Solucion Resuelve(const Agrupadas& a, int n, const std::array<std::string, kParametrosDetencion>& motivos,
                  const EntradaAjuste& e) {
  Solucion s;
  s.motivo = motivos;
  const Ajustador aj(a, e);
  // Fit, then drop what the fitted Jacobian shows the data cannot separate,
  // or what there are too few rows for, and fit again without it.
  for (int vuelta = 0; vuelta <= kParametrosDetencion; ++vuelta) {
    s.libres.clear();
    for (int p : kPrioridad)
      if (s.motivo[static_cast<size_t>(p)].empty()) s.libres.push_back(p);
    while (static_cast<int>(s.libres.size()) >= n && !s.libres.empty()) {
      s.motivo[static_cast<size_t>(s.libres.back())] = "faltan observaciones: " + std::to_string(n) +
                                                       " filas para " + std::to_string(s.libres.size()) +
                                                       " parámetros";
      s.libres.pop_back();
    }
    std::vector<int> lineales;
    for (int p : s.libres)
      if (p != kBETA2P) lineales.push_back(p);
    const bool conExponente = lineales.size() != s.libres.size();
    s.b = e.defecto;
    s.sse = conExponente ? aj.ConExponente(lineales, s.b) : aj.Lineal(lineales, s.b);
    s.limite = conExponente ? aj.Limite() : 0;
    if (s.libres.empty()) break;
    std::vector<int> independientes = s.libres;
    DescartaDependientes(aj.En(s.b).J, independientes, s.motivo);
    if (independientes.size() == s.libres.size()) break;
  }
  return s;
}

// The median of the values, which it reorders.
double Mediana(std::vector<double>& v) {
  if (v.empty()) return 0;
  const auto m = v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2);
  std::nth_element(v.begin(), m, v.end());
  if (v.size() % 2 == 1) return *m;
  return (*m + *std::max_element(v.begin(), m)) / 2;
}

// The residuals' centre and spread that resist atypical rows: the median and
// the median absolute deviation, scaled to a normal spread.
std::pair<double, double> EscalaMad(std::vector<double> r) {
  const double centro = Mediana(r);
  for (double& x : r) x = std::abs(x - centro);
  return {centro, 1.482602218505602 * Mediana(r)};
}

std::vector<double> Residuos(const std::vector<Observacion>& obs, const PuertasBus& pu,
                             const VectorBetas& b) {
  std::vector<double> r(obs.size());
  for (size_t i = 0; i < obs.size(); ++i) r[i] = obs[i].tiempo - TiempoModelo(b, pu, obs[i]);
  return r;
}

// Huber's constant: 95 % efficiency when the errors are normal.
constexpr double kHuber = 1.345;
constexpr int kIteracionesRobusto = 50;

}  // namespace

ResultadoAjuste Ajusta(const std::vector<Observacion>& obs, const EntradaAjuste& e) {
  ResultadoAjuste res;
  const int n = static_cast<int>(obs.size());
  res.filasUsadas = n;
  res.robusto = e.robusto;
  std::array<std::string, kParametrosDetencion> motivo = MotivosSinDatos(obs, e.puertas);
  if (n == 0) motivo.fill("ninguna observación válida");

  const Agrupadas todas = Agrupa(obs);
  Solucion s = Resuelve(todas, n, motivo, e);
  std::vector<double> peso;
  if (e.robusto && !s.libres.empty()) {
    // Iteratively reweighted least squares: rows far from the fit in units
    // of the residuals' robust spread count less, as Huber's loss asks.
    for (int it = 0; it < kIteracionesRobusto; ++it) {
      const std::vector<double> r = Residuos(obs, e.puertas, s.b);
      const auto [centro, escala] = EscalaMad(r);
      if (!(escala > 0)) break;
      peso.resize(r.size());
      for (size_t i = 0; i < r.size(); ++i) {
        const double u = std::abs(r[i]) / (kHuber * escala);
        peso[i] = u <= 1 ? 1 : 1 / u;
      }
      const VectorBetas antes = s.b;
      s = Resuelve(Agrupa(obs, &peso), n, motivo, e);
      double cambio = 0;
      for (size_t k = 0; k < antes.size(); ++k)
        cambio = std::max(cambio, std::abs(s.b[k] - antes[k]) / std::max(1.0, std::abs(antes[k])));
      if (cambio < 1e-10) break;
    }
  }
  for (size_t i = 0; i < res.parametros.size(); ++i) {
    ParametroAjustado& p = res.parametros[i];
    p.defecto = e.defecto[i];
    p.valor = e.defecto[i];
    p.motivo = s.motivo[i];
  }
  if (s.libres.empty()) return res;

  // The standard errors of what the search did not hold at an end of its range.
  std::vector<int> conError;
  for (int p : s.libres)
    if (p != kBETA2P || s.limite == 0) conError.push_back(p);
  const Agrupadas ponderadas = peso.empty() ? Agrupadas{} : Agrupa(obs, &peso);
  const Agrupadas& final = peso.empty() ? todas : ponderadas;
  const Evaluacion ev = Evalua(final, e.puertas, s.b);
  const Eigen::MatrixXd Ji = Columnas(ev.J, conError);
  const auto gl = static_cast<double>(n - static_cast<int>(s.libres.size()));
  const double s2 = s.sse / gl;
  // (J'J)^-1 from the triangular factor of J, better conditioned than J'J.
  const Eigen::HouseholderQR<Eigen::MatrixXd> qr(Ji);
  const auto p = static_cast<Eigen::Index>(conError.size());
  const Eigen::MatrixXd R = qr.matrixQR().topRows(p).triangularView<Eigen::Upper>();
  const Eigen::MatrixXd Rinv = R.triangularView<Eigen::Upper>().solve(Eigen::MatrixXd::Identity(p, p));
  const Eigen::MatrixXd cov = s2 * Rinv * Rinv.transpose();
  for (int q : s.libres) {
    ParametroAjustado& par = res.parametros[static_cast<size_t>(q)];
    par.identificado = true;
    par.valor = s.b[static_cast<size_t>(q)];
  }
  for (size_t k = 0; k < conError.size(); ++k)
    res.parametros[static_cast<size_t>(conError[k])].errorEstandar =
        std::sqrt(cov(static_cast<Eigen::Index>(k), static_cast<Eigen::Index>(k)));
  if (s.limite != 0) res.parametros[kBETA2P].enLimite = s.limite < 0 ? Limite::Inferior : Limite::Superior;

  // R² against the rows' own spread, from the groups of the unweighted rows.
  double total = 0;
  for (const Grupo& g : todas.grupos) total += g.peso * g.media;
  const double media = total / n;
  double sst = todas.dentro;
  for (const Grupo& g : todas.grupos) sst += g.peso * (g.media - media) * (g.media - media);
  const double sseSinPeso = peso.empty() ? s.sse : Evalua(todas, e.puertas, s.b).sse;
  if (sst > 0) res.r2 = 1 - sseSinPeso / sst;
  res.rmse = std::sqrt(s2);
  res.observado.reserve(obs.size());
  res.ajustado.reserve(obs.size());
  for (const Observacion& o : obs) {
    res.observado.push_back(o.tiempo);
    res.ajustado.push_back(TiempoModelo(s.b, e.puertas, o));
  }
  // Rows far from the fit on a scale that they do not inflate.
  std::vector<double> r(obs.size());
  for (size_t i = 0; i < obs.size(); ++i) r[i] = res.observado[i] - res.ajustado[i];
  const auto [centro, escala] = EscalaMad(r);
  if (escala > 0)
    for (size_t i = 0; i < obs.size(); ++i) {
      const double z = (r[i] - centro) / escala;
      if (std::abs(z) > kAtipico) res.atipicas.push_back({obs[i].linea, r[i], z});
    }
  return res;
}

}  // namespace vadro
