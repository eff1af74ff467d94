#pragma once
// What a chart shows, as plain data: series of points drawn as lines or
// markers, bands, histograms or bars, an X axis, one or two Y axes, titles
// and a legend. The programs
// without windows describe their charts with it and hand them to the chart
// writer; the windows show the same description. Texts are UTF-8, axis
// titles carry their unit ("Tiempo ajustado [s]").
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vadro {

// Banda: the area between yBajo and y at each x. Histograma: x holds the
// n + 1 edges of n bins, y their n counts. Barras: y holds a value per
// category of the chart.
enum class Trazo { Linea, Puntos, LineaConPuntos, Banda, Histograma, Barras };
enum class EjeVertical { Izquierdo, Derecho };

struct SerieGrafico {
  SerieGrafico() = default;
  SerieGrafico(std::string n, std::vector<double> vx, std::vector<double> vy, Trazo t = Trazo::Linea,
               EjeVertical e = EjeVertical::Izquierdo)
      : nombre(std::move(n)), x(std::move(vx)), y(std::move(vy)), trazo(t), eje(e) {}

  std::string nombre;  // its entry in the legend
  std::vector<double> x, y;
  Trazo trazo = Trazo::Linea;
  EjeVertical eje = EjeVertical::Izquierdo;
  std::vector<double> yBajo;  // a band's lower edge
  // "#rrggbb"; empty: the theme's next colour, or that of an earlier series
  // of the chart (colorDe, its index), so that a line on the right-hand axis
  // pairs with its own on the left. Bands are drawn see-through.
  std::string color;
  int colorDe = -1;
  bool trazos = false;    // a dashed line
  bool punteada = false;  // a dotted line
  bool enLeyenda = true;
  // A point whose y is not a number is a gap: the line stops there and
  // starts again after it.
  // Puntos drawn hollow (a ring in the series' colour).
  bool huecos = false;
  // Error bars: the two ends of each point's interval, drawn when there is
  // one for every point (NaN: none for that point).
  std::vector<double> errBajo, errAlto;
  // What each point stands for, shown when the pointer rests on it in a
  // window (one per point, or none).
  std::vector<std::string> notas;
};

struct EjeGrafico {
  std::string titulo;
  // Both ends or neither: without them the axis covers the data, rounded
  // to readable steps.
  std::optional<double> min, max;
  // Without ends, values it covers besides the data (a varied field's whole
  // range, where some designs have no figure); with desdeCero, 0 among them
  // (counts, lengths, times from the start).
  std::vector<double> cubre;
  bool desdeCero = false;
  bool enteros = false;  // a count: ticks on whole numbers only
};

struct Grafico {
  std::string titulo;
  EjeGrafico x;
  EjeGrafico y;
  EjeGrafico y2;  // shown only when a series uses the right-hand axis
  std::vector<SerieGrafico> series;
  bool leyenda = true;
  // The legend beside the plot, one entry a line, rather than below it:
  // for many entries or long ones.
  bool leyendaAlLado = false;
  // A bar chart: the X axis names these, one bar of each series per
  // category, side by side or stacked.
  std::vector<std::string> categorias;
  bool apiladas = false;
  // Written across the plot when there is something to say instead of data
  // ("Todos los diseños fueron rechazados").
  std::string aviso;
};

// Charts laid out in a grid in one image, `columnas` to a row (0: all in one).
struct Figura {
  std::vector<Grafico> graficos;
  int columnas = 0;
  int ancho = 1200;  // pixels of the whole image
  int alto = 500;
};

}  // namespace vadro
