#include "engine/eventos.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

bool ProgramaEnReserva(Motor& m, int16_t tipo, int16_t sitio, double tiempo, int bus) {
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
  if (tipo != evLibre && i > m.ultimaReserva) m.ultimaReserva = i;
  return false;
}

void BajaUltimo(Motor& m) {
  int u = m.ultimaReserva - 1;
  while (u > kMaxEventos && m.Eventos[u].tipo == evLibre) --u;
  m.ultimaReserva = u;
}

}  // namespace interno

// Most choices involve no equal times: a running minimum finds them. At the
// first slot whose time equals the best time met before it the tie rules
// take over from that slot on.
int ProximoEvento(Motor& m) {
  const Evento* ev = m.Eventos;
#if defined(__SSE2__)
  // The best time stays in a floating-point register from slot to slot, the
  // processor's minimum taking ti when below it and keeping it otherwise
  // (also when either is NaN), as the comparison does. The slots of the 20 are
  // visited here through the mask with an unsigned index (no widening of the
  // bit number at every slot), those of the reserve as AlgunaRanura does.
  __m128d t = _mm_load_sd(&ev[1].tiempo);
  int mejor = 1;
  // True at the first time equal to the best one before it.
  const auto empata = [&](unsigned i) {
    const __m128d ti = _mm_load_sd(&ev[i].tiempo);
    const double a = _mm_cvtsd_f64(ti);
    const double b = _mm_cvtsd_f64(t);
    if (a == b) return true;
    mejor = a < b ? static_cast<int>(i) : mejor;
    t = _mm_min_sd(ti, t);
    return false;
  };
  for (uint32_t b = m.ocupadas & (~0u << 2); b != 0; b &= b - 1) {
    const unsigned i = static_cast<unsigned>(__builtin_ctz(b));
    if (empata(i)) return ConEmpates(m, static_cast<int>(i), mejor);
  }
  for (int i = kMaxEventos + 1; i <= m.ultimaReserva; ++i)
    if (ev[i].tipo != evLibre && empata(static_cast<unsigned>(i))) return ConEmpates(m, i, mejor);
  return mejor;
#else
  double t = ev[1].tiempo;
  int mejor = 1;
  int empate = 0;
  AlgunaRanura(m, 2, [&](int i) {
    const double ti = ev[i].tiempo;
    if (ti == t) {
      empate = i;
      return true;
    }
    mejor = ti < t ? i : mejor;
    t = ti < t ? ti : t;
    return false;
  });
  return empate != 0 ? ConEmpates(m, empate, mejor) : mejor;
#endif
}

void LiberaEventos(Motor& m) {
  for (int i = 1; i <= kCapacidadEventos; ++i) m.Eventos[i] = Evento{};
  m.ocupadas = 0;
  m.ultimaReserva = kMaxEventos;
}

}  // namespace vadro
