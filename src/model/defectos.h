#pragma once
// The defaults file VADRO.DEF: 33 lines with the stored defaults and ranges of
// every model parameter. Read at start-up and for a new configuration,
// rewritten whole when the defaults or the ranges dialog is accepted.
#include <optional>
#include <string>

#include "model/datosparadero.h"

namespace vadro {

class Interfaz;

inline constexpr int kLineasDefectos = 33;

// Reads the file into the defaults and ranges and sets the current values
// from them, line by line. A missing file shows 00210 and changes nothing.
// A number that cannot be read ("Invalid numeric input"; a decimal point on
// an integer line included), that does not fit its field ("Range check
// error"), or a line with no end within 64 KiB throws FalloLectura, which
// names the file, the line and the number; the lines before it stay stored.
// The file is read as a stream and no further than its 33rd line.
void LeerDefectos(Configuracion& cfg, Interfaz& ui, const std::string& ruta);
// The same for the programs without windows, where a missing or unreadable
// file is a failure like any other: it throws FalloEstandar.
void LeeArchivoDefectos(Configuracion& cfg, const std::string& ruta);

// Where GuardarDefectos takes the numbers that a dialog owns. The defaults
// dialog owns the defaults, the ranges dialog the range ends; every other
// number is written from the stored values. This base class owns nothing, so
// it writes the stored values as they are.
class FuenteDefectos {
 public:
  virtual ~FuenteDefectos() = default;

  // Stores the dialog's fields into `par` (called on a copy after Yes to
  // 00220). A text that cannot be converted throws FalloEstandar, and then
  // nothing is stored and nothing is written.
  virtual void Almacena(Parametros& par) const { (void)par; }

  // The text of the field that holds number `campo` (0-based) of line `linea`
  // (1..33), written as it stands; nothing when the dialog has no such field.
  // Line 20 (the bus speed, shown in km/h) is always written from the stored
  // m/s values and is never asked for.
  virtual std::optional<std::string> TextoCampo(int linea, int campo) const {
    (void)linea, (void)campo;
    return std::nullopt;
  }
};

// Asks 00220; on No shows 00230 and returns false with nothing stored or
// written. On Yes stores the source's fields, writes the 33 lines to `ruta`
// and returns true. A conversion or file failure throws FalloEstandar and
// leaves both the stored values and the file as they were.
bool GuardarDefectos(Configuracion& cfg, Interfaz& ui, const std::string& ruta,
                     const FuenteDefectos& fuente = FuenteDefectos());

// The 33 lines (CR LF) as GuardarDefectos writes them from `par`.
std::string TextoDefectos(const Parametros& par, const FuenteDefectos& fuente = FuenteDefectos());

}  // namespace vadro
