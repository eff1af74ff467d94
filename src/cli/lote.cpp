#include "cli/lote.h"

#include <unistd.h>

#include <memory>
#include <ostream>

#include "cli/consola.h"
#include "cli/paralelo.h"
#include "cli/progreso.h"
#include "cli/salida.h"
#include "common/aleatorio.h"
#include "common/archivos.h"
#include "common/escritura.h"
#include "common/fallo.h"
#include "engine/corrida.h"
#include "engine/simulable.h"
#include "generation/chequeos.h"
#include "text/codigos.h"

namespace vadro {

namespace {

// A repetition that the engine cut short (00540, 00550, 00650, 00657) ends
// the run with the report of those before it: a script must be able to tell.
int SalidaSegunCorrida(int pedidas, int promediadas, bool ultimaCortada, std::ostream& err) {
  if (pedidas == 1 && ultimaCortada) {
    err << "vadro-lote: la repetición se cortó antes de terminar; el informe cubre lo simulado hasta "
           "entonces (0 de 1 repeticiones completas).\n";
    return kSalidaCorta;
  }
  if (pedidas > 1 && promediadas < pedidas) {
    err << "vadro-lote: la corrida se cortó: el informe promedia " << promediadas << " de las " << pedidas
        << " repeticiones pedidas.\n";
    return kSalidaCorta;
  }
  return kSalidaInforme;
}

}  // namespace

int EjecutaLote(const OpcionesLote& op, std::ostream& err) {
  InterfazConsola ui(err, op.detalle);
  ui.FijarArchivoMensajes(RutaMensajes(op));
  if (auto error = SalidaSobreEntrada(op.salida, {{"la configuración", op.configuracion},
                                                  {"el archivo de parámetros por defecto", RutaDefectos(op)},
                                                  {"el archivo de mensajes", RutaMensajes(op)}})) {
    err << "vadro-lote: " << *error << ".\n";
    return kSalidaError;
  }
  try {
    CompruebaEscritura(op.salida, op.anexar);
  } catch (const FalloEstandar& fallo) {
    err << "Error: " << fallo.what() << " (" << op.salida << ")\n";
    return kSalidaError;
  }
  Configuracion cfg;
  Preparacion prep;
  Motor primero;
  if (auto salida = CargaConfiguracion(op, cfg, ui, err)) return *salida;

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
  uint32_t semilla = op.semilla ? *op.semilla : SemillaNueva();
  ctl.semillaCorrida = semilla;
  ctl.semillaFijada = true;
  err << "Semilla de la corrida: " << semilla << '\n';

  ResultadoParalelo res;
  std::unique_ptr<AcumuladorCorridas> acumulado;
  try {
    if (!ChequeosPrevios(cfg, prep, primero, ui)) return kSalidaRechazo;
    if (!ModeloSimulable(cfg, prep, ui)) return kSalidaRechazo;

    acumulado = std::make_unique<AcumuladorCorridas>(ctl.NRep, cfg.dp.N);
    AcumuladorCorridas& ac = *acumulado;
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
    res = CorrerEnParalelo(cfg, prep, ctl, semilla, op.hilos, ac, mostrar,
                           [&](int hechas) { progreso.Avanza(hechas); });
    progreso.Termina();
  } catch (const FalloEstandar& fallo) {
    // A failure of the checks or of a repetition: the results file is not
    // touched, and not named.
    err << "Error: " << fallo.what() << " (corrida de " << op.configuracion << ")\n";
    return kSalidaRechazo;
  }
  if (res.abortada || !acumulado->HayInforme() || !res.ultima) {
    err << "vadro-lote: la corrida terminó sin informe; el archivo de resultados no se modificó.\n";
    return kSalidaRechazo;
  }
  try {
    EscribeInforme(cfg, prep, *acumulado, *res.ultima, ctl, ui, op.salida, op.anexar);
  } catch (const FalloEstandar& fallo) {
    err << "Error: " << fallo.what() << " (" << op.salida << ")\n";
    return kSalidaError;
  }
  err << "Informe escrito en " << NombreSalida(op.salida) << '\n';
  return SalidaSegunCorrida(ctl.NRep, acumulado->Estad().nCorridas, res.ultima->FinForzado, err);
}

}  // namespace vadro
