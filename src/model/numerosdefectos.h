#pragma once
// The numbers of the defaults file, line by line: where each is stored in
// Parametros and the name of the dialog field that edits it. The file's
// reader and writer and the defaults and ranges dialogs all work from this
// one table.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/datosparadero.h"

namespace vadro {

struct NumeroDefectos {
  int linea = 0;        // 1..33
  int campo = 0;        // place on the line, from 0
  std::string nombre;   // SBETA0, NfWs, NTAU1, NBETA0min, NLbus ...
  bool rango = false;   // a range end (the ranges dialog's) rather than a default
  bool real = false;    // stored as a real (else as int16_t or a byte)
  bool entero = false;  // typed as a whole number, the saturation flows' reals included
  bool kmh = false;     // stored in m/s, shown in km/h: never written from a field's text
};

// Where a number is stored; exactly one pointer is set.
struct LugarNumero {
  double* real = nullptr;
  int16_t* entero = nullptr;
  uint8_t* byte = nullptr;
};

// The numbers of line `linea` (1..33) in the order they stand on it.
const std::vector<NumeroDefectos>& NumerosLinea(int linea);

// The number edited by the field `nombre`; nullptr when no field has that name.
const NumeroDefectos* BuscaNumero(std::string_view nombre);

LugarNumero Lugar(Parametros& p, const NumeroDefectos& n);
double Valor(const Parametros& p, const NumeroDefectos& n);

// The range ends that limit a default: the last two numbers of its line.
// False for a line without a range (the bus length).
bool RangoDe(const Parametros& p, const NumeroDefectos& n, double& min, double& max);

}  // namespace vadro
