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
[[gnu::always_inline]] inline bool Compara(Mejor& b, int i, const Evento& e) {
  if (e.tiempo < b.tiempo) {
    b = {i, e.tiempo, e.sitio, e.bus};
  } else if (e.tiempo == b.tiempo && e.bus != b.bus) {
    if (e.sitio != 0 && e.sitio < b.sitio) b = {i, b.tiempo, e.sitio, e.bus};
  } else if (e.tiempo == b.tiempo && e.sitio != 0 && e.sitio > b.sitio) {
    return false;
  }
  return true;
}

// From slot i, the first whose time equals the best time met before it: up
// to there the rules reduce to the running minimum, whose best slot is
// `mejor`.
int ConEmpates(Motor& m, int i, int mejor) {
  const Evento& p = m.Eventos[mejor];
  Mejor b{mejor, p.tiempo, p.sitio, p.bus};
  if (AlgunaRanura(m, i, [&](int j) { return !Compara(b, j, m.Eventos[j]); })) {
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

namespace {

// The running minimum over the taken slots only, for a slot 1 whose time is
// beyond kTInfinito, which a free slot's time would beat.
int PorRanurasTomadas(Motor& m) {
  const Evento* ev = m.Eventos;
  double t = ev[1].tiempo;
  int mejor = 1;
  int empate = 0;
  AlgunaRanura(m, 2, [&](int i) {
    const double ti = ev[i].tiempo;
    if (ti == t) {
      empate = i;
      return true;
    }
    const bool menor = ti < t;
    mejor = menor ? i : mejor;
    t = menor ? ti : t;
    return false;
  });
  return empate != 0 ? ConEmpates(m, empate, mejor) : mejor;
}

}  // namespace

// Most choices involve no equal times: a running minimum finds them. At the
// first slot whose time equals the best time met before it the tie rules
// take over from that slot on. Over the 20 the free slots are visited too,
// which saves finding the taken ones: a free slot holds kTInfinito, which
// never beats the best time (slot 1's or less), and equal to it hands over to
// the rules, which skip free slots.
int ProximoEvento(Motor& m) {
  const Evento* ev = m.Eventos;
  double t = ev[1].tiempo;
  if (!(t <= kTInfinito)) return PorRanurasTomadas(m);
  int mejor = 1;
  const int hasta = m.ultimoSlot < kMaxEventos ? m.ultimoSlot : kMaxEventos;
  for (int i = 2; i <= hasta; ++i) {
    const double ti = ev[i].tiempo;
    if (ti == t) return ConEmpates(m, i, mejor);
    const bool menor = ti < t;
    mejor = menor ? i : mejor;
    t = menor ? ti : t;
  }
  for (int i = kMaxEventos + 1; i <= m.ultimoSlot; ++i) {
    if (ev[i].tipo == evLibre) continue;
    const double ti = ev[i].tiempo;
    if (ti == t) return ConEmpates(m, i, mejor);
    const bool menor = ti < t;
    mejor = menor ? i : mejor;
    t = menor ? ti : t;
  }
  return mejor;
}

void LiberarEventos(Motor& m) {
  for (int i = 1; i <= kCapacidadEventos; ++i) m.Eventos[i] = Evento{};
  m.ocupadas = 0;
  m.ultimoSlot = 0;
}

}  // namespace vadro
