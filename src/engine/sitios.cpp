#include "engine/sitios.h"

#include "engine/capacidad.h"
#include "engine/eventos.h"
#include "engine/llegadas.h"
#include "engine/salida.h"
#include "engine/transferencia.h"
#include "text/interfaz.h"

namespace vadro {

namespace {

// Decidir for bus p of number b (p: the bus, or none beyond the table).
void DecidirDe(Motor& m, const Bus* p, int b, int k, double t) {
  if (ParadaAdelanteDe(m, p, k))
    Avanzar(m, b, k, t);
  else
    Salir(m, b, k, t);
}

}  // namespace

void EnSitio(Motor& m, int slot) {
  const Evento& e = m.Eventos[slot];
  const double t = e.tiempo;
  const int b = e.bus;
  const int k = e.sitio;
  const int N = m.cfg->dp.N;
  Bus* p = m.BusN(b);
  if (m.AnimOn()) {
    m.vista.animacion->MueveBus(m, b, k, '0', 0);
    m.vista.animacion->DibujaCola(m);
  }
  // The berth it came from is clear, whichever of this event and the
  // berth-cleared event comes first.
  if (k < N && m.EstSitio[k + 1] == kSitioDesocupando) {
    m.EstSitio[k + 1] = kSitioLibre;
    m.BusSitio[k + 1] = 0;
  }
  if (p) p->tLleg[k] = t;
  m.BusSitio[k] = b;

  if (m.cfg->dp.ProxSal) {
    // A berth ahead whose bus is pulling out is free for this choice: with
    // hSat < 2 tLong the follower always finds the leader there, and would
    // turn a stop of several berths into one of a single berth. The bus runs
    // on and waits behind the leaving bus (Avanzar keeps Ocupado).
    const bool adelanteOcupado =
        k > 1 && m.EstSitio[k - 1] != kSitioLibre && m.EstSitio[k - 1] != kSitioDesocupando;
    const bool para = p && p->yaDetuvo == 0 && (adelanteOcupado || k == 1);
    if (!para) {
      DecidirDe(m, p, b, k, t);
      return;
    }
    if (k != N) {
      // The single stop was generated at the entrance berth.
      p->nSuben[k] = p->nSuben[N];
      p->nBajan[k] = p->nBajan[N];
      p->nSuben[N] = 0;
      p->nBajan[N] = 0;
    }
  } else if (!TieneParadaDe(p, k) && ParadaAdelanteDe(m, p, k) && Ocupado(m, k)) {
    // Stuck behind an occupied berth: make the nearest stop ahead here.
    for (int j = k - 1; j >= 1; --j) {
      if (p->nSuben[j] != 0 || p->nBajan[j] != 0) {
        p->nSuben[k] = p->nSuben[j];
        p->nBajan[k] = p->nBajan[j];
        p->nSuben[j] = 0;
        p->nBajan[j] = 0;
        break;
      }
    }
  }

  if (TieneParadaDe(p, k)) {
    const double d = TiempoTransf(m, k, b);
    p->tDet[k] = d;
    ProgramarEvento(m, evFinTransf, k, t + d, b);
    m.EstSitio[k] = kSitioTransfiere;
    p->yaDetuvo = 1;
    if (k == N && b > m.Linic) MideCapacidad(m, b);
  } else {
    DecidirDe(m, p, b, k, t);
  }
}

void Decidir(Motor& m, int b, int k, double t) {
  DecidirDe(m, m.BusN(b), b, k, t);
}

void Avanzar(Motor& m, int b, int k, double t) {
  if (Ocupado(m, k)) {
    Esperar(m, b, k, kSitioListo);
    return;
  }
  double mover = t;
  if (b > 1 && b <= m.Linic + m.nBus) {
    // Not closer than the minimum gap behind the previous bus.
    const double r = m.BusN(b - 1)->tSal[k - 1] + m.prep->der.tSat;
    if (t < r) {
      Esperar(m, b, k, kSitioListo);
      mover = r;
    } else {
      m.EstSitio[k] = kSitioListo;
    }
  } else {
    m.EstSitio[k] = kSitioListo;
  }
  ProgramarEvento(m, evAvance, k, mover, b);
}

// A bus pulling out and a berth cleared wake the follower: Despertar and its
// look-ups are inlined into both (gnu::flatten).
[[gnu::flatten]] void Avance(Motor& m, int slot) {
  const Evento& e = m.Eventos[slot];
  const double t = e.tiempo;
  const int b = e.bus;
  const int k = e.sitio;
  if (k == 0) {
    EntrarDesdeCola(m, t);
    return;
  }
  if ((m.EstSitio[k] != kSitioListo && m.EstSitio[k] != kSitioBloqueadoDS) || m.BusSitio[k] != b)
    return;  // stale

  const double tLong = m.prep->der.tLong;
  // Berth cleared before the next berth reached: the tie rule needs the
  // cleared event in the lower slot.
  ProgramarEvento(m, evSitioLibre, k, t + tLong, b);
  if (k > 1) {
    ProgramarEvento(m, evEnSitio, k - 1, t + tLong, b);
    m.EstSitio[k - 1] = kSitioReservado;
    m.TSitio[k - 1] = t;
  }
  if (Bus* p = m.BusN(b)) p->tSal[k] = t;
  m.EstSitio[k] = kSitioDesocupando;
  if (b > m.Linic) m.OcupSitio[k] += t - m.TSitio[k];
  if (m.AnimOn()) {
    m.vista.animacion->BorraBus(m, k, '0', false);
    m.vista.animacion->MueveBus(m, b, k, '0', 1);
  }
  Despertar(m, b, t, k);
}

[[gnu::flatten]] void SitioLibre(Motor& m, int slot) {
  const Evento& e = m.Eventos[slot];
  if (m.EstSitio[e.sitio] == kSitioDesocupando) m.EstSitio[e.sitio] = kSitioLibre;
  // The follower may already hold the berth; it is woken in any case.
  Despertar(m, e.bus, e.tiempo, e.sitio);
}

void Despertar(Motor& m, int b, double t, int k) {
  const int N = m.cfg->dp.N;
  const double tSat = m.prep->der.tSat;
  if (k < N) {
    const int detras = m.BusSitio[k + 1];
    if ((m.EstSitio[k + 1] == kSitioListo || m.EstSitio[k + 1] == kSitioBloqueadoDS) &&
        !HayEvento(m, evAvance, k + 1, detras))
      ProgramarEvento(m, evAvance, k + 1, t + tSat, detras);
  } else if (m.LCola > 0 && m.BusSitio[N] != b + 1 && !HayEventoDe(m, b + 1, evAvance, 0, evEnSitio, N)) {
    ProgramarEvento(m, evAvance, 0, t + tSat, m.ColaPrim);
  }
}

void Esperar(Motor& m, int b, int k, uint8_t estado) {
  if (m.AnimOn()) m.vista.animacion->RotuloSitio(m, k, Rotulo::Espera);
  m.EstSitio[k] = estado;
  m.BusSitio[k] = b;
  ++m.nEspInt;
  if (k == m.cfg->dp.N && b > m.Linic && m.BusN(b)) MideCapacidad(m, b);
}

}  // namespace vadro
