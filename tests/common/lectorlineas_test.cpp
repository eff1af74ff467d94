#include "common/lectorlineas.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <thread>

#include "common/fallo.h"
#include "support/grabadora.h"

namespace vadro {
namespace {

using R = LectorLineas::Resultado;

std::string Archivo(const std::string& contenido) {
  const std::string ruta = prueba::CarpetaTemporal() + "/texto";
  std::ofstream(ruta, std::ios::binary) << contenido;
  return ruta;
}

std::vector<std::string> Todas(const std::string& ruta, size_t corte) {
  LectorLineas l(ruta, corte);
  std::vector<std::string> v;
  std::string linea;
  while (l.Siguiente(linea) == R::Linea) v.push_back(linea);
  return v;
}

TEST(LectorLineas, FinesDeLineaMarcaDeOrdenYCorte) {
  struct Caso {
    std::string contenido;
    std::vector<std::string> lineas;
  } casos[] = {
      {"a\r\nb\nc", {"a", "b", "c"}},
      {"\xEF\xBB\xBF"
       "uno\r\ndos\r\n",
       {"uno", "dos"}},                          // the mark opening the file is skipped
      {"x\xEF\xBB\xBF\r\n", {"x\xEF\xBB\xBF"}},  // elsewhere it is text
      {"id\r\r\nq\r\n", {"id", "q"}},            // a stray CR before the end goes
      {"a\rb\r\n", {"a\rb"}},                    // a CR inside the line stays
      {"", {}},
      {"\n\n", {"", ""}},
      {"0123456789\r\nfin", {"01234", "fin"}},  // cut at 5, the rest skipped
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.contenido);
    EXPECT_EQ(Todas(Archivo(c.contenido), 5), c.lineas);
  }
}

TEST(LectorLineas, UnaLineaSinFinEn64KiBEsDemasiadoLarga) {
  const std::string justa(kMaxLargoLinea - 1, 'x');
  LectorLineas l(Archivo(justa + "\n" + std::string(kMaxLargoLinea, 'y') + "\n"), 255);
  std::string linea;
  EXPECT_EQ(l.Siguiente(linea), R::Linea);
  EXPECT_EQ(linea, justa.substr(0, 255));
  EXPECT_EQ(l.Siguiente(linea), R::Larga);
  EXPECT_EQ(l.Numero(), 2);

  // A device that never ends a line stops the reader at once.
  LectorLineas cero("/dev/zero", 255);
  EXPECT_EQ(cero.Siguiente(linea), R::Larga);
  EXPECT_EQ(cero.Numero(), 1);
}

TEST(LectorLineas, LeeDeUnaTuberiaEnTrozos) {
  int p[2];
  ASSERT_EQ(::pipe(p), 0);
  std::thread escritor([fd = p[1]] {
    // The byte-order mark and the lines arrive a byte at a time.
    for (char c : std::string("\xEF\xBB\xBF"
                              "45\r\n12\r\n")) {
      EXPECT_EQ(::write(fd, &c, 1), 1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ::close(fd);
  });
  EXPECT_EQ(Todas("/proc/self/fd/" + std::to_string(p[0]), 255), (std::vector<std::string>{"45", "12"}));
  escritor.join();
  ::close(p[0]);
}

TEST(LectorLineas, UnArchivoQueNoSeAbreFalla) {
  try {
    LectorLineas l(prueba::CarpetaTemporal() + "/no-existe", 255);
    ADD_FAILURE();
  } catch (const FalloEstandar& e) {
    EXPECT_STREQ(e.what(), "File not found");
  }
}

}  // namespace
}  // namespace vadro
