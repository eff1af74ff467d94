#pragma once
// The configuration file (*.dat): 82 lines, one value a line, in a fixed order
// that reader and writer share by position only.
#include <string>

#include "model/datosparadero.h"

namespace vadro {

class FormularioConfig;
class Interfaz;

inline constexpr int kLineasConfig = 82;

// Reads the file line by line, storing each value as soon as its line is read
// and filling the configuration dialog `f` as it goes (check-box behaviours
// included; line 24 ticks the animation item and line 68 sets the repetitions
// through `ui`). Lines may end in CR LF or LF alone; a line is cut at 255
// characters; lines after the 82nd are ignored.
//
// A line that is not a valid number (an empty or missing line included), or
// a value outside the width of its field, throws FalloEstandar with the
// standard wording; so does a file that cannot be opened or read. The values
// of the lines before it stay stored, ConfigValida stays clear and
// DesdeArchivo and RespaldoArchivo are not updated. The caller shows it.
void LeerConfig(Configuracion& cfg, const std::string& ruta, FormularioConfig& f, Interfaz& ui);

// Writes the 82 lines from the stored values (not from any dialog), replacing
// the file as a whole. Throws FalloEstandar when it cannot be written, and
// then the old file is left as it was.
void GuardarConfig(const Configuracion& cfg, const std::string& ruta);

// The file's content as GuardarConfig writes it: 82 lines ended by CR LF.
std::string TextoConfig(const Configuracion& cfg);

}  // namespace vadro
