/*
 * Checks the text report of a run against expected lines. The tests fill the engine state,
 * configuration and prepared data of an Escenario by hand, so no simulation is run. The state then
 * goes through InitAcumCorridas, CierreCorrida and EscribeResultados in that order, and the
 * returned bytes are split into lines and looked up by their beginning. Whatever a test changes
 * must be set before the repetition is closed, since the figures are computed there. One case is
 * compared byte for byte with a stored report, and the last tests cover the search of downstream
 * delays and the format of the clock.
 */
#include "results/informe.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/archivos.h"
#include "common/codificacion.h"
#include "results/comparar.h"
#include "results/fixtura.h"
#include "support/grabadora.h"

namespace vadro {
namespace {

using prueba::Escenario;

// A fixed date and time, passed to the report in place of the clock, so that its heading is the
// same on each run and can be compared literally.
const FechaHora kCuando{"05/03/2024", "14:07:09", "2024-03-05T14:07:09-03:00"};

// True when `texto` has the shape of `forma`, where '9' stands for any digit.
bool TieneForma(const std::string& texto, const std::string& forma) {
  // Equal lengths are required first, which lets the loop index both strings with the same i. The
  // shape "99:99:99" accepts "14:07:09" and rejects "4:07:09" here.
  if (texto.size() != forma.size()) return false;
  // The cast matters because std::isdigit is undefined for a negative char, which a byte above 127
  // can be.
  for (size_t i = 0; i < forma.size(); ++i)
    if (forma[i] == '9' ? !std::isdigit(static_cast<unsigned char>(texto[i])) : texto[i] != forma[i])
      return false;
  return true;
}

// A finished single repetition of the base stop, closed from its engine state.
struct Caso : Escenario {
  Estadisticas e;
  ControlCorrida ctl;

  Caso() {
    m.T0Med = 0;
    // Eight buses measured make the means easy to read: 160 / 8 = 20 s of passenger delay, 8 / 8 =
    // 1 s of internal wait and 16 / 8 = 2 s in queue. The efficiency cases below use the same
    // three means.
    m.nSalidos = 8;
    m.nSalMed = 8;
    m.SumDemPax = 160;
    m.SumDemPax2 = 3400;
    m.SumEspInt = 8;
    m.SumEspInt2 = 10;
    m.SumEspCola = 16;
    m.SumEspCola2 = 40;
    m.nIntCap = 4;
    m.nIntSat = 4;
    // The capacity expected in the tests comes from this pair: 6 buses in 200 s of saturation are
    // 6 * 3600 / 200 = 108 buses/hr.
    m.BusesSat = 6;
    m.TiempoSat = 200;
    m.AreaCola = 180;
    m.OcupSitio[1] = 450;
    m.OcupSitio[2] = 300;
    m.DetSitio[1] = 5;
    m.DetSitio[2] = 3;
    // Kept equal to the sum over the sites, 5 + 3; a test that changes the stops of a site has to
    // change the total with it.
    m.DetTotal = 8;
  }

  // Closes the repetition at tFin (0: nothing measured) and writes the report.
  std::string Informe(double tFin = 900) {
    // The accumulators are started before the repetition is closed into them, and the report is
    // written last because it reads the closed figures from e. With T0Med at 0, tFin is also the
    // length of the measured period.
    InitAcumCorridas(e);
    CierreCorrida(e, m, tFin, m.nBusObj);
    return EscribeResultados(cfg, prep, e, m, ctl, kCuando);
  }
};

// The report is in code page 437, but the lines come out in UTF-8, so the tests can compare them
// with ordinary literals. Trailing blanks and empty lines are kept, and several tests count them.
std::vector<std::string> Lineas(const std::string& bytes) {
  return prueba::LineasInforme(bytes);
}

// The first line that begins with `inicio`, or "" when there is none.
std::string Linea(const std::vector<std::string>& ls, const std::string& inicio) {
  // rfind with position 0 tries the match at the start of the line and nowhere else. The first
  // match wins, so a prefix shared by two lines finds the upper one; a lower one needs a longer
  // prefix.
  for (const std::string& l : ls)
    if (l.rfind(inicio, 0) == 0) return l;
  return "";
}

// Like Linea, but gives the position, for tests that check the lines that follow. A missing line
// is recorded as a failure without stopping the test; the returned size then makes a later ls.at()
// throw instead of reading past the end.
size_t Indice(const std::vector<std::string>& ls, const std::string& inicio) {
  for (size_t i = 0; i < ls.size(); ++i)
    if (ls[i].rfind(inicio, 0) == 0) return i;
  ADD_FAILURE() << "no line begins with \"" << inicio << "\"";
  return ls.size();
}

// The small case of tests/results/data/pequeno.res, whose expected text was
// written from the layout by hand: an initial queue, a downstream signal, one
// modified parameter, a polygonal boarding distribution and the bus detail.
struct Pequeno : Escenario {
  Estadisticas e;
  ControlCorrida ctl;

