#include "generation/simulables.h"

#include <cmath>

#include "common/numeros.h"
#include "model/configfile.h"

namespace vadro {

namespace {

struct Valor {
  const char* campo;
  double valor;  // in the unit the dialogs show
  const char* unidad = "";
};

std::string Linea(const Valor& v, const std::string& por) {
  const std::string unidad = *v.unidad ? std::string(" ") + v.unidad : std::string();
  return std::string(v.campo) + " (línea " + std::to_string(LineaConfig(v.campo)) +
         ") = " + General5(v.valor) + unidad + ": " + por;
}

// A speed too large for km/h is shown as the file holds it.
Valor Velocidad(double mps) {
  if (std::isfinite(mps * 3.6)) return {"Vbus", mps * 3.6, "km/h"};
  return {"Vbus", mps, "m/s"};
}

}  // namespace

std::string NoSimulables(const Configuracion& cfg) {
  const DatosParadero& d = cfg.dp;
  const Parametros& p = cfg.par;
  // The period and the coefficients that the model turns into whole numbers
  // of seconds or percent; the others saturate into a repetition cut short.
  const Valor v[] = {
      {"tsim", d.tsim * 60, "min"}, {"TAU1", p.TAU1.actual},   Velocidad(p.Vbus.actual),
      {"C1", p.C1.actual},          {"C2", p.C2.actual},       {"C3", p.C3.actual},
      {"C4", p.C4.actual},          {"AlfaS", p.AlfaS.actual}, {"AlfaB", p.AlfaB.actual},
  };
  std::string s;
  for (const Valor& x : v) {
    std::string por;
    if (!(std::fabs(x.valor) <= kMaxSimulable))
      por = "el modelo sólo simula valores de hasta 1e17 en valor absoluto";
    else if (std::string_view(x.campo) == "Vbus" && !(x.valor > 0))
      por = "la velocidad de los buses debe ser mayor que 0";
    else if (std::string_view(x.campo) == "TAU1" && x.valor < 0)
      por = "el tiempo por pasajero no puede ser negativo";
    if (!por.empty()) s += (s.empty() ? "" : "\n") + Linea(x, por);
  }
  return s;
}

}  // namespace vadro
