/*
 * Carries one batch run from its parsed options to an exit status. Paths, exports and the
 * configuration are checked before any repetition starts; then CorreCorrida gets a request holding
 * two callbacks and an observer, and its outcome becomes a message and a status. The progress
 * display and the exporter stay empty until the alPreparar callback fills them, so the observer
 * and the code after the run depend on it.
 */
#include "cli/lote.h"

#include <unistd.h>

#include <optional>
#include <ostream>

#include "cli/espanol.h"
#include "cli/exportaciones.h"
#include "common/aleatorio.h"
#include "common/archivos.h"
#include "common/escritura.h"
#include "common/fallo.h"
#include "common/motivos.h"
#include "run/consola.h"
#include "run/correr.h"
#include "run/progreso.h"
#include "run/salida.h"

namespace vadro {

namespace {

// The progress bar follows the repetitions as the run takes them.
class ObservadorProgreso : public ObservadorCorrida {
 public:
  // Keeps a reference to the optional because it is still empty when the observer is built. Avance
  // dereferences it unchecked, so alPreparar must have filled it by then.
  explicit ObservadorProgreso(std::optional<Progreso>& p) : p_(p) {}
  void Avance(int hechas, int) override { p_->Avanza(hechas); }

 private:
  std::optional<Progreso>& p_;
};

// Messages the run shows close the progress line first.
class ConsolaConProgreso : public InterfazConsola {
 public:
  ConsolaConProgreso(std::ostream& err, bool detalle) : InterfazConsola(err, detalle) {}
  Progreso* progreso = nullptr;
  Boton Mensaje(std::string_view codigo, char tipo, std::string_view detalle = {}) override {
    if (progreso) progreso->Termina();
    return InterfazConsola::Mensaje(codigo, tipo, detalle);
  }
};

// A repetition that the engine cut short (00540, 00550, 00650, 00657) ends
// the run with the report of those before it: a script must be able to tell.
int SalidaSegunCorrida(const DesenlaceCorrida& d, std::ostream& err) {
  if (!CorridaCorta(d)) return kSalidaInforme;
  // A single repetition cut short has no complete one to average, so it gets its own text.
  // Otherwise, with 7 counted of 10 asked, the message says 7 of 10. Both cases return the same
  // status.
  if (UnicaCortada(d)) {
    err << "vadro-lote: la repetición se cortó antes de terminar; el informe cubre lo simulado hasta "
           "entonces (0 de 1 repeticiones completas).\n";
    return kSalidaCorta;
  }
  err << "vadro-lote: la corrida se cortó: el informe promedia " << d.contadas << " de las " << d.pedidas
      << " repeticiones pedidas.\n";
  return kSalidaCorta;
}

}  // namespace

int EjecutaLote(const OpcionesLote& op, std::ostream& err) {
  ConsolaConProgreso ui(err, op.detalle);
  ui.FijaArchivoMensajes(RutaMensajes(op));
  if (auto error = SalidaSobreEntrada(op.salida, EntradasDe(op))) {
    err << "vadro-lote: " << *error << ".\n";
    return kSalidaError;
  }
  try {
    // Tried before the simulation, so that a results file that can't be written is reported now
    // and not after all the repetitions.
    CompruebaEscritura(op.salida, op.anexar);
  } catch (const FalloEstandar& fallo) {
    err << "vadro-lote: " << FalloDeArchivo(op.salida, fallo, true) << '\n';
    return kSalidaError;
  }
  if (auto salida = CompruebaExportaciones(op, err)) return *salida;
  Configuracion cfg;
  if (auto salida = CargaConfiguracion(op, cfg, ui, err)) return *salida;

  ControlCorrida ctl;
  std::optional<ExportacionCorrida> exportacion;
  std::optional<Progreso> progreso;
  ObservadorProgreso observador(progreso);
  PedidoCorrida p;
  p.repeticiones = op.repeticiones;
  // Tests whether a seed was given, not its value: 0 is a valid seed.
  p.semilla = op.semilla ? *op.semilla : SemillaNueva();
  p.hilos = op.hilos;
  p.archivo = op.salida;
  p.anexar = op.anexar;
  p.reloj = op.reloj;
  p.observador = &observador;
  p.serieCola = op.exportar.serieCola;
  p.programa = "vadro-lote";
  // Returns the reason to refuse the run, or an empty text to go on. The check waits until here
  // because without -r the number of repetitions comes from the configuration file.
  p.alFijar = [&](const ControlCorrida& k) {
    if (op.detalle && k.NRep > 1)
      return "el resumen detallado por bus (--detalle) sólo se puede pedir con una repetición; esta corrida "
             "tiene " +
             std::to_string(k.NRep);
    err << "Semilla de la corrida: " << k.semillaCorrida << '\n';
    return std::string();
  };
  p.alPreparar = [&](CorridaPreparada& c, AcumuladorCorridas& ac) {
    exportacion.emplace(op.exportar, c, ac);
    progreso.emplace(err, ::isatty(STDERR_FILENO) == 1, c.NRep);
    ui.progreso = &*progreso;
  };
  const CorridaHecha h = CorreCorrida(cfg, ctl, ui, p);
  // From here on a message must not close the progress line again.
  ui.progreso = nullptr;
  if (h.fin == FinCorrida::Rechazada) {
    // The preparation's refusal has shown its message.
    if (h.etapa != EtapaCorrida::Comprobacion) return kSalidaRechazo;
    err << "vadro-lote: " << h.motivo << ".\n";
    return kSalidaError;
  }
  if (h.fin == FinCorrida::Fallo && h.etapa != EtapaCorrida::Informe) {
    // A failure of the checks or of a repetition: the results file is not
    // touched, nor named.
    err << "Error: " << MotivoEnEspanol(h.motivo) << " (corrida de " << op.configuracion << ")\n";
    return kSalidaRechazo;
  }
  // Both optionals are dereferenced from here on, which relies on alPreparar having run for each
  // outcome that gets past the returns above.
  progreso->Termina();
  if (h.fin == FinCorrida::Fallo) {
    err << "vadro-lote: " << FalloDeArchivo(op.salida, FalloEstandar(h.motivo), true) << '\n';
    return kSalidaError;
  }
  if (h.fin == FinCorrida::SinInforme) {
    err << "vadro-lote: la corrida terminó sin informe; el archivo de resultados no se modificó.\n";
    return kSalidaRechazo;
  }
  err << "Informe escrito en " << NombreSalida(op.salida) << '\n';
  // Exports follow the report, so a failure here returns the error status although the report is
  // already written, and it hides a short run's status.
  if (!exportacion->Escribe(h.modelo, h.datos, err)) return kSalidaError;
  return SalidaSegunCorrida(h.desenlace, err);
}

}  // namespace vadro
