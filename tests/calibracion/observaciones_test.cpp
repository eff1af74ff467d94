/*
 * Feeds CSV text held in memory to LeeObservaciones and checks the two ways it can end. Usable
 * input gives accepted rows in filas and refused rows in omitidas, the latter with a line number
 * and a reason; input unusable as a whole throws FalloObservaciones. The tests go through Lee and
 * share no state, so their order is free. Reasons for refused rows are compared in full, so
 * rewording one means changing it here too.
 */
#include "calibracion/observaciones.h"

#include <gtest/gtest.h>

#include <sstream>

namespace vadro {
namespace {

Observaciones Lee(const std::string& texto) {
  std::istringstream in(texto);
  return LeeObservaciones(in);
}

TEST(Observaciones, ColumnasEnCualquierOrdenConComillasYColumnasAjenas) {
  // A byte-order mark, CR LF, a quoted value, an unknown column, a blank
  // line and a last line without its end.
  const Observaciones o =
      Lee("\xEF\xBB\xBF"
          "tiempo,Hora,bajan,suben,lleno,congestion\r\n"
          "12.5,\"8:01\",3,2,0,1\r\n"
          "\r\n"
          "\"7\",\"comentario, con coma\",0,4,1,0\r\n"
          "9.25,8:03,5,0,0,0");
  ASSERT_EQ(o.filas.size(), 3u);
  EXPECT_TRUE(o.omitidas.empty());
  const Observacion& a = o.filas[0];
  EXPECT_EQ(a.linea, 2);
  EXPECT_EQ(a.suben, 2);
  EXPECT_EQ(a.bajan, 3);
  EXPECT_DOUBLE_EQ(a.tiempo, 12.5);
  EXPECT_FALSE(a.lleno);
  EXPECT_TRUE(a.congestion);
  EXPECT_EQ(o.filas[1].linea, 4);
  // Splitting at the quoted comma would shift the cells by one, and suben would read 0 instead of
  // 4.
  EXPECT_EQ(o.filas[1].suben, 4);
  EXPECT_TRUE(o.filas[1].lleno);
  EXPECT_EQ(o.filas[2].linea, 5);
  EXPECT_DOUBLE_EQ(o.filas[2].tiempo, 9.25);
}

TEST(Observaciones, SinColumnasOpcionalesNoHayLlenosNiCongestion) {
  const Observaciones o = Lee("suben,bajan,tiempo\n1,1,5\n");
  ASSERT_EQ(o.filas.size(), 1u);
  EXPECT_FALSE(o.filas[0].lleno);
  EXPECT_FALSE(o.filas[0].congestion);
}

TEST(Observaciones, CadaFilaMalaConSuLineaYSuMotivo) {
  const Observaciones o =
      Lee("suben,bajan,tiempo,lleno\n"
          "2,1,8.5,0\n"         // 2: good
          "x,1,8.5,0\n"         // 3
          "2,-1,8.5,0\n"        // 4
          "2,1,,0\n"            // 5
          "2,1,0,0\n"           // 6
          "2,1,8.5,2\n"         // 7
          "2,1,8.5\n"           // 8
          "0,0,3,0\n"           // 9
          "2,1,\"8\"5,0\n"      // 10: junk after a closing quote
          "\"a\nb\",1,8.5,0\n"  // 11-12: a quoted field across lines, then a bad count
          "3,300,8,0\n"         // 13
          "1,2,inf,0\n"         // 14
          "4,2,11,0\n");        // 15: good
  ASSERT_EQ(o.filas.size(), 2u);
  EXPECT_EQ(o.filas[1].linea, 15);
  const std::vector<std::pair<int, std::string>> esperadas = {
      {3, "suben: 'x' no es un número entero válido"},
      {4, "bajan: '-1' fuera de 0..255"},
      {5, "falta el valor de tiempo"},
      {6, "tiempo: '0' debe ser mayor que 0"},
      {7, "lleno: '2' debe ser 0 o 1"},
      {8, "3 campos, la cabecera tiene 4"},
      {9, "ningún pasajero sube ni baja"},
      {10, "comillas mal formadas"},
      {11, "suben: 'a?b' no es un número entero válido"},
      {13, "bajan: '300' fuera de 0..255"},
      {14, "tiempo: 'inf' no es un número válido"},
  };
  ASSERT_EQ(o.omitidas.size(), esperadas.size());
  for (size_t i = 0; i < esperadas.size(); ++i) {
    EXPECT_EQ(o.omitidas[i].linea, esperadas[i].first) << i;
    EXPECT_EQ(o.omitidas[i].motivo, esperadas[i].second) << i;
  }
}

TEST(Observaciones, ArchivoVacioNoTieneFilas) {
  // A missing header is an error only when some other line stands in its place; blank input just
  // gives no rows.
  for (const char* texto : {"", "\r\n\r\n", "suben,bajan,tiempo\r\n"}) {
    const Observaciones o = Lee(texto);
    EXPECT_TRUE(o.filas.empty());
    EXPECT_TRUE(o.omitidas.empty());
  }
}

TEST(Observaciones, CabeceraSinLasColumnasNecesariasEsUnErrorDelArchivo) {
  // dice is a part of the message. Suben repeats suben, so column names must match whatever their
  // case.
  const struct {
    const char* texto;
    const char* dice;
  } casos[] = {
      {"suben,tiempo\n1,2\n", "faltan columnas en la cabecera (se necesitan suben, bajan y tiempo): bajan"},
      {"1,2,3\n", "suben, bajan, tiempo"},
      {"suben,bajan,tiempo,Suben\n", "la columna 'suben' está repetida"},
  };
  for (const auto& c : casos) {
    try {
      Lee(c.texto);
      ADD_FAILURE() << c.texto;
    } catch (const FalloObservaciones& f) {
      EXPECT_NE(std::string(f.what()).find(c.dice), std::string::npos) << f.what();
    }
  }
}

TEST(Observaciones, UnaLineaSinFinEsUnErrorNoUnConsumoSinLimite) {
  // The header is valid, so it is the unended second line that must throw, not become a refused
  // row.
  EXPECT_THROW(Lee("suben,bajan,tiempo\n" + std::string(200000, '1')), FalloObservaciones);
}

}  // namespace
}  // namespace vadro
