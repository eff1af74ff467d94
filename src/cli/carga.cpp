/*
 * Prepares a batch run's configuration and turns each kind of refusal into an exit status. The two
 * path helpers let a path given in the options win over the standard file name. CargaConfiguracion
 * reads the defaults, then the run's own file on top of them, then checks limits, and lastly
 * confirms the form; an empty result means the run may go on.
 */
#include "cli/carga.h"

#include <ostream>

#include "common/archivos.h"
#include "common/fallo.h"
#include "model/configfile.h"
#include "model/formconfig.h"
#include "model/limites.h"
#include "model/valores.h"
#include "text/codigos.h"
#include "text/interfaz.h"

namespace vadro {

std::string RutaDefectos(const OpcionesLote& op) {
  return op.defectos.empty() ? RutaLectura("VADRO.DEF") : op.defectos;
}

std::string RutaMensajes(const OpcionesLote& op) {
  return op.mensajes.empty() ? RutaLectura("VADRO.MSG") : op.mensajes;
}

std::optional<int> CargaConfiguracion(const OpcionesLote& op, Configuracion& cfg, Interfaz& ui,
                                      std::ostream& err) {
  const std::string defectos = RutaDefectos(op);
  try {
    IniciarValoresSinVentanas(cfg, ui, defectos);
  } catch (const FalloLectura& f) {
    err << "vadro-lote: " << f.Explicacion() << '\n';
    return kSalidaError;
  } catch (const FalloEstandar& f) {
    err << "vadro-lote: no se puede leer el archivo de parámetros por defecto '" << defectos
        << "': " << f.what() << '\n';
    return kSalidaError;
  }

  FormularioConfigMemoria f;
  try {
    LeerConfig(cfg, op.configuracion, f, ui);
  } catch (const FalloLectura& e) {
    err << "vadro-lote: " << e.Explicacion() << '\n';
    return kSalidaError;
  } catch (const FalloEstandar& e) {
    err << "vadro-lote: no se puede leer el archivo de configuración '" << op.configuracion
        << "': " << e.what() << '\n';
    return kSalidaError;
  }

  const std::vector<FueraDeLimite> fuera = FueraDeLimites(f, cfg);
  if (!fuera.empty() && !op.aceptarFueraDeRango) {
    ui.Mensaje(kMsgFueraDeLimites, 'E', TextoFueraDeLimites(fuera));
    err << "vadro-lote: corrida rechazada; con --aceptar-fuera-de-rango se corre con esos valores tal "
           "como están.\n";
    return kSalidaRechazo;
  }
  // Values are left here only when the option accepted them. An empty `usado` means the value is
  // run unchanged.
  for (const FueraDeLimite& v : fuera)
    err << "Aviso: " << TextoFueraDeLimite(v) << "; se usa " << (v.usado.empty() ? "tal como está" : v.usado)
        << ".\n";

  if (!AceptarDialogoConfig(f, cfg, ui)) return kSalidaRechazo;
  return std::nullopt;
}

}  // namespace vadro
