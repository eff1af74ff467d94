// Whole runs with a fixed seed and clock against their committed reports. After a
// deliberate change of the report, read the difference first, then rewrite
// the reports with VADRO_REGENERAR_INFORMES=1.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <set>
#include <sstream>
#include <string>

#include "cli/lote.h"
#include "common/archivos.h"
#include "results/comparar.h"
#include "results/dorados.h"
#include "support/grabadora.h"

namespace vadro {
namespace {

using prueba::RutaFuente;

using prueba::CasoDorado;
using prueba::MomentoDeLosInformes;

// Runs EjecutaLote in process for each golden case and compares the report it wrote with the
// committed one. The data folder is set once, before the first run.
TEST(InformesDorados, IgualesByteAByte) {
  FijaDirectorioDatos(VADRO_BIN_DIR);
  // Only the presence of the variable counts: an empty value or 0 also turns rewriting on.
  const bool regenerar = std::getenv("VADRO_REGENERAR_INFORMES") != nullptr;
  const std::string carpeta = prueba::CarpetaTemporal();
  for (const CasoDorado& c : prueba::kCasosDorados) {
    SCOPED_TRACE(c.configuracion);
    OpcionesLote op;
    op.configuracion = RutaFuente(c.configuracion);
    op.salida = carpeta + "/informe.res";
    op.semilla = c.semilla;
    op.detalle = c.detalle;
    op.defectos = RutaFuente("data/VADRO.DEF");
    op.mensajes = RutaFuente("data/VADRO.MSG");
    // Without a fixed clock the date and time in the report would change from run to run and break
    // the byte comparison.
    op.reloj = MomentoDeLosInformes;
    std::ostringstream err;
    // A failed ASSERT leaves the whole test, so when rewriting, the cases after the failing one
    // keep their old reports.
    ASSERT_EQ(EjecutaLote(op, err), kSalidaInforme) << err.str();
    const std::string obtenido = LeeArchivo(op.salida);
    if (regenerar) {
      EscribeArchivo(RutaFuente(c.informe), obtenido);
      continue;
    }
    const std::string esperado = LeeArchivo(RutaFuente(c.informe));
    EXPECT_EQ(prueba::PrimeraDiferencia(obtenido, esperado), "");
  }
}

TEST(InformesDorados, CadaEjemploTieneSuInforme) {
  std::set<std::string> cubiertos;
  for (const CasoDorado& c : prueba::kCasosDorados)
    cubiertos.insert(std::filesystem::path(c.configuracion).filename().string());
  // Compares bare file names in one direction: an example without a case fails, while a case may
  // use a configuration from another folder.
  for (const auto& f : std::filesystem::directory_iterator(RutaFuente("examples")))
    if (f.path().extension() == ".dat") {
      EXPECT_TRUE(cubiertos.count(f.path().filename().string())) << f.path();
    }
}

}  // namespace
}  // namespace vadro
