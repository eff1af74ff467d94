// The configurations shipped in examples/ open and pass the dialog's OK as
// they stand, with the shipped defaults.
#include <gtest/gtest.h>

#include "common/archivos.h"
#include "model/comun.h"
#include "model/configfile.h"
#include "model/formconfig.h"

namespace vadro {
namespace {

Configuracion Aceptado(const std::string& nombre) {
  Configuracion cfg = prueba::Inicial();
  FormularioConfigMemoria f;
  prueba::InterfazModelo ui;
  const std::string ruta = prueba::RutaFuente("examples/" + nombre);
  LeerConfig(cfg, ruta, f, ui);
  EXPECT_TRUE(AceptaDialogoConfig(f, cfg, ui)) << nombre;
  EXPECT_TRUE(ui.mensajes.empty()) << nombre << " " << (ui.mensajes.empty() ? "" : ui.mensajes[0].codigo);
  EXPECT_TRUE(ui.errores.empty()) << nombre;
  EXPECT_TRUE(cfg.ConfigValida);
  // Accepting changes nothing that the file holds, and the file is in the
  // form the program writes (CR LF, 5 significant digits).
  EXPECT_EQ(TextoConfig(cfg), LeeArchivo(ruta)) << nombre;
  EXPECT_DOUBLE_EQ(cfg.dp.tsim, 1.0);
  EXPECT_GE(cfg.dp.q, 60);
  EXPECT_LE(cfg.dp.q, 120);
  EXPECT_GT(cfg.dp.DdaS, 100);
  EXPECT_GT(cfg.dp.DdaB, 100);
  return cfg;
}

TEST(Ejemplos, ParaderoAisladoDeDetencionUnica) {
  Configuracion cfg = Aceptado("paradero-aislado.dat");
  EXPECT_TRUE(cfg.dp.Det_Unica);
  EXPECT_FALSE(cfg.dp.HaySemUS || cfg.dp.HaySemDS);
}

TEST(Ejemplos, CuatroSitiosConVariasDetenciones) {
  Configuracion cfg = Aceptado("paradero-4-sitios-multiple.dat");
  EXPECT_EQ(cfg.dp.N, 4);
  EXPECT_FALSE(cfg.dp.Det_Unica);
  EXPECT_GT(cfg.dp.Detxb, 1);
  EXPECT_TRUE(cfg.dp.RGPax);
}

TEST(Ejemplos, SemaforosAguasArribaYAbajo) {
  Configuracion cfg = Aceptado("paradero-con-semaforos.dat");
  EXPECT_TRUE(cfg.dp.HaySemUS && cfg.dp.HaySemDS);
  EXPECT_GT(cfg.dp.UfsbasBus, 0);
  EXPECT_GT(cfg.dp.DfsbasBus, 0);
}

}  // namespace
}  // namespace vadro
