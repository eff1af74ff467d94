#pragma once
// The formulas of the run's derived quantities, in the groups in which the
// pre-run chain computes them between its checks. A group answers false when
// one of its counts does not fit a signed 16-bit integer.
#include "engine/derivados.h"
#include "model/datosparadero.h"

namespace vadro {

// PDSS and PDBB from AlfaS and AlfaB unless the shares are explicit; PDSB and
// PDSB2 always. Written into the parameters.
void CalculaCuotas(Parametros& par, const DatosParadero& dp);

// tLong, fsbusS, hSat, tSat, qPara, qPasa, nBusPara, nBus.
bool CalculaFlujos(const Configuracion& cfg, Derivados& d);

// nPaxS, nPaxB, qDet, nDet and the six planned stop counts.
bool CalculaDetenciones(const Configuracion& cfg, Derivados& d);

// hMedio, tasaFo, tasaFb.
void CalculaTiempos(const Configuracion& cfg, Derivados& d);

// The mean counts of one operation: base class, secondary, principal with
// both, secondary with both.
struct MediasOperacion {
  double x1 = 0, xn = 0, xsb1 = 0, xsbn = 0;
};

// The means that, summed over the planned stops, give `total`. False when the
// total is positive but every class that serves it has a zero weight.
bool TasasMedias(double total, double nUni1, double nUniN, double nSB1, double nSBn, double W, double E1,
                 double En, MediasOperacion& x);

// PSS1, PSSn, PSSB1, PSSBn; false as TasasMedias.
bool CalculaMediasSubida(const Configuracion& cfg, Derivados& d);
// PBB1, PBBn, PBSB1, PBSBn; false as TasasMedias.
bool CalculaMediasBajada(const Configuracion& cfg, Derivados& d);

// nPaxSuni, nPaxBuni, nPaxSbi, nPaxBbi.
bool CalculaTotales(Derivados& d);

// capDS: the buses that fit between the stop and the downstream stop line,
// one bus length plus 1 m each; false when that is not 0..255.
bool CalculaCapacidadDS(const Configuracion& cfg, uint8_t& capDS);

// Round into a signed 16-bit count; false when it does not fit.
bool Redondea16(double x, int16_t& v);
bool Cabe16(long long x, int16_t& v);

}  // namespace vadro
