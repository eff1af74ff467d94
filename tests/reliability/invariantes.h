#pragma once
// What must hold of the engine state after any repetition, whatever the
// configuration: every generated bus left, no wait is negative, a bus's times
// run in order along the berths it used, the berths and the queue are empty
// at the end (of every bus of the table), and the generated buses and
// passengers are all accounted for.
// Each check returns what is broken, one line each, so that one failing
// configuration is reported once with everything wrong with it.
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "common/numeros.h"
#include "engine/bucle.h"
#include "engine/motor.h"
#include "results/estadisticas.h"

namespace vadro::fiabilidad {

class Hallazgos {
 public:
  template <class... A>
  void Si(bool roto, const A&... partes) {
    if (!roto) return;
    std::ostringstream s;
    (s << ... << partes);
    lista_.push_back(s.str());
  }
  const std::vector<std::string>& Lista() const { return lista_; }
  bool Vacia() const { return lista_.empty(); }

 private:
  std::vector<std::string> lista_;
};

// A small slack for times that are sums of the same terms in another order.
inline constexpr double kHolgura = 1e-6;

// The buses' own records. `completa`: the repetition ran to its end, so every
// generated bus must have gone through and left.
inline void RevisaBuses(const Motor& m, bool completa, Hallazgos& h) {
  const int N = m.cfg->dp.N;
  const int primero = m.Linic + 1, ultimo = m.Linic + m.nBus;
  for (int b = 1; b <= ultimo; ++b) {
    const Bus& p = *m.BusN(b);
    const bool generado = b >= primero;
    h.Si(!(p.tEspCola >= 0), "bus ", b, ": espera en cola ", p.tEspCola);
    for (int k = 1; k <= N; ++k)
      h.Si(!(p.tDet[k] >= 0 && p.tLleg[k] >= 0 && p.tSal[k] >= 0 && std::isfinite(p.tSal[k])), "bus ", b,
           " sitio ", k, ": tiempos negativos o no finitos (tLleg ", p.tLleg[k], ", tDet ", p.tDet[k],
           ", tSal ", p.tSal[k], ")");
    // The berths used run from N down to the one the bus left from.
    int k = N;
    const bool entro = p.tLleg[N] > 0 || p.tSal[N] > 0;
    if (completa) h.Si(!entro, "bus ", b, ": nunca llegó al sitio ", N);
    if (!entro) continue;
    if (generado)
      h.Si(p.tLleg[N] < p.tLlegada - kHolgura, "bus ", b, ": llega al sitio ", N, " (", p.tLleg[N],
           ") antes de llegar al paradero (", p.tLlegada, ")");
    for (;; --k) {
      // A repetition cut short may leave the bus in the berth (no departure yet).
      const bool salio = completa || p.tSal[k] > 0;
      h.Si(salio && p.tSal[k] + kHolgura < p.tLleg[k] + p.tDet[k], "bus ", b, " sitio ", k, ": sale (",
           p.tSal[k], ") antes de terminar (", p.tLleg[k], " + ", p.tDet[k], ")");
      if (k == 1 || p.tLleg[k - 1] == 0) break;
      h.Si(p.tLleg[k - 1] + kHolgura < p.tSal[k], "bus ", b, ": llega al sitio ", k - 1, " (", p.tLleg[k - 1],
           ") antes de salir del sitio ", k, " (", p.tSal[k], ")");
    }
    if (completa) h.Si(!(p.tSal[k] > 0), "bus ", b, ": no salió del sitio ", k);
    // Nothing is left for the berths ahead of the one it left from: no
    // passenger of a bus that went through was left unserved.
    if (completa || p.tSal[k] > 0)
      for (int j = k - 1; j >= 1; --j)
        h.Si(p.tSal[j] + p.tDet[j] != 0 || p.nSuben[j] + p.nBajan[j] != 0, "bus ", b, " sitio ", j,
             ": registros o pasajeros en un sitio por el que no pasó");
  }
}

// The counts the generation and the marking leave, after the shuffle.
inline void RevisaConteos(const Motor& m, Hallazgos& h) {
  const DatosParadero& dp = m.cfg->dp;
  const Derivados& der = m.prep->der;
  const int N = dp.N;
  long suben = 0, bajan = 0;
  int llenos = 0, pasantes = 0;
  for (int b = m.Linic + 1; b <= m.Linic + m.nBus; ++b) {
    const Bus& p = *m.BusN(b);
    for (int k = 1; k <= N; ++k) suben += p.nSuben[k], bajan += p.nBajan[k];
    llenos += p.lleno;
    pasantes += p.TipoDet == 4;
  }
  h.Si(suben != m.totSS + m.totSBs, "pasajeros que suben: ", suben, " en los buses, ", m.totSS + m.totSBs,
       " generados");
  h.Si(bajan != m.totBB + m.totSBb, "pasajeros que bajan: ", bajan, " en los buses, ", m.totBB + m.totSBb,
       " generados");
  const long long esperados = dp.PBLL >= 100 ? der.nBusPara
                              : dp.PBLL <= 0 ? 0
                                             : Trunc(der.nBusPara * (dp.PBLL / 100.0));
  h.Si(llenos != esperados, "buses llenos: ", llenos, ", se esperaban ", esperados);
  if (dp.Pasan)
    h.Si(pasantes != der.nBus - der.nBusPara, "buses que pasan: ", pasantes, " de ", der.nBus - der.nBusPara);
}

// The stop at the end of a repetition that ran to its end.
inline void RevisaFinal(const Motor& m, Hallazgos& h) {
  const int N = m.cfg->dp.N;
  h.Si(m.nSalidos != m.nBusObj || m.nBusObj != m.nBus, "salieron ", m.nSalidos, " de ", m.nBusObj,
       " buses (generados ", m.nBus, ")");
  h.Si(m.nSalMed > m.nSalidos, "medidos ", m.nSalMed, " de ", m.nSalidos, " salidos");
  // Arrivals go on after the last bus of the table until it has left; those
  // later buses may still be about, but no bus of the table may hold a berth
  // (a berth reserved or being vacated can still carry an earlier label).
  const int enTabla = m.Linic + m.nBus;
  for (int k = 1; k <= N; ++k) {
    const int est = m.EstSitio[k];
    h.Si((est == kSitioListo || est == kSitioTransfiere || est == kSitioBloqueadoDS) && m.BusSitio[k] >= 1 &&
             m.BusSitio[k] <= enTabla,
         "sitio ", k, " ocupado al final (estado ", est, ") por el bus ", m.BusSitio[k], " de ", enTabla);
  }
  h.Si(m.LCola > 0 && m.ColaPrim <= enTabla, "cola de ", m.LCola, " buses al final desde el bus ", m.ColaPrim,
       " de ", enTabla);
  double det = 0;
  for (int k = 1; k <= N; ++k) {
    det += m.DetSitio[k];
    h.Si(!(m.OcupSitio[k] >= 0), "ocupación del sitio ", k, " negativa: ", m.OcupSitio[k]);
  }
  h.Si(std::fabs(det - m.DetTotal) > kHolgura * (1 + det), "detenciones por sitio ", det, " y en total ",
       m.DetTotal);
  for (double v : {m.SumEspInt, m.SumEspCola, m.SumDemPax, m.AreaCola, m.TCrit})
    h.Si(!(v >= 0), "acumulador negativo o no finito: ", v);
}

inline void RevisaResultado(const ResultadoCorrida& r, Hallazgos& h) {
  for (double v : {r.FlujoPar, r.CapPar, r.TMedido, r.ColaMed, r.PctCrit, r.DemPaxMed, r.DemPaxDE,
                   r.EspIntMed, r.EspIntDE, r.EspColaMed, r.EspColaDE, r.DemDSDE, r.DetTotal})
    h.Si(!(v >= 0 && std::isfinite(v)), "resultado negativo o no finito: ", v);
  h.Si(!std::isfinite(r.DemDSMed), "demora aguas abajo no finita");
  h.Si(r.PctCrit > 100 + kHolgura, "porcentaje en cola crítica ", r.PctCrit);
}

}  // namespace vadro::fiabilidad
