/*
 * A fixed table pairs each figure's name with a function that reads it from a design's results as
 * an average. Column names and cells are both built by walking that table, five per figure, so a
 * row lines up with its header only while the two loops keep the same order. A figure can also be
 * found by name, and half the width of its 95 % interval weighed against a precision target.
 */
#include "study/figuras.h"

#include <cstdio>

#include "results/registros.h"

namespace vadro {

namespace {

// An absent value stays absent instead of becoming a mean of zero, so its cells come out empty.
CifraPromedio Media(const Cifra& c) {
  if (!c) return std::nullopt;
  Promedio p;
  p.media = *c;
  return p;
}

std::string Texto(const std::optional<double>& v) {
  return TextoCelda(ValorJson(v));
}

}  // namespace

// Inserting an entry shifts the columns of those after it. The lambdas must capture nothing, or
// they would not convert to the plain function pointer of FiguraFila.
const std::vector<FiguraFila>& FigurasFila() {
  static const std::vector<FiguraFila> f = {
      {"capacidad", [](const ModeloResultados& m) { return m.capacidad; }},
      {"capacidad_analitica", [](const ModeloResultados& m) { return m.capacidadAnalitica; }},
      {"capacidad_tcqsm", [](const ModeloResultados& m) { return m.capacidadTcqsm; }},
      {"grado_saturacion", [](const ModeloResultados& m) { return Media(m.gradoSaturacion); }},
      {"demora_pasajeros", [](const ModeloResultados& m) { return CifraPromedio(m.demoraPasajeros); }},
      {"espera_interna", [](const ModeloResultados& m) { return CifraPromedio(m.esperaInterna); }},
      {"espera_cola", [](const ModeloResultados& m) { return CifraPromedio(m.esperaCola); }},
      {"demora_total", [](const ModeloResultados& m) { return CifraPromedio(m.demoraTotal); }},
      {"demora_aguas_abajo", [](const ModeloResultados& m) { return m.demoraAguasAbajo; }},
      {"cola_media", [](const ModeloResultados& m) { return m.colaMedia; }},
      {"cola_final", [](const ModeloResultados& m) { return m.colaFinal; }},
      {"pct_critica", [](const ModeloResultados& m) { return m.pctCritica; }},
  };
  return f;
}

// Null for an unknown name; otherwise a pointer into the static table, which the caller must not
// free.
const FiguraFila* BuscaFigura(const std::string& nombre) {
  for (const FiguraFila& f : FigurasFila())
    if (nombre == f.nombre) return &f;
  return nullptr;
}

std::vector<std::string> ColumnasFiguras() {
  std::vector<std::string> c;
  for (const FiguraFila& f : FigurasFila())
    for (const char* parte : {"_media", "_de", "_n", "_ic95_bajo", "_ic95_alto"})
      c.push_back(f.nombre + std::string(parte));
  return c;
}

std::vector<std::string> CeldasFiguras(const ModeloResultados* m) {
  std::vector<std::string> c;
  for (const FiguraFila& f : FigurasFila()) {
    const CifraPromedio p = m ? f.valor(*m) : std::nullopt;
    c.push_back(p ? Texto(p->media) : "");
    c.push_back(p ? Texto(p->de) : "");
    // A count of zero gives an empty cell, not "0".
    c.push_back(p && p->n > 0 ? std::to_string(p->n) : "");
    c.push_back(p && p->ic95 ? Texto(p->ic95->first) : "");
    c.push_back(p && p->ic95 ? Texto(p->ic95->second) : "");
  }
  return c;
}

std::optional<double> SemiAmplitud(const FiguraFila& f, const ModeloResultados& m) {
  const CifraPromedio p = f.valor(m);
  if (!p || !p->ic95) return std::nullopt;
  return (p->ic95->second - p->ic95->first) / 2;
}

std::string TextoCorto(double v) {
  char b[32];
  std::snprintf(b, sizeof b, "%.4g", v);
  return b;
}

std::optional<std::string> FaltaPrecision(const FiguraFila& f, double objetivo, const ModeloResultados& m) {
  const std::optional<double> h = SemiAmplitud(f, m);
  // Equality meets the target: an interval of 90 to 110 has a half-width of 10, which passes 10
  // and misses 9.9. A figure without an interval misses any target.
  if (h && *h <= objetivo) return std::nullopt;
  return std::string(f.nombre) + (h ? " ±" + TextoCorto(*h) : " sin intervalo") + " (objetivo ±" +
         TextoCorto(objetivo) + ")";
}

}  // namespace vadro
