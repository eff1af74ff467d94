/*
 * Turns the model's figures into JSON in two ways: as trees that can be kept and flattened later,
 * and as direct calls to a writer that build no tree for the whole record. Both ways walk the same
 * figure tables and pass each value through ValorJson, so names, order and missing values agree.
 * Repetition records can be collected while the run goes on and reused at the end, or made from
 * the model when the collection is incomplete.
 */
#include "results/registros.h"

#include "results/figuras.h"

namespace vadro {

Json ValorJson(const Cifra& v, bool entera) {
  if (!v) return nullptr;
  // The cast drops any decimals rather than rounding, so 12.0 is written as 12.
  return entera ? Json(static_cast<long long>(*v)) : Json(*v);
}

void EscribePromedio(EscritorJson& e, const Promedio& p) {
  e.Objeto();
  e.Campo("media", p.media);
  e.Campo("de", ValorJson(p.de));
  // The key is written before the test, so the member is present even without an interval, as
  // null.
  e.Clave("ic95");
  if (p.ic95) {
    e.Lista();
    e.Valor(p.ic95->first);
    e.Valor(p.ic95->second);
    e.Cierra();
  } else {
    e.Valor(nullptr);
  }
  e.Campo("n", p.n);
  e.Cierra();
}

void EscribePromedio(EscritorJson& e, const CifraPromedio& p) {
  if (p)
    EscribePromedio(e, *p);
  else
    e.Valor(nullptr);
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
  if (c.serieCola) j["serie_cola"] = r.serieCola;
  return j;
}

// Must stay in step with RegistroRepeticion: a member added to one and not the other would make
// the two outputs differ.
void EscribeRepeticion(EscritorJson& e, const ResultadoCorrida& r, int numero, const ContextoFiguras& c) {
  e.Objeto();
  e.Campo("repeticion", numero);
  for (const FiguraRepeticion& f : FigurasRepeticion()) e.Campo(f.nombre, ValorJson(f.valor(r, c), f.entera));
  for (const FiguraSitio& f : FigurasSitio()) {
    e.Clave(f.nombre);
    e.Lista();
    for (int i = 1; i <= c.N; ++i) e.Valor(ValorJson(f.valor(r, i), f.entera));
    e.Cierra();
  }
  if (c.serieCola) {
    e.Clave("serie_cola");
    e.Lista();
    for (const int32_t v : r.serieCola) e.Valor(v);
    e.Cierra();
  }
  e.Cierra();
}

RepeticionesExportadas::RepeticionesExportadas(const ContextoFiguras& c)
    : c_(c), r_(std::make_unique<Registros>()) {}
// Defined here, where Registros is a complete type, because destroying the owned object requires
// it.
RepeticionesExportadas::~RepeticionesExportadas() = default;

void RepeticionesExportadas::Agrega(const ResultadoCorrida& r) {
  // The number comes from the size before the insertion, so the first record is 1; repetitions
  // must therefore be added in order.
  r_->lista.push_back(RegistroRepeticion(r, static_cast<int>(r_->lista.size()) + 1, c_));
}

// The reference returned points into `hechas` or into `propios`, so whichever holds the records
// must outlive its use. Only the number of records is compared, not their contents.
std::vector<Json>& RegistrosDe(const ModeloResultados& mod, RepeticionesExportadas* hechas,
                               std::vector<Json>& propios) {
  if (hechas && hechas->Internos().lista.size() == mod.repeticiones.size()) return hechas->Internos().lista;
  propios.clear();
  propios.reserve(mod.repeticiones.size());
  for (size_t i = 0; i < mod.repeticiones.size(); ++i)
    propios.push_back(RegistroRepeticion(mod.repeticiones[i], static_cast<int>(i) + 1, mod.contexto));
  return propios;
}

// N may not exceed kMaxSitios, the last valid index of `b.sitios`; slot 0 is not written out.
Json RegistroBus(const BusDetalle& b, int N) {
  Json j;
  j["bus"] = b.numero;
  j["llegada"] = b.llegada;
  j["espera_cola"] = b.esperaCola;
  j["demora_aguas_abajo"] = ValorJson(b.demoraAguasAbajo);
  j["lleno"] = b.lleno;
  Json sitios = Json::array();
  for (int k = 1; k <= N; ++k) {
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
