// vadro-estudio run as a user runs it: every row is what vadro-lote gives for
// that design, parts merged give the whole table, an interrupted study
// resumes into the same table, the precision stops at the first step that
// reaches it, and its usage errors.
#include <csv.h>
#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <boost/math/distributions/students_t.hpp>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <thread>

#include "cli/comun.h"

namespace vadro {
namespace {

using namespace prueba;
using Json = nlohmann::json;

const std::string kBase = Ejemplo("paradero-aislado.dat");

std::string Programa() {
  return std::string(VADRO_BIN_DIR) + "/vadro-estudio";
}

Proceso Estudia(std::vector<std::string> args) {
  args.insert(args.begin(), Programa());
  return Ejecuta(args);
}

// A study's table read with the CSV library: its header lines, its columns
// and each row's cells by column.
struct Tabla {
  std::vector<std::string> cabecera;
  std::vector<std::string> columnas;
  std::vector<std::map<std::string, std::string>> filas;
};

std::vector<std::string> Celdas(const std::string& linea) {
  std::vector<std::string> c;
  csv_parser p{};
  csv_init(&p, CSV_STRICT | CSV_APPEND_NULL);
  auto campo = [](void* s, size_t n, void* d) {
    static_cast<std::vector<std::string>*>(d)->emplace_back(static_cast<char*>(s), n);
  };
  EXPECT_EQ(csv_parse(&p, linea.data(), linea.size(), campo, nullptr, &c), linea.size()) << linea;
  csv_fini(&p, campo, nullptr, &c);
  csv_free(&p);
  return c;
}

Tabla LeeTabla(const std::string& ruta) {
  Tabla t;
  for (const std::string& l : ParteLineas(LeeArchivo(ruta))) {
    if (l.empty()) continue;
    if (l[0] == '#') {
      t.cabecera.push_back(l);
    } else if (t.columnas.empty()) {
      t.columnas = Celdas(l);
    } else {
      const std::vector<std::string> c = Celdas(l);
      EXPECT_EQ(c.size(), t.columnas.size()) << l;
      std::map<std::string, std::string> fila;
      for (size_t i = 0; i < c.size() && i < t.columnas.size(); ++i) fila[t.columnas[i]] = c[i];
      t.filas.push_back(fila);
    }
  }
  return t;
}

const char* const kFiguras[] = {"capacidad",   "grado_saturacion", "demora_pasajeros",   "espera_interna",
                                "espera_cola", "demora_total",     "demora_aguas_abajo", "cola_media",
                                "cola_final",  "pct_critica"};

// The row's figures are those of vadro-lote's results, number for number.
void ComoLasDeLote(const std::map<std::string, std::string>& fila, const Json& resultados) {
  auto igual = [&](const std::string& columna, const Json& v) {
    const std::string& celda = fila.at(columna);
    if (v.is_null()) {
      EXPECT_EQ(celda, "") << columna;
    } else {
      ASSERT_NE(celda, "") << columna;
      EXPECT_EQ(std::stod(celda), v.get<double>()) << columna;
    }
  };
  for (const char* f : kFiguras) {
    SCOPED_TRACE(f);
    const Json& v = resultados.at(f);
    const std::string n = f;
    if (!v.is_object()) {
      igual(n + "_media", v);
      continue;
    }
    igual(n + "_media", v["media"]);
    igual(n + "_de", v["de"]);
    igual(n + "_n", v["n"]);
    igual(n + "_ic95_bajo", v["ic95"].is_null() ? Json() : v["ic95"][0]);
    igual(n + "_ic95_alto", v["ic95"].is_null() ? Json() : v["ic95"][1]);
  }
}

// vadro-lote on one design of a study of the isolated stop: its exit status,
// what it printed and its results.
struct Lote1 {
  Proceso p;
  Json resultados;
};
Lote1 LoteDelDiseno(const std::map<int, std::string>& lineas, const std::string& semilla, int repeticiones) {
  const std::string dir = CarpetaTemporal();
  Lote1 l;
  l.p = Lote({"-s", semilla, "-r", std::to_string(repeticiones), "-o", dir + "/d.res", "--json",
              dir + "/d.json", Variante(kBase, lineas)});
  if (l.p.salida == 0) l.resultados = Json::parse(LeeArchivo(dir + "/d.json")).at("resultados");
  return l;
}

TEST(Estudio, CadaFilaEsLaDeVadroLoteEnEseDiseno) {
  const std::string dir = CarpetaTemporal();
  // q = 300 with 90 % of the buses stopping leaves too few alighting
  // passengers per stop: that design alone is refused.
  const Proceso p = Estudia({"-s", "21", "-r", "6", "-j", "3", "-v", "q=100,300", "-v", "PPara=30:90:30",
                             "-o", dir + "/e.csv", "--json", dir + "/e.json", kBase});
  EXPECT_EQ(p.salida, 0) << p.err;  // a refused design is a row, not a failed study
  const Tabla t = LeeTabla(dir + "/e.csv");
  ASSERT_EQ(t.filas.size(), 6u);
  EXPECT_EQ(t.cabecera[2],
            "# orden: vadro-estudio -s 21 -r 6 --variar q=100,300 --variar PPara=30:90:30 " + kBase);
  const std::string texto = LeeArchivo(dir + "/e.json");
  // Written design by design, as the whole document's indented dump reads.
  EXPECT_EQ(texto, nlohmann::ordered_json::parse(texto).dump(2) + "\n");
  const Json json = Json::parse(texto);
  int rechazadas = 0;
  for (size_t i = 0; i < t.filas.size(); ++i) {
    const auto& f = t.filas[i];
    SCOPED_TRACE(testing::Message() << "diseño " << f.at("diseno"));
    EXPECT_EQ(f.at("diseno"), std::to_string(i + 1));
    // The last field varies fastest.
    EXPECT_EQ(f.at("q"), i < 3 ? "100" : "300");
    EXPECT_EQ(f.at("PPara"), std::to_string(30 * (i % 3 + 1)));
    EXPECT_EQ(f.at("semilla"), "21");
    const Lote1 l = LoteDelDiseno({{2, f.at("q")}, {6, f.at("PPara")}}, "21", 6);
    EXPECT_EQ(f.at("estado"), std::to_string(l.p.salida));
    const Json& d = json.at("disenos").at(i);
    EXPECT_EQ(d.at("diseno"), i + 1);
    if (l.p.salida == 0) {
      EXPECT_EQ(f.at("repeticiones"), "6");
      EXPECT_EQ(f.at("codigo"), "");
      ComoLasDeLote(f, l.resultados);
      EXPECT_EQ(d.at("resultados").at("resultados"), l.resultados);
    } else {
      ++rechazadas;
      EXPECT_EQ(f.at("codigo"), "00270");
      EXPECT_NE(l.p.err.find("00270  " + f.at("mensaje")), std::string::npos) << l.p.err;
      EXPECT_EQ(f.at("capacidad_media"), "");
      EXPECT_TRUE(d.at("resultados").is_null());
      EXPECT_EQ(d.at("codigo"), "00270");
    }
  }
  EXPECT_EQ(rechazadas, 1);
  EXPECT_NE(p.err.find("Diseño 6 (q = 300, PPara = 90):\n  00270 "), std::string::npos) << p.err;

  // Each design's results are a results document as vadro-lote writes it:
  // valid against the schema, every field documented.
  const std::string carpeta = CarpetaTemporal();
  for (const Json& d : json.at("disenos"))
    if (!d.at("resultados").is_null())
      EscribeArchivo(carpeta + "/diseno" + d.at("diseno").dump() + ".json", d.at("resultados").dump());
  const Proceso v =
      Ejecuta({"python3", RutaFuente("tests/results/validar_resultados.py"),
               RutaFuente("docs/resultados.schema.json"), RutaFuente("docs/resultados-json.md"), carpeta});
  EXPECT_EQ(v.salida, 0) << v.out << v.err;
}

// A refused design is a row of the table; --estricto makes it fail the
// study. A design cut short outweighs a refused one, with or without it.
TEST(Estudio, CodigosDeSalida) {
  const std::string dir = CarpetaTemporal();
  // q = 300 is refused (00270); at the isolated stop fo = 1e308 makes the
  // second repetition pass the time bound with seed 2 (00650).
  const std::string aislado = Ejemplo("paradero-aislado.dat");
  struct Caso {
    std::string semilla;
    std::vector<std::string> args;
    int salida;
  } casos[] = {
      {"1", {"-r", "3", "-v", "q=100,300", kBase}, 0},
      {"1", {"--estricto", "-r", "3", "-v", "q=100,300", kBase}, 1},
      {"1", {"--estricto", "-r", "3", "-v", "q=100,140", kBase}, 0},
      {"2", {"-r", "10", "--aceptar-fuera-de-rango", "-v", "fo=0.9,1e308", aislado}, 3},
      {"2",
       {"--estricto", "-r", "10", "--aceptar-fuera-de-rango", "-v", "q=80,300", "-v", "fo=0.9,1e308",
        aislado},
       3},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(testing::PrintToString(c.args));
    std::vector<std::string> args = {"-s", c.semilla, "-o", dir + "/t.csv"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const Proceso p = Estudia(args);
    EXPECT_EQ(p.salida, c.salida) << p.err;
  }
}

// Designs of one study split in three parts, run side by side by GNU
// parallel, merged into the table the whole study writes.
TEST(Estudio, TresPartesConParallelYUnirDanLaTablaEntera) {
  const std::string dir = CarpetaTemporal();
  const std::vector<std::string> estudio = {"-s", "5", "-r", "3", "-v", "N=1:3:1", "-v", "q=60:140:40"};
  std::vector<std::string> entero = estudio;
  for (const std::string& a : {std::string("-o"), dir + "/entero.csv", kBase}) entero.push_back(a);
  ASSERT_EQ(Estudia(entero).salida, 0);

  std::string orden = "parallel --will-cite --halt now,fail=1 '" + Programa();
  for (const std::string& a : estudio) orden += " " + a;
  orden += " -j 2 --parte {}/3 -o " + dir + "/parte{}.csv " + kBase + "' ::: 1 2 3";
  const Proceso partes = Ejecuta({"sh", "-c", orden});
  ASSERT_EQ(partes.salida, 0) << partes.err;
  EXPECT_EQ(LeeTabla(dir + "/parte2.csv").filas.size(), 3u);  // designs 2, 5, 8

  const Proceso unir = Estudia(
      {"unir", "-o", dir + "/unida.csv", dir + "/parte3.csv", dir + "/parte1.csv", dir + "/parte2.csv"});
  ASSERT_EQ(unir.salida, 0) << unir.err;
  EXPECT_EQ(LeeArchivo(dir + "/unida.csv"), LeeArchivo(dir + "/entero.csv"));

  const Proceso falta = Estudia({"unir", "-o", dir + "/x.csv", dir + "/parte1.csv", dir + "/parte2.csv"});
  EXPECT_EQ(falta.salida, 2);
  EXPECT_NE(falta.err.find("faltan 3 de los 9 diseños (3, 6, 9)"), std::string::npos) << falta.err;
  std::vector<std::string> otra = {"-s", "6",           "-r",      "3",   "-v", "N=1:3:1",
                                   "-v", "q=60:140:40", "--parte", "3/3", "-o", dir + "/otra.csv",
                                   kBase};
  ASSERT_EQ(Estudia(otra).salida, 0);
  const Proceso mezcla =
      Estudia({"unir", "-o", dir + "/x.csv", dir + "/parte1.csv", dir + "/parte2.csv", dir + "/otra.csv"});
  EXPECT_EQ(mezcla.salida, 2);
  EXPECT_NE(mezcla.err.find("es la tabla de otro estudio"), std::string::npos) << mezcla.err;
  EXPECT_FALSE(ExisteArchivo(dir + "/x.csv"));
}

int FilasDe(const std::string& ruta) {
  int n = 0;
  for (const std::string& l : ParteLineas(ExisteArchivo(ruta) ? LeeArchivo(ruta) : ""))
    n += !l.empty() && l[0] >= '1' && l[0] <= '9';
  return n;
}

// One study writes a table at a time, and an existing table stays as it was
// until the study that replaces it is complete: an interrupted study leaves
// it whole, and resumes from its own rows.
TEST(Estudio, ReanudarTrasInterrumpirloDaLaMismaTabla) {
  const std::string dir = CarpetaTemporal();
  // A base of 90 minutes, so that the study lasts long enough to be stopped.
  const std::string base = Variante(kBase, {{12, "90"}});
  auto estudio = [&](const std::string& salida) {
    return std::vector<std::string>{Programa(), "-s",      "8",  "-r",          "999", "-j",   "1",
                                    "-v",       "N=1:4:1", "-v", "q=60:160:50", "-o",  salida, base};
  };
  ASSERT_EQ(Ejecuta(estudio(dir + "/entera.csv")).salida, 0);
  const std::string entera = LeeArchivo(dir + "/entera.csv");
  ASSERT_EQ(FilasDe(dir + "/entera.csv"), 12);
  EXPECT_FALSE(ExisteArchivo(dir + "/.entera.csv.parcial"));

  // Killed once some rows are in its work file (SIGKILL: a signal it handles
  // would rightly undo an append it cuts short), over an older table.
  const std::string cortada = dir + "/cortada.csv", trabajo = dir + "/.cortada.csv.parcial";
  const std::string vieja = "la tabla de antes\n";
  EscribeArchivo(cortada, vieja);
  Proceso segundo;
  const Proceso p = Ejecuta(estudio(cortada), {}, {}, "Semilla del estudio", [&](pid_t pid) {
    const auto hasta = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (FilasDe(trabajo) == 0 && std::chrono::steady_clock::now() < hasta)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    segundo = Ejecuta(estudio(cortada));
    ::kill(pid, SIGKILL);
  });
  EXPECT_EQ(p.salida, 128 + SIGKILL);
  EXPECT_EQ(segundo.salida, 2);
  EXPECT_NE(segundo.err.find("otro estudio está escribiendo la tabla '" + cortada + "'"), std::string::npos)
      << segundo.err;
  EXPECT_EQ(segundo.err.find("Semilla del estudio"), std::string::npos) << segundo.err;
  EXPECT_EQ(LeeArchivo(cortada), vieja);
  const int hechas = FilasDe(trabajo);
  ASSERT_GT(hechas, 0);
  ASSERT_LT(hechas, 12) << "the study ended before it could be stopped";
  // A kill in the middle of a write leaves part of a row.
  EscribeArchivo(trabajo, LeeArchivo(trabajo) + "12,4,160,0,,", false);

  // Resumed without the seed: the table's own is taken.
  std::vector<std::string> reanuda = estudio(cortada);
  reanuda.erase(reanuda.begin() + 1, reanuda.begin() + 3);
  reanuda.insert(reanuda.begin() + 1, "--reanudar");
  const Proceso r = Ejecuta(reanuda);
  EXPECT_EQ(r.salida, 0) << r.err;
  EXPECT_NE(r.err.find("Se descarta la última línea"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find(std::to_string(hechas) + " conservados"), std::string::npos) << r.err;
  EXPECT_EQ(LeeArchivo(cortada), entera);
  EXPECT_FALSE(ExisteArchivo(trabajo));

  // Another study's table is not resumed into.
  std::vector<std::string> otra = estudio(cortada);
  otra[2] = "9";
  otra.insert(otra.begin() + 1, "--reanudar");
  const Proceso o = Ejecuta(otra);
  EXPECT_EQ(o.salida, 2);
  EXPECT_NE(o.err.find("es la tabla de otro estudio (semilla: 8 en '" + cortada + "', 9 en 'este estudio')"),
            std::string::npos)
      << o.err;
  EXPECT_EQ(LeeArchivo(cortada), entera);
  EXPECT_FALSE(ExisteArchivo(trabajo));
}

std::string SinCr(std::string s) {
  s.erase(std::remove(s.begin(), s.end(), '\r'), s.end());
  return s;
}

std::string Fila(const std::vector<std::string>& celdas) {
  std::string s;
  for (size_t i = 0; i < celdas.size(); ++i) s += (i ? "," : "") + celdas[i];
  return s + "\r\n";
}

// A part is merged, or a table resumed, only when it is of the same study:
// the same base, defaults, messages and version (line ends aside), and rows
// that fit their designs.
TEST(Estudio, UnirYReanudarSoloConLasHuellasYFilasDelEstudio) {
  const std::string dir = CarpetaTemporal();
  const std::string base = dir + "/b.dat", def = dir + "/d.def", msg = dir + "/m.msg";
  EscribeArchivo(base, LeeArchivo(kBase));
  EscribeArchivo(def, LeeArchivo(RutaFuente("data/VADRO.DEF")));
  EscribeArchivo(msg, LeeArchivo(RutaFuente("data/VADRO.MSG")));
  auto estudio = [&](const std::string& parte, const std::string& salida) {
    std::vector<std::string> a = {
        "-s",         "3", "-r",         "1", "-v",      "N=1,2", "-v", "q=60,100",
        "--defectos", def, "--mensajes", msg, "--parte", parte,   "-o", dir + "/" + salida,
        base};
    return Estudia(a);
  };
  auto unir = [&](const std::string& a, const std::string& b) {
    return Estudia({"unir", "-o", dir + "/u.csv", dir + "/" + a, dir + "/" + b});
  };
  ASSERT_EQ(estudio("1/1", "entero.csv").salida, 0);
  ASSERT_EQ(estudio("1/2", "p1.csv").salida, 0);
  // The same base saved with LF line ends: the same study.
  EscribeArchivo(base, SinCr(LeeArchivo(kBase)));
  const Proceso p2 = estudio("2/2", "p2.csv");
  ASSERT_EQ(p2.salida, 0) << p2.err;
  EXPECT_EQ(unir("p1.csv", "p2.csv").salida, 0);
  EXPECT_EQ(LeeArchivo(dir + "/u.csv"), LeeArchivo(dir + "/entero.csv"));

  const std::string p1 = LeeArchivo(dir + "/p1.csv");
  auto huella = [&](const std::string& clave) {
    const size_t i = p1.find("# " + clave + ": ") + clave.size() + 4;
    return p1.substr(i, p1.find('\r', i) - i);
  };
  ASSERT_EQ(huella("base").size(), 64u);
  struct Otra {
    const char* que;
    std::function<void()> cambia;
    std::string dice;
  } otras[] = {
      {"base",
       [&] {
         EscribeArchivo(base, ConLineas(LeeArchivo(kBase), {{2, "81"}}));
       },
       "base: "},
      {"defectos", [&] { EscribeArchivo(def, LeeArchivo(def) + "\r\n"); }, "defectos: "},
      {"mensajes", [&] { std::remove(msg.c_str()); }, "mensajes: ninguno en '" + dir + "/x.csv', "},
      {"versión",
       [&] {
         std::string t = p1;
         t.replace(0, t.find('\r'), "# vadro-estudio 0.9");
         EscribeArchivo(dir + "/x.csv", t);
       },
       "versión: vadro-estudio 0.9 en '" + dir + "/x.csv', vadro-estudio "},
  };
  for (const Otra& o : otras) {
    SCOPED_TRACE(o.que);
    EscribeArchivo(base, LeeArchivo(kBase));
    std::remove((dir + "/x.csv").c_str());
    if (std::string(o.que) != "versión") {
      o.cambia();
      const Proceso p = estudio("2/2", "x.csv");
      ASSERT_EQ(p.salida, 0) << p.err;
      if (std::string(o.que) == "mensajes") {
        const size_t aviso = p.err.find("no se encontró el archivo de mensajes '" + msg + "'");
        EXPECT_NE(aviso, std::string::npos) << p.err;
        EXPECT_EQ(p.err.find("no se encontró el archivo", aviso + 1), std::string::npos) << p.err;
      }
      EscribeArchivo(def, LeeArchivo(RutaFuente("data/VADRO.DEF")));
      EscribeArchivo(msg, LeeArchivo(RutaFuente("data/VADRO.MSG")));
    } else {
      o.cambia();
    }
    const Proceso u = unir("p1.csv", "x.csv");
    EXPECT_EQ(u.salida, 2);
    EXPECT_NE(u.err.find("es la tabla de otro estudio que '" + dir + "/p1.csv' (" + o.dice),
              std::string::npos)
        << u.err;
    if (std::string(o.que) != "versión") {
      EXPECT_NE(u.err.find(" en '" + dir + "/p1.csv')"), std::string::npos) << u.err;
    }
  }

  // A row that does not fit its design, refused by both naming file and line.
  const std::vector<std::string> lineas = ParteLineas(p1);
  const size_t primera = static_cast<size_t>(
      std::find_if(lineas.begin(), lineas.end(), [](const std::string& l) { return l.rfind("1,", 0) == 0; }) -
      lineas.begin());
  ASSERT_LT(primera, lineas.size());
  const std::vector<std::string> columnas = Celdas(lineas[primera - 1]);
  auto columna = [&](const std::string& c) {
    return static_cast<size_t>(std::find(columnas.begin(), columnas.end(), c) - columnas.begin());
  };
  const struct {
    std::string columna, valor, dice;
  } filas[] = {
      {"q", "61", "el diseño 1 lleva q = 60, no '61'"},
      {"capacidad_media", "1e", "la cifra '1e' no es un número"},
      {"repeticiones", "2", "las repeticiones '2' no son las que pide el estudio"},
      {"estado", "7", "el estado '7' no es uno del programa"},
      {"semilla", "4", "la semilla '4' no es la del estudio (3)"},
  };
  for (const auto& f : filas) {
    SCOPED_TRACE(f.columna);
    std::vector<std::string> celdas = Celdas(lineas[primera]);
    celdas.at(columna(f.columna)) = f.valor;
    std::string t;
    for (size_t i = 0; i < lineas.size(); ++i) t += i == primera ? Fila(celdas) : lineas[i] + "\r\n";
    EscribeArchivo(dir + "/mala.csv", t);
    const std::string dice = dir + "/mala.csv, línea " + std::to_string(primera + 1) + ": " + f.dice;
    const Proceso u = unir("mala.csv", "p2.csv");
    EXPECT_EQ(u.salida, 2);
    EXPECT_NE(u.err.find(dice), std::string::npos) << u.err;
    const Proceso r = Estudia({"--reanudar", "-r", "1", "-v", "N=1,2", "-v", "q=60,100", "--defectos", def,
                               "--mensajes", msg, "--parte", "1/2", "-o", dir + "/mala.csv", base});
    EXPECT_EQ(r.salida, 2);
    EXPECT_NE(r.err.find(dice), std::string::npos) << r.err;
  }

  // A header cut short with no row starts afresh; with a row it is refused.
  const std::string corta = p1.substr(0, p1.find("# semilla") + 5);
  for (const std::string& t : {std::string(), corta, corta + "\r\n1,1,60,0,,,1,3"}) {
    SCOPED_TRACE(t);
    EscribeArchivo(dir + "/r.csv", t);
    const Proceso r = Estudia({"--reanudar", "-s", "3", "-r", "1", "-v", "N=1,2", "-v", "q=60,100",
                               "--defectos", def, "--mensajes", msg, "-o", dir + "/r.csv", base});
    if (t.find("\n1,") == std::string::npos) {
      EXPECT_EQ(r.salida, 0) << r.err;
      EXPECT_EQ(LeeArchivo(dir + "/r.csv"), LeeArchivo(dir + "/entero.csv"));
    } else {
      EXPECT_EQ(r.salida, 2);
      EXPECT_NE(r.err.find("no es la tabla de un estudio"), std::string::npos) << r.err;
    }
  }
}

// A notice many designs give is shown in full for the first few and summed
// up once at the end, rather than once a design.
TEST(Estudio, UnAvisoRepetidoSeResume) {
  const std::string dir = CarpetaTemporal();
  // At 300 bus/h with 85 % or more stopping every design is refused (00270).
  const Proceso p = Estudia({"-s", "1", "-r", "1", "-v", "q=300", "-v", "PPara=85:99:1", "-v", "tc=1:100:1",
                             "-o", dir + "/t.csv", kBase});
  EXPECT_EQ(p.salida, 0) << p.err;
  size_t disenos = 0, textos = 0;
  for (const std::string& l : ParteLineas(p.err)) {
    disenos += l.rfind("Diseño ", 0) == 0;
    textos += l.rfind("  00270  ", 0) == 0;
  }
  EXPECT_EQ(disenos, 5u) << p.err;
  EXPECT_EQ(textos, 5u) << p.err;
  EXPECT_NE(p.err.find("\n00270 en 1 500 diseños: 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, …\n"), std::string::npos)
      << p.err;
  EXPECT_EQ(FilasDe(dir + "/t.csv"), 1500);
}

// The capacity's interval from the row's own spread and count.
double SemiAmplitud(const std::map<std::string, std::string>& f) {
  const int n = std::stoi(f.at("capacidad_n"));
  const boost::math::students_t t(n - 1);
  return boost::math::quantile(boost::math::complement(t, 0.025)) * std::stod(f.at("capacidad_de")) /
         std::sqrt(static_cast<double>(n));
}

TEST(Estudio, LaPrecisionParaEnElPrimerPasoQueLaAlcanza) {
  const std::string dir = CarpetaTemporal();
  // Stops whose capacity the repetitions measure: with the example's demand
  // three berths never saturate, and would run to 999.
  const std::map<int, std::string> demanda = {{4, "1500"}};
  const Proceso p = Estudia({"-s", "4", "-r", "5", "--precision", "capacidad=2", "-v", "N=1,3", "-v",
                             "q=150,240", "-o", dir + "/p.csv", Variante(kBase, demanda)});
  ASSERT_EQ(p.salida, 0) << p.err;
  const Tabla t = LeeTabla(dir + "/p.csv");
  ASSERT_EQ(t.filas.size(), 4u);
  for (const auto& f : t.filas) {
    SCOPED_TRACE(testing::Message() << "diseño " << f.at("diseno"));
    const int reps = std::stoi(f.at("repeticiones"));
    ASSERT_TRUE(reps % 5 == 0 && reps < 999) << reps;
    EXPECT_EQ(f.at("precision_alcanzada"), "1");
    EXPECT_LE(SemiAmplitud(f), 2.0 + 1e-9);
    // The figures are those of a run of that many from the start.
    const std::map<int, std::string> lineas = {{17, f.at("N")}, {2, f.at("q")}, {4, demanda.at(4)}};
    ComoLasDeLote(f, LoteDelDiseno(lineas, "4", reps).resultados);
    if (reps > 5) {
      // One step fewer did not reach it.
      const Json antes = LoteDelDiseno(lineas, "4", reps - 5).resultados.at("capacidad");
      if (antes.is_object() && !antes["ic95"].is_null()) {
        EXPECT_GT((antes["ic95"][1].get<double>() - antes["ic95"][0].get<double>()) / 2, 2.0);
      }
    }
  }
}

// A target the 999 repetitions do not reach, and one on a figure a stop that
// never saturates never determines: each named, marked in its row and its
// JSON object, and the study ends with 3. Without targets the column is empty.
TEST(Estudio, LaPrecisionNoAlcanzadaSeNombraYDaTres) {
  const std::string dir = CarpetaTemporal();
  const Proceso p = Estudia({"-s", "4", "-r", "500", "--precision", "capacidad=0.0001", "-v", "N=1", "-v",
                             "q=30,240", "-o", dir + "/p.csv", "--json", dir + "/p.json", kBase});
  EXPECT_EQ(p.salida, 3) << p.err;
  const Tabla t = LeeTabla(dir + "/p.csv");
  ASSERT_EQ(t.filas.size(), 2u);
  const Json j = Json::parse(LeeArchivo(dir + "/p.json"));
  const std::string mensajes[] = {
      "no saturó en ninguna de las 999 repeticiones: sin capacidad determinada; precisión no alcanzada en "
      "999 "
      "repeticiones: capacidad sin intervalo (objetivo ±0.0001)",
      "precisión no alcanzada en 999 repeticiones: capacidad ±"};
  for (size_t i = 0; i < 2; ++i) {
    const auto& f = t.filas[i];
    SCOPED_TRACE(f.at("q"));
    EXPECT_EQ(f.at("estado"), "0");
    EXPECT_EQ(f.at("repeticiones"), "999");
    EXPECT_EQ(f.at("precision_alcanzada"), "0");
    EXPECT_EQ(f.at("mensaje").rfind(mensajes[i], 0), 0u) << f.at("mensaje");
    EXPECT_EQ(j["disenos"][i]["precision_alcanzada"], false);
    EXPECT_EQ(j["disenos"][i]["mensaje"], f.at("mensaje"));
  }
  EXPECT_NE(p.err.find("Diseño 2 (N = 1, q = 240):\n  vadro-estudio: precisión no alcanzada en 999 "
                       "repeticiones: capacidad ±"),
            std::string::npos)
      << p.err;

  const Proceso sin = Estudia({"-s", "4", "-r", "5", "-v", "N=1", "-v", "q=30", "-o", dir + "/s.csv", kBase});
  EXPECT_EQ(sin.salida, 0) << sin.err;
  const Tabla s = LeeTabla(dir + "/s.csv");
  ASSERT_EQ(s.filas.size(), 1u);
  EXPECT_EQ(s.filas[0].at("precision_alcanzada"), "");
  EXPECT_EQ(s.filas[0].at("mensaje"),
            "no saturó en ninguna de las 5 repeticiones: sin capacidad determinada");
}

// A million designs is the most a study takes, and one more is refused before
// anything runs; the grid is only numbered, so the last part of a
// million-design study runs its one design at once.
TEST(Estudio, UnMillonDeDisenosComoMaximo) {
  const std::string dir = CarpetaTemporal();
  const Proceso ultimo = Estudia({"-s", "1", "-r", "1", "-v", "q=100:1099:1", "-v", "PPara=1:1000:1",
                                  "--parte", "1000000/1000000", "-o", dir + "/u.csv", kBase});
  EXPECT_EQ(ultimo.salida, 0) << ultimo.err;  // its values are out of range: a refused design, a row
  const Tabla t = LeeTabla(dir + "/u.csv");
  EXPECT_NE(std::find(t.cabecera.begin(), t.cabecera.end(), "# diseños: 1000000"), t.cabecera.end());
  ASSERT_EQ(t.filas.size(), 1u);
  EXPECT_EQ(t.filas[0].at("diseno"), "1000000");
  EXPECT_EQ(t.filas[0].at("q"), "1099");
  EXPECT_EQ(t.filas[0].at("PPara"), "1000");
  const struct {
    std::vector<std::string> args;
    std::string dice;
  } demasiados[] = {
      {{"-v", "q=100:1099:1", "-v", "PPara=1:1001:1"}, "el estudio tendría más de 1000000 diseños"},
      {{"-v", "BETA0=0:1:0.000001"}, "--variar BETA0=0:1:0.000001: más de 1000000 valores"},
      {{"-v", "q=60", "--parte", "1/1000001"}, "--parte 1/1000001: debe ser K/N"},
  };
  for (const auto& c : demasiados) {
    std::vector<std::string> args = {"-s", "1", "-o", dir + "/n.csv"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    args.push_back(kBase);
    SCOPED_TRACE(testing::PrintToString(args));
    const Proceso p = Estudia(args);
    EXPECT_EQ(p.salida, 2);
    EXPECT_NE(p.err.find(c.dice), std::string::npos) << p.err;
    EXPECT_FALSE(ExisteArchivo(dir + "/n.csv"));
  }
}

TEST(Estudio, ErroresDeUso) {
  const std::string dir = CarpetaTemporal();
  struct Caso {
    std::vector<std::string> args;
    std::string dice;
  } casos[] = {
      {{}, "falta la configuración base"},
      {{"-v", "x=1,2", kBase}, "--variar x=1,2: 'x' no es un campo del archivo de configuración"},
      {{"-v", "q", kBase}, "falta '='"},
      {{"-v", "q=60,,90", kBase}, "hay un valor vacío"},
      {{"-v", "q=60:30:10", kBase}, "no se llega de 60 a 30"},
      {{"-v", "q=60:90:0", kBase}, "el paso no puede ser 0"},
      {{"-v", "q=1:2:3:4", kBase}, "una lista a,b,c o un rango desde:hasta:paso"},
      // A value of the command line is named there, not as a line of the base.
      {{"-v", "q=60,9x", kBase}, "--variar q=60,9x: '9x' no es un número entero válido\n"},
      {{"-v", "tsim=x#7q", kBase}, "--variar tsim=x#7q: 'x#7q' no es un número válido\n"},
      {{"-v", "tsim=1e308", kBase}, "--variar tsim=1e308: '1e308' está fuera de lo que admite el campo"},
      {{"-v", "DdaSbus=2", kBase},
       "--variar DdaSbus=2: la base da la demanda por hora (línea 3), así que la "
       "línea 4 es DdaS; varíe ese campo"},
      {{"-v", "DdaB=40", Ejemplo("paradero-4-sitios-multiple.dat")}, "la línea 5 es DdaBbus"},
      {{"-v", "q=60", "-v", "q=90", kBase}, "la línea 2 ya se varía"},
      {{"-v", "DdaS=100", "-v", "DdaSbus=2", kBase}, "la línea 4 ya se varía"},
      {{"--precision", "grado_saturacion=1", kBase}, "no es una figura con intervalo"},
      {{"--precision", "capacidad=0", kBase}, "mayor que 0"},
      {{"--parte", "4/3", "-s", "1", kBase}, "--parte 4/3: debe ser K/N"},
      {{"--parte", "", "-s", "1", kBase}, "--parte '': debe ser K/N en decimal"},
      {{"--parte", "01/2", "-s", "1", kBase}, "--parte 01/2: debe ser K/N en decimal"},
      {{"--parte", "1/+2", "-s", "1", kBase}, "--parte 1/+2: debe ser K/N en decimal"},
      {{"--parte", "1/3", kBase}, "indique --semilla"},
      {{"-v", "q=60", "--grafico", dir + "/g.pdf", kBase}, ".png o .svg"},
      {{"--grafico", dir + "/g.png", kBase}, "al menos un campo variado"},
      {{"--reanudar", "--json", dir + "/j.json", kBase}, "--json no se puede usar con --reanudar"},
      {{"-o", kBase, kBase}, "es el mismo archivo que la configuración"},
      {{"unir", "-o", dir + "/u.csv"}, "PARTE"},
      {{"unir", "-o", dir + "/u.csv", dir + "/parte3.csv"},
       "vadro-estudio unir: no existe el archivo '" + dir + "/parte3.csv'\n"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(testing::PrintToString(c.args));
    const Proceso p = Estudia(c.args);
    EXPECT_EQ(p.salida, 2);
    EXPECT_NE(p.err.find(c.dice), std::string::npos) << p.err;
  }
}

}  // namespace
}  // namespace vadro
