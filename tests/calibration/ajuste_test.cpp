/*
 * Checks the dwell-time fit against observations whose true parameters are known. Genera draws
 * passenger counts and flags, times each row with the engine's formula plus normal noise, and
 * Entrada supplies the doors, the starting values and the search range for BETA2P; both go to
 * Ajusta, and the tests compare its result with kVerdad, kDefecto or stored figures. The seeds are
 * fixed, so a run repeats the same rows. Several tests pick door settings from kAjustes by
 * position, and the stored figures follow its order, so that array cannot be reordered freely.
 */
#include "calibration/ajuste.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <random>
#include <tuple>

#include "engine/transferencia.h"

namespace vadro {
namespace {

// The parameters the observations are made from, and the different
// starting values the fit is given.
const VectorBetas kVerdad = {1.5, 2.0, 2.5, 0.6, 0.4, 1.8, 0.05, 0.9};
// Every value differs from its counterpart in kVerdad, so a fit that merely returned its starting
// point could not pass for one that found the truth. Tests of unidentified parameters look for
// these exact numbers in the result.
const VectorBetas kDefecto = {0, 2.36, 2.99, 0.4, 0.43, 2, 0.035, 1.14};
// Standard deviation of the noise added to each time, and so also the RMSE that a good fit should
// leave.
constexpr double kRuido = 1.0;  // s

struct Ajustes {
  // Becomes the suffix of a GoogleTest parameter name, so it must be unique within kAjustes and
  // hold only ASCII letters and digits.
  const char* nombre;
  PuertasBus puertas;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of Ajustes. Without it a failure would show the parameter as raw bytes.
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
  // The order of the draws below is part of the test data: adding, removing or swapping one
  // changes all later rows for the same seed, and with them the figures stored in kHoy.
  std::mt19937 g(semilla);
  std::uniform_int_distribution<int> pax(0, 12);
  std::bernoulli_distribution congestion(0.3), lleno(0.25);
  std::normal_distribution<double> ruido(0, kRuido);
  std::vector<Observacion> obs;
  // Counts accepted rows, not attempts, so the result has exactly n rows even when some draws are
  // thrown away.
  while (static_cast<int>(obs.size()) < n) {
    Observacion o;
    o.linea = static_cast<int>(obs.size()) + 2;
    o.suben = pax(g);
    o.bajan = pax(g);
    o.congestion = congestion(g);
    o.lleno = lleno(g);
    // Runs after all the draws of the row, so a change to the counts or flags does not itself
    // consume random numbers. It comes before the empty-row check and the formula, so both see the
    // altered values.
    if (cambio) cambio(o);
    // A stop where nobody boards or alights is no observation. The row is drawn again, and no
    // noise has been drawn for it yet.
    if (o.suben + o.bajan == 0) continue;
    // The last three arguments are 0 or 1 flags: congestion, more than 3 boarding, full bus. The
    // middle one is derived from the count, so 3 boarding gives 0 and 4 gives 1.
    const Detencion<double> d = TiempoDetencion(ComoBetas(kVerdad), pu, o.suben, o.bajan,
                                                o.congestion ? 1 : 0, o.suben > 3 ? 1 : 0, o.lleno ? 1 : 0);
    o.tiempo = d.Total() + ruido(g);
    obs.push_back(o);
  }
  return obs;
}

// The usual input for a fit: the range 0 to 1 for BETA2P holds both its true value, 0.05, and its
// starting value, 0.035. The robust option is left as the type sets it; the outlier test turns it
// on explicitly.
EntradaAjuste Entrada(const PuertasBus& pu) {
  EntradaAjuste e;
  e.puertas = pu;
  e.defecto = kDefecto;
  e.minBETA2P = 0;
  e.maxBETA2P = 1;
  return e;
}

class Recupera : public ::testing::TestWithParam<Ajustes> {};

// Runs once for each door setting. Each estimate may miss the truth by up to three of its own
// standard errors, so the tolerance follows the precision the fit claims instead of a fixed
// number.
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
    EXPECT_LT(std::abs(p.valor - kVerdad[static_cast<size_t>(i)]), 3 * *p.errorEstandar);
    EXPECT_DOUBLE_EQ(p.defecto, kDefecto[static_cast<size_t>(i)]);
  }
  ASSERT_TRUE(r.rmse);
  std::printf("%-18s RMSE %.4f  R2 %.4f\n", GetParam().nombre, *r.rmse, *r.r2);
  // Allows 0.88 to 1.12 s. With 400 rows and 8 parameters the RMSE itself scatters by about 1 /
  // sqrt(2 * 392) = 0.036, so the band is a little over three such deviations wide on either side.
  EXPECT_NEAR(*r.rmse, kRuido, 0.12 * kRuido);
  ASSERT_TRUE(r.r2);
  EXPECT_GT(*r.r2, 0.8);
  ASSERT_EQ(r.ajustado.size(), obs.size());
  // Ties the fitted times to the returned parameters: the time stored for the first row must be
  // what the model gives for that row with r.Valores().
  EXPECT_DOUBLE_EQ(r.ajustado[0], TiempoModelo(r.Valores(), pu, obs[0]));
}

