#include "engine/bucle.h"

#include "common/numeros.h"
#include "engine/aguasabajo.h"
#include "engine/eventos.h"
#include "engine/llegadas.h"
#include "engine/sitios.h"
#include "engine/transferencia.h"
#include "text/codigos.h"
#include "text/interfaz.h"

namespace vadro {

namespace {

constexpr double kTick = kIntervaloReloj;

// The queue at the tick instants up to t not yet sampled (an event at the
// very instant of a tick counts on the side the table's order puts it). The
// ticks of an animated repetition are not in the event table, so its loop
// samples before each event instead; a tick's own call then finds nothing left.
void MuestreaCola(Motor& m, double t) {
  std::vector<int32_t>& s = m.SerieCola;
  while (s.size() < s.capacity() && kTick * static_cast<double>(s.size() + 1) <= t)
    s.push_back(m.LCola > 0 ? m.LCola : 0);
}

void Prologo(Motor& m) {
  const DatosParadero& dp = m.cfg->dp;
  ControlCorrida& ctl = *m.ctl;
  m.reloj = 0;
  IniciaConstantesDS(m);
  m.vista.monitor->MuestraCorrida(ctl.NCorrida);
  if (ctl.NRep > 1) ctl.SimAnim = false;
  ctl.AnimCorrida = ctl.SimAnim;
  if (m.Linic >= 1) {
    m.ColaPrim = 1;
    m.PColaPrim = m.BusN(1);
    m.LCola = m.Linic;
    EntrarDesdeCola(m, 0);
  }
  if (ctl.NRep > 1 || !ctl.SimAnim) ProgramarEvento(m, evReloj, 0, kTick, 0);
  if (m.AnimOn()) {
    m.vista.animacion->RelojAnim(16, 352, 0);
    m.vista.animacion->DibujaCola(m);
  }
  const int primero = m.Linic + 1;
  const Bus* p = m.BusN(primero);
  const double t = dp.HaySemUS && p ? p->tLlegada : Intervalo(m);
  ProgramarEvento(m, evLlegada, 0, t, primero);
  // Only a full table in the prologue itself could have cut the repetition.
  m.FinForzado = m.falla != Falla::Ninguna;
  m.ColaFinTomada = false;
  m.LColaFin = 0;
}

}  // namespace

// Far beyond what the slowest stop the configuration allows needs to clear
// the period's buses (hundreds of seconds per stop for fewer than 1500 buses):
// only a repetition that cannot end reaches it.
double LimiteReloj(const Motor& m) {
  return 1000 * m.cfg->dp.tsim * 3600 + 86400;
}

namespace {
// Buses inside the stop area and the queue head move only through events of
// their own. Arrivals never stop (buses beyond the table keep coming) and
// just join the queue: with a queue and nothing else but arrivals and the
// clock tick pending, no bus can ever move again.
bool Atascada(const Motor& m) {
  if (m.LCola <= 0) return false;
  return !AlgunaRanura(m, 1, [&m](int i) {
    const int16_t t = m.Eventos[i].tipo;
    return t != evReloj && t != evLlegada;
  });
}

// What the cycle does once an event's handler has run. Inlined into the
// dispatch with whether the event was an arrival or the tick known there: the
// only events after which the stop can be stuck (see Atascada) are not told
// apart from the others by a test of their type.
template <bool Animada, bool ConVista, bool LlegadaOReloj>
[[gnu::always_inline]] inline void TrasEvento(Motor& m, int i, double fin, double limite) {
  ++m.nEventos;
  if (Animada && m.AnimOn()) {
    m.vista.animacion->RelojAnim(16, 352, static_cast<long>(Round(m.reloj)));
    m.vista.animacion->ResumenAnim(m);
    m.vista.animacion->DibujaSitios(m);
    m.vista.animacion->DibujaSemaforos(m, m.reloj);
  }
  if ((m.reloj >= fin && !m.ColaFinTomada) || (m.reloj < fin && m.busUlt == m.nBusObj)) {
    m.LColaFin = m.LCola > 0 ? m.LCola : 0;
    m.ColaFinTomada = true;
  }
  if (ConVista)
    Sondear(m);
  else
    m.ctl->BorraPeticiones();
  LiberarEvento(m, i);
  if (!m.FinForzado && m.nSalidos != m.nBusObj) {
    // Nobody may be there to press Terminar: a repetition that cannot end
    // is ended.
    // Once stuck, only arrivals and ticks are processed: looking then keeps
    // the scan off the other events.
    if (LlegadaOReloj && Atascada(m)) {
      m.ui->Mensaje(kMsgSinEventos, 'E');
      m.falla = Falla::Atascada;
      m.FinForzado = true;
    } else if (m.reloj > limite) {
      m.ui->Mensaje(kMsgLimiteTiempo, 'E');
      m.falla = Falla::Limite;
      m.FinForzado = true;
    }
  }
}

// The event's handler, then the rest of the cycle. Inlined into the cycle:
// one call fewer per event.
// `previo` is the time of the event before this one.
template <bool Animada, bool ConVista>
[[gnu::always_inline]] inline void Despacha(Motor& m, int i, double previo, double fin, double limite) {
  const Evento& e = m.Eventos[i];
  switch (e.tipo) {
    case evLlegada:
      Llegada(m, i);
      TrasEvento<Animada, ConVista, true>(m, i, fin, limite);
      return;
    case evFinTransf:
      FinTransf(m, i);
      break;
    case evSitioLibre:
      SitioLibre(m, i);
      break;
    case evReloj:
      MostrarReloj(m, m.reloj, previo);
      TrasEvento<Animada, ConVista, true>(m, i, fin, limite);
      return;
    case evEnSitio:
      EnSitio(m, i);
      break;
    case evAvance:
      Avance(m, i);
      break;
    case evDecide:
      Decidir(m, e.bus, e.sitio, e.tiempo);
      break;
    case evSalidaDS:
      SalidaDiferida(m, i);
      break;
    case evCruceDS:
      CruceDS(m, i);
      break;
    default:
      break;  // codes never scheduled are consumed without effect
  }
  TrasEvento<Animada, ConVista, false>(m, i, fin, limite);
}

// The cycle, built for what the run shows. A repetition that starts without
// animation never gets it back (the poll can only switch it off): no drawing
// test. With the silent view nothing can set a request while the loop runs
// (only a view's calls do), so its poll would only clear them: no call.
// False when the clock went back (00560).
template <bool Animada, bool ConVista>
bool Ciclo(Motor& m) {
  const double fin = m.cfg->dp.tsim * 3600;
  const double limite = LimiteReloj(m);
  do {
    const int i = ProximoEvento(m);
    if (i == 0) continue;
    const double previo = m.reloj;
    m.reloj = m.Eventos[i].tiempo;
    m.busUlt = m.Eventos[i].bus;
    if (m.reloj < previo) {
      m.vista.animacion->FijaRepintaAnim(false);
      m.ui->Mensaje(kMsgRelojAtras, 'E');
      return false;
    }
    if (Animada) MuestreaCola(m, m.reloj);
    if (Animada && m.AnimOn()) m.vista.animacion->DibujaSemaforos(m, m.reloj);
    Despacha<Animada, ConVista>(m, i, previo, fin, limite);
  } while (m.nSalidos != m.nBusObj && !m.FinForzado);
  return true;
}

}  // namespace

FinRepeticion SimularCorrida(Motor& m) {
  ControlCorrida& ctl = *m.ctl;
  Prologo(m);
  const bool vista = !m.vista.Muda();
  const bool relojEnOrden = vista && m.AnimOn() ? Ciclo<true, true>(m)
                            : vista             ? Ciclo<false, true>(m)
                                                : Ciclo<false, false>(m);
  if (!relojEnOrden) return FinRepeticion::Abortada;
  m.TMedido = m.reloj - m.T0Med;
  if (ctl.PidTerminar) return FinRepeticion::Terminada;
  if (m.FinForzado) return FinRepeticion::Interrumpida;
  return FinRepeticion::Completa;
}

void MostrarReloj(Motor& m, double t, double anterior) {
  if (!m.AnimOn()) m.vista.monitor->MuestraTiempo(static_cast<long>(RoundEnLinea(anterior)));
  MuestreaCola(m, t);
  ProgramarEvento(m, evReloj, 0, t + kTick, 0);
}

size_t MuestrasColaMaximas(const Motor& m) {
  // The last event is at most one past the bound, and ticks keep coming until it.
  return static_cast<size_t>(LimiteReloj(m) / kTick) + 2;
}

void Sondear(Motor& m) {
  ControlCorrida& ctl = *m.ctl;
  ctl.BorraPeticiones();
  // Whether the animation was on before this pass: Sin Animación pressed in
  // the same pass as Detener must still end the pause it asked for.
  const bool animada = ctl.SimAnim;
  m.vista.sondeo->ProcesaEventos();
  if (ctl.PidDetener) {
    while (!(ctl.PidTerminar || ctl.PidInterrumpir || ctl.PidContinuar || (animada && ctl.PidSinAnim))) {
      // Without a user nobody could end the pause: it ends at once.
      if (!m.vista.sondeo->HayUsuario()) break;
      m.vista.sondeo->EsperaEventos();
    }
  }
  if (ctl.PidSinAnim) {
    // Off for the rest of the run, also past the measurement origin; the
    // monitor's clock starts ticking from here.
    ctl.SimAnim = false;
    ctl.AnimCorrida = false;
    if (!HayEvento(m, evReloj, 0, 0)) ProgramarEvento(m, evReloj, 0, m.reloj + kTick, 0);
  }
  if (ctl.PidTerminar) {
    m.FinForzado = true;
    ctl.NCorrida = 0;
  } else if (ctl.PidInterrumpir) {
    m.FinForzado = true;
  }
}

}  // namespace vadro
