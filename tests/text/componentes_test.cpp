/*
 * Checks how hint and caption lines are split into window, number and text, and how they are
 * applied to a list of components, first from strings and then from files. The tests that apply
 * lines start from ListaDePrueba, whose components hold h0 to h3 and c0 to c3, so a value that was
 * not touched is recognisable. Numbers count from 0 and match the list's indexes.
 */
#include "text/componentes.h"

#include <gtest/gtest.h>

#include "common/archivos.h"
#include "common/fallo.h"
#include "listamemoria.h"
#include "support/grabadora.h"
#include "text/lineas.h"

namespace vadro {
namespace {

using prueba::ListaDePrueba;
using prueba::ListaMemoria;

// For a line with valida false the other expected values are placeholders and are not compared.
struct CasoLinea {
  const char* linea;
  bool valida;
  int ventana;
  int numero;
  const char* texto;
};

TEST(LineaComponente, VentanaNumeroYTexto) {
  // Position 0 is the window, positions 1 to 5 the number and the rest the text: "299999Título"
  // gives 2, 99999 and "Título". In "0   3Texto" the T falls on position 5, still inside the
  // number field, so the line is rejected.
  const CasoLinea casos[] = {
      {"0    3Texto", true, 0, 3, "Texto"},
      {"5  3  Texto", true, 5, 3, "Texto"},  // blanks after the digits still inside the field
      {"1   12   Con blancos", true, 1, 12, "   Con blancos"},
      {"299999Título", true, 2, 99999, "Título"},
      {"3   12", true, 3, 12, ""},  // ends inside the number field
      {"4 7", true, 4, 7, ""},
      {"0    4 \xE1rbol", true, 0, 4, " árbol"},  // Windows-1252
      {"", false, 0, 0, ""},
      {"0", false, 0, 0, ""},
      {"0     Texto", false, 0, 0, ""},  // no digits
      {"x    3Texto", false, 0, 0, ""},
      {"0   -3Texto", false, 0, 0, ""},
      {"0  a3 Texto", false, 0, 0, ""},
      {"0 1 2Texto", false, 0, 0, ""},
      {"0   3Texto", false, 0, 0, ""},  // the text starts inside the field
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.linea);
    auto l = ParteLineaComponente(k.linea);
    ASSERT_EQ(l.has_value(), k.valida);
    if (!l) continue;
    EXPECT_EQ(l->ventana, k.ventana);
    EXPECT_EQ(l->numero, k.numero);
    EXPECT_EQ(l->texto, k.texto);
  }
}

TEST(LineaComponente, TextoHasta255Caracteres) {
  auto l = ParteLineaComponente("0    1" + std::string(300, '\xE9'));
  ASSERT_TRUE(l);
  std::string esperado;
  // The limit counts characters, not bytes: 255 of the 300 are kept, and each takes two bytes in
  // UTF-8, 510 in all.
  for (int i = 0; i < 255; ++i) esperado += "é";
  EXPECT_EQ(l->texto, esperado);
}

TEST(AplicaHints, SoloLineasValidasDeLaVentana) {
  ListaMemoria l = ListaDePrueba();
  // Component 1 gets "Primero" and then "Segundo", so the later line wins. Component 2 accepts no
  // hint and keeps h2. Number 4 equals the count and is ignored here, and the last line counts
  // even without a line end.
  const std::string archivo =
      "0    0Hint cero\r\n"
      "1    1Otra ventana\r\n"
      "0    2Panel sin hint\r\n"
      "0    4Fuera de la lista\r\n"
      "0  999Fuera de la lista\r\n"
      "0  x 1Número malo\r\n"
      "0\r\n"
      "\r\n"
      "0    1Primero\r\n"
      "0    1Segundo\r\n"
      "0    3\xDAltima l\xEDnea sin fin";
  AplicaHints(l, 0, archivo);
  EXPECT_EQ(l.Hints(), (std::vector<std::string>{"Hint cero", "Segundo", "h2", "Última línea sin fin"}));
  EXPECT_EQ(l.Captions(), (std::vector<std::string>{"c0", "c1", "c2", "c3"}));
  EXPECT_EQ(l.titulo, "Ventana");
}

TEST(AplicaCaps, NumeroMasAllaDeLaCuentaEsElTituloDeLaVentana) {
  ListaMemoria l = ListaDePrueba();
  // With four components, 999 is past the end and sets the title, but only on the line for window
  // 0. Components 1 and 2 accept no caption and keep c1 and c2.
  AplicaCaps(l, 0,
             "0    0Etiqueta\r\n"
             "0    1Edición no toma caption\r\n"
             "0    3Botón\r\n"
             "1  999Otra ventana\r\n"
             "0  999Ventana principal\n");
  EXPECT_EQ(l.Captions(), (std::vector<std::string>{"Etiqueta", "c1", "c2", "Botón"}));
  EXPECT_EQ(l.titulo, "Ventana principal");
  EXPECT_EQ(l.Hints(), (std::vector<std::string>{"h0", "h1", "h2", "h3"}));

  // The valid indexes are 0 to 3, so 4 is the lowest number that means the title.
  AplicaCaps(l, 0, "0    4Justo la cuenta");
  EXPECT_EQ(l.titulo, "Justo la cuenta");
}

TEST(CargarHints, SinArchivoAvisa00040CadaVezQueSeAplican) {
  std::string dir = prueba::CarpetaTemporal();
  ListaMemoria l = ListaDePrueba();
  prueba::InterfazGrabadora ui;
  CargarHints(l, 1, dir + "/VADRO.HNT", ui);
  // ASSERT, because mensajes[0] is read next and must exist.
  ASSERT_EQ(ui.Codigos(), (std::vector<std::string>{"00040"}));
  EXPECT_EQ(ui.mensajes[0].tipo, 'E');
  EXPECT_EQ(l.Hints(), (std::vector<std::string>{"h0", "h1", "h2", "h3"}));
  // The same missing file is reported again: the warning is not limited to the first call.
  CargarHints(l, 1, dir + "/VADRO.HNT", ui);
  EXPECT_EQ(ui.Codigos().size(), 2u);
}

TEST(CargarHints, ArchivoPresenteSeAplicaSinMensaje) {
  std::string dir = prueba::CarpetaTemporal();
  EscribeArchivo(dir + "/VADRO.HNT", "2    1Ayuda\r\n");
  ListaMemoria l = ListaDePrueba();
  prueba::InterfazGrabadora ui;
  CargarHints(l, 2, dir + "/VADRO.HNT", ui);
  EXPECT_TRUE(ui.mensajes.empty());
  EXPECT_EQ(l.c[1].hint, "Ayuda");
}

TEST(CargarCaps, SinArchivoNoHaceNada) {
  std::string dir = prueba::CarpetaTemporal();
  ListaMemoria l = ListaDePrueba();
  CargarCaps(l, 0, dir + "/VADRO.CAP");
  EXPECT_EQ(l.Captions(), (std::vector<std::string>{"c0", "c1", "c2", "c3"}));
  EXPECT_EQ(l.titulo, "Ventana");

  // The same path is loaded again once the file exists, so its earlier absence must not be
  // remembered.
  EscribeArchivo(dir + "/VADRO.CAP", "0    0Leída\r\n");
  CargarCaps(l, 0, dir + "/VADRO.CAP");
  EXPECT_EQ(l.c[0].caption, "Leída");
}

// A file that is there but cannot be read is a file error, not a missing file.
TEST(CargarHintsYCaps, ArchivoIlegibleEsFalloEstandar) {
  ListaMemoria l = ListaDePrueba();
  prueba::InterfazGrabadora ui;
  // On Linux this path can be opened, but reading from its start fails, which separates an
  // unreadable file from a missing one.
  EXPECT_THROW(CargarHints(l, 0, "/proc/self/mem", ui), FalloEstandar);
  EXPECT_THROW(CargarCaps(l, 0, "/proc/self/mem"), FalloEstandar);
  EXPECT_TRUE(ui.mensajes.empty());
}

}  // namespace
}  // namespace vadro