INSTANTIATE_TEST_SUITE_P(Puertas, Recupera, ::testing::ValuesIn(kAjustes),
                         [](const auto& info) { return std::string(info.param.nombre); });

// The standard errors say how far fits of other samples of the same stop
// fall: over many noise samples, the spread of the estimates matches them.
TEST(Ajuste, LosErroresEstandarSonLaDispersionDeLosAjustes) {
  const PuertasBus pu = kAjustes[1].puertas;
  constexpr int kMuestras = 40;
  std::array<double, kParametrosDetencion> suma{}, suma2{}, errores{};
  for (int s = 0; s < kMuestras; ++s) {
    const ResultadoAjuste r = Ajusta(Genera(pu, 150, 100u + static_cast<unsigned>(s)), Entrada(pu));
    for (size_t i = 0; i < suma.size(); ++i) {
      ASSERT_TRUE(r.parametros[i].identificado);
      suma[i] += r.parametros[i].valor;
      suma2[i] += r.parametros[i].valor * r.parametros[i].valor;
      // Dividing by kMuestras here makes errores the mean standard error at the end of the loop,
      // while suma and suma2 stay plain totals.
      errores[i] += *r.parametros[i].errorEstandar / kMuestras;
    }
  }
  for (size_t i = 0; i < suma.size(); ++i) {
    const double media = suma[i] / kMuestras;
    // Sample standard deviation from the running totals: the sum of squares less n times the
    // squared mean, over n - 1.
    const double de = std::sqrt((suma2[i] - kMuestras * media * media) / (kMuestras - 1));
    SCOPED_TRACE(NombreParametro(static_cast<int>(i)));
    // A standard deviation taken from 40 values is itself uncertain by about 1 / sqrt(2 * 39), or
    // 11 %, so the ratio is held near 1 only within wide bounds.
    EXPECT_GT(de / errores[i], 0.6);
    EXPECT_LT(de / errores[i], 1.6);
  }
}

// A parameter the observations say nothing about keeps its starting value
// and says why; the others are still fitted.
TEST(Ajuste, LoQueLosDatosNoIdentificanQuedaConSuValorPorDefecto) {
  // Each case removes from the rows the variation that some parameters need. sinIdentificar lists
  // exactly the parameters that must drop out, and motivo is a fragment expected in the reason
  // given for the first of them.
  const struct {
    const char* nombre;
    std::function<void(Observacion&)> cambio;
    std::vector<int> sinIdentificar;
    const char* motivo;  // of the first one
  } casos[] = {
      {"SinBusesLlenos", [](Observacion& o) { o.lleno = false; }, {kBETA2PP}, "ningún bus lleno"},
      {"SinCongestion", [](Observacion& o) { o.congestion = false; }, {kBETA0P, kBETA1P}, "congestionado"},
      {"TodoCongestionado", [](Observacion& o) { o.congestion = true; }, {kBETA0P, kBETA1P}, "no se separa"},
      {"NuncaSubenMasDeTres",
       [](Observacion& o) { o.suben = std::min<int>(o.suben, 3); },
       {kBETA1PP},
       "más de 3"},
      {"SoloSubidas",
       [](Observacion& o) {
         // With nobody alighting, a row with 0 boarding would be empty and Genera would draw it
         // again; the floor of 1 keeps it.
         o.bajan = 0;
         o.suben = std::max<int>(o.suben, 1);
       },
       {kBETA2, kBETA2P, kBETA2PP},
       "ningún bus con pasajeros que bajan"},
      {"SiempreBajaUno",
       [](Observacion& o) { o.bajan = std::min<int>(o.bajan, 1); },
       {kBETA2P},
       "mismo número"},
  };
  const PuertasBus pu = kAjustes[0].puertas;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    const ResultadoAjuste r = Ajusta(Genera(pu, 300, 7, c.cambio), Entrada(pu));
    for (int i = 0; i < kParametrosDetencion; ++i) {
      const ParametroAjustado& p = r.parametros[static_cast<size_t>(i)];
      // Checked in both directions: a listed parameter must be left out, and one not listed must
      // still be fitted within three standard errors of the truth.
      const bool fuera =
          std::find(c.sinIdentificar.begin(), c.sinIdentificar.end(), i) != c.sinIdentificar.end();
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
    EXPECT_NE(r.parametros[static_cast<size_t>(c.sinIdentificar[0])].motivo.find(c.motivo), std::string::npos)
        << r.parametros[static_cast<size_t>(c.sinIdentificar[0])].motivo;
  }
}

