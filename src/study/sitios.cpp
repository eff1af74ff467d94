/*
 * Turns the text cells of a study's table into charts against the first varied field, and into the
 * smallest value of it that meets a target. Both uses share one path: Lineas picks the rows of
 * each line, Puntos reads them as numbers sorted by N, and then either AgregaLinea draws them or
 * MenoresSitios searches them. A missing column or an unreadable cell travels that path as an
 * empty optional, so it ends as a gap or a skipped design and not as an error. FraseSitios words
 * the result of the search.
 */
#include "study/sitios.h"

#include <algorithm>
#include <cstdio>

#include "common/numeros.h"
#include "study/grafico.h"

namespace vadro {

namespace {

// Returns -1 for a name the table lacks, which Numero accepts and answers with nothing, so callers
// can chain the two without a check between them.
int Columna(const std::vector<std::string>& columnas, const std::string& nombre) {
  auto it = std::find(columnas.begin(), columnas.end(), nombre);
  return it == columnas.end() ? -1 : static_cast<int>(it - columnas.begin());
}

std::optional<double> Numero(const std::vector<std::string>& fila, int columna) {
  double v = 0;
  if (columna < 0 || static_cast<size_t>(columna) >= fila.size() ||
      !TryStrToFloat(fila[static_cast<size_t>(columna)], v))
    return std::nullopt;
  return v;
}

std::string Corto(double x) {
  char b[32];
  std::snprintf(b, sizeof b, "%g", x);
  return b;
}

// A figure of one design as the table gives it: its mean, its interval and
// whether it stands on fewer than half the design's repetitions.
struct Punto {
  double n = 0;
  std::optional<double> media, bajo, alto;
  // Weak points are drawn hollow and never count as meeting a target.
  bool debil = false;
};

Punto LeePunto(const std::vector<std::string>& columnas, const std::vector<std::string>& fila, double n,
               const std::string& figura) {
  Punto p;
  p.n = n;
  p.media = Numero(fila, Columna(columnas, figura + "_media"));
  p.bajo = Numero(fila, Columna(columnas, figura + "_ic95_bajo"));
  p.alto = Numero(fila, Columna(columnas, figura + "_ic95_alto"));
  // The degree of saturation stands on the capacity's observations.
  const std::string base = figura == "grado_saturacion" ? "capacidad" : figura;
  const std::optional<double> vistas = Numero(fila, Columna(columnas, base + "_n"));
  const std::optional<double> reps = Numero(fila, Columna(columnas, "repeticiones"));
  // With 10 repetitions, 4 observations are weak (8 < 10) and 5 are not. If either count cannot be
  // read the point passes as firm; a point without a mean is not weak but absent.
  p.debil = p.media && vistas && reps && 2 * *vistas < *reps;
  return p;
}

// The rows of each line of the chart: all of them, or those of one value of
// the second field; the others beyond it at their first value.
struct Linea {
  std::string valor;
  // Pointers into the caller's rows, not copies: the table must outlive the lines and must not be
  // resized while they are in use.
  std::vector<const std::vector<std::string>*> filas;
};

// Lines come in the order of the second field's values, and one that no row matches is still
// returned, empty. Values are compared as text, so a cell must be spelled exactly as the field's
// value is.
std::vector<Linea> Lineas(const std::vector<Variacion>& campos, const std::vector<std::string>& columnas,
                          const std::vector<std::vector<std::string>>& filas) {
  const bool segundo = campos.size() > 1;
  const int cLinea = segundo ? Columna(columnas, campos[1].campo) : -1;
  std::vector<Linea> lineas;
  // Without a second field there is one line with an empty value, and it takes every row.
  for (const std::string& v : segundo ? campos[1].valores : std::vector<std::string>{""})
    lineas.push_back({v, {}});
  for (const std::vector<std::string>& f : filas) {
    bool mostrada = true;
    for (size_t i = 2; i < campos.size(); ++i) {
      const int c = Columna(columnas, campos[i].campo);
      // A row lacking the column of a further field is left out, since it cannot be told which
      // design it shows.
      mostrada = mostrada && c >= 0 && static_cast<size_t>(c) < f.size() &&
                 f[static_cast<size_t>(c)] == campos[i].valores[0];
    }
    if (!mostrada) continue;
    for (Linea& l : lineas)
      if (!segundo || (cLinea >= 0 && static_cast<size_t>(cLinea) < f.size() &&
                       f[static_cast<size_t>(cLinea)] == l.valor))
        l.filas.push_back(&f);
  }
  return lineas;
}

// The degree of saturation the analytic capacity gives at flow q [%], its
// interval from the capacity's.
Punto SaturacionAnalitica(const std::vector<std::string>& columnas, const std::vector<std::string>& fila,
                          double n, double q) {
  Punto c = LeePunto(columnas, fila, n, "capacidad_analitica");
  Punto p;
  p.n = n;
  p.debil = c.debil;
  auto grado = [q](const std::optional<double>& cap) {
    // A capacity of zero or less gives no degree, which avoids dividing by zero.
    return cap && *cap > 0 ? std::optional<double>(100 * q / *cap) : std::nullopt;
  };
  p.media = grado(c.media);
  // The ends swap because a larger capacity means a lower saturation. With q = 60 and a capacity
  // of 100 in [80, 120], the mean is 60 %, the low end 60/120 = 50 % and the high end 60/80 = 75
  // %.
  p.bajo = grado(c.alto);
  p.alto = grado(c.bajo);
  return p;
}

// `q`: the flow of the line, for the analytic degree of saturation.
std::vector<Punto> Puntos(const std::vector<std::string>& columnas, const Linea& l, int cN,
                          const std::string& figura, std::optional<double> q = std::nullopt) {
  std::vector<Punto> p;
  for (const std::vector<std::string>* f : l.filas)
    if (const std::optional<double> n = Numero(*f, cN)) {
      // The analytic degree of saturation is not read from a column of its own but worked out from
      // the analytic capacity. Without a flow it yields no points at all.
      if (figura != "grado_saturacion_analitico")
        p.push_back(LeePunto(columnas, *f, *n, figura));
      else if (q)
        p.push_back(SaturacionAnalitica(columnas, *f, *n, *q));
    }
  // Callers depend on this order: AgregaLinea finds gaps by comparing neighbours, and
  // MenoresSitios stops at the first N that meets the target.
  std::sort(p.begin(), p.end(), [](const Punto& a, const Punto& b) { return a.n < b.n; });
  return p;
}

// One line of a panel: its firm points (its legend entry), the pieces of
// line between designs that have the figure (a missing one leaves a gap),
// its weak points hollow, and an error bar per interval; all in its colour.
void AgregaLinea(Grafico& g, const std::string& nombre, const std::vector<Punto>& puntos, bool trazos,
                 const std::string& color, bool enLeyenda = true) {
  // The index the firm series will have once it is added below. The other series of this line
  // point to it for their colour, so the firm series must go in first, and even when it has no
  // points.
  const int propia = static_cast<int>(g.series.size());
  SerieGrafico firmes(nombre, {}, {}, Trazo::Puntos);
  firmes.color = color;
  firmes.enLeyenda = enLeyenda;
  SerieGrafico debiles(nombre + " (débil)", {}, {}, Trazo::Puntos);
  debiles.huecos = true;
  debiles.colorDe = propia;
  debiles.enLeyenda = false;
  std::vector<SerieGrafico> resto;
  SerieGrafico tramo;
  auto cierra = [&] {
    // A piece of one point is dropped, as its marker already shows it. The call before the loop
    // only sets up the first piece.
    if (tramo.x.size() > 1) resto.push_back(tramo);
    tramo = SerieGrafico(nombre, {}, {}, Trazo::Linea);
    tramo.colorDe = propia;
    tramo.enLeyenda = false;
    tramo.trazos = trazos;
  };
  cierra();
  double anterior = 0;
  for (const Punto& p : puntos) {
    if (!p.media) {
      cierra();
      continue;
    }
    // A design missing from the table has no point to signal it, so a jump in N does: 1, 2, 3, 5,
    // 6 are drawn as the pieces 1 to 3 and 5 to 6.
    if (!tramo.x.empty() && p.n != anterior + 1) cierra();
    anterior = p.n;
    tramo.x.push_back(p.n);
    tramo.y.push_back(*p.media);
    // A weak point still belongs to the line drawn through its neighbours; only its marker goes to
    // the hollow series.
    SerieGrafico& s = p.debil ? debiles : firmes;
    s.x.push_back(p.n);
    s.y.push_back(*p.media);
    if (p.bajo && p.alto) {
      // No figure here is below 0, whatever a wide interval of few observations says.
      SerieGrafico barra(nombre + " IC 95 %", {p.n, p.n}, {std::max(0.0, *p.bajo), *p.alto}, Trazo::Linea);
      barra.colorDe = propia;
      barra.enLeyenda = false;
      resto.push_back(std::move(barra));
    }
  }
  // Stores the last piece, which no gap has closed.
  cierra();
  g.series.push_back(std::move(firmes));
  for (SerieGrafico& s : resto) g.series.push_back(std::move(s));
  if (!debiles.x.empty()) g.series.push_back(std::move(debiles));
}

std::string Color(size_t i) {
  static const char* const kColores[] = {"#1f77b4", "#ff7f0e", "#2ca02c", "#9467bd", "#8c564b",
                                         "#e377c2", "#17becf", "#bcbd22", "#7f7f7f"};
  // The colours repeat after nine lines: the tenth (i = 9) has the first one's.
  return kColores[i % (sizeof kColores / sizeof *kColores)];
}

bool HayDebiles(const Grafico& g) {
  return std::any_of(g.series.begin(), g.series.end(),
                     [](const SerieGrafico& s) { return s.huecos && !s.x.empty(); });
}

std::string NombreMeta(const MetaSitios& m) {
  return m.figura == FiguraMeta::Saturacion ? "grado de saturación ≤ " + Corto(m.valor) + " %"
                                            : "demora total ≤ " + Corto(m.valor) + " s/bus";
}

// The flow of a line: the second field's value when it is q, else the base's.
std::optional<double> FlujoDe(const std::vector<Variacion>& campos, const Linea& l, std::optional<double> q) {
  // A varied q that does not read as a number falls back on the base's flow.
  double v = 0;
  if (campos.size() > 1 && campos[1].campo == "q") return TryStrToFloat(l.valor, v) ? std::optional(v) : q;
  return q;
}

}  // namespace

Figura GraficoSitios(const std::vector<Variacion>& campos, const std::vector<std::string>& columnas,
                     const std::vector<std::vector<std::string>>& filas, std::optional<double> q,
                     const std::optional<MetaSitios>& meta) {
  // `at` throws std::out_of_range when there is no varied field; the rest of the function relies
  // on the first one being there.
  const int cN = Columna(columnas, campos.at(0).campo);
  const bool segundo = campos.size() > 1;
  std::string fijos;
  // The fields held at their first value, as they follow each title: " (a = 1, b = 2)". Lineas
  // keeps just the rows with these same values, so the two must change together.
  for (size_t i = 2; i < campos.size(); ++i)
    fijos += (fijos.empty() ? " (" : ", ") + campos[i].campo + " = " + campos[i].valores[0];
  if (!fijos.empty()) fijos += ")";

  struct Panel {
    const char* figura;
    const char* titulo;
    const char* eje;
  };
  static const Panel kPaneles[] = {
      {"capacidad", "Capacidad", "Capacidad [bus/h]"},
      {"demora_total", "Demora total", "Demora [s/bus]"},
      {"cola_media", "Cola media", "Cola [buses]"},
      {"grado_saturacion", "Grado de saturación", "Saturación [%]"},
  };
  const std::vector<Linea> lineas = Lineas(campos, columnas, filas);
  Figura fig;
  for (const Panel& p : kPaneles) {
    Grafico g;
    g.titulo = p.titulo + fijos;
    if (segundo && std::string(p.figura) == "capacidad") g.titulo += ", a trazos la analítica";
    if (segundo && std::string(p.figura) == "grado_saturacion") g.titulo += ", a trazos el analítico";
    g.y.titulo = p.eje;
    g.y.desdeCero = true;
    g.x.titulo = TituloCampo(campos[0].campo);
    // A berth beyond each end, so that no point sits on the frame.
    for (const std::string& v : campos[0].valores)
      if (double d = 0; TryStrToFloat(v, d)) {
        // The first readable value starts the range and the others widen it: N from 1 to 5 gives
        // an axis from 0 to 6. If none is readable both limits stay unset, and the target line
        // below is left out.
        g.x.min = std::min(g.x.min.value_or(d - 1), d - 1);
        g.x.max = std::max(g.x.max.value_or(d + 1), d + 1);
      }
    for (size_t i = 0; i < lineas.size(); ++i) {
      const Linea& l = lineas[i];
      const std::string nombre = segundo ? campos[1].campo + " = " + l.valor : std::string(p.titulo);
      // Each line in the same colour on every panel; the analytic one beside
      // it dashed, in its colour, or in one of its own when it is the only line.
      const std::string color = Color(i), analitico = segundo ? color : Color(1);
      AgregaLinea(g, segundo ? nombre : "Simulada", Puntos(columnas, l, cN, p.figura), false, color);
      if (std::string(p.figura) == "capacidad")
        AgregaLinea(g, "Analítica", Puntos(columnas, l, cN, "capacidad_analitica"), true, analitico,
                    !segundo);
      if (std::string(p.figura) == "grado_saturacion" && FlujoDe(campos, l, q))
        AgregaLinea(g, "Analítico",
                    Puntos(columnas, l, cN, "grado_saturacion_analitico", FlujoDe(campos, l, q)), true,
                    analitico, !segundo);
    }
    if (HayDebiles(g)) {
      // A series without points, added for its legend entry alone: the hollow series themselves
      // stay out of the legend. HayDebiles must run before it is added.
      SerieGrafico clave("Hueco: en menos de ½ de las rep.", {}, {}, Trazo::Puntos);
      clave.huecos = true;
      clave.color = "#606060";
      g.series.push_back(std::move(clave));
    }
    const bool conMeta =
        meta && ((meta->figura == FiguraMeta::Saturacion && std::string(p.figura) == "grado_saturacion") ||
                 (meta->figura == FiguraMeta::Demora && std::string(p.figura) == "demora_total"));
    // The target is a horizontal line across the whole axis, so it needs both limits.
    if (conMeta && g.x.min && g.x.max) {
      // Short, so that the legend shows it whole; the answer's sentence names the figure.
      SerieGrafico linea(
          "Meta ≤ " + Corto(meta->valor) + (meta->figura == FiguraMeta::Saturacion ? " %" : " s/bus"),
          {*g.x.min, *g.x.max}, {meta->valor, meta->valor}, Trazo::Linea);
      linea.color = "#d62728";
      linea.trazos = true;
      g.series.push_back(std::move(linea));
    }
    fig.graficos.push_back(std::move(g));
  }
  fig.columnas = 2;
  fig.ancho = 1400;
  fig.alto = 1000;
  return fig;
}

std::vector<RespuestaSitios> MenoresSitios(const std::vector<Variacion>& campos,
                                           const std::vector<std::string>& columnas,
                                           const std::vector<std::vector<std::string>>& filas,
                                           std::optional<double> q, const MetaSitios& meta) {
  // An unknown column gives -1, so no line has points and each answer comes back empty.
  const int cN = Columna(columnas, campos.at(0).campo);
  const bool saturacion = meta.figura == FiguraMeta::Saturacion;
  std::vector<RespuestaSitios> r;
  for (const Linea& l : Lineas(campos, columnas, filas)) {
    RespuestaSitios x{l.valor, std::nullopt};
    const std::vector<Punto> simulados =
        Puntos(columnas, l, cN, saturacion ? "grado_saturacion" : "demora_total");
    // Both lists come from the same rows through the same filter and order, so index i is the same
    // design in each. Without a flow this one is empty and the index check below skips the
    // fallback.
    const std::vector<Punto> analiticos =
        saturacion ? Puntos(columnas, l, cN, "grado_saturacion_analitico", FlujoDe(campos, l, q))
                   : std::vector<Punto>{};
    for (size_t i = 0; i < simulados.size() && !x.sitios; ++i) {
      Punto p = simulados[i];
      // Where the simulation determined no firm capacity, the analytic one.
      if (saturacion && (!p.media || p.debil) && i < analiticos.size()) p = analiticos[i];
      // This also covers the replacement: an analytic point that is missing or weak itself cannot
      // answer, and the search moves on to the next N.
      if (!p.media || p.debil) continue;
      // Delay is judged by the unfavourable end: a mean of 28 with an upper end of 33 fails a
      // target of 30. Saturation is judged by its mean.
      const double medido = !saturacion && p.alto ? *p.alto : *p.media;
      // Equality meets the target. Setting the answer ends the loop, and as N ascends it is the
      // smallest.
      if (medido <= meta.valor) x.sitios = static_cast<int>(p.n);
    }
    r.push_back(x);
  }
  return r;
}

std::string FraseSitios(const std::vector<Variacion>& campos, const std::vector<RespuestaSitios>& r,
                        const MetaSitios& meta) {
  // Needs at least one varied field with at least one value; the range is quoted from the first
  // and last values as listed.
  std::string desde = "N = " + campos.at(0).valores.front() + " a " + campos.at(0).valores.back();
  const std::string cumple =
      NombreMeta(meta) +
      (meta.figura == FiguraMeta::Demora
           ? " (el extremo alto de su IC 95 %)"
           : " (el simulado, o el analítico donde la capacidad simulada no está determinada)");
  auto parte = [](const RespuestaSitios& x) {
    return x.sitios
               ? (*x.sitios == 1 ? std::string("basta 1 sitio") : "bastan " + FmtEnt(*x.sitios) + " sitios")
               : std::string("ningún N lo cumple");
  };
  // A single answer gets a sentence of its own, without naming a second field; an empty list reads
  // as no N meeting the target.
  if (campos.size() < 2 || r.size() < 2) {
    if (r.empty() || !r[0].sitios)
      return "Ningún número de sitios de " + desde + " cumple " + cumple +
             " a la demanda de la configuración.";
    return "El menor número de sitios que cumple " + cumple +
           " a la demanda de la configuración es N = " + FmtEnt(*r[0].sitios) + ".";
  }
  std::string s = "Para cumplir " + cumple + " (de " + desde + "): ";
  // Joins one clause per value, as in "con q = 60, bastan 3 sitios; con q = 90, ningún N lo
  // cumple".
  for (size_t i = 0; i < r.size(); ++i)
    s += (i == 0 ? "" : "; ") + std::string("con ") + campos[1].campo + " = " + r[i].valor + ", " +
         parte(r[i]);
  return s + ".";
}

}  // namespace vadro
