#include "engine/eventos.h"

#include "common/numeros.h"
#include "text/codigos.h"
#include "text/interfaz.h"

namespace vadro {

namespace {

// The best candidate of the scan so far.
struct Mejor {
  int slot;
  double tiempo;
  int sitio;
  int bus;
};

// The choice with its tie rules, slot by slot: an earlier time wins; on an
// equal time the bus nearer the exit goes first (a berth-0 event neither
// takes over nor is displaced); one bus's events must sit with the higher
// berth in the lower slot. False on that wrong order.
bool Compara(Mejor& b, int i, const Evento& e) {
  if (e.tiempo < b.tiempo) {
    b = {i, e.tiempo, e.sitio, e.bus};
  } else if (e.tiempo == b.tiempo && e.bus != b.bus) {
    if (e.sitio != 0 && e.sitio < b.sitio) b = {i, b.tiempo, e.sitio, e.bus};
  } else if (e.tiempo == b.tiempo && e.sitio != 0 && e.sitio > b.sitio) {
    return false;
  }
  return true;
}

// Only when some slot's time equals the best time met before it.
int ConEmpates(Motor& m) {
  const Evento& p = m.Eventos[1];
  Mejor b{1, p.tiempo, p.sitio, p.bus};
  if (AlgunaRanura(m, 2, [&](int i) { return !Compara(b, i, m.Eventos[i]); })) {
    m.ui->Mensaje(kMsgOrdenEventos, 'E');
    // The table would fail the same way at every cycle: end the repetition.
    m.falla = Falla::OrdenEventos;
    m.FinForzado = true;
    return 0;
  }
  return b.slot;
}

}  // namespace

namespace interno {

bool ProgramarEnReserva(Motor& m, int16_t tipo, int16_t sitio, double tiempo, int bus) {
  int i = kMaxEventos + 1;
  while (i <= kCapacidadEventos && m.Eventos[i].tipo != evLibre) ++i;
  if (i > kCapacidadEventos) {
    m.ui->Mensaje(kMsgTablaLlena, 'E');
    // A lost event can keep buses from ever leaving: end the repetition instead.
    m.falla = Falla::TablaLlena;
    m.FinForzado = true;
    return true;
  }
  Escribe(m.Eventos[i], tipo, sitio, tiempo, bus);
  if (tipo != evLibre && i > m.ultimoSlot) m.ultimoSlot = i;
  return false;
}

void BajarUltimo(Motor& m) {
  int u = m.ultimoSlot - 1;
  while (u > kMaxEventos && m.Eventos[u].tipo == evLibre) --u;
  m.ultimoSlot = u > kMaxEventos ? u : MasAlta(m.ocupadas);
}

}  // namespace interno

// Most choices involve no equal times: a running minimum without branches
// finds them, and notes whether any slot's time equalled the best time met
// before it. Without such a tie the tie rules never apply, so the earliest
// slot of the smallest time is the choice; with one, the rules decide.
int ProximoEvento(Motor& m) {
  const Evento* ev = m.Eventos;
  double t = ev[1].tiempo;
  int mejor = 1;
  bool empate = false;
  AlgunaRanura(m, 2, [&](int i) {
    const double ti = ev[i].tiempo;
    empate |= ti == t;
    const bool menor = ti < t;
    mejor = menor ? i : mejor;
    t = menor ? ti : t;
    return false;
  });
  return empate ? ConEmpates(m) : mejor;
}

void LiberarEventos(Motor& m) {
  for (int i = 1; i <= kCapacidadEventos; ++i) m.Eventos[i] = Evento{};
  m.ocupadas = 0;
  m.ultimoSlot = 0;
}

}  // namespace vadro
