// The message file that ships with the program.
#include <gtest/gtest.h>

#include "common/archivos.h"
#include "common/codificacion.h"
#include "support/grabadora.h"
#include "text/mensajes.h"

namespace vadro {
namespace {

// The path is built from the source directory, so the result does not depend on where the tests
// run.
std::string Archivo() {
  return LeeArchivo(prueba::RutaFuente("data/VADRO.MSG"));
}

TEST(VadroMsg, CadaCodigoDelProgramaTieneTexto) {
  // The list is written out here, so a code that is not in it goes unchecked by this test.
  const char* codigos[] = {
      "00010", "00020", "00030", "00040", "00050", "00070", "00100", "00110", "00111", "00120", "00121",
      "00130", "00140", "00150", "00160", "00169", "00170", "00180", "00190", "00200", "00201", "00202",
      "00203", "00204", "00210", "00220", "00230", "00240", "00245", "00246", "00247", "00250", "00260",
      "00270", "00280", "00290", "00300", "00310", "00320", "00330", "00340", "00350", "00360", "00370",
      "00380", "00390", "00400", "00410", "00420", "00430", "00440", "00450", "00460", "00470", "00480",
      "00490", "00500", "00510", "00520", "00521", "00530", "00540", "00550", "00560", "00570", "00590",
  };
  std::string contenido = Archivo();
  for (const char* c : codigos) {
    SCOPED_TRACE(c);
    std::optional<std::string> t = BuscaMensaje(contenido, c);
    // ASSERT, because t is dereferenced next; the first missing code ends the test.
    ASSERT_TRUE(t);
    // The size includes the blank after the code.
    EXPECT_GT(t->size(), 20u);
  }
}

// One line per code, sorted and without repeats (a repeated code would hide
// the later text), a blank after the code, CR LF and Windows-1252 throughout.
TEST(VadroMsg, FormaDelArchivo) {
  std::string contenido = Archivo();
  ASSERT_FALSE(contenido.empty());
  ASSERT_EQ(contenido.substr(contenido.size() - 2), "\r\n");
  size_t lf = 0;
  for (char ch : contenido) lf += ch == '\n';
  size_t crlf = 0;
  // Starts at 1 because it looks one byte back. An LF as the very first byte counts only in lf, so
  // the totals differ.
  for (size_t i = 1; i < contenido.size(); ++i) crlf += contenido[i] == '\n' && contenido[i - 1] == '\r';
  EXPECT_EQ(lf, crlf);

  // Empty sorts before any code. Comparing as text gives numeric order because the codes all have
  // five digits.
  std::string anterior;
  for (const std::string& linea : ParteLineas(contenido)) {
    SCOPED_TRACE(linea.substr(0, 5));
    // Five digits, the blank and at least one character of text; linea[5] below relies on it.
    ASSERT_GE(linea.size(), 7u);
    std::string codigo = linea.substr(0, 5);
    EXPECT_EQ(codigo.find_first_not_of("0123456789"), std::string::npos);
    EXPECT_GT(codigo, anterior);
    anterior = codigo;
    EXPECT_EQ(linea[5], ' ');
    EXPECT_EQ(linea.find('\r'), std::string::npos);
    // Blank and text together must fit the 255 characters BuscaMensaje keeps; in Windows-1252 a
    // byte is a character.
    EXPECT_LE(linea.size() - 5, 255u);
    bool alto = false;
    for (char ch : linea) alto = alto || static_cast<unsigned char>(ch) >= 0x80;
    // Pure ASCII is also valid UTF-8, so only a line with a high byte can show which encoding was
    // used.
    if (alto) {
      EXPECT_FALSE(EsUtf8Valido(linea)) << "line saved as UTF-8";
    }
  }
}

}  // namespace
}  // namespace vadro
