#pragma once
// The engine state of one repetition: the bus table, the berths, the entry
// queue, the 20-slot event table, the counters and accumulators, the
// downstream section, the upstream vehicles and the generation's work tables.
// A run keeps one Motor per worker; every table is sized before the first
// repetition, so nothing is allocated while a repetition runs.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include "common/aleatorio.h"
#include "engine/derivados.h"
#include "engine/vista.h"
#include "model/datosparadero.h"

namespace vadro {

class Interfaz;

inline constexpr int kMaxSitios = 6;
inline constexpr int kMaxEventos = 20;
// Slots beyond the 20 of the working table, taken only while all 20 are
// held: a slow downstream signal with a long section keeps a crossing event
// pending for every stored bus. Until the 20 fill, nothing changes: the lowest
// free slot is always one of them and the scans stop at the highest slot taken.
inline constexpr int kReservaEventos = 2 * 255 + 4 * kMaxSitios;
inline constexpr int kCapacidadEventos = kMaxEventos + kReservaEventos;
inline constexpr double kTInfinito = 9.0e30;

// Event types.
enum TipoEvento : int16_t {
  evLibre = 0,
  evLlegada = 1,
  evFinTransf = 2,
  evSitioLibre = 4,
  evReloj = 5,
  evEnSitio = 6,
  evAvance = 7,
  evDecide = 12,
  evSalidaDS = 15,
  evCruceDS = 16,
};

// Arrays indexed by berth run 1..6; index 0 is unused unless a Part says so.
struct Bus {
  uint8_t TipoDet = 0;  // 1 SS, 2 BB, 3 SB (single stop), 4 passing bus, 0 none
  double tLlegada = 0;  // reaches the entrance of the stop area, s
  double tEspCola = 0;  // time in the entry queue, s
  uint8_t nSuben[kMaxSitios + 1] = {};
  uint8_t nBajan[kMaxSitios + 1] = {};
  uint8_t yaDetuvo = 0;
  uint8_t lleno = 0;
  double tDet[kMaxSitios + 1] = {};
  double tSal[kMaxSitios + 1] = {};
  double tLleg[kMaxSitios + 1] = {};
};

// The code of a bus's stop at berth k from its counts: 1 boarding only,
// 2 alighting only, 3 both, 9 none. The transfer time, the animation's doors
// and the generation's adjustment all read it.
inline int TipoParadaPorConteos(int nS, int nB) {
  const bool s = nS > 0;
  const bool a = nB > 0;
  if (s) return a ? 3 : 1;
  return a ? 2 : 9;
}
inline int TipoParadaDe(const Bus& p, int k) {
  return TipoParadaPorConteos(p.nSuben[k], p.nBajan[k]);
}

// Whether the bus transfers at any of berths 1..k-1, those nearer the exit
// than berth k. The counts of those berths are read as two words.
inline bool TransfiereAntesDe(const Bus& p, int k) {
  if (k <= 1) return false;
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
  static_assert(offsetof(Bus, nBajan) + sizeof(uint64_t) <= sizeof(Bus), "the words lie within the bus");
  const unsigned char* base = reinterpret_cast<const unsigned char*>(&p);
  uint64_t suben, bajan;
  std::memcpy(&suben, base + offsetof(Bus, nSuben), sizeof suben);
  std::memcpy(&bajan, base + offsetof(Bus, nBajan), sizeof bajan);
  // Bytes 1..k-1 of each word.
  const uint64_t berths = ((uint64_t{1} << (8 * k)) - 1) & ~uint64_t{0xFF};
  return ((suben | bajan) & berths) != 0;
#else
  for (int j = 1; j < k; ++j)
    if (p.nSuben[j] != 0 || p.nBajan[j] != 0) return true;
  return false;
#endif
}

// Bus numbers are 32-bit: arrivals go on beyond the bus table until its last
// bus has left, and a long repetition numbers more than 32767 of them.
// 16 bytes, the time first: the choice reads the times of the slots in turn.
// The bus, berth and type fill the last 8 bytes, read as one word by the look-ups.
struct Evento {
  double tiempo = kTInfinito;
  int32_t bus = 0;
  int16_t sitio = 0;
  int16_t tipo = evLibre;
};
static_assert(sizeof(Evento) == 16 && offsetof(Evento, bus) == 8 && offsetof(Evento, tipo) == 14,
              "an event's bus, berth and type must fill its last 8 bytes");

// One record of the downstream list.
struct RegistroDS {
  int32_t bus = 0;
  double tListo = 0;
  double tCruce = 0;
  double demDS = 0;
  double tSalida = 0;
};

// One vehicle of the upstream set-up.
struct VehiculoUS {
  uint8_t tipoUS = 0;  // 1 bus, 2 turning car, 3 straight car
  double tLlegUS = 0;
  double tIniUS = 0;
  double tSalUS = 0;
};

// Run values and the user's requests. The buttons of the windows set the
// requests; the poll after every event reads and clears them.
struct ControlCorrida {
  int16_t NRep = 1;
  int16_t NCorrida = 0;
  bool SimAnim = false;
  bool AnimCorrida = false;
  bool PidDetener = false;
  bool PidContinuar = false;
  bool PidInterrumpir = false;
  bool PidTerminar = false;
  bool PidSinAnim = false;
  // What the poll does first: every request is read once.
  void BorraPeticiones() { PidDetener = PidContinuar = PidInterrumpir = PidTerminar = PidSinAnim = false; }
  bool ConDetalle = false;
  bool AvisoAjuste = false;  // the generation's warning was shown in this run
  // The run seed: every repetition's stream derives from it. Taken from the
  // clock at the run command unless the caller fixed it.
  uint32_t semillaCorrida = 0;
  bool semillaFijada = false;
  // The engine state of the repetition in progress, for the windows
  // (animation repaint); nullptr outside a run.
  const struct Motor* enCurso = nullptr;
};

// Why the engine itself cut a repetition short (the user's requests aside).
enum class Falla : uint8_t {
  Ninguna,
  TablaLlena,    // an event could not be scheduled (00540)
  OrdenEventos,  // two simultaneous events of one bus in the wrong slot order (00550)
  Limite,        // the clock passed the bound with buses still inside
  Atascada,      // buses wait with no event left that could ever move them
};

// Berth states (EstSitio). A berth is occupied for a follower whenever its
// state is not kSitioLibre.
inline constexpr uint8_t kSitioLibre = 0;
inline constexpr uint8_t kSitioListo = 1;        // its bus is ready to move on or leave, or waits to
inline constexpr uint8_t kSitioTransfiere = 2;   // its bus transfers passengers
inline constexpr uint8_t kSitioReservado = 3;    // a bus is moving into it
inline constexpr uint8_t kSitioDesocupando = 4;  // its bus is pulling out and has not cleared it yet
inline constexpr uint8_t kSitioBloqueadoDS = 5;  // ready to leave, but the downstream section is full

// Everything a repetition starts afresh: resetting it is one assignment of a
// default-constructed value, so no field can be forgotten.
struct EstadoRepeticion {
  // Berths (TSitio is kept from one repetition to the next, in the Motor).
  uint8_t EstSitio[kMaxSitios + 1] = {};
  int32_t BusSitio[kMaxSitios + 1] = {};
  double OcupSitio[kMaxSitios + 1] = {};
  double DetSitio[kMaxSitios + 1] = {};