// The fit on groups of rows with the same counts gives what the fit on
// every row gave: these values are the row-by-row fit's, kept from before
// the rows were grouped (a standard error of -1: none).
TEST(Ajuste, AgruparLasFilasNoCambiaElAjuste) {
  // One stored fit: for each parameter its value and its standard error, then the RMSE and R2.
  struct Referencia {
    double parametros[kParametrosDetencion][2];
    double rmse, r2;
  };
  // For each door setting, first any count of boarding passengers, then at most 3.
  const Referencia kHoy[] = {
      {{{1.2577340279768174, 0.21729957840107975},
        {1.8728299510001594, 0.25635610792460034},
        {2.5538214761686882, 0.08687805858344369},
        {0.61218393632272683, 0.037118010711032039},
        {0.3547609420847011, 0.07656114689558606},
        {1.87365144399593, 0.079038323656811987},
        {0.0506435943596402, 0.0032201190722710949},
        {0.91154157799697599, 0.019206661439089171}},
       1.0011963642236859,
       0.99386284422859827},
      {{{1.1975891309681688, 0.2465876324859412},
        {2.1775547672372757, 0.36034078928324598},
        {2.5494068549175561, 0.07064808126756035},
        {0.50499393669431902, 0.13484009052925999},
        {0.42999999999999999, -1},
        {1.8761767829995888, 0.078946921716911714},
        {0.050693177106673738, 0.0032103539087297494},
        {0.91076668140321182, 0.019279604313864402}},
       0.99944220297470776,
       0.97243255862722178},
      {{{1.2687093325313017, 0.20545560961571946},
        {1.8772454154894271, 0.25697419662749171},
        {2.5458491140501258, 0.086513672426740032},
        {0.61383196417622399, 0.037156962905486479},
        {0.37460833440783531, 0.076164842632764421},
        {1.9250527143236356, 0.12542800460246714},
        {0.050593720386925924, 0.01160505501595711},
        {0.90580267152962946, 0.051388251529948109}},
       1.002634098893505,
       0.99186893847522128},
      {{{1.2111180531196695, 0.23042691429654766},
        {2.1640712820374524, 0.35856122325958761},
        {2.5534861477596693, 0.070786996385077641},
        {0.51231894022150382, 0.13402490262483555},
        {0.42999999999999999, -1},
        {1.9420132152942877, 0.12558123454178244},
        {0.054344996542452118, 0.011426292364626041},
        {0.91007450509885113, 0.039252294196117761}},
       0.99988584760689747,
       0.94515250076112056},
      {{{1.5265457238008551, 0.22748240008439838},
        {1.8665914898384595, 0.24206181362407458},
        {2.4426398510453495, 0.12358410238964307},
        {0.61530758380851047, 0.035078646417584645},
        {0.46567548293650829, 0.10801500299895818},
        {1.7866548161618896, 0.12041732743812099},
        {0.048041532384148211, 0.0054991085838020006},
        {0.92151162650644203, 0.028252713629405034}},
       1.0062477433757187,
       0.98980564769651413},
      {{{1.489021993199549, 0.39002430486065698},
        {2.137040283614986, 0.18183406017574852},
        {2.5118083774547868, 0.1384979996399936},
        {0.47768863327129674, 0.094196730098313461},
        {0.42999999999999999, -1},
        {1.8035406659418718, 0.13903410091639798},
        {0.048729200706755571, 0.0047663073085317384},
        {0.91576299754310431, 0.019459704721699004}},
       0.9988686658869752,
       0.94655755752285398},
  };
  // Walks kHoy in step with the loops below, two entries per door setting: tope 12, then tope 3. A
  // new entry in kAjustes needs its own pair at the matching place, or ref would run past the end.
  const Referencia* ref = kHoy;
  for (const Ajustes& a : kAjustes)
    for (const int tope : {12, 3}) {
      SCOPED_TRACE(std::string(a.nombre) + " tope " + std::to_string(tope));
      const ResultadoAjuste r = Ajusta(
          Genera(a.puertas, 300, 20, [tope](Observacion& o) { o.suben = std::min<int>(o.suben, tope); }),
          Entrada(a.puertas));
      for (size_t i = 0; i < r.parametros.size(); ++i) {
        const ParametroAjustado& p = r.parametros[i];
        // The tolerance is relative, one part in 10^9: tight enough to catch a change in the
        // method, loose enough for sums added in another order.
        EXPECT_NEAR(p.valor, ref->parametros[i][0], 1e-9 * std::abs(ref->parametros[i][0]))
            << NombreParametro(static_cast<int>(i));
        // A missing standard error becomes -1, which no real one can be, so it matches only an
        // entry stored as -1.
        EXPECT_NEAR(p.errorEstandar.value_or(-1), ref->parametros[i][1],
                    1e-9 * std::abs(ref->parametros[i][1]))
            << NombreParametro(static_cast<int>(i));
      }
      EXPECT_NEAR(*r.rmse, ref->rmse, 1e-9 * ref->rmse);
      EXPECT_NEAR(*r.r2, ref->r2, 1e-9 * ref->r2);
      ++ref;
    }
}

