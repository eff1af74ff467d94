/*
 * Carries a run from request to result, keeping in one CorridaHecha how far it got and how it
 * ended. Prepara checks and prepares; then either Corre runs everything, or a caller feeds Toma
 * and ends with Cierra. Both ways make the report through Informa, and Suelta hands the result
 * over. The stage is advanced before each step, so a failure caught there leaves the stage it
 * happened in.
 */
#include "run/correr.h"

#include <utility>

#include "common/fallo.h"
#include "text/interfaz.h"

namespace vadro {

PasosCorrida::PasosCorrida(Configuracion& cfg, ControlCorrida& ctl, Interfaz& ui, PedidoCorrida pedido)
    : cfg_(cfg), ctl_(ctl), ui_(ui), p_(std::move(pedido)) {}

bool PasosCorrida::Prepara() {
  const int n = p_.repeticiones ? *p_.repeticiones : cfg_.NRep;
  h_.desenlace.pedidas = n;
  h_.motivo = RepeticionesFueraDeRango(n);
  if (!h_.motivo.empty()) return false;
  // An animated run stays on the calling thread.
  h_.hilos = p_.animada ? 1 : p_.hilos;
  // The range check has passed, so n is within 1..999 and fits in 16 bits.
  ctl_.NRep = static_cast<int16_t>(n);
  ctl_.SimAnim = p_.animada;
  cfg_.NRep = ctl_.NRep;
  if (!p_.animada) cfg_.SimAnim = false;
  if (p_.semilla) {
    ctl_.semillaCorrida = *p_.semilla;
    ctl_.semillaFijada = true;
  }
  if (p_.alFijar) {
    h_.motivo = p_.alFijar(ctl_);
    if (!h_.motivo.empty()) return false;
  }
  h_.etapa = EtapaCorrida::Preparacion;
  c_ = std::make_unique<CorridaPreparada>();
  try {
    // A refusal here leaves fin at Rechazada and motivo empty; only an exception turns the run
    // into Fallo with a text.
    if (!PreparaCorrida(cfg_, ctl_, ui_, *c_)) return false;
  } catch (const FalloEstandar& f) {
    Falla(f.what());
    return false;
  }
  ac_ = std::make_unique<AcumuladorCorridas>(c_->NRep, cfg_.dp.N);
  h_.etapa = EtapaCorrida::Repeticiones;
  if (p_.alPreparar) p_.alPreparar(*c_, *ac_);
  return true;
}

void PasosCorrida::Corre() {
  OpcionesRepeticiones op;
  op.hilos = h_.hilos;
  op.vista = p_.vista;
  op.observador = p_.observador;
  op.serieCola = p_.serieCola;
  try {
    // The report is made inside this call, before its result reaches h_.desenlace, so Informa has
    // to use the d it is given.
    h_.desenlace = CorreRepeticiones(*c_, ctl_, ui_, *ac_, op, [this](DesenlaceCorrida& d) {
      h_.etapa = EtapaCorrida::Informe;
      Informa(*d.ultima, d);
    });
  } catch (const FalloEstandar& f) {
    Falla(f.what());
    return;
  }
  h_.fin = h_.desenlace.informe ? FinCorrida::ConInforme : FinCorrida::SinInforme;
}

bool PasosCorrida::Toma(const RepeticionHecha& h) {
  return TomaRepeticion(h, ui_, *ac_, h_.desenlace, enOrden_);
}

void PasosCorrida::Cierra(const EstadoRepeticion& ultima) {
  DesenlaceCorrida& d = h_.desenlace;
  // A failure abandons the run, as it abandons one on the calling thread.
  if (!enOrden_.falla.empty()) return Falla(enOrden_.falla);
  if (!d.informe) {
    h_.fin = FinCorrida::SinInforme;
    return;
  }
  // Created once: after Amplia a second Cierra reuses this engine and only replaces its repetition
  // state.
  if (!d.propia) {
    d.propia = std::make_unique<Motor>();
    d.propia->cfg = c_->cfg;
    d.propia->prep = &c_->prep;
    d.propia->ctl = &ctl_;
    d.propia->ui = &ui_;
  }
  static_cast<EstadoRepeticion&>(*d.propia) = ultima;
  d.ultima = d.propia.get();
  h_.etapa = EtapaCorrida::Informe;
  try {
    Informa(*d.ultima, d);
  } catch (const FalloEstandar& f) {
    return Falla(f.what());
  }
  h_.fin = FinCorrida::ConInforme;
}

// Replays the counted results into a new accumulator. With 20 counted and pedidas 50, the replay
// ends with 20 taken and the run still open, so Toma continues with repetition 21. The results are
// moved out before the old accumulator is destroyed.
void PasosCorrida::Amplia(int pedidas) {
  ctl_.NRep = static_cast<int16_t>(pedidas);
  std::vector<ResultadoCorrida> contadas = std::move(ac_->Estad().corridas);
  ac_ = std::make_unique<AcumuladorCorridas>(pedidas, cfg_.dp.N);
  for (const ResultadoCorrida& r : contadas) ac_->Agrega(FinRepeticion::Completa, r);
  h_.desenlace.pedidas = pedidas;
  h_.etapa = EtapaCorrida::Repeticiones;
  h_.modelo = {};
  h_.datos = {};
}

// Moving the pointer leaves the prepared run at the same address, so desenlace.ultima stays valid
// if it points to its engine. Preparada cannot be used afterwards.
CorridaHecha PasosCorrida::Suelta() {
  h_.preparada = std::move(c_);
  return std::move(h_);
}

void PasosCorrida::Falla(const std::string& motivo) {
  h_.fin = FinCorrida::Fallo;
  h_.motivo = motivo;
}

void PasosCorrida::Informa(const Motor& ultima, const DesenlaceCorrida& d) {
  if (p_.soloModelo)
    h_.modelo = ModeloDeCorrida(cfg_, c_->prep, ac_->Estad(), ultima, ctl_,
                                p_.reloj ? p_.reloj() : FechaHoraActual());
  else
    h_.modelo = EscribeInforme(*c_, *ac_, ultima, ctl_, ui_, p_.vista, p_.archivo, p_.anexar, p_.reloj);
  h_.datos = DatosDeCorrida(*c_, d, h_.hilos, p_.programa);
}

CorridaHecha CorreCorrida(Configuracion& cfg, ControlCorrida& ctl, Interfaz& ui, const PedidoCorrida& p) {
  PasosCorrida pasos(cfg, ctl, ui, p);
  if (pasos.Prepara()) pasos.Corre();
  return pasos.Suelta();
}

}  // namespace vadro
