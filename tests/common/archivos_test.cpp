#include "common/archivos.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "support/grabadora.h"

namespace vadro {
namespace {

TEST(ArchivosDeTexto, SeLeenHasta1MiBYSinMarcaDeOrden) {
  // A device given as the message file is read no further than the bound.
  EXPECT_EQ(LeeArchivoTexto("/dev/zero").size(), kMaxArchivoTexto);
  const std::string ruta = prueba::CarpetaTemporal() + "/VADRO.MSG";
  std::ofstream(ruta, std::ios::binary) << "\xEF\xBB\xBF"
                                           "00010 uno\r\r\n00020 dos\r\n";
  EXPECT_EQ(ParteLineas(LeeArchivoTexto(ruta)), (std::vector<std::string>{"00010 uno", "00020 dos"}));
}

// A plain name is looked for in the working folder, beside the executable and
// in the installed data folder, in that order; a name with a folder only as given.
TEST(ArchivosDelPrograma, SeBuscanEnOrdenYSeDiceDonde) {
  const std::string trabajo = prueba::CarpetaTemporal(), junto = prueba::CarpetaTemporal(),
                    instalado = prueba::CarpetaTemporal();
  char antes[4096];
  ASSERT_TRUE(getcwd(antes, sizeof antes));
  const std::string datosAntes = DirectorioDatos(), instaladoAntes = DirectorioInstalado();
  ASSERT_EQ(chdir(trabajo.c_str()), 0);
  FijaDirectorioDatos(junto);
  FijaDirectorioInstalado(instalado);
  std::ofstream(instalado + "/VADRO.CAP") << "x";
  std::ofstream(instalado + "/VADRO.HNT") << "x";
  std::ofstream(junto + "/VADRO.HNT") << "x";
  std::ofstream(junto + "/VADRO.MSG") << "x";
  std::ofstream(trabajo + "/VADRO.MSG") << "x";
  struct Caso {
    const char* nombre;
    std::string esperada;
  } casos[] = {{"VADRO.MSG", "VADRO.MSG"},
               {"VADRO.HNT", junto + "/VADRO.HNT"},
               {"VADRO.CAP", instalado + "/VADRO.CAP"},
               {"VADRO.DEF", "VADRO.DEF"},
               {"sub/VADRO.CAP", "sub/VADRO.CAP"}};
  std::vector<std::string> rutas;
  for (const Caso& c : casos) rutas.push_back(RutaLectura(c.nombre));
  const std::string donde = LugaresBuscados("VADRO.DEF");
  FijaDirectorioDatos(datosAntes);
  FijaDirectorioInstalado(instaladoAntes);
  ASSERT_EQ(chdir(antes), 0);
  for (size_t i = 0; i < std::size(casos); ++i) EXPECT_EQ(rutas[i], casos[i].esperada) << casos[i].nombre;
  EXPECT_EQ(donde, "./VADRO.DEF, " + junto + "/VADRO.DEF, " + instalado + "/VADRO.DEF");
}

// The installed folder is found from the executable's place, as the install
// lays them out (bin/ beside share/vadro/), without "..".
TEST(ArchivosDelPrograma, CarpetaInstaladaDesdeElEjecutable) {
  const std::string datosAntes = DirectorioDatos(), instaladoAntes = DirectorioInstalado();
  FijaDirectoriosDelPrograma();
  const std::string junto = DirectorioDatos(), instalado = DirectorioInstalado();
  FijaDirectorioDatos(datosAntes);
  FijaDirectorioInstalado(instaladoAntes);
  const std::string exe = DirectorioEjecutable();
  EXPECT_EQ(junto, exe);
  EXPECT_EQ(instalado, exe.substr(0, exe.rfind('/')) + "/share/vadro");
}

}  // namespace
}  // namespace vadro