// One row in twenty 60 s too long (a bus held for another reason): the
// robust fit still finds the parameters and names those rows; least
// squares is pulled away from them.
TEST(Ajuste, ConFilasGroserasElAjusteRobustoRecuperaLosParametros) {
  const PuertasBus pu = kAjustes[1].puertas;
  std::vector<Observacion> obs = Genera(pu, 400, 20);
  // Rows 0, 20, ..., 380 are lengthened: 20 of the 400, by sixty times the noise. Averaged over
  // all rows that is 3 s.
  for (size_t i = 0; i < obs.size(); i += 20) obs[i].tiempo += 60;
  EntradaAjuste e = Entrada(pu);
  e.robusto = true;
  const ResultadoAjuste r = Ajusta(obs, e);
  for (size_t i = 0; i < r.parametros.size(); ++i) {
    SCOPED_TRACE(NombreParametro(static_cast<int>(i)));
    ASSERT_TRUE(r.parametros[i].errorEstandar);
    EXPECT_LT(std::abs(r.parametros[i].valor - kVerdad[i]), 3 * *r.parametros[i].errorEstandar);
  }
  ASSERT_EQ(r.atipicas.size(), 20u);
  for (size_t k = 0; k < r.atipicas.size(); ++k) EXPECT_EQ(r.atipicas[k].linea, obs[20 * k].linea);
  const ResultadoAjuste mc = Ajusta(obs, Entrada(pu));
  // The same rows without the robust option: the error in BETA0 must be more than double that of
  // the robust fit.
  EXPECT_GT(std::abs(mc.parametros[kBETA0].valor - kVerdad[kBETA0]),
            2 * std::abs(r.parametros[kBETA0].valor - kVerdad[kBETA0]));
  // Without --robusto the same rows are still named (the table warns of them).
  EXPECT_GE(mc.atipicas.size(), 20u);
}

// BETA2P searched above its true value stops at the lower end: held there,
// without a standard error; the others keep theirs.
TEST(Ajuste, UnParametroEnElLimiteDeSuBusquedaLoDice) {
  const PuertasBus pu = kAjustes[0].puertas;
  // The true value, 0.05, lies below the first range and above the second, so the two cases reach
  // the lower and the upper end.
  for (const auto& [lo, hi, limite] :
       {std::tuple{0.2, 1.0, Limite::Inferior}, std::tuple{0.0, 0.01, Limite::Superior}}) {
    EntradaAjuste e = Entrada(pu);
    e.minBETA2P = lo;
    e.maxBETA2P = hi;
    const ResultadoAjuste r = Ajusta(Genera(pu, 300, 5), e);
    const ParametroAjustado& p = r.parametros[kBETA2P];
    // A parameter held at a limit still counts as identified, so identificado alone does not
    // promise a standard error.
    EXPECT_TRUE(p.identificado);
    ASSERT_TRUE(p.enLimite);
    EXPECT_EQ(*p.enLimite, limite);
    // Compared exactly: the result must be the limit itself, not a value the search came close to
    // it with.
    EXPECT_EQ(p.valor, limite == Limite::Inferior ? lo : hi);
    EXPECT_FALSE(p.errorEstandar);
    EXPECT_TRUE(r.parametros[kBETA2].errorEstandar);
    EXPECT_FALSE(r.parametros[kBETA2].enLimite);
  }
  EXPECT_FALSE(Ajusta(Genera(pu, 300, 5), Entrada(pu)).parametros[kBETA2P].enLimite);
}

// Too little data is an ordinary result, not an error: HayAjuste() is false, and with no rows at
// all Valores() gives back the starting values.
TEST(Ajuste, SinObservacionesOConPocasNoSeAjustaNada) {
  const PuertasBus pu = kAjustes[0].puertas;
  const ResultadoAjuste vacio = Ajusta({}, Entrada(pu));
  EXPECT_FALSE(vacio.HayAjuste());
  EXPECT_FALSE(vacio.rmse);
  EXPECT_EQ(vacio.Valores(), kDefecto);
  // One row: no parameter can be estimated with a spread.
  const ResultadoAjuste una = Ajusta(Genera(pu, 1, 3), Entrada(pu));
  EXPECT_FALSE(una.HayAjuste());
  EXPECT_NE(una.parametros[kBETA0].motivo.find("faltan observaciones"), std::string::npos)
      << una.parametros[kBETA0].motivo;
}

}  // namespace
}  // namespace vadro
