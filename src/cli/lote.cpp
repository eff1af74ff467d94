#include "cli/lote.h"

#include <unistd.h>

#include <ostream>

#include "cli/consola.h"
#include "cli/paralelo.h"
#include "cli/progreso.h"
#include "common/aleatorio.h"
#include "common/archivos.h"
#include "common/fallo.h"
#include "engine/corrida.h"
#include "engine/simulable.h"
#include "generation/chequeos.h"
#include "model/configfile.h"
#include "model/formconfig.h"
#include "model/valores.h"
#include "text/codigos.h"

namespace vadro {

int EjecutaLote(const OpcionesLote& op, std::ostream& err) {
  InterfazConsola ui(err, op.detalle);
  ui.FijarArchivoMensajes(op.mensajes.empty() ? RutaLectura("VADRO.MSG") : op.mensajes);
  Configuracion cfg;
  Preparacion prep;
  Motor primero;
  try {
    IniciarValores(cfg, ui, op.defectos.empty() ? RutaLectura("VADRO.DEF") : op.defectos);
    FormularioConfigMemoria f;
    LeerConfig(cfg, op.configuracion, f, ui);
    if (!AceptarDialogoConfig(f, cfg, ui)) return kSalidaRechazo;
  } catch (const FalloEstandar& fallo) {
    err << "Error: " << fallo.what() << " (" << op.configuracion << ")\n";
    return kSalidaError;
  }

  ControlCorrida ctl;
  ctl.NRep = op.repeticiones ? static_cast<int16_t>(*op.repeticiones) : cfg.NRep;
  if (ctl.NRep < 1 || ctl.NRep > 999) {
    err << "vadro-lote: el número de repeticiones del archivo (" << ctl.NRep
        << ") está fuera del rango 1..999; indique --repeticiones.\n";
    return kSalidaError;
  }
  if (op.detalle && ctl.NRep > 1) {
    err << "vadro-lote: el resumen detallado por bus (--detalle) sólo se puede pedir con una repetición;"
           " esta corrida tiene "
        << ctl.NRep << ".\n";
    return kSalidaError;
  }
  ctl.SimAnim = false;  // no animation without a window
  cfg.NRep = ctl.NRep;
  cfg.SimAnim = false;
  uint32_t semilla = op.semilla ? *op.semilla : SemillaDelReloj();
  ctl.semillaCorrida = semilla;
  ctl.semillaFijada = true;
  err << "Semilla de la corrida: " << semilla << '\n';

  try {
    if (!ChequeosPrevios(cfg, prep, primero, ui)) return kSalidaRechazo;
    if (!ModeloSimulable(cfg, prep, ui)) return kSalidaRechazo;

    AcumuladorCorridas ac(ctl.NRep, cfg.dp.N);
    Progreso progreso(err, ::isatty(STDERR_FILENO) == 1, ctl.NRep);
    bool avisoMostrado = false;
    auto mostrar = [&](const AvisoDiferido& a) {
      if (EsAvisoAjuste(a.codigo)) {
        if (avisoMostrado) return;
        avisoMostrado = true;
      }
      progreso.Termina();
      ui.Mensaje(a.codigo, a.tipo, a.detalle);
    };
    ResultadoParalelo res = CorrerEnParalelo(cfg, prep, ctl, semilla, op.hilos, ac, mostrar,
                                             [&](int hechas) { progreso.Avanza(hechas); });
    progreso.Termina();
    if (res.abortada || !ac.HayInforme() || !res.ultima) {
      err << "vadro-lote: la corrida terminó sin informe; el archivo de resultados no se modificó.\n";
      return kSalidaRechazo;
    }
    EscribeInforme(cfg, prep, ac, *res.ultima, ctl, ui, op.salida, op.anexar);
  } catch (const FalloEstandar& fallo) {
    err << "Error: " << fallo.what() << " (" << op.salida << ")\n";
    return kSalidaError;
  }
  err << "Informe escrito en: " << op.salida << '\n';
  return kSalidaInforme;
}

}  // namespace vadro
