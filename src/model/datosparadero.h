#pragma once
// The one stop configuration, its model parameters with their stored defaults
// and ranges, and the application state around them. A Configuracion is one
// stop: the window holds one, a study one per design being run; the subsystems
// that work on it get it by reference.
#include <cstdint>
#include <string>

namespace vadro {

// The stop as the configuration dialog describes it.
struct DatosParadero {
  std::string FileId;  // bytes as read or typed (8-bit text), up to 255
  int16_t N = 0;       // berths, 1..6
  int16_t Long = 0;    // berth length, m
  int16_t Lcrit = 0;   // critical queue, buses
  double fsbus = 0;    // stop-area saturation flow, bus/h (whole number)
  double tsim = 0;     // simulated period, hours (the dialog and the file hold minutes)
  int16_t Linic = 0;   // buses queued at the start
  int16_t q = 0;       // bus flow, bus/h
  int16_t PPara = 0;   // % of buses that transfer passengers
  int16_t PBLL = 0;    // % of transferring buses that run full
  bool RGPax = false;  // demand per transferring bus (set) or per hour (clear)
  int16_t DdaS = 0;    // boarding demand, pax/h
  int16_t DdaB = 0;    // alighting demand, pax/h
  double DdaSbus = 0;  // boarding pax per transferring bus
  double DdaBbus = 0;  // alighting pax per transferring bus
  double Detxb = 0;    // mean transfer stops per transferring bus
  uint8_t ed_sb1 = 0;  // boarding mode at the principal stop with both
  uint8_t ed_bs1 = 0;  // alighting mode
  double p2_sb1 = 0;   // probability of the boarding mode (0 when ed_sb1 <= 1)
  double p2_bs1 = 0;   // probability of the alighting mode

  bool HaySemUS = false;  // signal upstream
  int16_t dpar = 0;       // upstream stop line to the stop entrance, m
  int16_t qa = 0;         // car flow upstream, veh/h
  int16_t pctv = 0;       // % of those cars that turn
  double Ufsbas = 0;      // basic saturation flow upstream, ADE/h (whole number)
  double Uf_bus = 0;      // bus equivalence factor upstream
  double f_vira = 0;      // turning-car equivalence factor
  int16_t tc = 0;         // upstream cycle, s
  int16_t tv = 0;         // upstream effective green, s
  int16_t d_prom = 0;     // mean delay at an intermediate stop, s

  bool HaySemDS = false;  // signal downstream
  int16_t Lpi = 0;        // stop exit to the downstream stop line, m
  double Dfsbas = 0;      // basic saturation flow downstream, ADE/h (whole number)
  double Df_bus = 0;      // bus equivalence factor downstream
  double D_PA = 0;        // weight of the adjacent-lane block downstream
  int16_t tc2 = 0;        // downstream cycle, s
  int16_t tv2 = 0;        // downstream effective green, s
  int16_t D_DS = 0;       // offset of the downstream red start, s

  bool AltaFormalidad = false;  // formal operation
  bool Segregado = false;       // segregated platform (with AltaFormalidad)
  bool D_BETA = false;          // congested platform
  bool Det_Unica = false;       // one transfer stop per bus
  bool ProxSal = false;         // with Det_Unica: at the free berth nearest the exit
  bool hay2Pistas = false;      // a bus MAY leave by the adjacent lane
  bool uniforme = false;        // constant headways
  bool Pasan = false;           // non-transferring buses pass through the stop area
  bool modelo = false;          // specialised doors

