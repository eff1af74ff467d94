#include "model/limites.h"

#include <gtest/gtest.h>

#include "model/comun.h"
#include "model/configfile.h"
#include "model/formconfig.h"

namespace vadro {
namespace {

using prueba::InterfazModelo;

std::string Ejemplo(const std::string& nombre) {
  return prueba::RutaFuente("examples/" + nombre);
}

// The values outside the limits of a file read as the open command reads it.
std::vector<std::string> Fuera(const std::string& archivo, InterfazModelo* ui = nullptr) {
  Configuracion cfg = prueba::Inicial();
  FormularioConfigMemoria f;
  InterfazModelo muda;
  LeerConfig(cfg, archivo, f, muda);
  std::vector<std::string> v;
  for (const FueraDeLimite& x : FueraDeLimites(f, cfg)) v.push_back(TextoFueraDeLimite(x));
  if (ui) AvisaFueraDeLimites(f, cfg, *ui);
  return v;
}

TEST(FueraDeLimites, LosArchivosDistribuidosNoTienenNinguno) {
  for (const char* e :
       {"paradero-aislado.dat", "paradero-4-sitios-multiple.dat", "paradero-con-semaforos.dat"})
    EXPECT_EQ(Fuera(Ejemplo(e)), std::vector<std::string>{}) << e;
  EXPECT_EQ(Fuera(prueba::RutaDatos("completo.dat")), std::vector<std::string>{});
}

TEST(FueraDeLimites, CadaCampoConSuLineaValorYLimites) {
  struct Caso {
    const char* ejemplo;
    std::map<int, std::string> cambios;
    std::vector<std::string> fuera;
  } casos[] = {
      {"paradero-aislado.dat", {{12, "14"}}, {"tsim (línea 12) = 14, límites 15..90"}},
      {"paradero-aislado.dat", {{12, "91"}}, {"tsim (línea 12) = 91, límites 15..90"}},
      {"paradero-aislado.dat", {{12, "90.4"}}, {}},  // the dialog shows it rounded: 90
      {"paradero-aislado.dat", {{7, "32767"}}, {"PBLL (línea 7) = 32767, límites 0..100"}},
      {"paradero-aislado.dat", {{2, "9"}}, {"q (línea 2) = 9, límites 10..999"}},
      {"paradero-aislado.dat",
       {{4, "-1"}, {6, "101"}},
       {"DdaS (línea 4) = -1, límites 0..9999", "PPara (línea 6) = 101, límites 10..100"}},
      // The spin edits would keep N inside 1..6 without a word.
      {"paradero-aislado.dat", {{17, "0"}}, {"N (línea 17) = 0, límites 1..6"}},
      {"paradero-aislado.dat", {{17, "7"}}, {"N (línea 17) = 7, límites 1..6"}},
      {"paradero-aislado.dat", {{71, "0"}}, {"NPuertas (línea 71) = 0, límites 1..2"}},
      {"paradero-aislado.dat", {{71, "3"}}, {"NPuertas (línea 71) = 3, límites 1..2"}},
      {"paradero-aislado.dat",
       {{44, "-1"}, {46, "-0.5"}, {49, "-2"}, {63, "-1"}},
       {"BETA0 (línea 44) = -1, límites 0..10", "BETA1 (línea 46) = -0.5, límites 0..10",
        "BETA2 (línea 49) = -2, límites 0..10", "Vbus (línea 63) = -4 km/h, límites 18..75 km/h"}},
      {"paradero-con-semaforos.dat", {{41, "-1"}}, {"Lpi (línea 41) = -1, límites 0..150"}},
      // Detxb is limited by the berths; with one stop per bus the dialog puts 1 in it.
      {"paradero-4-sitios-multiple.dat", {{8, "5"}}, {"Detxb (línea 8) = 5.00, límites 1..4"}},
      {"paradero-aislado.dat", {{8, "5"}}, {}},
      // Per-bus demands are limited as the dialog's per-bus fields are.
      {"paradero-4-sitios-multiple.dat", {{4, "101"}}, {"DdaSbus (línea 4) = 101, límites 0..100"}},
      // A field the dialogs do not show for this configuration does not count.
      {"paradero-aislado.dat", {{29, "5"}, {45, "-1"}, {55, "-1"}, {79, "500"}}, {}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.ejemplo + (c.cambios.empty() ? "" : " línea " + std::to_string(c.cambios.begin()->first)));
    EXPECT_EQ(Fuera(prueba::Variante(Ejemplo(c.ejemplo), c.cambios)), c.fuera);
  }
}

TEST(FueraDeLimites, LaVentanaLosMuestraComoInformacion) {
  InterfazModelo ui;
  Fuera(prueba::Variante(Ejemplo("paradero-aislado.dat"), {{12, "14"}, {2, "9"}}), &ui);
  ASSERT_EQ(ui.mensajes.size(), 1u);
  EXPECT_EQ(ui.mensajes[0].codigo, "00205");
  EXPECT_EQ(ui.mensajes[0].tipo, 'I');
  EXPECT_EQ(ui.mensajes[0].detalle, "q (línea 2) = 9, límites 10..999\ntsim (línea 12) = 14, límites 15..90");

  InterfazModelo nada;
  Fuera(Ejemplo("paradero-aislado.dat"), &nada);
  EXPECT_TRUE(nada.mensajes.empty());
}

}  // namespace
}  // namespace vadro
