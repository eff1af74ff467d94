// vadro-lote: simulates a stop configuration and writes its report, without windows.
#include <iostream>

#include "cli/lote.h"
#include "cli/opciones.h"
#include "cli/senales.h"
#include "common/archivos.h"

int main(int argc, char** argv) {
  vadro::InstalaSenales();
  vadro::FijaDirectoriosDelPrograma();
  vadro::OpcionesLote op;
  if (auto salida = vadro::AnalizaOpciones(argc, argv, op, std::cout, std::cerr)) return *salida;
  return vadro::EjecutaLote(op, std::cerr);
}
