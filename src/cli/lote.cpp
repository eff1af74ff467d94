#include "cli/lote.h"

#include <unistd.h>

#include <ostream>

#include "cli/consola.h"
#include "cli/progreso.h"
#include "common/aleatorio.h"
#include "common/archivos.h"
#include "common/fallo.h"
#include "corrida/corrida.h"
#include "model/configfile.h"
#include "model/formconfig.h"
#include "model/valores.h"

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

}  // namespace

int EjecutaLote(const OpcionesLote& op, std::ostream& err) {
  ConsolaConProgreso ui(err, op.detalle);
  ui.FijarArchivoMensajes(op.mensajes.empty() ? RutaLectura("VADRO.MSG") : op.mensajes);
  Configuracion cfg;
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
  ctl.semillaCorrida = op.semilla ? *op.semilla : SemillaDelReloj();
  ctl.semillaFijada = true;
  err << "Semilla de la corrida: " << ctl.semillaCorrida << '\n';

  try {
    CorridaPreparada c;
    if (!PreparaCorrida(cfg, ctl, ui, c)) return kSalidaRechazo;
    AcumuladorCorridas ac(c.NRep, cfg.dp.N);
    Progreso progreso(err, ::isatty(STDERR_FILENO) == 1, c.NRep);
    ui.progreso = &progreso;
    ObservadorProgreso observador(progreso);
    OpcionesRepeticiones rep;
    rep.hilos = op.hilos;
    rep.observador = &observador;
    const DesenlaceCorrida d = CorreRepeticiones(c, ctl, ui, ac, rep);
    progreso.Termina();
    if (!d.informe) {
      err << "vadro-lote: la corrida terminó sin informe; el archivo de resultados no se modificó.\n";
      return kSalidaRechazo;
    }
    EscribeInforme(c, ac, *d.ultima, ctl, ui, VistaMuda::Una(), op.salida, op.anexar, op.reloj);
  } catch (const FalloEstandar& fallo) {
    err << "Error: " << fallo.what() << " (" << op.salida << ")\n";
    return kSalidaError;
  }
  err << "Informe escrito en: " << op.salida << '\n';
  return kSalidaInforme;
}

}  // namespace vadro
