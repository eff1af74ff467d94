#pragma once
// The configuration file (*.dat): 82 lines, one value a line, in a fixed order
// that reader and writer share by position only.
#include <string>
#include <string_view>
#include <vector>

#include "model/datosparadero.h"

namespace vadro {

class FormularioConfig;
class Interfaz;

inline constexpr int kLineasConfig = 82;

// The name of the value on line `linea` (1..82) as the file's table gives it
// (tsim, BETA0, NRep ...); lines 4 and 5 name the per-bus demands (DdaSbus,
// DdaBbus) when `porBus`. Empty for a line the file does not have.
std::string_view CampoConfig(int linea, bool porBus = false);
// The line that holds the value of that name; 0 when none does.
int LineaConfig(std::string_view campo);

// Reads the file line by line as a stream (a pipe works), storing each value
// as soon as its line is read and filling the configuration dialog `f` as it
// goes (check-box behaviours included; line 24 ticks the animation item and
// line 68 sets the repetitions through `ui`). Lines may end in CR LF or LF
// alone; a UTF-8 byte-order mark opening the file is skipped; a line is cut at
// 255 characters and nothing after the 82nd line is read. The
// identification's control characters become blanks.
//
// A line that is not a valid number (an empty or missing line and junk on a
// per-bus demand line included), a value outside the width of its field, or
// a line with no end within 64 KiB throws FalloLectura, which names the file,
// the line and the field; a file that cannot be opened or read throws
// FalloEstandar. The values of the lines before it stay stored, ConfigValida
// stays clear and DesdeArchivo and RespaldoArchivo are not updated. The
// caller shows it.
void LeerConfig(Configuracion& cfg, const std::string& ruta, FormularioConfig& f, Interfaz& ui);
// The same from lines already in memory (a study's design: its base file's
// lines with some replaced); `nombre` stands for the file in the caption and
// in the errors.
void LeerConfig(Configuracion& cfg, const std::string& nombre, const std::vector<std::string>& lineas,
                FormularioConfig& f, Interfaz& ui);
// The file's lines as LeerConfig reads them, at most 82: each cut at 255
// characters, without its end or a byte-order mark opening the file. Throws
// as LeerConfig does for a line with no end and a file it cannot read.
std::vector<std::string> LineasConfig(const std::string& ruta);

// Writes the 82 lines from the stored values (not from any dialog), replacing
// the file as a whole. Throws FalloEstandar when it cannot be written, and
// then the old file is left as it was.
void GuardarConfig(const Configuracion& cfg, const std::string& ruta);

// The file's content as GuardarConfig writes it: 82 lines ended by CR LF.
std::string TextoConfig(const Configuracion& cfg);

}  // namespace vadro
