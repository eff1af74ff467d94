/*
 * Checks the text dumps of hints and captions: their exact layout, what the loaders make of them,
 * and the files written. The caption dump puts the window title under the number equal to the
 * component count, which is how AplicaCaps recognises it.
 */
#include <gtest/gtest.h>

#include "common/archivos.h"
#include "common/fallo.h"
#include "listamemoria.h"
#include "support/grabadora.h"
#include "text/componentes.h"

namespace vadro {
namespace {

using prueba::ListaMemoria;

// Twelve components so that a number of two digits shows the alignment; only
// 0, 3 and 11 carry a hint, only 0 and 11 a caption.
ListaMemoria ListaDoce() {
  ListaMemoria l;
  l.c.assign(12, {false, false, "", ""});
  l.c[0] = {true, true, "Número de sitios", "Sitios :"};
  // An empty hint still gets a line, but this caption must not appear because the component
  // accepts none.
  l.c[3] = {true, false, "", "no sale"};
  l.c[11] = {true, true, "Acción", "&Aceptar"};
  l.titulo = "Configuración";
  return l;
}

TEST(Volcados, DisposicionExacta) {
  ListaMemoria l = ListaDoce();
  // The number is right-aligned in five columns. Hints have three more blanks before the text,
  // captions have none.
  EXPECT_EQ(TextoVolcadoHints(l, 1),
            "1    0   N\xFAmero de sitios\r\n"
            "1    3   \r\n"
            "1   11   Acci\xF3n\r\n");
  EXPECT_EQ(TextoVolcadoCaps(l, 1),
            "1   12Configuraci\xF3n\r\n"
            "1    0Sitios :\r\n"
            "1   11&Aceptar\r\n");
}

TEST(Volcados, LeidosDeVuelta) {
  ListaMemoria original = ListaDoce();
  ListaMemoria l = ListaDoce();
  // A "?" left after loading marks a value that no line set.
  for (auto& k : l.c) k.hint = k.caption = "?";
  l.titulo = "?";

  AplicaHints(l, 1, TextoVolcadoHints(original, 1));
  EXPECT_EQ(l.c[0].hint, "   Número de sitios");  // the dump's three blanks start the hint
  EXPECT_EQ(l.c[3].hint, "   ");
  EXPECT_EQ(l.c[11].hint, "   Acción");

  AplicaCaps(l, 1, TextoVolcadoCaps(original, 1));
  EXPECT_EQ(l.titulo, "Configuración");
  EXPECT_EQ(l.c[0].caption, "Sitios :");
  EXPECT_EQ(l.c[11].caption, "&Aceptar");
  EXPECT_EQ(l.c[3].caption, "?");
}

TEST(Volcados, EscribenYReemplazanElArchivo) {
  std::string dir = prueba::CarpetaTemporal();
  ListaMemoria l = ListaDoce();
  // Longer than the dump, so any old content left behind would show in the comparison.
  EscribeArchivo(dir + "/config.hnt", std::string(5000, 'x'));
  VolcarHints(l, 1, dir + "/config.hnt");
  EXPECT_EQ(LeeArchivo(dir + "/config.hnt"), TextoVolcadoHints(l, 1));
  VolcarCaps(l, 1, dir + "/config.cap");
  EXPECT_EQ(LeeArchivo(dir + "/config.cap"), TextoVolcadoCaps(l, 1));

  // The folder "no" does not exist, so the file cannot be created.
  EXPECT_THROW(VolcarHints(l, 1, dir + "/no/existe.hnt"), FalloEstandar);
  EXPECT_THROW(VolcarCaps(l, 1, dir + "/no/existe.cap"), FalloEstandar);
}

}  // namespace
}  // namespace vadro
