/*
 * Sends text from UTF-8 to code page 437 and Windows-1252 and back, comparing exact bytes, so that
 * a wrong table entry shows as a changed round trip.
 */
#include "common/codificacion.h"

#include <gtest/gtest.h>

namespace vadro {
namespace {

TEST(Cp437, CaracteresDelInforme) {
  const std::string literales = "áéíóúñº∙²ε─│┌┐└┘├┤┬┴┼║╥╨╫═«»·";
  std::string bytes = Utf8ACp437(literales);
  EXPECT_EQ(bytes.find('?'), std::string::npos);
  EXPECT_EQ(Cp437AUtf8(bytes), literales);
  EXPECT_EQ(Utf8ACp437("─"), "\xC4");
  EXPECT_EQ(Utf8ACp437("á"), "\xA0");
}

TEST(Cp437, TodoByteSeDecodifica) {
  std::string todos;
  for (int b = 0; b < 256; ++b) todos += static_cast<char>(b);
  std::string u = Cp437AUtf8(todos);
  EXPECT_TRUE(EsUtf8Valido(u));
  EXPECT_EQ(Utf8ACp437(u), todos);
  EXPECT_EQ(Utf8AWin1252(Win1252AUtf8(todos)), todos);
}

TEST(Win1252, Acentos) {
  EXPECT_EQ(Utf8AWin1252("Configuración"), "Configuraci\xF3n");
  EXPECT_EQ(Win1252AUtf8("Configuraci\xF3n"), "Configuración");
  // F3 followed by n is not valid UTF-8, so the text is taken as Windows-1252; valid UTF-8 passes
  // through unchanged.
  EXPECT_EQ(TextoArchivoAUtf8("Configuraci\xF3n"), "Configuración");
  EXPECT_EQ(TextoArchivoAUtf8("Configuración"), "Configuración");
  EXPECT_EQ(Utf8ACp437("€"), "?");
}

}  // namespace
}  // namespace vadro
