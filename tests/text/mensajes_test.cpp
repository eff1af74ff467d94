/*
 * Checks the search for a message text by its code, and then the Mensaje that Interfaz provides on
 * top of it. InterfazCajas overrides only the output calls and writes them to a single list, so a
 * test compares both what was shown and in which order. MensajeTest gives each test its own folder
 * with a two-message file. The last test also changes the working directory and the data folder,
 * which belong to the whole process, and restores them.
 */
#include "text/mensajes.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <optional>

#include "common/archivos.h"
#include "common/fallo.h"
#include "support/grabadora.h"
#include "text/interfaz.h"

namespace vadro {
namespace {

// An absent texto means the code is not found; an empty one means it is found with nothing after
// it.
struct CasoBusqueda {
  const char* nombre;
  std::string contenido;
  const char* codigo;
  std::optional<std::string> texto;
};

TEST(BuscaMensaje, PrimeraLineaDelCodigoConSuTextoIntacto) {
  // The text begins right after the five characters of the code, so "00020 Primero" gives "
  // Primero" with its blank. "0008" is shorter than a code and does not match 00080. Windows-1252
  // bytes come back as UTF-8, while a line already in UTF-8 comes back unchanged.
  const CasoBusqueda casos[] = {
      {"texto pegado al código", "00010Texto pegado\r\n", "00010", "Texto pegado"},
      {"blanco inicial conservado", "00010  Dos blancos \r\n", "00010", "  Dos blancos "},
      {"código repetido", "00020 Primero\r\n00020 Segundo\r\n", "00020", " Primero"},
      {"líneas cortas y sin fin de línea", "1\r\n\r\n0003\r\n00030 Al final", "00030", " Al final"},
      {"sólo LF", "00030 Uno\n00040 Dos\n", "00040", " Dos"},
      {"sólo el código", "00050\r\n", "00050", ""},
      {"Windows-1252", "00060 Acentuaci\xF3n \xBFs\xED?\r\n", "00060", " Acentuación ¿sí?"},
      {"línea en UTF-8", "00070 Ñandú\r\n", "00070", " Ñandú"},
      {"línea corta no es prefijo", "0008\r\n", "00080", std::nullopt},
      {"código ausente", "00010 x\r\n", "00999", std::nullopt},
      {"archivo vacío", "", "00010", std::nullopt},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.nombre);
    EXPECT_EQ(BuscaMensaje(k.contenido, k.codigo), k.texto);
  }
}

TEST(BuscaMensaje, TextoHasta255Caracteres) {
  // The line holds 254 + 3 = 257 characters; the 255 kept end with the first ñ, whole, although it
  // takes two bytes in UTF-8.
  std::optional<std::string> t = BuscaMensaje("00010" + std::string(254, 'a') + "\xF1\xF1\xF1", "00010");
  ASSERT_TRUE(t);
  EXPECT_EQ(*t, std::string(254, 'a') + "ñ");
}

// Records what the default Mensaje shows, in order.
class InterfazCajas : public Interfaz {
 public:
  std::vector<std::string> registro;
  // What Caja returns; Mensaje must hand it on when it shows a box.
  Boton respuesta = Boton::OK;

  Boton Caja(std::string_view texto, char tipo) override {
    registro.push_back(std::string("caja ") + tipo + ":" + std::string(texto));
    return respuesta;
  }
  void ErrorSimple(std::string_view texto) override { registro.push_back("error:" + std::string(texto)); }
  void Estado(std::string_view texto) override { registro.push_back("estado:" + std::string(texto)); }
};

class MensajeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = prueba::CarpetaTemporal();
    // Written in Windows-1252, while the tests expect UTF-8, so each box text also proves the
    // conversion.
    EscribeArchivo(dir_ + "/VADRO.MSG", "00010 Falta configuraci\xF3n\r\n00020 \xBFSalir?\r\n");
    ui_.FijaArchivoMensajes(dir_ + "/VADRO.MSG");
  }
  std::string dir_;
  InterfazCajas ui_;
};

