/*
 * Streams UTF-8 pieces into a TextoInforme, which stores them as CP437 bytes, so the order of the
 * calls in TextoDelInforme is the order of the sections in the file.
 */
#include "results/informe.h"

#include "common/codificacion.h"
#include "results/textoinforme.h"

namespace vadro {

TextoInforme& TextoInforme::operator<<(std::string_view utf8) {
  bytes_.append(Utf8ACp437(utf8));
  return *this;
}

std::string Repite(std::string_view pieza, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s.append(pieza);
  return s;
}

// Pads on the right up to w: Guion(6) gives the mark and three spaces, while a w of 3 or less
// gives the bare mark, never cut.
std::string Guion(int w) {
  std::string s = "-.-";
  if (static_cast<int>(s.size()) < w) s.append(static_cast<size_t>(w) - s.size(), ' ');
  return s;
}

std::string TextoDelInforme(const ModeloResultados& mod) {
  TextoInforme t;
  EscribeCabecera(t, mod.cuando);
  EscribeDatosParadero(t, mod);
  EscribeSecciones(t, mod);
  TablaModificados(t, mod);
  if (mod.conDetalle) EscribeDetalle(t, mod);
  return t.Toma();
}

std::string EscribeResultados(const Configuracion& cfg, const Preparacion& prep, Estadisticas& e,
                              const Motor& ultima, const ControlCorrida& ctl, const FechaHora& cuando) {
  return TextoDelInforme(ModeloDeCorrida(cfg, prep, e, ultima, ctl, cuando));
}

}  // namespace vadro
