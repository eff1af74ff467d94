/*
 * Applies defaults, file and dialog acceptance, in that order, to one Configuracion.
 */
#include "support/configuracion.h"

#include <gtest/gtest.h>

#include "model/configfile.h"
#include "model/formconfig.h"
#include "model/valores.h"
#include "support/grabadora.h"

namespace vadro::prueba {

Configuracion CargaAceptada(const std::string& dat) {
  Configuracion cfg;
  InterfazGrabadora ui;
  IniciarValores(cfg, ui, RutaFuente("data/VADRO.DEF"));
  FormularioConfigMemoria f;
  LeerConfig(cfg, RutaFuente(dat), f, ui);
  // EXPECT does not stop the helper: a rejected file is reported by name and cfg is still
  // returned.
  EXPECT_TRUE(AceptaDialogoConfig(f, cfg, ui)) << dat;
  return cfg;
}

}  // namespace vadro::prueba
