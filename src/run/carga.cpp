/*
 * Turns the batch options into a configuration ready to run, or into an exit status.
 * CargaConfiguracion drives the chain: the defaults go in first, the configuration file is then
 * read into cfg and an in-memory dialog, and AceptaConfiguracion checks that dialog against the
 * limits before its OK. An empty optional means the run may go on; a value is the status to leave
 * with.
 */
#include "run/carga.h"

#include <ostream>

#include "common/archivos.h"
#include "common/fallo.h"
#include "common/motivos.h"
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

// The paths come from the same functions the loading uses, so a defaults file found by the search
// is listed under the path CargaDefectos opens.
std::vector<Entrada> EntradasDe(const OpcionesLote& op) {
  return {{"la configuración", op.configuracion},
          {"el archivo de parámetros por defecto", RutaDefectos(op)},
          {"el archivo de mensajes", RutaMensajes(op)}};
}

std::optional<int> CargaDefectos(const OpcionesLote& op, Configuracion& cfg, Interfaz& ui,
                                 std::ostream& err) {
  const std::string defectos = RutaDefectos(op);
  try {
    IniciaValoresSinVentanas(cfg, ui, defectos);
  } catch (const FalloLectura& f) {
    err << op.programa << ": " << f.Explicacion() << '\n';
    return kSalidaError;
  } catch (const FalloEstandar& f) {
    err << op.programa << ": no se puede leer el archivo de parámetros por defecto '" << defectos
        << "': " << MotivoEnEspanol(f, false);
    // The places searched are named only when the path came from the search and the file is
    // absent. A path given in the options, or a file that exists but cannot be read, gets the
    // reason alone.
    if (op.defectos.empty() && !ExisteArchivo(defectos))
      err << " (se buscó en " << LugaresBuscados("VADRO.DEF") << ")";
    err << '\n';
    return kSalidaError;
  }
  return std::nullopt;
}

std::optional<int> AceptaConfiguracion(const OpcionesLote& op, FormularioConfig& f, Configuracion& cfg,
                                       Interfaz& ui, std::ostream& err) {
  const std::vector<FueraDeLimite> fuera = FueraDeLimites(f, cfg);
  if (!fuera.empty() && !op.aceptarFueraDeRango) {
    ui.Mensaje(kMsgFueraDeLimites, 'E', TextoFueraDeLimites(fuera));
    err << op.programa
        << ": corrida rechazada; con --aceptar-fuera-de-rango se corre con esos valores tal como están.\n";
    return kSalidaRechazo;
  }
  // The list is non-empty here only with aceptarFueraDeRango set, so these are warnings and the
  // run goes on.
  for (const FueraDeLimite& v : fuera)
    err << "Aviso: " << TextoFueraDeLimite(v) << "; se usa " << (v.usado.empty() ? "tal como está" : v.usado)
        << ".\n";
  if (!AceptaDialogoConfig(f, cfg, ui)) return kSalidaRechazo;
  return std::nullopt;
}

std::optional<int> CargaConfiguracion(const OpcionesLote& op, Configuracion& cfg, Interfaz& ui,
                                      std::ostream& err) {
  // The test is on whether a status is present, not on its value, so even status 0 would stop
  // here.
  if (auto s = CargaDefectos(op, cfg, ui, err)) return s;
  FormularioConfigMemoria f;
  try {
    LeerConfig(cfg, op.configuracion, f, ui);
  } catch (const FalloLectura& e) {
    err << op.programa << ": " << e.Explicacion() << '\n';
    return kSalidaError;
  } catch (const FalloEstandar& e) {
    err << op.programa << ": no se puede leer el archivo de configuración '" << op.configuracion
        << "': " << MotivoEnEspanol(e, false) << '\n';
    return kSalidaError;
  }
  return AceptaConfiguracion(op, f, cfg, ui, err);
}

}  // namespace vadro
