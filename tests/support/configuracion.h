#pragma once
// A configuration file of the source tree read with the shipped defaults and
// accepted as the configuration dialog's OK accepts it.
#include <string>

#include "model/datosparadero.h"

namespace vadro::prueba {

Configuracion CargaAceptada(const std::string& dat);

}  // namespace vadro::prueba
