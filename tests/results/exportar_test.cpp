// The exports of the golden runs against their reports, against themselves
// across thread counts, and against the schema and the CSV reader in Python.
#include "results/exportar.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "cli/lote.h"
#include "common/archivos.h"
#include "common/numeros.h"
#include "results/comparar.h"
#include "results/dorados.h"
#include "results/registros.h"
#include "support/grabadora.h"

namespace vadro {
namespace {

using Json = nlohmann::json;
using prueba::CasoDorado;
using prueba::RutaFuente;

struct Exportada {
  // Points at the case passed to Exporta and does not own it, so that case must outlive this
  // record; the tests pass elements of kCasosDorados.
  const CasoDorado* caso;
  std::string base;  // the folder and name of its files, without extension
  Json json;
  std::vector<std::string> informe;  // the report's lines
};

// A golden run written with every export; `nombre` names its files in `carpeta`.
Exportada Exporta(const CasoDorado& c, const std::string& carpeta, const std::string& nombre, int hilos,
                  int repeticiones = 0) {
  FijaDirectorioDatos(VADRO_BIN_DIR);
  Exportada e{&c, carpeta + "/" + nombre, {}, {}};
  OpcionesLote op;
  op.configuracion = RutaFuente(c.configuracion);
  op.salida = e.base + ".res";
  op.semilla = c.semilla;
  op.detalle = c.detalle;
  // With 0 the option stays unset, so the number of repetitions is not overridden here.
  if (repeticiones > 0) op.repeticiones = repeticiones;
  op.hilos = hilos;
  op.defectos = RutaFuente("data/VADRO.DEF");
  op.mensajes = RutaFuente("data/VADRO.MSG");
  op.reloj = prueba::MomentoDeLosInformes;
  op.exportar.json = e.base + ".json";
  op.exportar.csv = e.base + ".csv";
  // The bus table is asked for only in runs with detail, the ones that are told to record their
  // buses.
  if (c.detalle) op.exportar.csvBuses = e.base + "-buses.csv";
  op.exportar.serieCola = true;
  std::ostringstream err;
  // An EXPECT and not an ASSERT, because ASSERT needs a function that returns void. After a failed
  // run the code goes on, and parsing throws if the JSON cannot be read.
  EXPECT_EQ(EjecutaLote(op, err), kSalidaInforme) << err.str();
  e.json = Json::parse(LeeArchivo(op.exportar.json));
  e.informe = prueba::LineasInforme(LeeArchivo(op.salida));
  return e;
}

// Every golden run, exported once for all the tests.
const std::vector<Exportada>& Dorados() {
  // The static is filled on the first call and lives until the program ends, so references into
  // it, such as the one a Lector keeps, stay valid across tests. Nobody may change it, as later
  // tests read the same records.
  static const std::vector<Exportada> corridas = [] {
    // All the runs share one folder, under the names caso1, caso2 and so on. The Python test gets
    // this folder back from the first base, and the thread test relies on the 4 threads used here.
    const std::string carpeta = prueba::CarpetaTemporal();
    std::vector<Exportada> r;
    int i = 0;
    for (const CasoDorado& c : prueba::kCasosDorados)
      r.push_back(Exporta(c, carpeta, "caso" + std::to_string(++i), 4));
    return r;
  }();
  return corridas;
}

// The dashes stand at the left of the field and blanks fill it on the right: width 6 gives three
// blanks, width 3 none. The max matters because a negative count cast to size_t would ask for a
// huge string.
std::string Guion(int w) {
  return "-.-" + std::string(static_cast<size_t>(std::max(0, w - 3)), ' ');
}
std::string F(const Json& v, int w, int d) {
  return v.is_null() ? Guion(w) : FmtReal(v.get<double>(), w, d);
}
// Negative values, and a negative zero, are printed as plain 0. Unlike F, this needs a number: a
// null would make get throw.
std::string FNoNegativo(const Json& v, int w, int d) {
  const double x = v.get<double>();
  return FmtReal(x > 0 ? x : 0.0, w, d);
}
std::string I(const Json& v, int w = 0) {
  return FmtEnt(v.get<long long>(), w);
}
// Rounds before formatting, for figures that the JSON keeps with decimals and the report prints as
// whole numbers.
std::string IRedondeado(const Json& v, int w) {
  return FmtEnt(Round(v.get<double>()), w);
}

// Checks report lines against the text the JSON gives them.
class Lector {
 public:
  explicit Lector(const std::vector<std::string>& lineas) : l_(lineas) {}

