#pragma once
// A configuration file made runnable without the dialog: the defaults file,
// the configuration file, the values outside the dialogs' limits, and the
// dialog's OK.
#include <iosfwd>
#include <optional>

#include "model/datosparadero.h"
#include "run/opcioneslote.h"
#include "run/salida.h"

namespace vadro {

class FormularioConfig;
class Interfaz;

// Exit statuses.
inline constexpr int kSalidaInforme = 0;  // report written with every repetition asked for
inline constexpr int kSalidaRechazo = 1;  // the configuration or a pre-run check refused the run
inline constexpr int kSalidaError = 2;    // usage, file or format error
inline constexpr int kSalidaCorta = 3;    // report written for fewer repetitions than asked

// Reads the defaults and the configuration the options name and accepts the
// configuration as the dialog's OK would. Returns the exit status when the
// run cannot go on, after printing why to `err` (a file or format error
// names the file, the line and the field; values outside the dialogs'
// limits are listed, or with --aceptar-fuera-de-rango warned about one by
// one).
std::optional<int> CargaConfiguracion(const OpcionesLote& op, Configuracion& cfg, Interfaz& ui,
                                      std::ostream& err);

// Its two steps: the start values with the defaults file; and, once
// LeerConfig has filled the dialog `f`, the values outside the limits and OK.
std::optional<int> CargaDefectos(const OpcionesLote& op, Configuracion& cfg, Interfaz& ui, std::ostream& err);
std::optional<int> AceptaConfiguracion(const OpcionesLote& op, FormularioConfig& f, Configuracion& cfg,
                                       Interfaz& ui, std::ostream& err);

// The defaults and message files the options name, or those found as the
// windows find them.
std::string RutaDefectos(const OpcionesLote& op);
std::string RutaMensajes(const OpcionesLote& op);
// The files the run reads, which no output may be written over.
std::vector<Entrada> EntradasDe(const OpcionesLote& op);

}  // namespace vadro