  Pequeno() {
    DatosParadero& dp = cfg.dp;
    dp.Linic = 1;
    dp.ed_sb1 = 2;
    dp.p2_sb1 = 0.3;
    dp.HaySemDS = true;
    dp.tc2 = 90;
    dp.tv2 = 45;
    dp.D_DS = 10;
    dp.Lpi = 60;
    dp.D_PA = 0.5;
    dp.Df_bus = 2;
    dp.Dfsbas = 1800;
    cfg.par.C2.actual = 0.35;
    prep.der.nBus = 3;
    // A reference, so the assignment below changes the distribution held in prep, which is handed
    // to the report. Its 0.3 repeats p2_sb1 above; the two are set separately and must be kept in
    // step.
    DistPax& sb = prep.Dist(ClaseDist::SB1s);
    sb = DistPax{2, 1, 6, 0.09375, 0.3, 0.0625};

    // The bus counts, like Linic above, are set before Dimensiona, and the entries of ListaBus are
    // filled after it.
    m.nBus = 3;
    m.nBusObj = 3;
    Dimensiona();
    m.nSalidos = 3;
    m.nSalMed = 3;
    m.T0Med = 5;
    m.AreaCola = 90;
    m.LColaFin = 1;
    m.TCrit = 45;
    m.nIntCap = 2;
    m.nIntSat = 2;
    m.BusesSat = 3;
    m.TiempoSat = 120;
    m.SumDemPax = 60;
    m.SumDemPax2 = 1250;
    m.SumEspInt = 3;
    m.SumEspInt2 = 3;
    m.SumEspCola = 9;
    m.SumEspCola2 = 45;
    m.nDemDS = 2;
    m.SumDemDS = 8;
    m.SumDemDS2 = 40;
    m.nEspInt = 1;
    m.nEspCola = 2;
    m.BajSub = 5;
    m.OcupSitio[1] = 450;
    m.OcupSitio[2] = 300;
    m.DetSitio[1] = 4;
    m.DetSitio[2] = 2;
    m.DetTotal = 6;

    // The initial queue takes the first places of ListaBus. With Linic = 1 the generated buses 1,
    // 2 and 3 are therefore at indices 2, 3 and 4.
    Bus& b2 = m.ListaBus[2];
    b2.tLlegada = 10;
    b2.tEspCola = 20.5;
    b2.tLleg[2] = 35;
    b2.tSal[2] = 60;
    b2.tDet[2] = 20;
    b2.nSuben[2] = 3;
    b2.nBajan[2] = 1;
    // This bus passes through both sites: from 105 to 110 at site 2 without any transfer, then
    // from 115 to 140 at site 1, where its stop of 25 s is the whole stay.
    Bus& b3 = m.ListaBus[3];
    b3.tLlegada = 100.25;
    b3.lleno = 1;
    b3.tLleg[2] = 105;
    b3.tSal[2] = 110;
    b3.tLleg[1] = 115;
    b3.tSal[1] = 140;
    b3.tDet[1] = 25;
    b3.nSuben[1] = 4;
    b3.nBajan[1] = 2;
    Bus& b4 = m.ListaBus[4];
    b4.tLlegada = 1234.5;
    b4.tLleg[2] = 1240;
    b4.tSal[2] = 1250.125;
    b4.tDet[2] = 10;

    // Two vehicles already in the section, then the departures.
    m.capDS = 2;
    // Index 0 is not used and the vehicles already in the section take 1 to capDS, so the first
    // departure is at index 3. The two delays, 3.5 and 4.5, add up to the 8 of SumDemDS.
    m.RegDS.assign(8, RegistroDS{});
    m.RegDS[3].bus = 1;
    m.RegDS[4].bus = 2;
    m.RegDS[4].demDS = 3.5;
    m.RegDS[5].bus = 3;
    m.RegDS[5].demDS = 4.5;
    ctl.ConDetalle = true;
  }
};

TEST(Informe, CasoPequenoByteAByte) {
  Pequeno p;
  InitAcumCorridas(p.e);
  // T0Med is 5 in this case, so closing at 905 leaves 900 s of measured time, the same as the
  // default of Caso.
  CierreCorrida(p.e, p.m, 905, 3);
  const std::string obtenido = EscribeResultados(p.cfg, p.prep, p.e, p.m, p.ctl, kCuando);
  const std::string esperado = LeeArchivo(prueba::RutaFuente("tests/results/data/pequeno.res"));
  // PrimeraDiferencia gives an empty text when both are equal; otherwise the failure message shows
  // what it found. Any change in the layout of the report has to be carried over to the stored
  // file.
  EXPECT_EQ(prueba::PrimeraDiferencia(obtenido, esperado), "");
}

TEST(Informe, Identificacion) {
  struct {
    std::string id;
    std::vector<std::string> lineas;
  } casos[] = {
      {"", {"      Identificación  : No especificada"}},
      {std::string(50, 'a'), {"      Identificación  : " + std::string(50, 'a'), "      ──────────────"}},
      {std::string(50, 'a') + "b",
       {"      Identificación  : " + std::string(50, 'a'), std::string(24, ' ') + "b"}},
  };
  // An identification of exactly 50 characters is followed at once by the rule, without a
  // continuation line. With 51, the last one moves to a second line, indented by the 24 characters
  // that the label takes.
  for (const auto& c : casos) {
    Caso k;
    k.cfg.dp.FileId = c.id;
    const auto ls = Lineas(k.Informe());
    const size_t i = Indice(ls, "      Identificación  : ");
    for (size_t j = 0; j < c.lineas.size(); ++j) EXPECT_EQ(ls.at(i + j), c.lineas[j]) << c.id.size();
  }
  // The identification is converted to the report's code page, from the
  // Windows-1252 of the configuration files or from UTF-8; the 50-character
  // cut counts characters.
  struct {
    // The literals below are split after some escapes because \x takes every hexadecimal digit
    // that follows: "\xF1a" would be read as one escape, not as a byte and the letter a.
    std::string almacenada, esperada;
  } conversiones[] = {
      {"Av. Espa\xF1"
       "a \xB0",
       "Identificaci\xA2n  : Av. Espa\xA4"
       "a \xF8\r\n"},
      {"And\xC3\xA9n", "Identificaci\xA2n  : And\x82n\r\n"},
      {std::string(49, 'a') + "\xC3\xA9z",
       "Identificaci\xA2n  : " + std::string(49, 'a') + "\x82\r\n" + std::string(24, ' ') + "z\r\n"},
  };
  // In the last case 49 letters and an é are 50 characters but 51 bytes in UTF-8. The é must stay
  // on the first line and the z go to the next; a cut by bytes would split the é.
  for (const auto& c : conversiones) {
    Caso k;
    k.cfg.dp.FileId = c.almacenada;
    EXPECT_NE(k.Informe().find(c.esperada), std::string::npos) << c.almacenada;
  }
}

TEST(Informe, CodigoDeLineasYCaracteres) {
  Caso k;
  const std::string r = k.Informe();
  EXPECT_NE(r.find("VADRO Versi\xA2n 4.2  "), std::string::npos);  // ó in CP437
  EXPECT_NE(r.find("\xC4\xC4\xC4"), std::string::npos);            // ─
  EXPECT_NE(r.find("\xF9 Distribuci\xA2n"), std::string::npos);    // ∙
  // These checks run on the raw bytes, before the conversion of Lineas: each line feed must follow
  // a carriage return, and columns are made with blanks, never tabs.
  for (size_t i = 0; i < r.size(); ++i) {
    if (r[i] == '\n') {
      EXPECT_EQ(r[i - 1], '\r') << i;
    }
    EXPECT_NE(r[i], '\t');
  }
  const auto ls = Lineas(r);
  // The left part of the first two lines fills 63 characters, so that the date and the time start
  // in the same column: 19 + 44 in the first and 8 + 55 in the second.
  EXPECT_EQ(ls[0], "VADRO Versión 4.2  " + std::string(44, ' ') + "Fecha : 05/03/2024");
  EXPECT_EQ(ls[1], "VORANTIS" + std::string(55, ' ') + "Hora  : 14:07:09");
  EXPECT_EQ(ls[2], "QUELMARA" + std::string(63, ' '));
}

TEST(Informe, UnaCorridaYVarias) {
  Caso una;
  const auto l1 = Lineas(una.Informe());
  EXPECT_EQ(Linea(l1, "                RESULTADOS"), "                RESULTADOS DE LA SIMULACION");
  EXPECT_EQ(Linea(l1, "          Capacidad"), "          Capacidad              : 108.00 buses/hr");
  EXPECT_EQ(Linea(l1, "                      | D.E."), "");
  EXPECT_EQ(Linea(l1, "      (*)"), "      (*) D.E. representa la desviación estándar en la corrida.");
  // After the critical-queue line: the extra empty line of a single repetition.
  size_t i = Indice(l1, "        > crítica");
  EXPECT_EQ(l1.at(i + 1), "");
  EXPECT_EQ(l1.at(i + 2), "");
  EXPECT_EQ(l1.at(i + 3), "     Indicadores de eficiencia [ pax transferidos / seg demora ]");

  // Five repetitions, the capacity determined in three of them.
  Caso varias;
  varias.ctl.NRep = 5;
  InitAcumCorridas(varias.e);
  const double caps[] = {100, 0, 110, 0, 120};
  // The capacity is overwritten after CalculaCorrida and before the repetition is closed, so the
  // changed value is what gets accumulated. Repetitions without a determined capacity are left
  // out: the mean is (100 + 110 + 120) / 3 = 110, where counting the zeros would give 330 / 5 =
  // 66. The deviation is sqrt(200 / 2) = 10.
  for (double cap : caps) {
    ResultadoCorrida r;
    CalculaCorrida(varias.m, 900, 8, r);
    r.CapPar = cap;
    r.capDeterminada = cap > 0;
    CierreCorrida(varias.e, r);
    AcumulaCorrida(varias.e, varias.cfg.dp.N);
  }
  const auto l5 = Lineas(EscribeResultados(varias.cfg, varias.prep, varias.e, varias.m, varias.ctl, kCuando));
  EXPECT_EQ(Linea(l5, "                RESULTADOS"),
            "                RESULTADOS DE LA SIMULACION ( Promedio de 5 corridas )");
  EXPECT_EQ(Linea(l5, "          Capacidad"), "          Capacidad   | Media    : 110.00 buses/hr (3 obs.)");
  EXPECT_EQ(Linea(l5, "                      | D.E."), "                      | D.E.  (*): 10.00  buses/hr");
  EXPECT_EQ(Linea(l5, "          Grado de"), "          Grado de saturación    : 27.27  %");
  EXPECT_EQ(Linea(l5, "        Media en el"), "        Media en el período   : 0.27   buses ( 3   metros )");
  EXPECT_EQ(Linea(l5, "      (*)"), "      (*) D.E. representa la desviación estándar entre las corridas.");
  i = Indice(l5, "        > crítica");
  EXPECT_EQ(l5.at(i + 1), "");
  EXPECT_EQ(l5.at(i + 2), "     Indicadores de eficiencia [ pax transferidos / seg demora ]");

  // Two repetitions, the capacity determined in one: no spread.
  Caso dos;
  dos.ctl.NRep = 2;
  InitAcumCorridas(dos.e);
  // One observation still gives a mean, but a deviation with n - 1 as its divisor does not exist
  // for it, so the report must say so instead of printing 0.
  for (double cap : {0.0, 100.0}) {
    ResultadoCorrida r;
    CalculaCorrida(dos.m, 900, 8, r);
    r.CapPar = cap;
    r.capDeterminada = cap > 0;
    CierreCorrida(dos.e, r);
    AcumulaCorrida(dos.e, dos.cfg.dp.N);
  }
  const auto l2 = Lineas(EscribeResultados(dos.cfg, dos.prep, dos.e, dos.m, dos.ctl, kCuando));
  EXPECT_EQ(Linea(l2, "          Capacidad"), "          Capacidad   | Media    : 100.00 buses/hr (1 obs.)");
  EXPECT_EQ(Linea(l2, "                      | D.E."), "                      | D.E.  (*): Indeterminada");
}

TEST(Informe, NadaMedido) {
  Caso k;
  k.m.nIntCap = 0;
  k.m.LColaFin = 0;
  // With T0Med and tFin both 0 there is no time to divide by, so averages over the period are
  // shown as undetermined. The queue at the end is a count at one instant, and its 0 is still
  // printed.
  const auto ls = Lineas(k.Informe(0));  // the last event at the origin
  EXPECT_EQ(Linea(ls, "          Capacidad"),
            "          Capacidad              : Indeterminada por insuficiente saturación");
  EXPECT_EQ(Linea(ls, "          Grado de"), "          Grado de saturación    : -.-");
  const size_t i = Indice(ls, "        Media en el período");
  EXPECT_EQ(ls.at(i), "        Media en el período   : Indeterminada");
  EXPECT_EQ(ls.at(i + 1), "        A los 15    min       : 0      buses ( 0   metros )");
  EXPECT_EQ(ls.at(i + 2), "Indeterminada");
  EXPECT_EQ(Linea(ls, "          Estados"), "          Estados indefinidos : Tiempo total = 0");
  EXPECT_EQ(Linea(ls, "     Sitios"), "");
}

TEST(Informe, CeldasSinBuses) {
  Caso k;
  // Just the count in prep changes; m keeps the eight departed buses of Caso. The cells must show
  // the dash and keep the width of the table, whose borders are part of the expected text.
  k.prep.der.nBus = 0;
  k.cfg.dp.Det_Unica = true;
  const auto ls = Lineas(k.Informe());
  EXPECT_EQ(Linea(ls, "     │    Principal       │"),
            "     │    Principal       │    -.-       -.-       -.-    ║   -.-       -.-   │");
  EXPECT_EQ(Linea(ls, "     │    Secundaria      │"),
            "     │    Secundaria      │    -.-       -.-       -.-    ║                   │");
  EXPECT_EQ(Linea(ls, "     │    Total"),
            "     │    Total           │        Por pasajeros : -.-    ║ Congestión: -.-   │");
  EXPECT_EQ(Linea(ls, "     │    Secundarias   │"),
            "     │    Secundarias   │    -.-           -.-          -.-           -.-   │");
  EXPECT_EQ(Linea(ls, "      - Detención"), "      - Detención única en cualquier sitio");
}

TEST(Informe, Semaforos) {
  // With a downstream signal alone, the line about it has no heading of characteristics, unlike
  // the case with both signals.
  Caso soloAbajo;
  soloAbajo.cfg.dp.HaySemDS = true;
  auto ls = Lineas(soloAbajo.Informe());
  EXPECT_EQ(Linea(ls, "      - Hay semáforo"), "      - Hay semáforo aguas abajo");
  EXPECT_EQ(Linea(ls, "          Distancia"), "          Distancia paradero-itersecc.  (m): 0      ");
  EXPECT_EQ(Linea(ls, "     Demora en semáforo"),
            "     Demora en semáforo aguas abajo en pista del paradero [ seg ]  ");

  Caso ambos;
  ambos.cfg.dp.HaySemUS = ambos.cfg.dp.HaySemDS = true;
  ambos.cfg.dp.Lpi = 80;
  ambos.cfg.dp.pctv = 15;
  ls = Lineas(ambos.Informe());
  // Both signals have a line with this beginning, and the upstream one is written first, so the
  // short prefix finds it. The next check needs the longer prefix to reach the downstream line.
  EXPECT_EQ(Linea(ls, "      - Hay semáforo"), "      - Hay semáforo aguas arriba. Características :");
  EXPECT_EQ(Linea(ls, "      - Hay semáforo aguas abajo"),
            "      - Hay semáforo aguas abajo. Características :");
  EXPECT_EQ(Linea(ls, "          Distancia paradero"),
            "          Distancia paradero-intersecc. (m): 80     ");
  EXPECT_EQ(Linea(ls, "          % de"), "          % de automóviles que viran       : 15.00  ");

  Caso aislado;
  ls = Lineas(aislado.Informe());
  EXPECT_EQ(Linea(ls, "      - Paradero"), "      - Paradero aislado (libre de interferencias de semáforos)");
  EXPECT_EQ(Linea(ls, "     Demora en semáforo"), "");
}

TEST(Informe, PeriodoYBusesObjetivo) {
  Caso k;
  // The period is given in hours and reported in minutes: 1.25 * 60 = 75. The buses shown beside
  // it are the 30 of nBusObj, not the 38 of prep.
  k.cfg.dp.tsim = 1.25;
  k.m.nBusObj = 30;
  k.prep.der.nBus = 38;
  const auto ls = Lineas(k.Informe());
  const size_t i = Indice(ls, "      Período de simulación");
  EXPECT_EQ(ls.at(i), "      Período de simulación : 75     minutos ( 30 buses )");
  EXPECT_EQ(ls.at(i + 1), "         ( Pista saturada en intersección aguas arriba )");
  EXPECT_EQ(Linea(ls, "        A los"), "        A los 75    min       : 0      buses ( 0   metros )");
}

TEST(Informe, ParametrosModificados) {
  Caso todos;
  auto ls = Lineas(todos.Informe());
  EXPECT_EQ(Linea(ls, "      Parámetros            : "),
            "      Parámetros            : Todos con valor por defecto");
  EXPECT_EQ(Linea(ls, "     ∙ Parámetros modificados"), "");
  size_t i = Indice(ls, "     ∙ Distribución");
  // The report ends right after the distributions, so the total number of lines proves that no
  // table follows them.
  EXPECT_EQ(ls.size(), i + 11);  // the distributions' block and three empty lines, no table

  Caso c2;
  c2.cfg.par.C2.actual = 0.25;
  ls = Lineas(c2.Informe());
  EXPECT_EQ(Linea(ls, "      Parámetros            : "),
            "      Parámetros            : Hay valores definidos por el usuario (Ver Tabla)");
  i = Indice(ls, "     ∙ Parámetros modificados");
  const std::vector<std::string> tabla = {
      "     ∙ Parámetros modificados",
      "                                               Valor       Valor por",
      "      Parámetro                             Especificado    Defecto",
      "      ────────────────────────────────────────────────────────────────",
      "      Modelo de uso de puertas :",
      "       - Coeficiente Gamma2                    0.25         0.3  ",
      "",
      "",
      "",
  };
  // Fatal on purpose: the loop below uses ls[] without bounds checks and relies on this size.
  ASSERT_EQ(ls.size(), i + tabla.size());
  for (size_t j = 0; j < tabla.size(); ++j) EXPECT_EQ(ls[i + j], tabla[j]);

  // The speed as the user sees it, in whole km/h.
  Caso v;
  // The parameter is in m/s. 25.4 km/h rounds to 25, which counts as unmodified, while 25.6 rounds
  // to 26 and counts as a change.
  v.cfg.par.Vbus.actual = 25.4 / 3.6;
  EXPECT_FALSE(HayModificados(v.cfg));
  v.cfg.par.Vbus.actual = 25.6 / 3.6;
  EXPECT_TRUE(HayModificados(v.cfg));

  // The defaults of the stop's own operating mode; Lbus against 10.
  Caso f;
  f.cfg.dp.AltaFormalidad = true;
  // These two lines move the defaults of the formal mode, not the values in use. The table
  // therefore shows the untouched 2 and 90 as specified, against the new defaults 3 and 80.
  f.cfg.par.BETA0.formal = 3;
  f.cfg.par.PDSS2.formal = 80;
  f.cfg.par.Lbus = 12;
  f.cfg.par.NLbus = 12;
  ls = Lineas(f.Informe());
  EXPECT_EQ(Linea(ls, "      Tipo"), "      Tipo                  : Formal sin andén segregado");
  EXPECT_EQ(Linea(ls, "      Características"), "      Características de los buses :");
  EXPECT_EQ(Linea(ls, "       - Largo"), "       - Largo medio [m]                       12           10   ");
  EXPECT_EQ(Linea(ls, "       - Tpo muerto por"),
            "       - Tpo muerto por detención [s]          2            3    ");
  EXPECT_EQ(Linea(ls, "       - % sólo subida"),
            "       - % sólo subida                         90           80   ");
  EXPECT_EQ(Linea(ls, "      Porcentaje detenciones secundarias :"),
            "      Porcentaje detenciones secundarias :");
  // A group heading is written when one of its parameters differs; here none of the door-use model
  // does.
  EXPECT_EQ(Linea(ls, "      Modelo de uso"), "");
}

TEST(Informe, PuntosSinSentidoMuestranGuion) {
  // At or beyond the saturation flow the queue scale has no meaning.
  Caso sat;
  sat.prep.der.qPasa = 120;
  sat.m.LColaFin = 2;
  auto ls = Lineas(sat.Informe());
  EXPECT_EQ(Linea(ls, "        Media en el"), "        Media en el período   : -.-    buses ( -.- metros )");
  EXPECT_EQ(Linea(ls, "        A los"), "        A los 15    min       : -.-    buses ( -.- metros )");

  // No transfer stop made during a measured period.
  Caso sinDet;
  sinDet.m.DetSitio[1] = sinDet.m.DetSitio[2] = sinDet.m.DetTotal = 0;
  ls = Lineas(sinDet.Informe());
  EXPECT_EQ(Linea(ls, "     Detenciones :"), "     Detenciones :   -.-   %   -.-   % ");

  // Efficiency: each indicator only where its delay exists.
  struct {
    double demPax, espInt, espCola;
    std::string linea;
  } ef[] = {
      {20, 1, 2, "     Interna: 0.79      Cola: 8.33      Global: 0.72 "},
      {20, 1, 0, "     Interna: 0.79      Cola:   -.-     Global: 0.79 "},
      {0, 0, 2, "     Interna:   -.-     Cola: 8.33      Global: 8.33 "},
      {0, 0, 0, "     Interna:   -.-     Cola:   -.-     Global: -.-  "},
      {-0.001, 0, -0.001, "     Interna:   -.-     Cola:   -.-     Global: -.-  "},
  };
  // The means are multiplied by the 8 measured buses of Caso to get the sums. The global figure
  // divides by all the delays together: the passengers that give 0.79 over 20 + 1 s give 0.72 over
  // 23 s. A slightly negative delay is treated as none and shows the dash.
  for (const auto& c : ef) {
    Caso k;
    k.m.SumDemPax = c.demPax * 8;
    k.m.SumDemPax2 = 0;
    k.m.SumEspInt = c.espInt * 8;
    k.m.SumEspInt2 = 0;
    k.m.SumEspCola = c.espCola * 8;
    k.m.SumEspCola2 = 0;
    ls = Lineas(k.Informe());
    EXPECT_EQ(Linea(ls, "     Interna:"), c.linea) << c.demPax << " " << c.espInt << " " << c.espCola;
  }

  // A stop without any movement nowhere divides by zero.
  Caso vacio;
  vacio.prep.der = Derivados{};
  // The new engine has lost the dimensions given by the fixture, so Dimensiona must run again
  // before the report reads its arrays.
  vacio.m = Motor();
  vacio.Dimensiona();
  vacio.cfg.dp.fsbus = 0;
  const std::string r = vacio.Informe(0);
  // The search is for substrings in the whole report, so a fixed text containing "inf" or "nan"
  // would also make it fail.
  for (const char* malo : {"nan", "inf", "NAN", "INF"}) EXPECT_EQ(r.find(malo), std::string::npos) << malo;
}

TEST(Informe, FormatosDeLosValores) {
  // Negative, rounded and over-wide values in the fields that show them.
  struct {
    double demPax;
    std::string fila;
  } demoras[] = {
      {-0.004, "     │ Por pasajeros    │ Media │  0.00               │"},
      {-0.0, "     │ Por pasajeros    │ Media │  0.00               │"},
      {2.345, "     │ Por pasajeros    │ Media │  2.35               │"},  // 2.345 is stored above the tie
      {0.125, "     │ Por pasajeros    │ Media │  0.12               │"},  // an exact tie goes to even
      {1234567.891, "     │ Por pasajeros    │ Media │  1234567.89            │"},  // never cut
  };
  for (const auto& c : demoras) {
    Caso k;
    // With one measured bus the mean is the sum itself, so each number reaches the format
    // unchanged by a division. The first two cases must lose their minus sign.
    k.m.nSalMed = 1;
    k.m.SumDemPax = c.demPax;
    const auto ls = Lineas(k.Informe());
    EXPECT_EQ(Linea(ls, "     │ Por pasajeros"), c.fila) << c.demPax;
  }

  struct {
    double flujo;
    std::string linea;
  } flujos[] = {
      {59.5, "          Grado de saturación    : 55.09  %"},
      {1e6, "          Grado de saturación    : 925925.93 %"},
  };
  // The flow is replaced before closing because the degree of saturation is derived from it: 59.5
  // / 108 = 55.09 %. The second value is wider than its field and pushes the percent sign to the
  // right instead of being cut.
  for (const auto& c : flujos) {
    Caso k;
    InitAcumCorridas(k.e);
    ResultadoCorrida r;
    CalculaCorrida(k.m, 900, 8, r);
    r.FlujoPar = c.flujo;
    CierreCorrida(k.e, r);
    const auto ls = Lineas(EscribeResultados(k.cfg, k.prep, k.e, k.m, k.ctl, kCuando));
    EXPECT_EQ(Linea(ls, "          Grado de"), c.linea) << c.flujo;
  }

  Caso w;
  w.cfg.dp.q = -12;
  w.cfg.dp.PPara = 12345;
  w.cfg.dp.Detxb = 1234567.5;
  const auto ls = Lineas(w.Informe());
  EXPECT_EQ(Linea(ls, "      │   Buses"), "      │   Buses   │Flujo total│  -12     bus/hr");
  EXPECT_EQ(Linea(ls, "      │           │Transfieren"), "      │           │Transfieren│  12345   %  ");
  EXPECT_EQ(Linea(ls, "      │           │___Media"), "      │           │___Media___│  1234567.50  det/bus");
}

TEST(Informe, DetalleDeBuses) {
  // Interrupted after 12 generated buses left, behind an initial queue of 3.
  Caso k;
  k.cfg.dp.Linic = 3;
  k.cfg.dp.N = 1;
  k.m.nBus = 20;
  k.m.nBusObj = 20;
  k.prep.der.nBus = 20;
  k.Dimensiona();
  k.m.nSalidos = 12;
  k.m.FinForzado = true;
  // The first generated bus follows the initial queue of 3, so bus 1 is at index 4 and bus 12 at
  // index 15. The report numbers them from 1.
  k.m.ListaBus[4].tLlegada = 7;
  k.m.ListaBus[15].tLlegada = 99;
  k.ctl.ConDetalle = true;
  const auto ls = Lineas(k.Informe());
  EXPECT_EQ(Linea(ls, "                RESULTADOS"),
            "                RESULTADOS DE LA SIMULACION ( Interrumpida a los 12 buses )");
  const size_t i = Indice(ls, "   RESUMEN DETALLADO");
  EXPECT_EQ(ls.at(i + 1), "   BUS  /  SITIO1         ");
  // Counted in code page 437, where each character is one byte; in UTF-8 the rule characters would
  // take several.
  EXPECT_EQ(Utf8ACp437(ls.at(i + 2)).size(), 38u);  // 28 + 10 N characters
  EXPECT_EQ(ls.at(i + 3), "   1      Llega:7.00        En cola:0.00      ");
  // Each bus takes 8 lines, so the block of bus 12 starts 8 * 11 lines after that of bus 1.
  EXPECT_EQ(ls.at(i + 3 + 8 * 11), "   12     Llega:99.00       En cola:0.00      ");
  const size_t fin = i + 3 + 8 * 12;
  EXPECT_EQ(ls.at(fin - 1), ls.at(i + 2));
  // nUlt = 15: (7 - 1) * 8 + 2 closing empty lines.
  EXPECT_EQ(ls.size(), fin + 50);
  for (size_t j = fin; j < ls.size(); ++j) EXPECT_EQ(ls[j], "");

  // A complete run with a multiple of 7 buses ends with 58 empty lines.
  Caso siete;
  siete.m.nBus = siete.m.nBusObj = 7;
  siete.prep.der.nBus = 7;
  siete.Dimensiona();
  siete.ctl.ConDetalle = true;
  const auto l7 = Lineas(siete.Informe());
  const size_t f7 = Indice(l7, "   RESUMEN DETALLADO") + 3 + 8 * 7;
  // The padding follows the remainder by 7: with 15 it is 1, giving (7 - 1) * 8 + 2 = 50 lines,
  // and with 7 it is 0, giving 7 * 8 + 2 = 58.
  EXPECT_EQ(l7.size(), f7 + 58);
  EXPECT_EQ(Linea(l7, "          Espera"), "          Espera         0.00      0.00");

  Caso sin;
  EXPECT_EQ(Linea(Lineas(sin.Informe()), "   RESUMEN"), "");
}

TEST(DemoraDS, BuscaElRegistroDelBus) {
  Escenario s;
  s.m.capDS = 1;
  s.m.RegDS.assign(6, RegistroDS{});
  s.m.RegDS[1].bus = 0;
  // With capDS = 1 the departures start at index 2. The first field is the bus searched for and
  // the fourth is the delay returned.
  s.m.RegDS[2] = {5, 0, 0, 2.5, 0};
  s.m.RegDS[3] = {6, 0, 0, -0.25, 0};
  s.m.nDemDS = 2;
  EXPECT_EQ(DemoraDS(s.m, 5), 2.5);
  EXPECT_EQ(DemoraDS(s.m, 6), -0.25);
  // The value -1 means that the bus has no record. A stored negative delay such as -0.25 is
  // returned as it is, so a caller cannot take every negative result as missing.
  EXPECT_EQ(DemoraDS(s.m, 7), -1);
  EXPECT_EQ(DemoraDS(s.m, 1), -1);  // the walk stops after i records
  s.m.RegDS.clear();
  EXPECT_EQ(DemoraDS(s.m, 5), -1);
}

TEST(FechaHora, FormatoPropioSinLocaleDeUsuario) {
  const char* previo = std::getenv("LC_ALL");
  // Copied into a string because the pointer from getenv may stop being valid once setenv changes
  // the variable.
  const std::string guardado = previo ? previo : "";
  setenv("LC_ALL", "C", 1);
  const FechaHora f = FechaHoraActual();
  // The environment belongs to the whole process, so it is put back before the checks. A variable
  // that was not set is removed again, which is not the same as leaving it empty.
  if (previo)
    setenv("LC_ALL", guardado.c_str(), 1);
  else
    unsetenv("LC_ALL");
  // The values come from the real clock, so the shape is compared and not the digits.
  EXPECT_TRUE(TieneForma(f.fecha, "99/99/9999")) << f.fecha;
  EXPECT_TRUE(TieneForma(f.hora, "99:99:99")) << f.hora;
}

}  // namespace
}  // namespace vadro
