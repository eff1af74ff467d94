/*
 * Turns run results into ordered JSON records: figures and averages become values or null, and
 * each repetition or bus becomes one object. Repetition records can be made one at a time through
 * Agrega while the run goes on, or all together in RegistrosDe, which reuses the first kind when
 * complete. Both ways go through RegistroRepeticion, so the records have the same shape.
 */
#include "results/registros.h"

#include "results/figuras.h"

namespace vadro {

Json ValorJson(const Cifra& v, bool entera) {
  if (!v) return nullptr;
  // The cast truncates, so `entera` suits only figures that are whole already: 3.7 would be
  // written as 3.
  return entera ? Json(static_cast<long long>(*v)) : Json(*v);
}

Json PromedioJson(const Promedio& p) {
  Json j;
  j["media"] = p.media;
  j["de"] = ValorJson(p.de);
  j["ic95"] = p.ic95 ? Json::array({p.ic95->first, p.ic95->second}) : Json(nullptr);
  j["n"] = p.n;
  return j;
}

Json PromedioJson(const CifraPromedio& p) {
  return p ? PromedioJson(*p) : Json(nullptr);
}

Json RegistroRepeticion(const ResultadoCorrida& r, int numero, const ContextoFiguras& c) {
  Json j;
  j["repeticion"] = numero;
  for (const FiguraRepeticion& f : FigurasRepeticion()) j[f.nombre] = ValorJson(f.valor(r, c), f.entera);
  // Each berth figure as an array, berth i at i - 1: a long run's records
  // stay small.
  for (const FiguraSitio& f : FigurasSitio()) {
    Json a = Json::array();
    for (int i = 1; i <= c.N; ++i) a.push_back(ValorJson(f.valor(r, i), f.entera));
    j[f.nombre] = std::move(a);
  }
  // The key is left out, not set to null, when the series was not asked for.
  if (c.serieCola) j["serie_cola"] = r.serieCola;
  return j;
}

RepeticionesExportadas::RepeticionesExportadas(const ContextoFiguras& c)
    : c_(c), r_(std::make_unique<Registros>()) {}
// Defined here, where Registros is complete, as unique_ptr needs to delete it.
RepeticionesExportadas::~RepeticionesExportadas() = default;

void RepeticionesExportadas::Agrega(const ResultadoCorrida& r) {
  // The number is the list's size plus one, so calls must come in repetition order.
  r_->lista.push_back(RegistroRepeticion(r, static_cast<int>(r_->lista.size()) + 1, c_));
}

std::vector<Json>& RegistrosDe(const ModeloResultados& mod, RepeticionesExportadas* hechas,
                               std::vector<Json>& propios) {
  // Only the counts are compared. The reference returned points into `hechas` or `propios`, which
  // must outlive its use.
  if (hechas && hechas->Internos().lista.size() == mod.repeticiones.size()) return hechas->Internos().lista;
  propios.clear();
  propios.reserve(mod.repeticiones.size());
  for (size_t i = 0; i < mod.repeticiones.size(); ++i)
    propios.push_back(RegistroRepeticion(mod.repeticiones[i], static_cast<int>(i) + 1, mod.contexto));
  return propios;
}

Json RegistroBus(const BusDetalle& b, int N) {
  Json j;
  j["bus"] = b.numero;
  j["llegada"] = b.llegada;
  j["espera_cola"] = b.esperaCola;
  j["demora_aguas_abajo"] = ValorJson(b.demoraAguasAbajo);
  j["lleno"] = b.lleno;
  Json sitios = Json::array();
  for (int k = 1; k <= N; ++k) {
    // Berths are indexed from 1, so `sitios` must reach index N.
    const SitioBus& s = b.sitios[k];
    sitios.push_back(Json{{"sitio", k},
                          {"entra", s.entra},
                          {"sale", s.sale},
                          {"espera", s.espera},
                          {"para", s.para},
                          {"suben", s.suben},
                          {"bajan", s.bajan}});
  }
  j["sitios"] = std::move(sitios);
  return j;
}

}  // namespace vadro