  // Searching backwards from position 0 can match only at the start, so this is a prefix test. The
  // first match wins, so a prefix shared by several lines finds just the first of them. On failure
  // the result is one past the end, which Linea turns into an empty string and EnEs rejects.
  size_t Indice(const std::string& inicio) const {
    for (size_t i = 0; i < l_.size(); ++i)
      if (l_[i].rfind(inicio, 0) == 0) return i;
    ADD_FAILURE() << "no line begins with [" << inicio << "]";
    return l_.size();
  }
  // The line that begins with `inicio` is `inicio` followed by `resto`.
  void Es(const std::string& inicio, const std::string& resto) const { EnEs(Indice(inicio), inicio + resto); }
  std::string Linea(size_t i) const { return i < l_.size() ? l_[i] : std::string(); }
  void EnEs(size_t i, const std::string& esperada) const {
    // Stops only this method; the caller carries on with its next line, so one missing line does
    // not hide the other differences.
    ASSERT_LT(i, l_.size());
    EXPECT_EQ(l_[i], esperada) << "line " << i + 1;
  }

 private:
  // A reference, so the lines must outlive the reader.
  const std::vector<std::string>& l_;
};

void DatosDelParadero(const Lector& l, const Json& j) {
  const Json& p = j["parada"];
  const Json& a = j["parametros"]["actuales"];
  l.Es("      Número de sitios      : ", I(p["N"], 6));
  l.Es("      Flujo de saturación   : ", FmtReal(p["fsbus"].get<double>(), 6) + " buses/hora");
  l.Es("      Longitud cola inicial : ", I(p["Linic"], 6) + " buses");
  l.Es("      Parámetros            : ", j["parametros"]["hay_modificados"].get<bool>()
                                             ? "Hay valores definidos por el usuario (Ver Tabla)"
                                             : "Todos con valor por defecto");
  l.Es("      Período de simulación : ", FmtReal(p["tsim"].get<double>(), 6) + " minutos ( " +
                                             I(j["resultados"]["buses_periodo"]) + " buses )");
  l.Es("      │   Buses   │Flujo total│ ", " " + I(p["q"], 6) + "  bus/hr");
  l.Es("      │           │Transfieren│ ", " " + I(p["PPara"], 6) + "  %  ");
  l.Es("      │  Demanda  │   Suben   │ ", " " + I(p["DdaS"], 6) + "  pax/hora ");
  l.Es("      │ Pasajeros │   Bajan   │ ", " " + I(p["DdaB"], 6) + "  pax/hora ");
  l.Es("      │           │___Media___│ ", " " + F(p["Detxb"], 6, 2) + "  det/bus");
  l.Es("      │Detenciones│   Tipo    │ ", " " + I(a["PDSS"], 6) + "  % sólo subida");
  l.Es("      │ de buses  │(para det. │ ", " " + I(a["PDBB"], 6) + "  % sólo bajada");
  l.Es("      │           │ principal)│ ",
       " " + I(j["parametros"]["derivados"]["PDSB"], 6) + "  % subida/bajada");

  // The modified parameters, one row each in the table's order after its
  // header; group titles between them.
  const Json& mods = j["parametros"]["modificados"];
  // The row search starts four lines below the table's title and ends at the first blank line, or
  // at the end of the report, where Linea also gives an empty string. Group titles lack the dash
  // prefix and are passed over.
  std::vector<std::string> filas;
  if (!mods.empty())
    for (size_t i = l.Indice("     ∙ Parámetros modificados") + 4; !l.Linea(i).empty(); ++i)
      if (l.Linea(i).rfind("       - ", 0) == 0) filas.push_back(l.Linea(i));
  // The row and the JSON entry are paired by position below, so unequal counts must stop here
  // before mods is read out of range.
  ASSERT_EQ(filas.size(), mods.size());
  for (size_t k = 0; k < filas.size(); ++k) {
    const std::string cola = "   " + FmtReal(mods[k]["valor"].get<double>(), 5) + "        " +
                             FmtReal(mods[k]["defecto"].get<double>(), 5);
    // Only the end of the row is compared, the value followed by its default. The min keeps the
    // start position from wrapping below zero when a row is shorter than the expected tail; the
    // whole row is then compared and fails.
    EXPECT_EQ(filas[k].substr(filas[k].size() - std::min(filas[k].size(), cola.size())), cola) << filas[k];
  }
}

void FlujoYDemoras(const Lector& l, const Json& j) {
  const Json& r = j["resultados"];
  const int NRep = j["corrida"]["repeticiones_pedidas"].get<int>();
  const int corridas = r["repeticiones_promediadas"].get<int>();
  // The note appears only when several repetitions were asked for and the figure exists in some
  // other number than were averaged: with 3 averaged, n = 2 adds " (2 obs.)" and n = 3 adds
  // nothing.
  auto obs = [&](const Json& n) {
    return NRep > 1 && n.get<int>() != corridas ? " (" + I(n) + " obs.)" : std::string();
  };
  l.Es("          Flujo por el paradero  : ",
       F(r["flujo"]["media"], 6, 0) + " buses/hr " +
           (r["flujo_incluye_cola_inicial"].get<bool>() ? " (Incluye cola inicial)" : ""));
  const Json& cap = r["capacidad"];
  if (cap.is_null()) {
    l.Es("          Capacidad ", "             : Indeterminada por insuficiente saturación");
  } else {
    // Both variants are seven characters wide, which keeps the colon in its column.
    l.Es("          Capacidad   ", std::string(NRep > 1 ? "| Media" : "       ") + "    : " +
                                       F(cap["media"], 6, 2) + " buses/hr" + obs(cap["n"]));
    // The deviation line exists only with several repetitions, and it needs at least two values of
    // the capacity to hold a number.
    if (NRep > 1)
      l.Es("                      | D.E.  (*): ",
           cap["n"].get<int>() > 1 ? F(cap["de"], 6, 2) + " buses/hr" : "Indeterminada");
  }
  // A missing degree prints bare dashes, with no padding and no percent sign, so F cannot be used
  // for the null case.
  l.Es("          Grado de saturación    : ",
       r["grado_saturacion"].is_null() ? "-.-" : F(r["grado_saturacion"], 6, 2) + " %");

  // The D.E. rows begin alike three times over, so a prefix search would return the first one for
  // all. Only the first row is searched for, and the rest are addressed by their distance from it;
  // the array must keep the report's row order.
  const size_t d = l.Indice("     │ Por pasajeros    │ Media │ ");
  const std::pair<const char*, Json> filas[] = {
      {"     │ Por pasajeros    │ Media │ ", r["demora_pasajeros"]["media"]},
      {"     │                  │ D.E.  │ ", r["demora_pasajeros"]["de"]},
      {"     │ Esperas internas │ Media │ ", r["espera_interna"]["media"]},
      {"     │                  │ D.E.  │ ", r["espera_interna"]["de"]},
      {"     │ Espera en cola   │ Media │ ", r["espera_cola"]["media"]},
      {"     │                  │ D.E.  │ ", r["espera_cola"]["de"]},
      {"     │ Demora total     │ Media │ ", r["demora_total"]["media"]},
  };
  for (size_t k = 0; k < std::size(filas); ++k)
    l.EnEs(d + k, std::string(filas[k].first) + " " + FNoNegativo(filas[k].second, 7, 2) + "            │");
  if (!r["demora_aguas_abajo"].is_null()) {
    l.Es("        Media                  : ", FNoNegativo(r["demora_aguas_abajo"]["media"], 7, 2));
    l.Es("        Desviación estándar    : ", FNoNegativo(r["demora_aguas_abajo"]["de"], 7, 2));
  }

  const Json& p = j["parada"];
  const bool medido = r["tiempo_medido"]["media"].get<double>() != 0;
  if (medido) {
    // A run can be measured and still have no queue mean. The line then keeps its shape, with
    // dashes in both number fields, while a run without measured time gets a single word.
    const Json& cola = r["cola_media"];
    l.Es("        Media en el período   : ",
         (cola.is_null() ? Guion(6) + " buses ( " + Guion(3)
                         : F(cola["media"], 6, 2) + " buses ( " + IRedondeado(r["cola_media_metros"], 3)) +
             " metros )" + obs(r["repeticiones_medidas"]));
  } else {
    l.Es("        Media en el período   : ", "Indeterminada");
  }
  // When no repetition reached the end of the period, this line is not looked for.
  if (r["repeticiones_al_final"].get<int>() > 0) {
    const Json& b = r["cola_final_buses"];
    l.Es("        A los ",
         IRedondeado(p["tsim"], 4) + "  min       : " +
             (b.is_null() ? Guion(6) + " buses ( " + Guion(3)
                          : IRedondeado(b, 6) + " buses ( " + IRedondeado(r["cola_final_metros"], 3)) +
             " metros )");
  }
  if (medido) {
    const Json& pct = r["pct_critica"];
    l.Es("        > crítica ( ",
         I(p["Lcrit"]) + " buses ) : " +
             (pct.is_null() ? "Indeterminada" : F(pct["media"], 6, 2) + " % del tiempo" + obs(pct["n"])));
  }
}

void Indicadores(const Lector& l, const Json& j) {
  const Json& r = j["resultados"];
  const Json& ef = r["eficiencia"];
  // Here the dashes stand at the right of the five-character field, while F would put them at the
  // left.
  auto campo = [](const Json& v) { return v.is_null() ? std::string("  -.-") : F(v, 5, 2); };
  l.Es("     Interna: ", (ef["interna"].is_null() ? std::string("  -.-") : F(ef["interna"], 5, 2)) +
                             "     Cola: " + campo(ef["cola"]) + "     Global: " + F(ef["global"], 5, 2));

  if (r["tiempo_medido"]["media"].get<double>() > 0) {
    std::string ocupacion, detenciones;
    // The report prints the berths in the opposite order to the JSON array, so both lines are
    // built from the last element back.
    for (auto s = r["sitios"].rbegin(); s != r["sitios"].rend(); ++s) {
      ocupacion += "  " + F((*s)["ocupacion_pct"], 5, 1) + " % ";
      detenciones += "  " + F((*s)["detenciones_pct"], 5, 1) + " % ";
    }
    l.Es("     Ocupación   : ", ocupacion);
    l.Es("     Detenciones : ", detenciones);
  }

  const Json& d = r["detenciones_por_bus"];
  // The dashes again have their own layout: six characters in the wide columns, four in the totals
  // line. Only the widths 4 and 6 are passed in.
  auto C = [](int w, const Json& v) { return v.is_null() ? (w == 4 ? "-.- " : "  -.- ") : F(v, w, 2); };
  l.Es("     │    Principal       │  ",
       C(6, d["principal"]["solo_subida"]) + "    " + C(6, d["principal"]["solo_bajada"]) + "    " +
           C(6, d["principal"]["subida_bajada"]) + "   ║ " + C(6, d["principal"]["espera_interna"]) + "    " +
           C(6, d["principal"]["espera_cola"]) + "  │");
  l.Es("     │    Secundaria      │  ",
       C(6, d["secundaria"]["solo_subida"]) + "    " + C(6, d["secundaria"]["solo_bajada"]) + "    " +
           C(6, d["secundaria"]["subida_bajada"]) + "   ║                   │");
  l.Es("     │    Total           │        Por pasajeros : ",
       C(4, d["por_pasajeros"]) + "   ║ Congestión: " + C(4, d["congestion"]) + "  │");

  auto T = [](const Json& v) { return v.is_null() ? std::string(" -.- ") : F(v, 5, 2); };
  auto fila = [&](const Json& t) {
    return "  " + T(t["subidas_sola"]) + "        " + T(t["subidas_mixta"]) + "    │    " +
           T(t["bajadas_sola"]) + "        " + T(t["bajadas_mixta"]) + "   │";
  };
  const Json& tasas = r["tasas_pasajeros"];
  // The prefixes differ from those of the stops table above only in the blanks before the bar,
  // five here and seven there, so the bar has to be part of the search text.
  l.Es("     │    Principal     │ ", fila(tasas["principal"]));
  l.Es("     │    Secundarias   │ ", tasas["secundaria"].is_null()
                                         ? "   -.-           -.-          -.-           -.-   │"
                                         : fila(tasas["secundaria"]));
  l.Es("     Bajadas por puerta de subida : ", F(r["bajadas_puerta_subida_pct"], 3, 0) + " %");

  const Json& sub = r["distribuciones"]["subidas"];
  const Json& baj = r["distribuciones"]["bajadas"];
  // With no mixed stops, the means are printed as a bare 0 in a fixed text and the JSON values are
  // not consulted.
  if (j["parametros"]["derivados"]["PDSB"].get<int>() == 0)
    l.Es("      Media: ", " 0                        Media:  0");
  else
    l.Es("      Media: ", F(sub["media"], 6, 3) + "                    Media: " + F(baj["media"], 6, 3));
  // When the mode has no probability, 15 blanks take the place of the ten characters of the label
  // and the five of the number, so the right half stays in its column. At the end of the line
  // nothing needs to be filled.
  l.Es("      Moda :",
       F(sub["moda"], 3, 0) +
           (sub["prob_moda"].is_null() ? std::string(15, ' ') : "    Prob: " + F(sub["prob_moda"], 5, 3)) +
           "         Moda :" + F(baj["moda"], 3, 0) +
           (baj["prob_moda"].is_null() ? "" : "    Prob: " + F(baj["prob_moda"], 5, 3)));
  for (const char* extremo : {"minimo", "maximo"}) {
    // With neither side present no line is looked for; with one side missing the other is still
    // checked.
    if (sub[extremo].is_null() && baj[extremo].is_null()) continue;
    const bool min = std::string(extremo) == "minimo";
    auto parte = [&](const Json& e, const char* rotulo) {
      return e.is_null() ? std::string()
                         : rotulo + F(e["pasajeros"], 3, 0) + "    Prob: " + F(e["prob"], 5, 3);
    };
    const std::string s = sub[extremo].is_null() ? std::string(27, ' ')
                                                 : parte(sub[extremo], min ? "      Mín  :" : "      Máx  :");
    // The cut counts bytes: the accented letter takes two in UTF-8, so the first 12 end just
    // before the colon and serve as the search text, and the rest joins the right half.
    l.Es(s.substr(0, 12), s.substr(12) + parte(baj[extremo], min ? "         Mín  :" : "         Máx  :"));
  }
}

void Detalle(const Lector& l, const Json& j) {
  if (!j.contains("buses")) return;
  // The first bus starts three lines below the title.
  size_t i = l.Indice("   RESUMEN DETALLADO") + 3;
  for (const Json& b : j["buses"]) {
    std::string primera = "   " + F(b["bus"], 4, 0) + "   Llega:" + F(b["llegada"], 10, 2) +
                          "  En cola:" + F(b["espera_cola"], 10, 2);
    if (!b["demora_aguas_abajo"].is_null()) primera += "  DS:" + F(b["demora_aguas_abajo"], 7, 2);
    if (b["lleno"].get<bool>()) primera += "  (Lleno)";
    l.EnEs(i, primera);
    const std::pair<const char*, const char*> filas[] = {
        {"          Entra    ", "entra"}, {"          Sale     ", "sale"},  {"          Espera   ", "espera"},
        {"          Para     ", "para"},  {"          Pax Suben", "suben"}, {"          Pax Bajan", "bajan"}};
    for (size_t k = 0; k < std::size(filas); ++k) {
      std::string linea = filas[k].first;
      for (auto s = b["sitios"].rbegin(); s != b["sitios"].rend(); ++s) {
        const Json& v = (*s)[filas[k].second];
        // The last two rows, k = 4 and 5, hold passenger counts and are printed without decimals;
        // the four before them are times with two.
        const bool pax = k >= 4;
        // A wait of zero or less is printed as 0.00 in the same ten-character field. The wait must
        // be a number, while a null in the other rows becomes dashes through F.
        if (std::string(filas[k].second) == "espera" && v.get<double>() <= 0)
          linea += "      0.00";
        else
          linea += F(v, 10, pax ? 0 : 2);
      }
      l.EnEs(i + 1 + k, linea);
    }
    // One heading line, six rows and one line between buses make eight.
    i += 8;
  }
}

TEST(Exportaciones, CadaCifraDelJsonDaElTextoDelInforme) {
  for (const Exportada& e : Dorados()) {
    SCOPED_TRACE(e.caso->configuracion);
    const Lector l(e.informe);
    DatosDelParadero(l, e.json);
    FlujoYDemoras(l, e.json);
    Indicadores(l, e.json);
    Detalle(l, e.json);
  }
}

// The mean of each averaged figure is the mean of the repetitions' own values
// where they exist, summed in repetition order: the same number to the last bit.
TEST(Exportaciones, LaMediaEsLaDeLasRepeticiones) {
  for (const Exportada& e : Dorados()) {
    SCOPED_TRACE(e.caso->configuracion);
    const Json& r = e.json["resultados"];
    const Json& reps = e.json["repeticiones"];
    const bool varias = e.json["corrida"]["repeticiones_pedidas"].get<int>() > 1;
    ASSERT_EQ(reps.size(), r["repeticiones_promediadas"].get<size_t>());
    // Recomputes one average from the repetitions. `valor` picks the figure out of a repetition,
    // and a null there counts neither in the sum nor in n. The comparison is exact, so adding the
    // values in another order could fail on the last bit.
    auto compara = [&](const Json& promedio, auto valor, bool sobreRepeticiones, const std::string& nombre) {
      double suma = 0;
      int n = 0;
      for (const Json& rep : reps) {
        const Json& v = valor(rep);
        if (v.is_null()) continue;
        suma += v.get<double>();
        ++n;
      }
      // A figure that no repetition has must be null in the average too; returning here also
      // avoids 0 / 0.
      if (n == 0) {
        EXPECT_TRUE(promedio.is_null()) << nombre;
        return;
      }
      ASSERT_FALSE(promedio.is_null()) << nombre;
      EXPECT_EQ(promedio["media"].get<double>(), suma / n) << nombre;
      // The count is compared only where it means repetitions. In a run of a single repetition,
      // the n of a delay is not a number of repetitions, so only the mean is checked.
      if (sobreRepeticiones) {
        EXPECT_EQ(promedio["n"].get<int>(), n) << nombre;
      }
    };
    for (const char* f : {"flujo", "capacidad", "tiempo_medido", "cola_media", "cola_final", "pct_critica",
                          "detenciones_total"})
      compara(
          r[f], [&](const Json& rep) -> const Json& { return rep[f]; }, true, f);
    // One repetition's delays are averaged over its buses.
    for (const char* f :
         {"demora_pasajeros", "espera_interna", "espera_cola", "demora_total", "demora_aguas_abajo"})
      compara(
          r[f], [&](const Json& rep) -> const Json& { return rep[f]; }, varias, f);
    // The average groups by berth and then by figure, the repetition by figure and then by berth;
    // index k names the same berth in both.
    for (size_t k = 0; k < r["sitios"].size(); ++k)
      for (const char* f : {"ocupacion", "detenciones"})
        compara(
            r["sitios"][k][f], [&](const Json& rep) -> const Json& { return rep[f][k]; }, true,
            std::string(f) + " " + std::to_string(k + 1));
  }
}

// Each repetition's own queue series, one sample a tick until its end: the
// measured period ends there and, without an initial queue, starts at 0.
TEST(Exportaciones, LaSerieDeColaDeCadaRepeticionHastaSuFin) {
  for (const Exportada& e : Dorados()) {
    SCOPED_TRACE(e.caso->configuracion);
    const double h = e.json["resultados"]["intervalo_serie_cola"].get<double>();
    ASSERT_EQ(h, 13);
    const bool desdeCero = e.json["parada"]["Linic"] == 0;
    std::set<std::vector<int>> distintas;
    for (const Json& rep : e.json["repeticiones"]) {
      const auto serie = rep["serie_cola"].get<std::vector<int>>();
      const double T = rep["tiempo_medido"].get<double>();
      // Starting at 0, the measured time fixes the number of samples: 900 s at 13 would give 69,
      // the fraction dropped. With an initial queue the measuring may begin later than the series,
      // so that number is only a lower bound.
      if (desdeCero)
        EXPECT_EQ(serie.size(), static_cast<size_t>(T / h));
      else
        EXPECT_GE(serie.size(), static_cast<size_t>(T / h));
      distintas.insert(serie);
    }
    // Equal series collapse in the set, so this fails if two repetitions carry the same one, as
    // they would if a series were shared or copied between them.
    EXPECT_EQ(distintas.size(), e.json["repeticiones"].size());
  }
}

// Without --serie-cola a long run's JSON stays small: no record carries the series.
TEST(Exportaciones, LaSerieDeColaSoloSiSePide) {
  const CasoDorado& c = prueba::kCasosDorados[0];
  FijaDirectorioDatos(VADRO_BIN_DIR);
  const std::string base = prueba::CarpetaTemporal() + "/sin-serie";
  // The options are set here and not through Exporta, because Exporta turns the series on.
  OpcionesLote op;
  op.configuracion = RutaFuente(c.configuracion);
  op.salida = base + ".res";
  op.semilla = c.semilla;
  op.repeticiones = 3;
  op.defectos = RutaFuente("data/VADRO.DEF");
  op.mensajes = RutaFuente("data/VADRO.MSG");
  op.exportar.json = base + ".json";
  std::ostringstream err;
  ASSERT_EQ(EjecutaLote(op, err), kSalidaInforme) << err.str();
  const Json j = Json::parse(LeeArchivo(op.exportar.json));
  ASSERT_EQ(j["repeticiones"].size(), 3u);
  for (const Json& rep : j["repeticiones"]) EXPECT_FALSE(rep.contains("serie_cola"));
}

TEST(Exportaciones, MismoJsonConCualquierNumeroDeHilos) {
  const std::string carpeta = prueba::CarpetaTemporal();
  size_t i = 0;
  for (const CasoDorado& c : prueba::kCasosDorados) {
    SCOPED_TRACE(c.configuracion);
    Json uno = Exporta(c, carpeta, "uno" + std::to_string(i), 1).json;
    // Taken by position, so Dorados must keep the order of kCasosDorados; i moves on only after it
    // has named the files of the one-thread run. The JSON is copied because fields are erased from
    // it below and the shared record must stay whole.
    Json varios = Dorados().at(i++).json;
    // Checked before the field is erased; otherwise two runs with the same number of threads could
    // pass for a comparison.
    EXPECT_EQ(varios["corrida"]["hilos"], 4);
    for (Json* j : {&uno, &varios}) {
      (*j)["corrida"].erase("fecha");
      (*j)["corrida"].erase("hilos");
    }
    EXPECT_EQ(uno, varios);
  }
}

TEST(Exportaciones, IntervaloDeStudentConTreintaRepeticiones) {
  const Json j = Exporta(prueba::kCasosDorados[1], prueba::CarpetaTemporal(), "treinta", 4, 30).json;
  const double t29 = 2.045229642132703;  // t(0.975, 29)
  int comprobadas = 0;
  for (const auto& [nombre, v] : j["resultados"].items()) {
    // Figures found in fewer than 30 repetitions are skipped, since their interval has other
    // degrees of freedom than the 29 of this constant.
    if (!v.is_object() || !v.contains("ic95") || v["n"] != 30) continue;
    const double de = v["de"].get<double>();
    const double bajo = v["ic95"][0].get<double>(), alto = v["ic95"][1].get<double>();
    // Half the interval is t * de / sqrt(n): a deviation of 1 would give 2.0452 / 5.4772 = 0.3734.
    // The tolerance grows with the deviation because the rounding error does.
    EXPECT_NEAR((alto - bajo) / 2, t29 * de / std::sqrt(30.0), 1e-12 * (1 + de)) << nombre;
    EXPECT_NEAR((alto + bajo) / 2, v["media"].get<double>(), 1e-9) << nombre;
    // A deviation of 0 gives an interval of no width, which proves little, so only figures with
    // spread count towards the minimum below.
    if (de > 0) ++comprobadas;
  }
  EXPECT_GE(comprobadas, 5);
}

// Each cell as a CSV reader takes it back: quoted only when it must be, a
// quote inside doubled.
TEST(Exportaciones, CeldaCsvComillasSoloDondeHacenFalta) {
  const struct {
    std::string celda, esperada;
  } casos[] = {
      {"", ""},
      {"12.5", "12.5"},
      {"sitio1_ocupacion", "sitio1_ocupacion"},
      {"a,b", "\"a,b\""},
      {"dice \"no\"", "\"dice \"\"no\"\"\""},
      {"\"", "\"\"\"\""},
      {"línea\r\notra", "\"línea\r\notra\""},
      {"fin\n", "\"fin\n\""},
      {"solo\r", "\"solo\r\""},
      {"; y espacios ", "; y espacios "},
  };
  // Commas, quotes and either line-break character force the quotes; semicolons and outer blanks
  // do not. A lone quote becomes four characters: two that enclose and the inner one doubled.
  for (const auto& c : casos) EXPECT_EQ(CeldaCsv(c.celda), c.esperada) << c.celda;
}

// The files themselves, read as a user reads them: validated against the
// schema, every field named in the documentation, the CSV tables parsed by
// Python's csv module into the JSON's numbers, a bus row per bus of the report.
TEST(Exportaciones, EsquemaDocumentacionYCsvEnPython) {
  ASSERT_FALSE(Dorados().empty());
  const std::string carpeta = Dorados().front().base.substr(0, Dorados().front().base.rfind('/'));
  // The script's error output is merged into its normal output, so that the failure messages below
  // can show it.
  const std::string orden = "python3 " + RutaFuente("tests/results/validar_resultados.py") + " " +
                            RutaFuente("docs/resultados.schema.json") + " " +
                            RutaFuente("docs/resultados-json.md") + " " + carpeta + " 2>&1";
  FILE* p = ::popen(orden.c_str(), "r");
  ASSERT_NE(p, nullptr);
  std::string salida;
  char buf[4096];
  // Reads until the pipe is empty, appending just the bytes received. This comes before pclose,
  // which waits for the script to end: a script blocked on a full pipe would never finish.
  for (size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) salida.append(buf, n);
  // The value is a wait status, which is 0 only when the script ended normally with exit code 0.
  const int estado = ::pclose(p);
  EXPECT_EQ(estado, 0) << salida;
  // A zero exit code is not enough: the output must also state how many runs were checked.
  EXPECT_NE(salida.find("6 corridas"), std::string::npos) << salida;
}

}  // namespace
}  // namespace vadro