  // Entry queue: a run of consecutive bus numbers from ColaPrim.
  int32_t ColaPrim = 0;
  int32_t LCola = 0;
  Bus* PColaPrim = nullptr;

  // Event table, slots 1..20 and the reserve (slot 0 unused). Written only
  // through engine/eventos.h, which keeps the two fields after it: bit i of
  // ocupadas is set while slot i of the 20 is taken, and no slot of the
  // reserve above ultimaReserva is taken (kMaxEventos while none is), so the
  // scans visit only what is pending.
  Evento Eventos[kCapacidadEventos + 1];
  uint32_t ocupadas = 0;
  int ultimaReserva = kMaxEventos;
  double reloj = 0;
  int32_t busUlt = 0;
  bool FinForzado = false;
  Falla falla = Falla::Ninguna;
  long long nEventos = 0;  // events processed in the repetition

  // Counts and clocks of the repetition.
  int nBusObj = 0;
  int nSalidos = 0;
  int nSalMed = 0;
  int nLlegUS = 0;
  double T0Med = 0;
  double TMedido = 0;
  int LColaFin = -255;
  bool ColaFinTomada = false;

  // Accumulators.
  double AreaCola = 0, TUltCola = 0;
  // The part of AreaCola up to the end of the period (tsim): the report's
  // mean runs on until the last measured bus has left.
  double AreaColaPeriodo = 0;
  double TCrit = 0, TIniCrit = 0;
  bool SinCrit = true;
  double SumEspCola = 0, SumEspCola2 = 0;
  int nEspCola = 0;
  int UltBusCap = 0, nIntCap = 0, nIntSat = 0;
  double BusesSat = 0, TiempoSat = 0;
  int nEspInt = 0;
  double DetTotal = 0;
  int BajSub = 0;
  // The dwell of each stop of a generated bus (its transfer time without the
  // lost time of braking and accelerating): sum, sum of squares, count.
  double SumTD = 0, SumTD2 = 0;
  int nTD = 0;
  double SumEspInt = 0, SumEspInt2 = 0;
  double SumDemPax = 0, SumDemPax2 = 0;
  double SumDemDS = 0, SumDemDS2 = 0;
  int nDemDS = 0;

  // Downstream section: the list's last record and the buses stored in it.
  int nRegDS = 0;
  int nColaDS = 0;
  bool BloqDS = false;

