// The bash completion offers for --variar exactly the field names that
// vadro-estudio takes.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

#include "common/archivos.h"
#include "model/configfile.h"

namespace vadro {
namespace {

// Reads the word list out of the completion script and checks it in both directions: each word
// offered must belong to a configuration line, and each line's name, with porBus false and true,
// must be among the words offered.
TEST(Completado, CamposDeVariarSonLosDelArchivoDeConfiguracion) {
  const std::string script = LeeArchivo(std::string(VADRO_SOURCE_DIR) + "/docs/completion/vadro");
  const std::string clave = "\n_vadro_campos=\"";
  const size_t ini = script.find(clave);
  ASSERT_NE(ini, std::string::npos);
  const size_t desde = ini + clave.size();
  // The list runs to the next double quote, and the stream splits it at spaces and line breaks
  // alike.
  std::istringstream lista(script.substr(desde, script.find('"', desde) - desde));
  std::set<std::string> ofrecidos;
  for (std::string c; lista >> c;) {
    EXPECT_NE(LineaConfig(c), 0) << c << " no es un campo del archivo de configuración";
    ofrecidos.insert(c);
  }
  for (int linea = 1; linea <= kLineasConfig; ++linea)
    for (bool porBus : {false, true}) {
      const std::string campo(CampoConfig(linea, porBus));
      EXPECT_TRUE(ofrecidos.count(campo)) << campo << " (línea " << linea << ") falta en el completado";
    }
}

}  // namespace
}  // namespace vadro
