// Huge, tiny and non-finite values on every numeric line of the examples,
// through vadro-lote in-process and through a study's grid as a user runs it:
// every one ends with the program's own status and a message that says
// where, never with an exception that escapes or a signal.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "cli/comun.h"
#include "cli/lote.h"
#include "cli/opciones.h"
#include "common/archivos.h"
#include "results/registros.h"
#include "run/salida.h"
#include "support/archivos.h"

namespace vadro {
namespace {

using namespace prueba;

const char* const kExtremos[] = {"1e308", "-1e308", "3e18", "1e19", "1e-300", "0", "nan", "inf"};

// vadro-lote in-process on `configuracion`: one repetition, one thread, the
// values out of the dialogs' limits accepted. Its status, or -1 when an
// exception escaped it (a failure named by `donde`).
int Lote(const std::string& configuracion, const std::string& defectos, const std::string& salida,
         std::ostringstream& err, const std::string& donde) {
  OpcionesLote op;
  op.configuracion = configuracion;
  op.defectos = defectos;
  op.salida = salida;
  op.semilla = 1;
  op.repeticiones = 1;
  op.hilos = 1;
  op.aceptarFueraDeRango = true;
  int estado = -1;
  try {
    estado = EjecutaLote(op, err);
  } catch (const std::exception& e) {
    ADD_FAILURE() << donde << ": se escapa " << e.what();
  }
  std::filesystem::remove(salida);
  return estado;
}

TEST(Extremos, CadaLineaDeLosEjemplosTerminaEnSuMensaje) {
  const std::string d = CarpetaTemporal();
  FijaDirectorioDatos(VADRO_BIN_DIR);
  for (const char* ejemplo :
       {"paradero-aislado.dat", "paradero-con-semaforos.dat", "paradero-4-sitios-multiple.dat"})
    for (int linea = 2; linea <= 82; ++linea)
      for (const char* valor : kExtremos) {
        const std::string dat = Variante(Ejemplo(ejemplo), {{linea, valor}});
        std::ostringstream err;
        const int salida = Lote(dat, "", d + "/r.res", err,
                                std::string(ejemplo) + " línea " + std::to_string(linea) + " = " + valor);
        const std::string texto = err.str();
        EXPECT_TRUE(salida >= 0 && salida <= 3) << ejemplo << " línea " << linea << " = " << valor << "\n"
                                                << texto;
        // A file that cannot be read names the line it stopped at (the
        // line changed, or a later one that its flag reads another way).
        if (salida == kSalidaError) {
          EXPECT_NE(texto.find(", línea "), std::string::npos)
              << ejemplo << " línea " << linea << " = " << valor << "\n"
              << texto;
        }
        EXPECT_EQ(texto.find("terminate"), std::string::npos) << texto;
      }
}

// The same values as each number of the defaults file, whose current values
// a configuration of defaults takes.
TEST(Extremos, CadaNumeroDeLosDefectosTerminaEnSuMensaje) {
  const std::string d = CarpetaTemporal();
  FijaDirectorioDatos(VADRO_BIN_DIR);
  const std::vector<std::string> lineas = ParteLineas(LeeArchivo(RutaFuente("data/VADRO.DEF")));
  for (size_t n = 0; n < lineas.size(); ++n) {
    if (lineas[n].empty()) continue;
    std::vector<std::string> numeros;
    std::istringstream partes(lineas[n]);
    for (std::string x; partes >> x;) numeros.push_back(x);
    for (size_t i = 0; i < numeros.size(); ++i)
      for (const char* valor : kExtremos) {
        std::string linea;
        for (size_t j = 0; j < numeros.size(); ++j) linea += (j ? " " : "") + (j == i ? valor : numeros[j]);
        const std::string def = Variante(RutaFuente("data/VADRO.DEF"), {{static_cast<int>(n) + 1, linea}});
        std::ostringstream err;
        const int salida = Lote(Ejemplo("paradero-aislado.dat"), def, d + "/r.res", err,
                                "línea " + std::to_string(n + 1) + " = " + linea);
        EXPECT_TRUE(salida >= 0 && salida <= 3) << "línea " << n + 1 << " = " << linea << "\n" << err.str();
      }
  }
}

// A study's grid of such values: a design the model cannot take is its row,
// a value no design can read a usage error that names --variar.
TEST(Extremos, UnaRejillaDeValoresExtremosEnUnEstudio) {
  const std::string d = CarpetaTemporal();
  const std::string programa = std::string(VADRO_BIN_DIR) + "/vadro-estudio";
  const std::string base = Ejemplo("paradero-aislado.dat");
  for (const char* campo : {"Vbus", "TAU1", "C1", "C2", "C4", "AlfaS", "AlfaB", "BETA0", "fo", "MU", "Detxb"})
    for (const bool aceptar : {false, true}) {
      const std::string v = std::string(campo) + "=1e308,-1e308,3e18,1e-300,0,-4";
      std::vector<std::string> args = {programa, "-s", "1", "-r", "1",          "-j",
                                       "2",      "-v", v,   "-o", d + "/e.csv", base};
      if (aceptar) args.insert(args.begin() + 1, "--aceptar-fuera-de-rango");
      std::filesystem::remove(d + "/e.csv");
      const Proceso p = Ejecuta(args);
      SCOPED_TRACE(v + (aceptar ? " --aceptar-fuera-de-rango" : ""));
      ASSERT_TRUE(p.salida >= 0 && p.salida <= 3) << p.err;
      if (p.salida == kSalidaError) {
        EXPECT_EQ(p.err.rfind("vadro-estudio: --variar " + v + ": ", 0), 0u) << p.err;
        continue;
      }
      int filas = 0;
      for (const std::string& l : ParteLineas(LeeArchivo(d + "/e.csv")))
        filas += !l.empty() && l[0] >= '1' && l[0] <= '9';
      EXPECT_EQ(filas, 6) << LeeArchivo(d + "/e.csv");
    }
  // Non-finite and out-of-width values are not values of a field.
  for (const char* v : {"tsim=1e308", "tsim=-1e308", "Vbus=nan", "TAU1=inf", "q=1e308"}) {
    const Proceso p = Ejecuta({programa, "-s", "1", "-r", "1", "-v", v, "-o", d + "/e.csv", base});
    EXPECT_EQ(p.salida, kSalidaError) << v << "\n" << p.err;
    EXPECT_EQ(p.err.rfind("vadro-estudio: --variar " + std::string(v) + ": '", 0), 0u) << p.err;
  }
}

// The same values in the observations of a calibration, in one row and in
// every row of a column: the fit either leaves the rows out with their
// lines, refuses, or ends with finite figures; never a signal, never a fit
// called done with figures that are not numbers.
TEST(Extremos, ObservacionesConValoresExtremosEnCadaColumna) {
  const std::string d = CarpetaTemporal();
  const std::string programa = std::string(VADRO_BIN_DIR) + "/vadro-calibrar";
  const std::vector<std::string> filas = ParteLineas(LeeArchivo(Ejemplo("observaciones-paradero.csv")));
  ASSERT_GT(filas.size(), 3u);
  std::vector<std::string> columnas;
  {
    std::istringstream c(filas[0]);
    for (std::string x; std::getline(c, x, ',');) columnas.push_back(x);
  }
  for (size_t col = 0; col < columnas.size(); ++col) {
    if (columnas[col] == "hora") continue;
    for (const char* valor : kExtremos)
      for (const bool todas : {false, true}) {
        std::string csv = filas[0] + "\n";
        for (size_t f = 1; f < filas.size(); ++f) {
          if (filas[f].empty()) continue;
          std::vector<std::string> celdas;
          std::istringstream c(filas[f]);
          for (std::string x; std::getline(c, x, ',');) celdas.push_back(x);
          if ((todas || f == 2) && col < celdas.size()) celdas[col] = valor;
          for (size_t i = 0; i < celdas.size(); ++i) csv += (i ? "," : "") + celdas[i];
          csv += "\n";
        }
        EscribeArchivo(d + "/o.csv", csv);
        std::filesystem::remove(d + "/a.json");
        const Proceso p = Ejecuta({programa, "--json", d + "/a.json", d + "/o.csv"});
        SCOPED_TRACE(columnas[col] + " = " + valor + (todas ? " en todas las filas" : " en una fila"));
        ASSERT_TRUE(p.salida >= 0 && p.salida <= 2) << p.err;
        EXPECT_EQ(p.err.find("terminate"), std::string::npos) << p.err;
        if (p.salida != 0) continue;
        // No figure of the table reads nan or inf (a row left out quotes its value).
        for (const std::string& l : ParteLineas(p.out)) {
          if (l.find("línea ") != std::string::npos) continue;
          std::istringstream palabras(l);
          for (std::string w; palabras >> w;)
            EXPECT_TRUE(w.find("nan") == std::string::npos && w != "inf" && w != "-inf") << p.out;
        }
        const Json j = Json::parse(LeeArchivo(d + "/a.json"));
        // R² is null when the times do not vary at all.
        for (const char* cifra : {"r2", "rmse"}) {
          const Json& v = j.at(cifra);
          EXPECT_TRUE(v.is_null() || std::isfinite(v.get<double>())) << cifra << " " << j.dump();
        }
        EXPECT_FALSE(j.at("rmse").is_null()) << j.dump();
      }
  }
}

}  // namespace
}  // namespace vadro