  // Derived when a dialog is accepted or a file is read.
  double fsbusEf = 0;    // copy of fsbus
  double UfsbasBus = 0;  // Ufsbas / Uf_bus (only with HaySemUS)
  double DfsbasBus = 0;  // Dfsbas / Df_bus (only with HaySemDS)
};

// A parameter with one default per operating mode. The members stand for the
// names of the controls that edit them: for BETA0, formal = NBETA0,
// informal = IBETA0, segregado = SBETA0, min = NBETA0min, max = NBETA0max;
// for Ws, formal = NfWs, informal = NiWs, segregado = NsWs, min = NWsmin.
template <class T>
struct ParTres {
  T actual{};
  T formal{};
  T informal{};
  T segregado{};
  T min{};
  T max{};
};

// A parameter with a single default (NTAU1, NTAU1min, NTAU1max).
template <class T>
struct ParUno {
  T actual{};
  T defecto{};
  T min{};
  T max{};
};

// A stored default and range whose current value lives elsewhere (fsbus and
// the basic saturation flows Ufsbas/Dfsbas are in DatosParadero).
template <class T>
struct DefectoRango {
  T defecto{};
  T min{};
  T max{};
};

struct Parametros {
  // Dwell-time model.
  ParTres<double> BETA0, BETA0P, BETA1, BETA1P, BETA1PP, BETA2, BETA2P, BETA2PP;
  // Distribution ranges and braking.
  ParUno<double> TAU1, TAU2, MU;
  // Rate ratios.
  ParTres<double> Ws, Wb, Es1, Esn, Eb1, Ebn;
  ParUno<double> fo, fb;
  ParUno<double> Vbus;         // m/s everywhere; the dialogs show km/h
  ParUno<double> f_bus;        // Nf_bus also gives Uf_bus and Df_bus their defaults
  DefectoRango<double> fsbas;  // Nfsbas, Nfsbasmin, Nfsbasmax
  DefectoRango<double> fsbus;  // Nfsbus, Nfsbusmin, Nfsbusmax
  ParUno<uint8_t> MaxPax;      // available passenger capacity of a bus
  uint8_t Lbus = 0;            // mean bus length, m
  uint8_t NLbus = 0;           // its default
  uint8_t NPuertas = 0;        // doors, 1..2
  // Door-use model.
  ParTres<double> C1, C2, C3, C4;
  // Principal-stop shares.
  ParTres<double> AlfaS, AlfaB;
  ParTres<int16_t> PDSS2, PDBB2;  // secondary-stop shares, %
  bool ValorExplicito = false;
  int16_t PDSS = 0;   // principal boarding-only share, %
  int16_t PDBB = 0;   // principal alighting-only share, %
  int16_t PDSB = 0;   // 100 - PDSS - PDBB
  int16_t PDSB2 = 0;  // 100 - PDSS2 - PDBB2
  // The default of the current operating mode, filled by the report to list
  // the parameters that differ from their defaults.
  double AlfaSRef = 0, AlfaBRef = 0;
  int16_t PDSS2Ref = 0, PDBB2Ref = 0;
};

// The values the configuration dialog's close box puts back after a file read.
struct Respaldo {
  double fsbus = 0;
  int16_t q = 0, DdaS = 0, DdaB = 0, N = 0, Long = 0, PPara = 0, PBLL = 0;
  double Detxb = 0, tsim = 0;
  bool Pasan = false, Det_Unica = false;
};

enum class Modo { Informal, Formal, Segregado };

struct Configuracion {
  DatosParadero dp;
  Parametros par;
  int16_t NRep = 1;      // repetitions, 1..999
  bool SimAnim = false;  // animation on
  bool ConfigValida = false;
  bool DesdeArchivo = false;
  Respaldo RespaldoArchivo;
  std::string ArchDat;  // configuration file last opened or saved (79 at most)
  std::string ArchRes;  // results file (255 at most)

  Modo ModoOperacion() const {
    if (!dp.AltaFormalidad) return Modo::Informal;
    return dp.Segregado ? Modo::Segregado : Modo::Formal;
  }
};

// The default of a three-default parameter for a mode.
template <class T>
T DefectoDe(const ParTres<T>& p, Modo m) {
  switch (m) {
    case Modo::Informal:
      return p.informal;
    case Modo::Segregado:
      return p.segregado;
    case Modo::Formal:
      break;
  }
  return p.formal;
}

}  // namespace vadro
