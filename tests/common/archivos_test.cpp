#include "common/archivos.h"

#include <gtest/gtest.h>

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
  EXPECT_EQ(PartirLineas(LeeArchivoTexto(ruta)), (std::vector<std::string>{"00010 uno", "00020 dos"}));
}

}  // namespace
}  // namespace vadro
