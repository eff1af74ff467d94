// The per-bus detail of a single repetition.
#include "common/numeros.h"
#include "results/textoinforme.h"

namespace vadro {

double DemoraDS(const Motor& m, int i) {
  // The first capDS records stand for the vehicles already in the section.
  auto registro = [&](int c) -> const RegistroDS* {
    const size_t j = static_cast<size_t>(m.capDS) + static_cast<size_t>(c);
    return j < m.RegDS.size() ? &m.RegDS[j] : nullptr;
  };
  int c = 1;
  while (c <= i && c <= m.nDemDS) {
    const RegistroDS* r = registro(c);
    if (!r || r->bus == i) break;
    ++c;
  }
  const RegistroDS* r = registro(c);
  return r && r->bus == i ? r->demDS : -1;
}

void EscribeDetalle(TextoInforme& t, const Configuracion& cfg, const Motor& m) {
  const int N = cfg.dp.N;
  const std::string regla = "   ───────────────" + Repite("──────────", N) + "──────────";
  // A run ended by Interrumpir lists the buses that left.
  const int nUlt = (m.FinForzado ? m.nSalidos : m.nBusObj) + m.Linic;

  t.Linea("   RESUMEN DETALLADO DE LA SIMULACION (Tiempo en [seg])");
  t << "   BUS  /  SITIO";
  for (int k = N; k >= 1; --k) t << FmtReal(k, 10, 0);
  t.Fin();
  t.Linea(regla);

  for (int i = m.Linic + 1; i <= nUlt; ++i) {
    const Bus* b = m.BusN(i);
    if (!b) continue;
    t << "   " << FmtReal(i - m.Linic, 4, 0) << "   Llega:" << FmtReal(b->tLlegada, 10, 2)
      << "  En cola:" << FmtReal(b->tEspCola, 10, 2);
    if (cfg.dp.HaySemDS) {
      const double ds = DemoraDS(m, i);
      if (ds > -1) t << "  DS:" << FmtReal(ds, 7, 2);
    }
    if (b->lleno) t << "  (Lleno)";
    t.Fin();

    auto fila = [&](std::string_view rotulo, auto valor) {
      t << rotulo;
      for (int k = N; k >= 1; --k) t << valor(k);
      t.Fin();
    };
    fila("          Entra    ", [&](int k) { return FmtReal(b->tLleg[k], 10, 2); });
    fila("          Sale     ", [&](int k) { return FmtReal(b->tSal[k], 10, 2); });
    fila("          Espera   ", [&](int k) {
      const double espera = b->tSal[k] - b->tLleg[k] - b->tDet[k];
      return espera > 0 ? FmtReal(espera, 10, 2) : std::string("      0.00");
    });
    fila("          Para     ", [&](int k) { return FmtReal(b->tDet[k], 10, 2); });
    fila("          Pax Suben", [&](int k) { return FmtReal(b->nSuben[k], 10, 0); });
    fila("          Pax Bajan", [&](int k) { return FmtReal(b->nBajan[k], 10, 0); });
    t.Linea(regla);
  }
  t.Vacias((7 - nUlt % 7) * 8 + 2);
}

}  // namespace vadro
