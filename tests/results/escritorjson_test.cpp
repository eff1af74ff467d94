// The streaming JSON writer against nlohmann's dump of the same data: the
// same bytes compact and indented, shifted in or not, with the values a dump
// writes in its own way (NaN and infinities as null, reals in their shortest
// round-trip form, non-ASCII and invalid UTF-8 text, keys to escape, empty
// containers); and the records the results write without a tree against the
// trees the CSV tables flatten.
#include "results/escritorjson.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "common/archivos.h"
#include "results/exportar.h"
#include "results/registros.h"
#include "support/grabadora.h"

namespace vadro {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Every kind of value, nested, with what a dump writes its own way.
Json Variado() {
  Json j;
  j["enteros"] = Json{0, -1, 7, std::numeric_limits<int64_t>::min(), std::numeric_limits<uint64_t>::max()};
  j["reales"] = Json{0.0, -0.0, 5.0, 0.1, 1.0 / 3, 1e300, -2.5e-300, 123456789012345680.0, 1e-7};
  j["no_finitos"] = Json{kNaN, kInf, -kInf};
  j["logicos"] = Json{true, false, nullptr};
  j["textos"] = Json{"", "ñandú € 漢字 😀", "comillas \" y \\ barra", "tab\t, fin\n, \x01 y \x7f",
                     std::string("inválido \xff\xfe y cortado \xc3")};
  j["vacios"] = Json{{"objeto", Json::object()}, {"lista", Json::array()}, {"texto", ""}};
  j["clave \"con\" comillas"] = 1;
  j["clave ñ"] = Json{{"\x01", 2}, {"", 3}, {"inválida \xff", 4}};
  j["anidado"] = Json{{"a", Json{Json::array(), Json{Json::object()}, Json{{"b", Json{1, Json{2, 3}}}}}},
                      {"c", Json{{"d", Json{{"e", nullptr}}}}}};
  return j;
}

// `v` through the writer's structure, down to its leaves; from `entera`
// levels down each value is handed over whole, as a small tree.
void Recorre(EscritorJson& e, const Json& v, int entera) {
  if (entera == 0 || !v.is_structured()) return e.Valor(v);
  if (v.is_object()) {
    e.Objeto();
    for (const auto& [k, x] : v.items()) {
      e.Clave(k);
      Recorre(e, x, entera - 1);
    }
  } else {
    e.Lista();
    for (const Json& x : v) Recorre(e, x, entera - 1);
  }
  e.Cierra();
}

// A dump with every line but the first `margen` spaces further in.
std::string Desplazado(const std::string& texto, int margen) {
  std::string s;
  for (const char c : texto) {
    s += c;
    if (c == '\n') s.append(static_cast<size_t>(margen), ' ');
  }
  return s;
}

TEST(EscritorJson, ComoElVolcadoDeNlohmann) {
  const Json v = Variado();
  const struct { int sangria, margen; } formas[] = {{-1, 0}, {2, 0}, {4, 0}, {2, 4}, {0, 0}};
  for (const auto& f : formas) {
    const std::string esperado =
        Desplazado(v.dump(f.sangria, ' ', false, Json::error_handler_t::replace), f.margen);
    for (int entera : {0, 1, 2, 100}) {
      SCOPED_TRACE("sangría " + std::to_string(f.sangria) + ", margen " + std::to_string(f.margen) +
                   ", árboles desde el nivel " + std::to_string(entera));
      std::string texto = "previo";
      EscritorJson e(texto, f.sangria, f.margen);
      Recorre(e, v, entera);
      EXPECT_EQ(texto, "previo" + esperado);
    }
  }
}

// A value of a C++ type, written as the tree made of it would be.
template <class T>
std::string Escrito(const T& v) {
  std::string texto;
  EscritorJson e(texto);
  e.Valor(v);
  return texto;
}

TEST(EscritorJson, CadaTipoComoSuArbol) {
  const std::pair<std::string, std::string> casos[] = {
      {Escrito(true), Json(true).dump()},
      {Escrito(0.1), Json(0.1).dump()},
      {Escrito(-0.0), Json(-0.0).dump()},
      {Escrito(60.0), Json(60.0).dump()},
      {Escrito(0.1f), Json(0.1f).dump()},
      {Escrito(kNaN), Json(kNaN).dump()},
      {Escrito(-kInf), Json(-kInf).dump()},
      {Escrito(std::numeric_limits<double>::denorm_min()),
       Json(std::numeric_limits<double>::denorm_min()).dump()},
      {Escrito(static_cast<uint8_t>(200)), Json(static_cast<uint8_t>(200)).dump()},
      {Escrito(std::numeric_limits<int64_t>::min()), Json(std::numeric_limits<int64_t>::min()).dump()},
      {Escrito(std::numeric_limits<uint64_t>::max()), Json(std::numeric_limits<uint64_t>::max()).dump()},
      {Escrito(static_cast<size_t>(7)), Json(static_cast<size_t>(7)).dump()},
      {Escrito(-3), Json(-3).dump()},
      {Escrito("ñandú"), Json("ñandú").dump()},
      {Escrito(std::string("a\"b")), Json(std::string("a\"b")).dump()},
      {Escrito(nullptr), Json(nullptr).dump()},
  };
  for (const auto& [escrito, arbol] : casos) EXPECT_EQ(escrito, arbol);
}

TEST(EscritorJson, EntregaElTextoEnTrozosQueSumanElEntero) {
  const Json v = Variado();
  std::string texto;
  std::vector<std::string> trozos;
  EscritorJson e(texto, 2);
  e.AlLlenarse(100, [&](std::string& t) { trozos.push_back(t); });
  Recorre(e, v, 100);
  ASSERT_GT(trozos.size(), 3u);
  std::string todo;
  for (const std::string& t : trozos) {
    EXPECT_GE(t.size(), 100u);
    todo += t;
  }
  EXPECT_LT(texto.size(), 100u);  // the rest, the caller's
  EXPECT_EQ(todo + texto, v.dump(2, ' ', false, Json::error_handler_t::replace));
}

// Repetitions with every kind of figure: none measured, measured with
// missing and non-finite values, saturated with a queue series.
std::vector<ResultadoCorrida> Repeticiones() {
  std::vector<ResultadoCorrida> v(3);
  ResultadoCorrida& b = v[1];
  b.medida = true;
  b.TMedido = 900;
  b.FlujoPar = 61.5;
  b.DemPaxMed = 12.25;
  b.DemPaxDE = kNaN;
  b.EspColaMed = kInf;
  b.nSalMed = 14;
  b.OcupSitio[1] = 0.1;
  b.OcupSitio[3] = 1.0 / 3;
  b.DetSitio[2] = 4;
  b.serieCola = {0, 3, -0, 2147483647};
  ResultadoCorrida& c = v[2];
  c = b;
  c.capDeterminada = true;
  c.CapPar = 140.0;
  c.fin = true;
  c.ColaFin = 5;
  c.DemPaxDE = 1e-9;
  c.EspColaMed = 3;
  c.TDMed = 21.5;
  c.nTD = 9;
  c.serieCola.clear();
  return v;
}

TEST(EscritorJson, LosRegistrosComoSusArboles) {
  for (const bool serie : {false, true}) {
    ContextoFiguras c;
    c.N = 3;
    c.haySemDS = serie;
    c.factorCola = serie ? std::optional(1.25) : std::nullopt;
    c.hSat = 3.6;
    c.tPerdido = 9;
    c.serieCola = serie;
    for (const int sangria : {-1, 2}) {
      SCOPED_TRACE((serie ? "con serie, sangría " : "sin serie, sangría ") + std::to_string(sangria));
      const std::vector<ResultadoCorrida> reps = Repeticiones();
      for (size_t i = 0; i < reps.size(); ++i) {
        std::string texto;
        EscritorJson e(texto, sangria);
        EscribeRepeticion(e, reps[i], static_cast<int>(i) + 1, c);
        EXPECT_EQ(texto, RegistroRepeticion(reps[i], static_cast<int>(i) + 1, c).dump(sangria)) << i;
      }
    }
  }
}

TEST(EscritorJson, ElArchivoDeResultadosEsElTextoEntero) {
  ModeloResultados mod;
  mod.cfg.dp.FileId =
      "Paradero \xf1"
      "and\xfa";  // as the file holds it, not UTF-8
  mod.cfg.dp.N = 2;
  mod.contexto.N = 2;
  mod.cuando.iso = "2026-12-22T17:10:43-03:00";
  mod.repeticiones = Repeticiones();
  mod.sitios.resize(2);
  mod.capacidad = Promedio{140, 2.5, 2, std::pair(117.5, 162.5)};
  mod.conDetalle = true;
  mod.buses.resize(3);
  DatosCorrida datos;
  datos.programa = "vadro-lote";
  const std::string texto = TextoJson(mod, datos);
  // Compact and whole: as the dump of what it reads back.
  ASSERT_EQ(texto.back(), '\n');
  const Json j = Json::parse(texto);
  EXPECT_EQ(j.dump() + "\n", texto);
  EXPECT_EQ(j["parada"]["FileId"], "Paradero ñandú");
  EXPECT_EQ(j["repeticiones"].size(), 3u);
  EXPECT_FALSE(j["repeticiones"][1].contains("serie_cola"));
  EXPECT_EQ(j["buses"].size(), 3u);

  // The file: the same text, and with the series when asked for.
  const std::string ruta = prueba::CarpetaTemporal() + "/r.json";
  EscribeArchivoJson(ruta, mod, datos, false);
  EXPECT_EQ(LeeArchivo(ruta), texto);
  EscribeArchivoJson(ruta, mod, datos, true);
  EXPECT_EQ(Json::parse(LeeArchivo(ruta))["repeticiones"][1]["serie_cola"], Json({0, 3, 0, 2147483647}));
}

}  // namespace
}  // namespace vadro
