// vadro-calibrar: fits the dwell-time model to dwell times observed at a real stop.
#include <iostream>

#include "cli/calibrate/calibrar.h"
#include "common/archivos.h"

int main(int argc, char** argv) {
  vadro::FijaDirectoriosDelPrograma();
  vadro::OpcionesCalibrar op;
  if (auto salida = vadro::AnalizaOpcionesCalibrar(argc, argv, op, std::cout, std::cerr)) return *salida;
  return vadro::EjecutaCalibrar(op, std::cout, std::cerr);
}
