#pragma once
// Values of a configuration file outside the limits the dialogs' numeric
// edits enforce. A file edited by hand can hold them (a share of 32767 %, a
// negative dead time); the dialogs would have moved them inside their limits
// as soon as the user left the field, so a file that holds them is told
// about before it is run.
#include <string>
#include <vector>

#include "model/datosparadero.h"

namespace vadro {

class FormularioConfig;
class Interfaz;

struct FueraDeLimite {
  std::string campo;  // the configuration file's name: tsim, q, BETA0 ...
  int linea = 0;      // its line in the file
  std::string valor;  // as the dialog shows it (tsim in minutes, Vbus in km/h)
  long min = 0, max = 0;
  std::string unidad;  // of the value and the limits when the file holds another (km/h)
  std::string usado;   // what the dialog's OK takes instead, when not the value itself
};

// The values just read by LeerConfig (the dialog `f` it filled, the values it
// stored in `cfg`) that lie outside the limits their field has: the
// configuration dialog's fixed limits (with those that follow from the
// stored ranges and from N), N outside 1..6, and the current parameters
// against the stored ranges as the temporary parameters dialog limits them.
// Only the fields the dialogs show for this configuration count. In file
// order.
std::vector<FueraDeLimite> FueraDeLimites(const FormularioConfig& f, const Configuracion& cfg);

// "tsim (línea 12) = 14, límites 15..90"
std::string TextoFueraDeLimite(const FueraDeLimite& v);
// One such line for each value.
std::string TextoFueraDeLimites(const std::vector<FueraDeLimite>& v);

// The window opening a file: shows the list as information (message 00205)
// when there is one.
void AvisaFueraDeLimites(const FormularioConfig& f, const Configuracion& cfg, Interfaz& ui);

}  // namespace vadro
