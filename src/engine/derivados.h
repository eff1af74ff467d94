#pragma once
// The quantities a run computes once from the configuration before its first
// repetition, and the passenger-count distributions fitted then. Every
// repetition reads them and none writes them.
#include <cstdint>

namespace vadro {

struct Derivados {
  double tLong = 0;                                 // s to run one berth length at cruise speed
  double fsbusS = 0;                                // stop-area saturation flow, bus/s
  double hSat = 0;                                  // saturation headway 3600 / fsbus, s
  double tSat = 0;                                  // 1 / fsbusS - tLong, s
  int16_t qPara = 0;                                // transferring buses per hour
  int16_t qPasa = 0;                                // buses per hour through the stop area
  int16_t nBusPara = 0;                             // transferring buses generated in the period
  int16_t nBus = 0;                                 // buses generated in the period
  int16_t nPaxS = 0;                                // boarding passengers in the period
  int16_t nPaxB = 0;                                // alighting passengers in the period
  int16_t qDet = 0;                                 // transfer stops per hour
  int16_t nDet = 0;                                 // transfer stops in the period
  int16_t nSS1 = 0, nBB1 = 0, nSB1 = 0;             // planned principal stops by class
  int16_t nSSn = 0, nBBn = 0, nSBn = 0;             // planned secondary stops by class
  double hMedio = 0;                                // mean headway, s
  double tasaFo = 0;                                // 2 fo / (1 + MU)
  double tasaFb = 0;                                // 2 fb / (1 + MU)
  double PSS1 = 0, PSSn = 0, PSSB1 = 0, PSSBn = 0;  // mean boarding counts by class
  double PBB1 = 0, PBBn = 0, PBSB1 = 0, PBSBn = 0;  // mean alighting counts by class
  int16_t nPaxSuni = 0, nPaxBuni = 0, nPaxSbi = 0, nPaxBbi = 0;
};

// The passenger-count distribution of one stop class and operation.
struct DistPax {
  uint8_t moda = 0;  // 1 selects the truncated geometric distribution
  uint8_t xMin = 0;
  uint8_t xMax = 0;
  double pMin = 0;
  double pModa = 0;
  double pMax = 0;
};

// The eight distributions, by class and operation.
enum class ClaseDist { SB1s, SB1b, SS1, BB1, SSn, BBn, SBns, SBnb };
inline constexpr int kNumDist = 8;

// What the pre-run checks leave for the whole run.
struct Preparacion {
  Derivados der;
  DistPax dist[kNumDist];
  uint8_t capDS = 0;  // buses that fit in the downstream section
  const DistPax& Dist(ClaseDist c) const { return dist[static_cast<int>(c)]; }
  DistPax& Dist(ClaseDist c) { return dist[static_cast<int>(c)]; }
};

}  // namespace vadro