TEST_F(MensajeTest, CadaTipoMuestraSuCajaYDevuelveElBoton) {
  struct {
    char tipo;
    Boton respuesta;
  } casos[] = {{'E', Boton::OK}, {'I', Boton::OK}, {'C', Boton::No}, {'Q', Boton::Cancelar}};
  for (const auto& k : casos) {
    SCOPED_TRACE(k.tipo);
    ui_.registro.clear();
    ui_.respuesta = k.respuesta;
    EXPECT_EQ(ui_.Mensaje("00020", k.tipo), k.respuesta);
    // The status line is set to a single blank before the box appears. The blank before ¿Salir?
    // comes from the file.
    EXPECT_EQ(ui_.registro,
              (std::vector<std::string>{"estado: ", std::string("caja ") + k.tipo + ": ¿Salir?"}));
  }
}

TEST_F(MensajeTest, OtroTipoNoMuestraNada) {
  ui_.respuesta = Boton::Si;
  // Code 00010 is in the file, so the type alone keeps the box away; 'e' shows that case matters.
  for (char tipo : {'X', 'e', '\0'}) {
    ui_.registro.clear();
    EXPECT_EQ(ui_.Mensaje("00010", tipo), Boton::Ninguno);
    EXPECT_EQ(ui_.registro, (std::vector<std::string>{"estado: "}));
  }
}

TEST_F(MensajeTest, CodigoOArchivoAusentesDanLosTextosFijos) {
  // If a box were shown it would answer Si, so Ninguno proves that none was.
  ui_.respuesta = Boton::Si;
  EXPECT_EQ(ui_.Mensaje("00999", 'C'), Boton::Ninguno);
  EXPECT_EQ(ui_.registro,
            (std::vector<std::string>{"estado: ", "error:No se encontró descripción del error 00999"}));

  ui_.registro.clear();
  ui_.FijaArchivoMensajes(dir_ + "/OTRO.MSG");
  // The error names VADRO.MSG although OTRO.MSG was set: the text is fixed.
  EXPECT_EQ(ui_.Mensaje("00010", 'E'), Boton::Ninguno);
  EXPECT_EQ(ui_.registro, (std::vector<std::string>{"estado: ", "error:No se encontró archivo VADRO.MSG"}));
}

TEST_F(MensajeTest, ArchivoIlegibleEsFalloEstandar) {
  ui_.FijaArchivoMensajes("/proc/self/mem");
  EXPECT_THROW(ui_.Mensaje("00010", 'E'), FalloEstandar);
}

// The plain name is looked for in the working directory, then in the data folder.
TEST_F(MensajeTest, NombreSimpleSeBuscaTambienEnLaCarpetaDeDatos) {
  std::string trabajo = prueba::CarpetaTemporal();
  char antes[4096];
  ASSERT_TRUE(getcwd(antes, sizeof antes));
  std::string datosAntes = DirectorioDatos();
  ASSERT_EQ(chdir(trabajo.c_str()), 0);
  FijaDirectorioDatos(dir_);
  // A new object, because ui_ has an explicit path from SetUp and would not search by plain name.
  InterfazCajas ui;
  Boton b = ui.Mensaje("00010", 'E');
  std::vector<std::string> desdeDatos = ui.registro;

  EscribeArchivo(trabajo + "/VADRO.MSG", "00010 Del directorio de trabajo\r\n");
  ui.registro.clear();
  // Both folders now hold the file and the working directory wins. The same ui is used, so the
  // earlier find must not be remembered.
  ui.Mensaje("00010", 'E');
  std::vector<std::string> desdeTrabajo = ui.registro;

  // Both settings outlive this test, so they are put back before the results, kept in local
  // copies, are compared.
  FijaDirectorioDatos(datosAntes);
  ASSERT_EQ(chdir(antes), 0);
  EXPECT_EQ(b, Boton::OK);
  EXPECT_EQ(desdeDatos, (std::vector<std::string>{"estado: ", "caja E: Falta configuración"}));
  EXPECT_EQ(desdeTrabajo, (std::vector<std::string>{"estado: ", "caja E: Del directorio de trabajo"}));
}

}  // namespace
}  // namespace vadro
