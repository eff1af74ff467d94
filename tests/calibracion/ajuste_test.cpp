/*
 * Checks the fit of the dwell-time parameters by making observations from known values and asking
 * Ajusta to find them again. Genera draws passengers and conditions, times them with the engine's
 * own formula and adds normal noise; Entrada supplies the doors, the starting values and the
 * bounds. The tests then compare estimates, standard errors and RMSE with what went in, for three
 * door layouts. Others remove information from the rows and expect the affected parameters to keep
 * their starting values with a reason. Seeds are fixed, so a given standard library repeats the
 * same samples.
 */
#include "calibracion/ajuste.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <random>

#include "engine/transferencia.h"

namespace vadro {
namespace {

// The parameters the observations are made from, and the different
// starting values the fit is given.
const VectorBetas kVerdad = {1.5, 2.0, 2.5, 0.6, 0.4, 1.8, 0.05, 0.9};
// Differs from kVerdad in each position, so a parameter left at its start can be told from one
// that was fitted.
const VectorBetas kDefecto = {0, 2.36, 2.99, 0.4, 0.43, 2, 0.035, 1.14};
constexpr double kRuido = 1.0;  // s

struct Ajustes {
  const char* nombre;
  PuertasBus puertas;
};

void PrintTo(const Ajustes& a, std::ostream* os) {
  *os << a.nombre;
}

// One door; two doors with a door-use model that sends some alighting
// passengers to the boarding door; two specialised doors.
const Ajustes kAjustes[] = {
    {"UnaPuerta", {1, false, 0, 0, 0, 0}},
    {"DosPuertas", {2, false, 0.4, -0.2, 1.0, 0.0}},
    {"DosEspecializadas", {2, true, 0, 0, 0, 0}},
};

// Observations made through the engine's own dwell formula, with normal
// noise of known spread. `cambio` alters each row before its time is made.
std::vector<Observacion> Genera(const PuertasBus& pu, int n, unsigned semilla,
                                const std::function<void(Observacion&)>& cambio = nullptr) {
  // Taking the seed as an argument lets a test repeat one sample or ask for independent ones.
  std::mt19937 g(semilla);
  std::uniform_int_distribution<int> pax(0, 12);
  std::bernoulli_distribution congestion(0.3), lleno(0.25);
  std::normal_distribution<double> ruido(0, kRuido);
  std::vector<Observacion> obs;
  while (static_cast<int>(obs.size()) < n) {
    Observacion o;
    o.linea = static_cast<int>(obs.size()) + 2;
    o.suben = pax(g);
    o.bajan = pax(g);
    o.congestion = congestion(g);
    o.lleno = lleno(g);
    if (cambio) cambio(o);
    // A bus with nobody boarding or alighting is discarded and drawn again, so the result still
    // has n rows. The line number comes from the rows already kept, so it has no gaps.
    if (o.suben + o.bajan == 0) continue;
    // The second flag is raised above 3 boardings, from the count as altered by `cambio`. Capping
    // boardings at 3 therefore keeps it at 0 and leaves kBETA1PP without evidence.
    const Detencion<double> d = TiempoDetencion(ComoBetas(kVerdad), pu, o.suben, o.bajan,
                                                o.congestion ? 1 : 0, o.suben > 3 ? 1 : 0, o.lleno ? 1 : 0);
    o.tiempo = d.Total() + ruido(g);
    obs.push_back(o);
  }
  return obs;
}

EntradaAjuste Entrada(const PuertasBus& pu) {
  EntradaAjuste e;
  e.puertas = pu;
  e.defecto = kDefecto;
  e.minBETA2P = 0;
  e.maxBETA2P = 1;
  return e;
}

class Recupera : public ::testing::TestWithParam<Ajustes> {};

TEST_P(Recupera, ParametrosATresErroresEstandarRmseDelRuido) {
  const PuertasBus& pu = GetParam().puertas;
  const std::vector<Observacion> obs = Genera(pu, 400, 20);
  const ResultadoAjuste r = Ajusta(obs, Entrada(pu));
  ASSERT_TRUE(r.HayAjuste());
  EXPECT_EQ(r.filasUsadas, 400);
  for (int i = 0; i < kParametrosDetencion; ++i) {
    const ParametroAjustado& p = r.parametros[static_cast<size_t>(i)];
    SCOPED_TRACE(NombreParametro(i));
    ASSERT_TRUE(p.identificado) << p.motivo;
    ASSERT_TRUE(p.errorEstandar);
    std::printf("%-18s %-8s verdad %6.3f  ajuste %7.4f +- %.4f\n", GetParam().nombre, NombreParametro(i),
                kVerdad[static_cast<size_t>(i)], p.valor, *p.errorEstandar);
    // The tolerance scales with each parameter's own uncertainty, so a poorly determined one gets
    // more room and a well determined one less.
    EXPECT_LT(std::abs(p.valor - kVerdad[static_cast<size_t>(i)]), 3 * *p.errorEstandar);
    EXPECT_DOUBLE_EQ(p.defecto, kDefecto[static_cast<size_t>(i)]);
  }
  ASSERT_TRUE(r.rmse);
  std::printf("%-18s RMSE %.4f  R2 %.4f\n", GetParam().nombre, *r.rmse, *r.r2);
  // The noise has a spread of 1 s, so the RMSE must fall between 0.88 and 1.12. A larger value
  // would mean the model leaves part of the time unexplained.
  EXPECT_NEAR(*r.rmse, kRuido, 0.12 * kRuido);
  ASSERT_TRUE(r.r2);
  EXPECT_GT(*r.r2, 0.8);
  ASSERT_EQ(r.ajustado.size(), obs.size());
  // The stored fitted time must be the model evaluated at the returned parameters, not at an
  // earlier step of the fit.
  EXPECT_DOUBLE_EQ(r.ajustado[0], TiempoModelo(r.Valores(), pu, obs[0]));
}

// The layout's name becomes part of the test's name, so it must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Puertas, Recupera, ::testing::ValuesIn(kAjustes),
                         [](const auto& info) { return std::string(info.param.nombre); });

// The standard errors say how far fits of other samples of the same stop
// fall: over many noise samples, the spread of the estimates matches them.
TEST(Ajuste, LosErroresEstandarSonLaDispersionDeLosAjustes) {
  const PuertasBus pu = kAjustes[1].puertas;
  constexpr int kMuestras = 40;
  std::array<double, kParametrosDetencion> suma{}, suma2{}, errores{};
  for (int s = 0; s < kMuestras; ++s) {
    // Seeds 100 to 139 give 40 different noise samples of the same stop.
    const ResultadoAjuste r = Ajusta(Genera(pu, 150, 100u + static_cast<unsigned>(s)), Entrada(pu));
    for (size_t i = 0; i < suma.size(); ++i) {
      ASSERT_TRUE(r.parametros[i].identificado);
      suma[i] += r.parametros[i].valor;
      suma2[i] += r.parametros[i].valor * r.parametros[i].valor;
      errores[i] += *r.parametros[i].errorEstandar / kMuestras;
    }
  }
  for (size_t i = 0; i < suma.size(); ++i) {
    const double media = suma[i] / kMuestras;
    // Sample deviation of the estimates from their running sums. Its ratio to the mean reported
    // error should be near 1; with just 40 samples it is itself uncertain, hence the wide band
    // from 0.6 to 1.6.
    const double de = std::sqrt((suma2[i] - kMuestras * media * media) / (kMuestras - 1));
    SCOPED_TRACE(NombreParametro(static_cast<int>(i)));
    EXPECT_GT(de / errores[i], 0.6);
    EXPECT_LT(de / errores[i], 1.6);
  }
}

// A parameter the observations say nothing about keeps its starting value
// and says why; the others are still fitted.
TEST(Ajuste, LoQueLosDatosNoIdentificanQuedaConSuValorPorDefecto) {
  const struct {
    const char* nombre;
    std::function<void(Observacion&)> cambio;
    std::vector<int> sinIdentificar;
    const char* motivo;  // of the first one
  } casos[] = {
      {"SinBusesLlenos", [](Observacion& o) { o.lleno = false; }, {kBETA2PP}, "ningún bus lleno"},
      {"SinCongestion", [](Observacion& o) { o.congestion = false; }, {kBETA0P, kBETA1P}, "congestionado"},
      {"TodoCongestionado", [](Observacion& o) { o.congestion = true; }, {kBETA0P, kBETA1P}, "no se separa"},
      {"NuncaSubenMasDeTres", [](Observacion& o) { o.suben = std::min(o.suben, 3); }, {kBETA1PP}, "más de 3"},
      {"SoloSubidas",
       [](Observacion& o) {
         o.bajan = 0;
         // At least one boarding, because with no alightings a zero would empty the row and Genera
         // would throw it away.
         o.suben = std::max(o.suben, 1);
       },
       {kBETA2, kBETA2P, kBETA2PP},
       "ningún bus con pasajeros que bajan"},
      {"SiempreBajaUno", [](Observacion& o) { o.bajan = std::min(o.bajan, 1); }, {kBETA2P}, "mismo número"},
  };
  const PuertasBus pu = kAjustes[0].puertas;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    const ResultadoAjuste r = Ajusta(Genera(pu, 300, 7, c.cambio), Entrada(pu));
    for (int i = 0; i < kParametrosDetencion; ++i) {
      const ParametroAjustado& p = r.parametros[static_cast<size_t>(i)];
      const bool fuera =
          std::find(c.sinIdentificar.begin(), c.sinIdentificar.end(), i) != c.sinIdentificar.end();
      // Works in both directions: a parameter listed in the case must be left out, and one not
      // listed must still be identified.
      EXPECT_EQ(p.identificado, !fuera) << NombreParametro(i) << ": " << p.motivo;
      if (fuera) {
        EXPECT_DOUBLE_EQ(p.valor, kDefecto[static_cast<size_t>(i)]);
        EXPECT_FALSE(p.errorEstandar);
        EXPECT_FALSE(p.motivo.empty());
      } else {
        EXPECT_LT(std::abs(p.valor - kVerdad[static_cast<size_t>(i)]), 3 * *p.errorEstandar)
            << NombreParametro(i);
      }
    }
    // Just the first listed parameter's reason is matched, by a fragment, so the rest of the
    // wording can change freely.
    EXPECT_NE(r.parametros[static_cast<size_t>(c.sinIdentificar[0])].motivo.find(c.motivo), std::string::npos)
        << r.parametros[static_cast<size_t>(c.sinIdentificar[0])].motivo;
  }
}

TEST(Ajuste, SinObservacionesOConPocasNoSeAjustaNada) {
  const PuertasBus pu = kAjustes[0].puertas;
  const ResultadoAjuste vacio = Ajusta({}, Entrada(pu));
  EXPECT_FALSE(vacio.HayAjuste());
  EXPECT_FALSE(vacio.rmse);
  // With nothing to fit, the values handed back are the starting ones, so a caller can still use
  // them.
  EXPECT_EQ(vacio.Valores(), kDefecto);
  // One row: no parameter can be estimated with a spread.
  const ResultadoAjuste una = Ajusta(Genera(pu, 1, 3), Entrada(pu));
  EXPECT_FALSE(una.HayAjuste());
  EXPECT_NE(una.parametros[kBETA0].motivo.find("faltan observaciones"), std::string::npos)
      << una.parametros[kBETA0].motivo;
}

}  // namespace
}  // namespace vadro
