// The per-bus detail of a single repetition.
#include "common/numeros.h"
#include "results/textoinforme.h"

namespace vadro {

// Linear search of the records from 1 up to the smaller of i and m.nDemDS. It gives -1 when no
// record for bus i turns up, so a caller must tell -1 from a real delay.
double DemoraDS(const Motor& m, int i) {
  // The first capDS records stand for the vehicles already in the section.
  auto registro = [&](int c) -> const RegistroDS* {
    // With capDS = 3, c = 1 reads RegDS[4]; an index past the end becomes a null pointer instead
    // of a bad read.
    const size_t j = static_cast<size_t>(m.capDS) + static_cast<size_t>(c);
    return j < m.RegDS.size() ? &m.RegDS[j] : nullptr;
  };
  int c = 1;
  while (c <= i && c <= m.nDemDS) {
    const RegistroDS* r = registro(c);
    if (!r || r->bus == i) break;
    ++c;
  }
  // The loop may also end with c one past its limit, so both the bounds and the bus are tested
  // again here.
  const RegistroDS* r = registro(c);
  return r && r->bus == i ? r->demDS : -1;
}

// Columns run from berth N down to 1 in the heading and in every row; the two loops must keep the
// same order and width of 10.
void EscribeDetalle(TextoInforme& t, const ModeloResultados& mod) {
  const int N = mod.cfg.dp.N;
  const std::string regla = "   ───────────────" + Repite("──────────", N) + "──────────";

  t.Linea("   RESUMEN DETALLADO DE LA SIMULACION (Tiempo en [seg])");
  t << "   BUS  /  SITIO";
  for (int k = N; k >= 1; --k) t << FmtReal(k, 10, 0);
  t.Fin();
  t.Linea(regla);

  for (const BusDetalle& b : mod.buses) {
    t << "   " << FmtReal(b.numero, 4, 0) << "   Llega:" << FmtReal(b.llegada, 10, 2)
      << "  En cola:" << FmtReal(b.esperaCola, 10, 2);
    // The downstream delay is optional: it is read only when present, and otherwise the line
    // leaves the item out.
    if (b.demoraAguasAbajo) t << "  DS:" << FmtReal(*b.demoraAguasAbajo, 7, 2);
    if (b.lleno) t << "  (Lleno)";
    t.Fin();

    auto fila = [&](std::string_view rotulo, auto valor) {
      t << rotulo;
      for (int k = N; k >= 1; --k) t << valor(b.sitios[k]);
      t.Fin();
    };
    fila("          Entra    ", [](const SitioBus& s) { return FmtReal(s.entra, 10, 2); });
    fila("          Sale     ", [](const SitioBus& s) { return FmtReal(s.sale, 10, 2); });
    // Zero and negative waits are printed as a fixed 0.00, padded to the same 10 characters so the
    // column stays aligned.
    fila("          Espera   ", [](const SitioBus& s) {
      return s.espera > 0 ? FmtReal(s.espera, 10, 2) : std::string("      0.00");
    });
    fila("          Para     ", [](const SitioBus& s) { return FmtReal(s.para, 10, 2); });
    fila("          Pax Suben", [](const SitioBus& s) { return FmtReal(s.suben, 10, 0); });
    fila("          Pax Bajan", [](const SitioBus& s) { return FmtReal(s.bajan, 10, 0); });
    t.Linea(regla);
  }
  const int nUlt = mod.ultimoBusDetalle;
  // Eight is the lines each bus takes above: its heading, six rows and the rule. With nUlt = 10
  // the argument is (7 - 3) * 8 + 2 = 34; a multiple of 7 gives the largest, 58.
  t.Vacias((7 - nUlt % 7) * 8 + 2);
}

}  // namespace vadro
