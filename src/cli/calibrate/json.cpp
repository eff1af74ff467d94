/*
 * Turns a fit into indented JSON text ending in a newline. One ordered document is filled from the
 * description, the fit, the ranges of the defaults and the omitted rows, and is then dumped in a
 * single step. The ordered type keeps the keys in the order they are assigned.
 */
#include "cli/calibrate/json.h"

#include <nlohmann/json.hpp>

#include "calibration/parametros.h"
#include "cli/calibrate/opciones.h"

namespace vadro {

namespace {
template <class T>
nlohmann::ordered_json Opcional(const std::optional<T>& v) {
  // An absent value becomes null, so its key is still present.
  return v ? nlohmann::ordered_json(*v) : nlohmann::ordered_json(nullptr);
}
}  // namespace

std::string JsonCalibracion(const DescripcionAjuste& d, const ResultadoAjuste& r, const Parametros& par,
                            const std::vector<FilaOmitida>& omitidas) {
  using J = nlohmann::ordered_json;
  J j;
  j["formato"] = "vadro-calibracion";
  j["version"] = 1;
  j["programa"] = std::string("vadro-calibrar ") + VADRO_VERSION;
  j["observaciones"] = d.observaciones;
  j["puertas"] = d.puertas;
  j["especializadas"] = d.especializadas;
  j["modo"] = NombreModo(d.modo);
  // ps refers to an element inside j, whose ordered storage may move when a key is added. The
  // object is therefore filled completely before "r2" is assigned; at and om below follow the same
  // rule.
  J& ps = j["parametros"] = J::object();
  const auto tabla = ParametrosDetencion(par);
  for (size_t i = 0; i < r.parametros.size(); ++i) {
    const ParametroAjustado& p = r.parametros[i];
    // The outer braces form an object because each entry is a pair starting with a string; "rango"
    // starts with a number, so it becomes an array of two.
    ps[NombreParametro(static_cast<int>(i))] = {
        {"valor", p.valor},
        {"error_estandar", Opcional(p.errorEstandar)},
        {"defecto", p.defecto},
        {"identificado", p.identificado},
        {"motivo", p.identificado ? J(nullptr) : J(p.motivo)},
        {"en_limite",
         !p.enLimite ? J(nullptr) : J(*p.enLimite == Limite::Inferior ? "inferior" : "superior")},
        {"rango", {tabla[i]->min, tabla[i]->max}},
    };
  }
  j["r2"] = Opcional(r.r2);
  j["rmse"] = Opcional(r.rmse);
  j["filas_usadas"] = r.filasUsadas;
  j["robusto"] = r.robusto;
  J& at = j["filas_atipicas"] = J::array();
  for (const FilaAtipica& f : r.atipicas)
    at.push_back({{"linea", f.linea}, {"residuo", f.residuo}, {"estandarizado", f.estandarizado}});
  // Starting from an explicit array makes an empty list come out as [] instead of null.
  J& om = j["filas_omitidas"] = J::array();
  for (const FilaOmitida& f : omitidas) om.push_back({{"linea", f.linea}, {"motivo", f.motivo}});
  // File names need not be UTF-8: their bytes are replaced rather than lost.
  return j.dump(2, ' ', false, J::error_handler_t::replace) + "\n";
}

}  // namespace vadro
