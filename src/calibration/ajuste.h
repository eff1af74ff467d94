#pragma once
// The fit of the dwell-time model to observed dwell times: the engine's own
// formula (TiempoDetencion) with the door split of the chosen door setting,
// least squares for the parameters that enter it linearly given BETA2P, and
// BETA2P by a one-dimensional search within its range. The rows are grouped
// by their counts and indicators once; the search works on the groups.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "calibration/observaciones.h"
#include "engine/transferencia.h"

namespace vadro {

// The eight parameters in the order of the configuration file (lines 44-51).
inline constexpr int kParametrosDetencion = 8;
enum ParametroDetencion { kBETA0, kBETA0P, kBETA1, kBETA1P, kBETA1PP, kBETA2, kBETA2P, kBETA2PP };
const char* NombreParametro(int i);  // "BETA0" ... "BETA2PP"

using VectorBetas = std::array<double, kParametrosDetencion>;
VectorBetas ComoVector(const BetasDetencion<double>& b);
BetasDetencion<double> ComoBetas(const VectorBetas& v);

struct EntradaAjuste {
  PuertasBus puertas;
  // The starting values, which a parameter the data cannot identify keeps.
  VectorBetas defecto{};
  // The range BETA2P is searched in.
  double minBETA2P = 0;
  double maxBETA2P = 1;
  // Huber's loss by iteratively reweighted least squares instead of plain
  // least squares: atypical rows pull the fit less.
  bool robusto = false;
};

// Where a search held a parameter: at the lower or the upper end of its range.
enum class Limite { Inferior, Superior };

// A row whose residual, standardised by the median absolute deviation of
// all the residuals, is beyond kAtipico.
inline constexpr double kAtipico = 3.5;
struct FilaAtipica {
  int linea = 0;
  double residuo = 0;  // s
  double estandarizado = 0;
};

struct ParametroAjustado {
  double valor = 0;
  double defecto = 0;
  std::optional<double> errorEstandar;  // only when identified and not held at a bound
  bool identificado = false;
  std::optional<Limite> enLimite;  // held at an end of its search range
  std::string motivo;              // why it is not identified (Spanish)
};

struct ResultadoAjuste {
  std::array<ParametroAjustado, kParametrosDetencion> parametros;
  int filasUsadas = 0;
  std::optional<double> r2;    // none when the observed times do not vary
  std::optional<double> rmse;  // s; the residuals' spread with n - p degrees of freedom
  // Per row used, in order: observed and fitted dwell (s).
  std::vector<double> observado, ajustado;
  std::vector<FilaAtipica> atipicas;  // in file order
  bool robusto = false;

  // Whether anything was fitted at all.
  bool HayAjuste() const;
  VectorBetas Valores() const;
};

// The dwell the model gives for one observation.
double TiempoModelo(const VectorBetas& b, const PuertasBus& pu, const Observacion& o);

ResultadoAjuste Ajusta(const std::vector<Observacion>& obs, const EntradaAjuste& e);

}  // namespace vadro
