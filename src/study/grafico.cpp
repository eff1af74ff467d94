/*
 * Turns a study's table, given as text cells under named columns, into three stacked panels:
 * capacity, total delay and degree of saturation against the first varied field. The rows to show
 * are indexed by their values of the first two fields. Each value of the second field then gives a
 * line per panel, walked along the first field's values so that absent designs leave gaps. Lines
 * are collected apart and moved into the panels in a set order, because points take their colour
 * from a line's index among the series.
 */
#include "study/grafico.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

#include "common/numeros.h"
#include "study/figuras.h"

namespace vadro {

namespace {

// The -1 for an absent column is passed on as it is: Numero answers false to it, so a table
// lacking a figure's column gives gaps instead of a failure.
int Columna(const std::vector<std::string>& columnas, const std::string& nombre) {
  auto it = std::find(columnas.begin(), columnas.end(), nombre);
  return it == columnas.end() ? -1 : static_cast<int>(it - columnas.begin());
}

// False for an absent column, a row too short to reach it, or a cell that is not a number, such as
// the empty cell of a figure with no value.
bool Numero(const std::vector<std::string>& fila, int columna, double& v) {
  return columna >= 0 && static_cast<size_t>(columna) < fila.size() &&
         TryStrToFloat(fila[static_cast<size_t>(columna)], v);
}

}  // namespace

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

// A field without an entry is titled with its own name.
std::string TituloCampo(const std::string& campo) {
  for (const CampoEstudio& c : CamposEstudio())
    if (campo == c.campo) return c.titulo;
  return campo;
}

namespace {

// Stands for a missing number throughout; test it with std::isnan, since NaN compares unequal even
// to itself.
constexpr double kNada = std::numeric_limits<double>::quiet_NaN();

// A figure's columns in a row: its mean, its 95 % interval and its n.
struct Columnas {
  int media, bajo, alto, n;
  Columnas(const std::vector<std::string>& c, const std::string& figura)
      : media(Columna(c, figura + "_media")),
        bajo(Columna(c, figura + "_ic95_bajo")),
        alto(Columna(c, figura + "_ic95_alto")),
        n(Columna(c, figura + "_n")) {}
};

// A line of a panel: the figure at each value of the X field (NaN: a gap),
// its intervals, and its points, filled or hollow, each with its note.
struct LineaPanel {
  SerieGrafico linea, llenos, huecos;
  int indice;  // the line's among the panel's series, whose colour its points take
  // `color` must be the panel's series count at this moment, the index the line takes when Pon
  // adds it first. Nothing else may join the panel in between.
  LineaPanel(const std::string& nombre, int color) : linea(nombre, {}, {}, Trazo::Linea), indice(color) {
    llenos = SerieGrafico(nombre, {}, {}, Trazo::Puntos);
    huecos = llenos;
    huecos.huecos = true;
    for (SerieGrafico* s : {&llenos, &huecos}) {
      s->colorDe = color;
      // The line alone stands in the legend; otherwise one name would appear up to three times.
      s->enLeyenda = false;
    }
  }
  // The point of a design; `debil` draws it hollow.
  void Agrega(double x, double y, double lo, double hi, bool debil, std::string nota) {
    linea.x.push_back(x);
    linea.y.push_back(y);
    linea.errBajo.push_back(lo);
    linea.errAlto.push_back(hi);
    // The line keeps a place for the missing value, which makes the gap, but no point or note is
    // stored for it.
    if (std::isnan(y)) return;
    SerieGrafico& p = debil ? huecos : llenos;
    p.x.push_back(x);
    p.y.push_back(y);
    p.notas.push_back(std::move(nota));
  }
  int Color() const { return indice; }
  bool Vacia() const { return llenos.x.empty() && huecos.x.empty(); }
  // Into the panel, after the lines drawn before it.
  void Pon(Grafico& g, const std::string& sinDatos) {
    // The name is completed before the move below, which leaves this object spent: Pon can be
    // called only once.
    if (Vacia() && !linea.nombre.empty()) linea.nombre += " (" + sinDatos + ")";
    for (SerieGrafico* s : {&linea, &llenos, &huecos}) g.series.push_back(std::move(*s));
  }
};

// An entry of the legend only, in grey, that says what a way of drawing means.
SerieGrafico Clave(const std::string& nombre, Trazo t) {
  SerieGrafico s(nombre, {}, {}, t);
  s.color = "#606060";
  return s;
}

}  // namespace

Figura GraficoEstudio(const std::vector<Variacion>& campos, const std::vector<std::string>& columnas,
                      const std::vector<std::vector<std::string>>& filas) {
  // Throws std::out_of_range when no field varies.
  const Variacion& x = campos.at(0);
  const int cx = Columna(columnas, x.campo);
  const int cEstado = Columna(columnas, "estado");
  const int cReps = Columna(columnas, "repeticiones");
  const Columnas cap(columnas, "capacidad"), dem(columnas, "demora_total"), sat(columnas, "grado_saturacion");
  const int cAna = Columna(columnas, "capacidad_analitica_media");
  const int cTcqsm = Columna(columnas, "capacidad_tcqsm_media");
  // The designs shown: the other fields beyond the second at their first value.
  std::string fijos;
  std::vector<int> cFijos;
  // With q, N and tsim varied and tsim starting at 60, the titles end in " (tsim = 60)". cFijos[i]
  // belongs to campos[i + 2], an offset the row filter relies on.
  for (size_t i = 2; i < campos.size(); ++i) {
    cFijos.push_back(Columna(columnas, campos[i].campo));
    fijos += (fijos.empty() ? " (" : ", ") + campos[i].campo + " = " + campos[i].valores[0];
  }
  if (!fijos.empty()) fijos += ")";

  Grafico capacidad, demora, saturacion;
  capacidad.titulo = "Capacidad" + fijos;
  capacidad.y.titulo = "Capacidad [bus/h]";
  demora.titulo = "Demora total" + fijos;
  demora.y.titulo = "Demora total [s/bus]";
  saturacion.titulo = "Grado de saturación" + fijos;
  saturacion.y.titulo = "Grado de saturación [%]";
  for (Grafico* g : {&capacidad, &demora, &saturacion}) {
    g->y.desdeCero = true;
    g->leyendaAlLado = true;
  }
  // Every panel covers the field's whole range, figures or not.
  std::vector<double> xs;
  // xs runs parallel to x.valores, so a value that is not a number keeps its place as NaN and its
  // designs become gaps.
  for (const std::string& v : x.valores) {
    double d = 0;
    xs.push_back(TryStrToFloat(v, d) ? d : kNada);
    if (std::isfinite(d)) capacidad.x.cubre.push_back(d);
  }
  for (Grafico* g : {&capacidad, &demora, &saturacion}) {
    g->x.titulo = TituloCampo(x.campo);
    g->x.cubre = capacidad.x.cubre;
  }

  // The rows shown, by their values of the first two fields.
  const bool segundo = campos.size() > 1;
  const int cLinea = segundo ? Columna(columnas, campos[1].campo) : -1;
  // Keys are the cells' text, so "10" and "10.0" are different designs, and a repeated key keeps
  // the later row. The pointers refer into `filas`, which must not change while they are in use.
  std::map<std::pair<std::string, std::string>, const std::vector<std::string>*> fila;
  bool todosRechazados = !filas.empty();
  for (const std::vector<std::string>& f : filas) {
    bool mostrado = cx >= 0 && static_cast<size_t>(cx) < f.size() && (!segundo || cLinea >= 0);
    for (size_t i = 0; mostrado && i < cFijos.size(); ++i)
      mostrado = cFijos[i] >= 0 && f[static_cast<size_t>(cFijos[i])] == campos[i + 2].valores[0];
    if (!mostrado) continue;
    fila[{f[static_cast<size_t>(cx)], segundo ? f[static_cast<size_t>(cLinea)] : ""}] = &f;
    double e = 0;
    // One shown row whose estado is unreadable or other than 1 clears this for the whole figure.
    todosRechazados = todosRechazados && Numero(f, cEstado, e) && e == 1;
  }

  auto valor = [](const std::vector<std::string>& f, int c) {
    double v = 0;
    return Numero(f, c, v) ? v : kNada;
  };
  // A point's note: the design's values, the figure, its interval and its n.
  auto nota = [&](const std::vector<std::string>& f, const std::string& linea, const char* figura,
                  const Columnas& c, const char* unidad) {
    // Reads like "q = 60, N = 2: capacidad 85.3 bus/h, IC 95 % [80.1, 90.5], de 12 observaciones
    // en 20 repeticiones". The interval and the count are each left out unless both of their
    // numbers exist. With a missing mean the note is still built, and Agrega drops it.
    std::string s = x.campo + " = " + f[static_cast<size_t>(cx)] + (linea.empty() ? "" : ", " + linea) +
                    ": " + figura + " " + TextoCorto(valor(f, c.media)) + " " + unidad;
    const double lo = valor(f, c.bajo), hi = valor(f, c.alto), n = valor(f, c.n), r = valor(f, cReps);
    if (std::isfinite(lo) && std::isfinite(hi))
      s += ", IC 95 % [" + TextoCorto(lo) + ", " + TextoCorto(hi) + "]";
    if (std::isfinite(n) && std::isfinite(r))
      s += ", de " + TextoCorto(n) + (n == 1 ? " observación" : " observaciones") + " en " + TextoCorto(r) +
           " repeticiones";
    return s;
  };

  bool hayDebil = false, hayAna = false, hayTcqsm = false;
  // With a single field there is one line under the empty text, the same second key its rows were
  // stored with.
  const std::vector<std::string> lineas = segundo ? campos[1].valores : std::vector<std::string>{""};
  for (const std::string& valorLinea : lineas) {
    const std::string nombre = segundo ? campos[1].campo + " = " + valorLinea : std::string();
    // Each pass adds five series to the capacity panel and three to each of the others, so the
    // third line has index 10 here and 6 in those. An index is therefore good only within its own
    // panel.
    LineaPanel lc(segundo ? nombre : "Capacidad", static_cast<int>(capacidad.series.size()));
    LineaPanel ld(segundo ? nombre : "Demora total", static_cast<int>(demora.series.size()));
    LineaPanel ls(segundo ? nombre : "Grado de saturación", static_cast<int>(saturacion.series.size()));
    // The analytic capacities of each line in its colour, out of the legend.
    SerieGrafico ana("Capacidad analítica", {}, {}, Trazo::Linea),
        tcqsm("Capacidad TCQSM", {}, {}, Trazo::Linea);
    ana.trazos = true;
    tcqsm.punteada = true;
    for (SerieGrafico* s : {&ana, &tcqsm}) {
      // Refers to the capacity line's index, which holds because lc.Pon runs before these two are
      // added.
      s->colorDe = lc.Color();
      s->enLeyenda = false;
    }
    for (size_t i = 0; i < x.valores.size(); ++i) {
      auto it = fila.find({x.valores[i], valorLinea});
      if (it == fila.end() || std::isnan(xs[i])) {
        // A design not in the table: a gap in every line.
        for (LineaPanel* l : {&lc, &ld, &ls}) l->Agrega(xs[i], kNada, kNada, kNada, false, {});
        ana.x.push_back(xs[i]), ana.y.push_back(kNada);
        tcqsm.x.push_back(xs[i]), tcqsm.y.push_back(kNada);
        continue;
      }
      const std::vector<std::string>& f = *it->second;
      // A capacity measured in fewer than half of the repetitions is weak.
      const double n = valor(f, cap.n), r = valor(f, cReps);
      // With 20 repetitions, 9 observations are weak (18 < 20) and 10 are not. If either number is
      // missing the point is drawn filled.
      const bool debil = std::isfinite(n) && std::isfinite(r) && 2 * n < r;
      const double c = valor(f, cap.media);
      // Counted only when there is a point to draw, so the legend does not explain a hollow mark
      // that is nowhere in the panel.
      hayDebil = hayDebil || (debil && !std::isnan(c));
      lc.Agrega(xs[i], c, valor(f, cap.bajo), valor(f, cap.alto), debil,
                nota(f, nombre, "capacidad", cap, "bus/h"));
      ld.Agrega(xs[i], valor(f, dem.media), valor(f, dem.bajo), valor(f, dem.alto), false,
                nota(f, nombre, "demora total", dem, "s/bus"));
      // No interval columns are read for this figure, so its bounds are passed as missing.
      ls.Agrega(xs[i], valor(f, sat.media), kNada, kNada, false,
                nota(f, nombre, "grado de saturación", sat, "%"));
      ana.x.push_back(xs[i]), ana.y.push_back(valor(f, cAna));
      tcqsm.x.push_back(xs[i]), tcqsm.y.push_back(valor(f, cTcqsm));
      hayAna = hayAna || !std::isnan(ana.y.back());
      hayTcqsm = hayTcqsm || !std::isnan(tcqsm.y.back());
    }
    // Must come first of the capacity series of this pass, to land on the index its points and
    // both analytic lines were given.
    lc.Pon(capacidad, "sin capacidad determinada");
    capacidad.series.push_back(std::move(ana));
    capacidad.series.push_back(std::move(tcqsm));
    ld.Pon(demora, "sin demora determinada");
    ls.Pon(saturacion, "sin grado de saturación determinado");
  }
  // The legend keys go in after all the lines, so they shift no index already used for a colour.
  if (hayDebil) {
    capacidad.series.push_back(Clave("hueco: en menos de la mitad de las repeticiones", Trazo::Puntos));
    capacidad.series.back().huecos = true;
  }
  if (hayAna) {
    capacidad.series.push_back(Clave("a trazos: capacidad analítica", Trazo::Linea));
    capacidad.series.back().trazos = true;
  }
  if (hayTcqsm) {
    capacidad.series.push_back(Clave("punteada: capacidad TCQSM", Trazo::Linea));
    capacidad.series.back().punteada = true;
  }
  // A panel without points says why.
  for (Grafico* g : {&capacidad, &demora, &saturacion}) {
    // Lines cannot be the test, since they hold an x even where every y is missing. The hollow key
    // is a series of points too, but has no x and so does not count.
    const bool vacio = std::none_of(g->series.begin(), g->series.end(), [](const SerieGrafico& s) {
      return s.trazo == Trazo::Puntos && !s.x.empty();
    });
    // The first reason that applies wins, from the whole study down to the single panel.
    if (filas.empty())
      g->aviso = "Ningún diseño completo";
    else if (todosRechazados)
      g->aviso = "Todos los diseños fueron rechazados (vea su mensaje en la tabla)";
    else if (vacio)
      g->aviso = g == &capacidad ? "Ningún diseño saturó: sin capacidad determinada"
                                 : "Ningún diseño tiene esta cifra";
  }
  Figura fig;
  // The panels are copied here, so series and notices must be complete by now; later changes to
  // the locals would not reach the figure.
  fig.graficos = {capacidad, demora, saturacion};
  // One above the other, on the same X axis, each wide enough for its legend.
  fig.columnas = 1;
  fig.ancho = 1100;
  fig.alto = 1380;
  return fig;
}

}  // namespace vadro
