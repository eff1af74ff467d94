/*
 * Turns the text cells of a study's table into a figure with two charts, capacity with degree of
 * saturation and total delay, against the first varied field. The second field, if there is one,
 * gives one line per value, and further fields are held at their first value and named in the
 * titles. Columns are found by name and cells are parsed one by one, so a design without some
 * figure merely lacks that point. A study that varies only N goes to GraficoSitios instead.
 */
#include "estudio/grafico.h"

#include <algorithm>

#include "common/numeros.h"
#include "estudio/sitios.h"

namespace vadro {

namespace {

// Answers -1 for a name that is not among the columns, which Numero then treats as having no
// value.
int Columna(const std::vector<std::string>& columnas, const std::string& nombre) {
  auto it = std::find(columnas.begin(), columnas.end(), nombre);
  return it == columnas.end() ? -1 : static_cast<int>(it - columnas.begin());
}

// False for a missing column, a row too short to reach it or a cell that is not a number, so
// callers can skip the point without checking the cause.
bool Numero(const std::vector<std::string>& fila, int columna, double& v) {
  return columna >= 0 && static_cast<size_t>(columna) < fila.size() &&
         TryStrToFloat(fila[static_cast<size_t>(columna)], v);
}

}  // namespace

// The table is built on the first call and lives until the program ends, so the reference may be
// kept.
const std::vector<CampoEstudio>& CamposEstudio() {
  static const std::vector<CampoEstudio> campos = {
      {"q", "Flujo de buses q [bus/h]"},
      {"N", "Sitios N"},
      {"Long", "Largo de cada sitio Long [m]"},
      {"Lcrit", "Cola crítica Lcrit [buses]"},
      {"fsbus", "Flujo de saturación fsbus [bus/h]"},
      {"tsim", "Período simulado tsim [min]"},
      {"Linic", "Cola inicial Linic [buses]"},
      {"PPara", "Buses que transfieren PPara [%]"},
      {"PBLL", "Buses llenos PBLL [%]"},
      {"DdaS", "Demanda de subida DdaS [pas/h]"},
      {"DdaB", "Demanda de bajada DdaB [pas/h]"},
      {"DdaSbus", "Suben por bus DdaSbus [pas/bus]"},
      {"DdaBbus", "Bajan por bus DdaBbus [pas/bus]"},
      {"Detxb", "Detenciones por bus Detxb"},
      {"dpar", "Distancia desde el semáforo aguas arriba dpar [m]"},
      {"qa", "Flujo de autos aguas arriba qa [veh/h]"},
      {"pctv", "Autos que viran pctv [%]"},
      {"tc", "Ciclo aguas arriba tc [s]"},
      {"tv", "Verde aguas arriba tv [s]"},
      {"d_prom", "Demora en un paradero intermedio d_prom [s]"},
      {"Lpi", "Distancia al semáforo aguas abajo Lpi [m]"},
      {"tc2", "Ciclo aguas abajo tc2 [s]"},
      {"tv2", "Verde aguas abajo tv2 [s]"},
      {"D_DS", "Desfase de los semáforos D_DS [s]"},
      {"BETA0", "BETA0 [s]"},
      {"Vbus", "Velocidad de los buses Vbus [m/s]"},
      {"MaxPax", "Capacidad del bus MaxPax [pas]"},
      {"Lbus", "Largo del bus Lbus [m]"},
      {"NPuertas", "Puertas del bus NPuertas"},
  };
  return campos;
}

// A field that is not in the list is titled with its own name, so a chart's axis still gets a
// title.
std::string TituloCampo(const std::string& campo) {
  for (const CampoEstudio& c : CamposEstudio())
    if (campo == c.campo) return c.titulo;
  return campo;
}

Figura GraficoEstudio(const std::vector<Variacion>& campos, const std::vector<std::string>& columnas,
                      const std::vector<std::vector<std::string>>& filas) {
  // Only the berths varied: the question is how many, answered on their axis.
  if (campos.size() == 1 && campos[0].campo == "N") return GraficoSitios(campos, columnas, filas);
  // The first field gives the horizontal axis; at() throws if no field was varied.
  const Variacion& x = campos.at(0);
  const int cx = Columna(columnas, x.campo);
  const int cCap = Columna(columnas, "capacidad_media");
  const int cDem = Columna(columnas, "demora_total_media");
  const int cSat = Columna(columnas, "grado_saturacion_media");
  // The designs shown: the other fields beyond the second at their first value.
  std::string fijos;
  // Entry i of cFijos belongs to campos[i + 2], an offset the row filter below relies on. With q,
  // N and Long varied and 15 as the first value of Long, the titles end in " (Long = 15)".
  std::vector<int> cFijos;
  for (size_t i = 2; i < campos.size(); ++i) {
    cFijos.push_back(Columna(columnas, campos[i].campo));
    fijos += (fijos.empty() ? " (" : ", ") + campos[i].campo + " = " + campos[i].valores[0];
  }
  if (!fijos.empty()) fijos += ")";

  Grafico capacidad, demora;
  capacidad.titulo = "Capacidad" + fijos;
  capacidad.y.titulo = "Capacidad [bus/h]";
  capacidad.y2.titulo = "Grado de saturación [%], a trazos";
  demora.titulo = "Demora total" + fijos;
  demora.y.titulo = "Demora total [s/bus]";
  capacidad.x.titulo = demora.x.titulo = TituloCampo(x.campo);
  // Both charts cover the field's whole range, figures or not.
  for (const std::string& v : x.valores) {
    // A value that is not a number adds nothing to the covered range.
    double d = 0;
    if (TryStrToFloat(v, d)) capacidad.x.cubre.push_back(d);
  }
  demora.x.cubre = capacidad.x.cubre;

  // One line per value of the second field, or one line.
  const bool segundo = campos.size() > 1;
  const int cLinea = segundo ? Columna(columnas, campos[1].campo) : -1;
  // Without a second field a single placeholder entry makes the loop run once; its value is not
  // compared with any cell, because segundo is tested first.
  const std::vector<std::string> lineas = segundo ? campos[1].valores : std::vector<std::string>{""};
  // Held apart until the loop ends so that the capacity lines take the first positions of their
  // chart, the same positions their counterparts have in the delay chart.
  std::vector<SerieGrafico> saturaciones;
  for (const std::string& valor : lineas) {
    const std::string nombre = segundo ? campos[1].campo + " = " + valor : std::string();
    SerieGrafico cap(segundo ? nombre : "Capacidad", {}, {}, Trazo::LineaConPuntos);
    SerieGrafico dem(segundo ? nombre : "Demora total", {}, {}, Trazo::LineaConPuntos);
    // The saturation of each line in its colour, dashed, out of the legend.
    SerieGrafico sat("Grado de saturación", {}, {}, Trazo::LineaConPuntos, EjeVertical::Derecho);
    // This is the index the capacity line will have, as it is appended at the end of this pass: 0
    // for the first value, 1 for the second.
    sat.colorDe = static_cast<int>(capacidad.series.size());
    sat.enLeyenda = !segundo;
    for (const std::vector<std::string>& f : filas) {
      // Cells are compared as text, so a value must be spelled in the row exactly as in the
      // field's list: "10" does not match "10.0".
      if (segundo && f[static_cast<size_t>(cLinea)] != valor) continue;
      bool mostrado = true;
      for (size_t i = 0; i < cFijos.size(); ++i)
        mostrado = mostrado && f[static_cast<size_t>(cFijos[i])] == campos[i + 2].valores[0];
      // Each figure is tested on its own, so a design with a delay but no capacity still gives its
      // delay point. Points keep the order of filas, as nothing sorts them here.
      double vx = 0, v = 0;
      if (!mostrado || !Numero(f, cx, vx)) continue;
      if (Numero(f, cCap, v)) cap.x.push_back(vx), cap.y.push_back(v);
      if (Numero(f, cSat, v)) sat.x.push_back(vx), sat.y.push_back(v);
      if (Numero(f, cDem, v)) dem.x.push_back(vx), dem.y.push_back(v);
    }
    capacidad.series.push_back(cap);
    saturaciones.push_back(sat);
    demora.series.push_back(dem);
  }
  // Appending after the loop leaves the indices stored in colorDe valid, since no capacity line
  // moves.
  for (SerieGrafico& s : saturaciones) capacidad.series.push_back(std::move(s));
  Figura fig;
  fig.graficos = {capacidad, demora};
  fig.columnas = 2;
  fig.ancho = 1400;
  fig.alto = 560;
  return fig;
}

}  // namespace vadro
