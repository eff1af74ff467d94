#include "engine/eventos.h"

#include "common/numeros.h"
#include "text/codigos.h"
#include "text/interfaz.h"

namespace vadro {

bool ProgramarEvento(Motor& m, int tipo, int sitio, double tiempo, int bus) {
  for (int i = 1; i <= kCapacidadEventos; ++i) {
    Evento& e = m.Eventos[i];
    if (e.tipo != evLibre) continue;
    if (i > m.ultimoSlot) m.ultimoSlot = i;
    e.tipo = AInt16(tipo);
    e.sitio = AInt16(sitio);
    e.bus = bus;
    e.marca = '0';
    e.tiempo = tiempo;
    return false;
  }
  m.ui->Mensaje(kMsgTablaLlena, 'E');
  // A lost event can keep buses from ever leaving: end the repetition instead.
  m.falla = Falla::TablaLlena;
  m.FinForzado = true;
  return true;
}

int ProximoEvento(Motor& m) {
  int mejor = 1;
  double t = m.Eventos[1].tiempo;
  int sitio = m.Eventos[1].sitio;
  int bus = m.Eventos[1].bus;
  for (int i = 2; i <= m.ultimoSlot; ++i) {
    const Evento& e = m.Eventos[i];
    if (e.tipo == evLibre) continue;
    if (e.tiempo < t) {
      mejor = i;
      t = e.tiempo;
      sitio = e.sitio;
      bus = e.bus;
    } else if (e.tiempo == t && e.bus != bus) {
      // The bus nearer the exit goes first; berth-0 events keep slot order.
      if (e.sitio != 0 && e.sitio < sitio) {
        mejor = i;
        sitio = e.sitio;
        bus = e.bus;
      }
    } else if (e.tiempo == t && e.sitio != 0 && e.sitio > sitio) {
      m.ui->Mensaje(kMsgOrdenEventos, 'E');
      // The table would fail the same way at every cycle: end the repetition.
      m.falla = Falla::OrdenEventos;
      m.FinForzado = true;
      return 0;
    }
  }
  return mejor;
}

void LiberarEvento(Motor& m, int i) {
  m.Eventos[i] = Evento{};
}

void LiberarEventos(Motor& m) {
  for (int i = 1; i <= kCapacidadEventos; ++i) LiberarEvento(m, i);
  m.ultimoSlot = kMaxEventos;
}

bool HayEvento(const Motor& m, int tipo, int sitio, int bus) {
  for (int i = 1; i <= m.ultimoSlot; ++i) {
    const Evento& e = m.Eventos[i];
    if (e.tipo == tipo && e.sitio == sitio && e.bus == bus) return true;
  }
  return false;
}

}  // namespace vadro
