// vadro-estudio: runs a grid of designs of a stop, to a precision, on one
// machine or many.
#include <iostream>

#include "cli/senales.h"
#include "cli/study/ejecuta.h"
#include "cli/study/opciones.h"
#include "common/archivos.h"
#include "study/estudio.h"

int main(int argc, char** argv) {
  vadro::InstalaSenales();
  vadro::FijaDirectoriosDelPrograma();
  vadro::PlanEstudio op;
  if (auto salida = vadro::AnalizaOpcionesEstudio(argc, argv, op, std::cout, std::cerr)) return *salida;
  return op.unir ? vadro::EjecutaUnir(op, std::cerr) : vadro::EjecutaEstudio(op, std::cerr);
}
