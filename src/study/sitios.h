#pragma once
// How many berths: a study that varies N (and perhaps one more field, e.g.
// the flow) charted as panels sharing the N axis, each point with its 95 %
// interval, and the smallest N that meets a target the user sets.
#include <optional>
#include <string>
#include <vector>

#include "charts/grafico.h"
#include "study/variar.h"

namespace vadro {

// What a design must keep at or below: its degree of saturation [%] (which
// has only its mean) or the upper end of its total delay's 95 % interval
// [s/bus] (its mean when it has no interval).
enum class FiguraMeta { Saturacion, Demora };
struct MetaSitios {
  FiguraMeta figura = FiguraMeta::Saturacion;
  double valor = 85;
};

// The panels: capacity (simulated beside analytic), total delay, mean queue
// and degree of saturation against N, a line per value of the second
// field; each point with its interval as an error bar (cut at 0), hollow
// where it was measured in fewer than half the repetitions; the target on
// its panel.
// `campos` holds N first. `columnas`/`filas` as the study's table gives them.
// `q`: the base's bus flow, for the degree of saturation the analytic
// capacity gives (a varied q gives its own).
Figura GraficoSitios(const std::vector<Variacion>& campos, const std::vector<std::string>& columnas,
                     const std::vector<std::vector<std::string>>& filas,
                     std::optional<double> q = std::nullopt,
                     const std::optional<MetaSitios>& meta = std::nullopt);

// The smallest N that meets the target at each value of the second field
// (one value without it); nothing where none does. A weak or refused
// design never meets it; where the simulated capacity is not firm, the
// degree of saturation is the analytic one.
struct RespuestaSitios {
  std::string valor;  // of the second field; empty without one
  std::optional<int> sitios;
};
std::vector<RespuestaSitios> MenoresSitios(const std::vector<Variacion>& campos,
                                           const std::vector<std::string>& columnas,
                                           const std::vector<std::vector<std::string>>& filas,
                                           std::optional<double> q, const MetaSitios& meta);

// The answer in one sentence.
std::string FraseSitios(const std::vector<Variacion>& campos, const std::vector<RespuestaSitios>& r,
                        const MetaSitios& meta);

}  // namespace vadro
