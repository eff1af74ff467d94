/*
 * Sets the main figures of two results documents side by side. Resultados checks each text and
 * hands over its "resultados" object, Lee turns one key of it into a mean with an optional
 * interval, and ComparaResultados joins both readings into one row per entry of kCifras. The CSV
 * and the chart work from those rows alone, so neither parses JSON again. A figure that a run
 * lacks stays an empty optional throughout and comes out as empty cells or a missing point, not as
 * 0.
 */
#include "results/comparacion.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "common/fallo.h"
#include "results/registros.h"

namespace vadro {

namespace {

// nombre is the key looked up in the JSON; titulo has to end with its unit in square brackets,
// since the chart takes its axis title from the first '[' onwards.
struct CifraPrincipal {
  const char* nombre;
  const char* titulo;
};
const CifraPrincipal kCifras[] = {
    {"flujo", "Flujo [bus/h]"},
    {"capacidad", "Capacidad [bus/h]"},
    {"capacidad_analitica", "Capacidad analítica [bus/h]"},
    {"grado_saturacion", "Grado de saturación [%]"},
    {"demora_pasajeros", "Transferencia de pasajeros [s/bus]"},
    {"espera_interna", "Espera interna [s/bus]"},
    {"espera_cola", "Espera en cola [s/bus]"},
    {"demora_total", "Demora total [s/bus]"},
    {"cola_media", "Cola media [buses]"},
    {"cola_final", "Cola final [buses]"},
    {"pct_critica", "Sobre la cola crítica [%]"},
};
// The panels of the chart: the figures a choice of berths turns on.
const char* const kEnGrafico[] = {"capacidad",   "grado_saturacion", "demora_total",
                                  "espera_cola", "cola_media",       "pct_critica"};

// The parser is told not to throw: malformed text gives a discarded value, which falls under the
// same error as JSON of another shape. The caller gets a copy of the inner object, so the rest of
// the document can go.
nlohmann::json Resultados(const std::string& texto, const std::string& nombre) {
  nlohmann::json j = nlohmann::json::parse(texto, nullptr, false);
  if (j.is_discarded() || !j.is_object() || !j.contains("resultados") || !j["resultados"].is_object())
    throw FalloEstandar(nombre + " no es un archivo de resultados (JSON de Exportar o de vadro-lote --json)");
  return j["resultados"];
}

// An averaged figure {"media", "ic95", "n"}, or a plain number.
std::optional<CifraLeida> Lee(const nlohmann::json& r, const char* nombre) {
  if (!r.contains(nombre)) return std::nullopt;
  const nlohmann::json& v = r[nombre];
  CifraLeida c;
  if (v.is_number()) {
    c.media = v.get<double>();
    return c;
  }
  if (!v.is_object() || !v.contains("media") || !v["media"].is_number()) return std::nullopt;
  c.media = v["media"].get<double>();
  if (v.contains("n") && v["n"].is_number_integer()) c.n = v["n"].get<long>();
  // Both ends are set or neither is, so testing bajo alone is enough in ComparaResultados. An
  // interval of another shape is dropped and the mean kept.
  if (v.contains("ic95") && v["ic95"].is_array() && v["ic95"].size() == 2 && v["ic95"][0].is_number() &&
      v["ic95"][1].is_number()) {
    c.bajo = v["ic95"][0].get<double>();
    c.alto = v["ic95"][1].get<double>();
  }
  return c;
}

std::string Numero(const std::optional<double>& x) {
  return x ? TextoCelda(nlohmann::ordered_json(*x)) : std::string();
}

}  // namespace

void ValidaResultadosJson(const std::string& texto, const std::string& nombre) {
  Resultados(texto, nombre);
}

std::vector<FilaComparacion> ComparaResultados(const std::string& jsonA, const std::string& jsonB) {
  const nlohmann::json a = Resultados(jsonA, "el primero"), b = Resultados(jsonB, "el segundo");
  std::vector<FilaComparacion> filas;
  for (const CifraPrincipal& c : kCifras) {
    FilaComparacion f;
    f.nombre = c.nombre;
    f.titulo = c.titulo;
    f.a = Lee(a, c.nombre);
    f.b = Lee(b, c.nombre);
    if (f.a && f.b) {
      f.diferencia = f.b->media - f.a->media;
      // Closed intervals meet when each starts no later than the other ends: 10..14 and 13..18
      // overlap (10 <= 18 and 13 <= 14), and so do two that only touch. Without both intervals
      // solapan stays unset, which the CSV shows as an empty cell rather than "no".
      if (f.a->bajo && f.b->bajo) f.solapan = *f.a->bajo <= *f.b->alto && *f.b->bajo <= *f.a->alto;
    }
    filas.push_back(std::move(f));
  }
  return filas;
}

std::string CsvComparacion(const std::vector<FilaComparacion>& filas, const std::string& nombreA,
                           const std::string& nombreB) {
  const std::string a = "1: " + nombreA, b = "2: " + nombreB;
  std::string s = "cifra,titulo," + CeldaCsv(a + " media") + "," + CeldaCsv(a + " ic95_bajo") + "," +
                  CeldaCsv(a + " ic95_alto") + "," + CeldaCsv(b + " media") + "," +
                  CeldaCsv(b + " ic95_bajo") + "," + CeldaCsv(b + " ic95_alto") +
                  ",diferencia,intervalos_se_solapan\r\n";
  for (const FilaComparacion& f : filas) {
    // Gives three cells whatever is there: an absent run becomes ",,", so the later columns keep
    // their place.
    auto celdas = [](const std::optional<CifraLeida>& c) {
      return Numero(c ? std::optional(c->media) : std::nullopt) + "," + Numero(c ? c->bajo : std::nullopt) +
             "," + Numero(c ? c->alto : std::nullopt);
    };
    s += f.nombre + "," + CeldaCsv(f.titulo) + "," + celdas(f.a) + "," + celdas(f.b) + "," +
         Numero(f.diferencia) + "," + (f.solapan ? (*f.solapan ? "si" : "no") : "") + "\r\n";
  }
  return s;
}

Figura GraficoComparacion(const std::vector<FilaComparacion>& filas, const std::string& a,
                          const std::string& b) {
  Figura fig;
  // The panel order comes from kEnGrafico, not from the rows; a name with no row gets no panel.
  for (const char* nombre : kEnGrafico)
    for (const FilaComparacion& f : filas) {
      if (f.nombre != nombre) continue;
      Grafico g;
      g.titulo = f.titulo;
      // Neither run has the figure (a stop that never saturated has no capacity):
      // the panel says so alone, with no empty axes.
      if (!f.a && !f.b) g.aviso = "Sin valor en ninguna de las dos corridas";
      // The unit only: the title names the figure, and a long axis title would be cut.
      const size_t unidad = f.titulo.find('[');
      // "Demora total [s/bus]" leaves "[s/bus]".
      g.y.titulo = unidad == std::string::npos ? std::string() : f.titulo.substr(unidad);
      g.y.desdeCero = true;
      g.x.titulo = a.empty() ? std::string("Corrida") : "1: " + a + "    2: " + b;
      // The runs stand at x = 1 and x = 2, so 0..3 leaves one unit free on each side.
      g.x.min = 0;
      g.x.max = 3;
      g.leyenda = false;
      const std::optional<CifraLeida>* lados[] = {&f.a, &f.b};
      const char* colores[] = {"#1f77b4", "#ff7f0e"};
      for (int i = 0; i < 2; ++i) {
        if (!*lados[i]) continue;
        const CifraLeida& c = **lados[i];
        const double x = i + 1;
        SerieGrafico p(i == 0 ? a : b, {x}, {c.media}, Trazo::Puntos);
        p.color = colores[i];
        g.series.push_back(p);
        if (c.bajo && c.alto) {
          // None of these figures is below 0, whatever a wide interval says.
          SerieGrafico barra("IC 95 %", {x, x}, {std::max(0.0, *c.bajo), *c.alto}, Trazo::Linea);
          barra.color = colores[i];
          barra.enLeyenda = false;
          g.series.push_back(barra);
        }
      }
      fig.graficos.push_back(std::move(g));
    }
  fig.columnas = 3;
  fig.ancho = 1200;
  fig.alto = 700;
  return fig;
}

}  // namespace vadro
