/*
 * Checks how observation files are read, from text held in memory. Lee passes the text to
 * LeeObservaciones, and the tests look at two levels of failure: a bad row is left out and listed
 * in omitidas with its line and reason while reading goes on, whereas a file that cannot be used
 * as a whole throws FalloObservaciones. The reasons are compared with their Spanish text, so
 * rewording a message means changing the test too.
 */
#include "calibration/observaciones.h"

#include <gtest/gtest.h>

#include <sstream>

namespace vadro {
namespace {

// Takes a std::string so that texts with zero bytes can be passed, as the UTF-16 cases need.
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
  EXPECT_EQ(o.filas[1].suben, 4);
  EXPECT_TRUE(o.filas[1].lleno);
  EXPECT_EQ(o.filas[2].linea, 5);
  EXPECT_DOUBLE_EQ(o.filas[2].tiempo, 9.25);
}

// Only suben, bajan and tiempo are required; an absent flag column reads as false in each row.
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
          "\"a\nb\",1,8.5,0\n"  // 11-12: a line that ends inside quotes, then a stray quote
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
      {11, "comillas sin cerrar: la línea termina dentro de un campo entre comillas"},
      {12, "comillas mal formadas"},
      {13, "bajan: '300' fuera de 0..255"},
      {14, "tiempo: 'inf' no es un número válido"},
  };
  // Stops the test if the sizes differ, since the loop indexes both lists with the same i.
  ASSERT_EQ(o.omitidas.size(), esperadas.size());
  for (size_t i = 0; i < esperadas.size(); ++i) {
    EXPECT_EQ(o.omitidas[i].linea, esperadas[i].first) << i;
    EXPECT_EQ(o.omitidas[i].motivo, esperadas[i].second) << i;
  }
}

// Line ends of any kind count lines alike; a stray quote costs its own row
// only; a file most of whose rows are lost so is refused.
TEST(Observaciones, FinesDeLineaYComillasSueltas) {
  const struct {
    const char* nombre;
    std::string texto;
    std::vector<int> lineasBuenas;
    std::vector<int> lineasOmitidas;
  } casos[] = {
      {"SoloCR", "suben,bajan,tiempo\r2,1,8\rx,1,8\r3,1,9\r", {2, 4}, {3}},
      {"Mezcla", "suben,bajan,tiempo\r\n2,1,8\n\rx,1,8\r3,1,9", {2, 5}, {4}},
      {"ComillaSinCerrar", "suben,bajan,tiempo\n2,1,8\n\"3,1,9\n4,1,10\n5,1,11\n", {2, 4, 5}, {3}},
      {"ComillaSinCerrarAlFinal", "suben,bajan,tiempo\n2,1,8\n3,1,9\n4,1,\"10", {2, 3}, {4}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    const Observaciones o = Lee(c.texto);
    std::vector<int> buenas, omitidas;
    for (const Observacion& f : o.filas) buenas.push_back(f.linea);
    for (const FilaOmitida& f : o.omitidas) omitidas.push_back(f.linea);
    EXPECT_EQ(buenas, c.lineasBuenas);
    EXPECT_EQ(omitidas, c.lineasOmitidas);
  }
  // Caught by hand rather than with EXPECT_THROW because the message matters as well: it must give
  // the count, 2 of 3.
  try {
    Lee("suben,bajan,tiempo\n\"2,1,8\n\"3,1,9\n4,1,10\n");
    ADD_FAILURE() << "two rows of three lost to quotes: refused";
  } catch (const FalloObservaciones& f) {
    EXPECT_NE(std::string(f.what()).find("comillas mal puestas en 2 de las 3 filas"), std::string::npos)
        << f.what();
  }
}

// A spreadsheet in Spanish writes ';' and decimal commas; the present form
// is read as before; UTF-16 is named.
TEST(Observaciones, PuntoYComaConComaDecimalYUtf16) {
  // The separator decides how numbers are read: with ';' between fields, 8,5 is 8.5, whether
  // quoted or not.
  const Observaciones pyc = Lee("suben;bajan;tiempo;lleno\r\n2;1;8,5;0\r\n3;0;\"9,25\";1\r\n1;1;7;0\r\n");
  ASSERT_EQ(pyc.filas.size(), 3u) << (pyc.omitidas.empty() ? "" : pyc.omitidas[0].motivo);
  EXPECT_EQ(pyc.filas[0].tiempo, 8.5);
  EXPECT_EQ(pyc.filas[1].tiempo, 9.25);
  EXPECT_TRUE(pyc.filas[1].lleno);
  EXPECT_EQ(pyc.filas[2].tiempo, 7);
  // With commas between fields a decimal comma is no number.
  const Observaciones coma = Lee("suben,bajan,tiempo\n2,1,\"8,5\"\n");
  ASSERT_EQ(coma.omitidas.size(), 1u);
  EXPECT_EQ(coma.omitidas[0].motivo, "tiempo: '8,5' no es un número válido");
  // One text has a byte-order mark and the other has none. The lengths 12 and 6 are given because
  // a string built from the literal alone would end at the first zero byte.
  for (const std::string& utf16 : {std::string("\xFF\xFEs\0u\0b\0e\0n\0", 12), std::string("s\0u\0b\0", 6)}) {
    try {
      Lee(utf16);
      ADD_FAILURE() << "UTF-16 read";
    } catch (const FalloObservaciones& f) {
      EXPECT_NE(std::string(f.what()).find("UTF-16"), std::string::npos) << f.what();
    }
  }
}

// No text, blank lines alone and a header alone all give an empty result without an exception.
TEST(Observaciones, ArchivoVacioNoTieneFilas) {
  for (const char* texto : {"", "\r\n\r\n", "suben,bajan,tiempo\r\n"}) {
    const Observaciones o = Lee(texto);
    EXPECT_TRUE(o.filas.empty());
    EXPECT_TRUE(o.omitidas.empty());
  }
}

// The first line is taken as the header whatever it holds, so 1,2,3 is reported as lacking all
// three columns. Names are matched without regard to case, which makes Suben a repeat of suben.
TEST(Observaciones, CabeceraSinLasColumnasNecesariasEsUnErrorDelArchivo) {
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

// An overlong line fails the whole file instead of being listed as a bad row.
TEST(Observaciones, UnaLineaSinFinEsUnErrorNoUnConsumoSinLimite) {
  EXPECT_THROW(Lee("suben,bajan,tiempo\n" + std::string(200000, '1')), FalloObservaciones);
}

}  // namespace
}  // namespace vadro