  // Passengers the generation placed, by class and operation.
  int totSS = 0, totBB = 0, totSBs = 0, totSBb = 0;
};

// The generation's work tables, sized once for the run and overwritten by
// every repetition's generation; nothing else reads them.
struct TablasGeneracion {
  // Single and multiple stops.
  std::vector<uint8_t> nDetBus;  // per transferring bus, 1..nBusPara
  int nBusDet[kMaxSitios + 1] = {};
  int MatTipoSec[kMaxSitios + 1][4] = {};
  // PlanBus[b][j][t]: bus b has a stop of class t (1 SS, 2 BB, 3 SB) at berth j.
  std::vector<std::array<std::array<uint8_t, 4>, kMaxSitios + 1>> PlanBus;
  std::vector<int16_t> listaPos;  // the buses making a p-th stop (PlanParadas)

  // The marking of full buses.
  std::vector<int> cargaNeta;
  std::vector<int16_t> ordenLlenos;
};

// The braking and accelerating constants of one lost-time rate.
struct PerdidaTasa {
  double A = 0;            // acceleration rate, m/s2
  double B = 0;            // braking rate
  double raizD = 0;        // sqrt(2 A B (A + B))
  double frenaSolo = 0;    // braking from cruise speed at the berth itself
  double arrancaSolo = 0;  // accelerating to cruise speed with no stop ahead
};

// Quantities of the configuration that the handlers read at every event,
// computed once by the reset of each repetition.
struct ConstantesRepeticion {
  double pSat = 0;  // share of saturation headways, 1 / (hMedio fsbusS)
  double unoMenosPSat = 0;
  double unoMenosX = 1;               // 1 - x, x the degree of saturation qPasa / fsbus
  PerdidaTasa fo, fb;                 // the lost times of boarding and of alighting
  double raizTramo[kMaxSitios] = {};  // sqrt of d berth lengths, d = 0..5
  // exp(-BETA2P n) for every count n of alighting passengers, worked out
  // again only when BETA2P (held in beta2P) changes.
  double beta2P = std::numeric_limits<double>::quiet_NaN();
  double expB2P[256] = {};
};

// The engine state: what the repetition reads, the per-run tables sized
// before the first repetition, and the state of the repetition in progress.
struct Motor : EstadoRepeticion {
  // What the repetition reads.
  const Configuracion* cfg = nullptr;
  const Preparacion* prep = nullptr;
  ControlCorrida* ctl = nullptr;
  Interfaz* ui = nullptr;
  VistaCorrida vista;  // the silent one unless a window is given
  Generador rng;

  // Bus table: buses 1..Linic+nBus; ListaBus[0] is unused.
  std::vector<Bus> ListaBus;
  int16_t Linic = 0;
  int16_t nBus = 0;
  // The bound is compared in bytes: the count of buses would take a division
  // by the size of a bus at every look-up.
  Bus* BusN(int n) { return EnTabla(n) ? ListaBus.data() + n : nullptr; }
  const Bus* BusN(int n) const { return EnTabla(n) ? ListaBus.data() + n : nullptr; }
  bool EnTabla(int n) const {
    const auto* ini = reinterpret_cast<const unsigned char*>(ListaBus.data());
    const auto* fin = reinterpret_cast<const unsigned char*>(ListaBus.data() + ListaBus.size());
    return n >= 1 && static_cast<size_t>(n) * sizeof(Bus) < static_cast<size_t>(fin - ini);
  }
  // The b-th generated bus (1..nBus), numbered after the initial queue's.
  Bus& Generado(int b) { return ListaBus[static_cast<size_t>(Linic) + static_cast<size_t>(b)]; }
  const Bus& Generado(int b) const { return ListaBus[static_cast<size_t>(Linic) + static_cast<size_t>(b)]; }

  // Time each berth was last reserved for a bus moving in.
  double TSitio[kMaxSitios + 1] = {};

  // True while the animation is drawn; every drawing call is behind it.
  bool AnimOn() const { return ctl && ctl->SimAnim; }

  // Downstream section: its capacity and signal constants, the list.
  uint8_t capDS = 0;
  double hSatDS = 0, tRecDS = 0;
  int FinRojoDS = 0;
  std::vector<RegistroDS> RegDS;  // records 1..; RegDS[0] unused
  int16_t TablaRojos[21] = {};

  // Upstream set-up.
  std::vector<VehiculoUS> VehUS;  // vehicles 1..nVehUS; VehUS[0] unused

  // The generation's scratch tables.
  TablasGeneracion gen;

  ConstantesRepeticion cte;

  // The entry queue at every clock tick of the repetition in progress (13 s,
  // 26 s, ...), emptied by the reset. Room for the longest repetition is made
  // before the first, so sampling never allocates; without room nothing is
  // sampled.
  std::vector<int32_t> SerieCola;
};

}  // namespace vadro
