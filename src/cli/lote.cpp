#include "cli/lote.h"

#include <unistd.h>

#include <ostream>

#include "cli/espanol.h"
#include "cli/exportaciones.h"
#include "common/aleatorio.h"
#include "common/archivos.h"
#include "common/escritura.h"
#include "common/fallo.h"
#include "corrida/consola.h"
#include "corrida/corrida.h"
#include "corrida/progreso.h"
#include "corrida/salida.h"

namespace vadro {

namespace {

// The progress bar follows the repetitions as the run takes them.
class ObservadorProgreso : public ObservadorCorrida {
 public:
  explicit ObservadorProgreso(Progreso& p) : p_(p) {}
  void Avance(int hechas, int) override { p_.Avanza(hechas); }

 private:
  Progreso& p_;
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
  if (d.pedidas == 1 && d.fin == FinRepeticion::Interrumpida) {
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
  ui.FijarArchivoMensajes(RutaMensajes(op));
  if (auto error = SalidaSobreEntrada(op.salida, EntradasDe(op))) {
    err << "vadro-lote: " << *error << ".\n";
    return kSalidaError;
  }
  try {
    CompruebaEscritura(op.salida, op.anexar);
  } catch (const FalloEstandar& fallo) {
    err << "vadro-lote: " << FalloDeArchivo(op.salida, fallo, true) << '\n';
    return kSalidaError;
  }
  if (auto salida = CompruebaExportaciones(op, err)) return *salida;
  Configuracion cfg;
  if (auto salida = CargaConfiguracion(op, cfg, ui, err)) return *salida;

  ControlCorrida ctl;
  ctl.NRep = op.repeticiones ? static_cast<int16_t>(*op.repeticiones) : cfg.NRep;
  if (const std::string fuera = RepeticionesFueraDeRango(ctl.NRep); !fuera.empty()) {
    err << "vadro-lote: " << fuera << ".\n";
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
  ctl.semillaCorrida = op.semilla ? *op.semilla : SemillaNueva();
  ctl.semillaFijada = true;
  err << "Semilla de la corrida: " << ctl.semillaCorrida << '\n';

  CorridaPreparada c;
  DesenlaceCorrida d;
  try {
    if (!PreparaCorrida(cfg, ctl, ui, c)) return kSalidaRechazo;
  } catch (const FalloEstandar& fallo) {
    // A failure of the checks: the results file is not touched, nor named.
    err << "Error: " << MotivoEnEspanol(fallo, false) << " (corrida de " << op.configuracion << ")\n";
    return kSalidaRechazo;
  }
  AcumuladorCorridas ac(c.NRep, cfg.dp.N);
  ExportacionCorrida exportacion(op.exportar, c, ac);
  try {
    Progreso progreso(err, ::isatty(STDERR_FILENO) == 1, c.NRep);
    ui.progreso = &progreso;
    ObservadorProgreso observador(progreso);
    OpcionesRepeticiones rep;
    rep.hilos = op.hilos;
    rep.observador = &observador;
    rep.serieCola = op.exportar.serieCola;
    d = CorreRepeticiones(c, ctl, ui, ac, rep);
    progreso.Termina();
    ui.progreso = nullptr;
  } catch (const FalloEstandar& fallo) {
    err << "Error: " << MotivoEnEspanol(fallo, false) << " (corrida de " << op.configuracion << ")\n";
    return kSalidaRechazo;
  }
  if (!d.informe) {
    err << "vadro-lote: la corrida terminó sin informe; el archivo de resultados no se modificó.\n";
    return kSalidaRechazo;
  }
  ModeloResultados mod;
  try {
    mod = EscribeInforme(c, ac, *d.ultima, ctl, ui, VistaMuda::Una(), op.salida, op.anexar, op.reloj);
  } catch (const FalloEstandar& fallo) {
    err << "vadro-lote: " << FalloDeArchivo(op.salida, fallo, true) << '\n';
    return kSalidaError;
  }
  err << "Informe escrito en " << NombreSalida(op.salida) << '\n';
  if (!exportacion.Escribe(mod, DatosDeCorrida(c, d, op.hilos, "vadro-lote"), err)) return kSalidaError;
  return SalidaSegunCorrida(d, err);
}

}  // namespace vadro
