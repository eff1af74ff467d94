#pragma once
// The report's text while it is built: the literals are UTF-8 and go in as
// CP437 bytes; the stop identification goes in as stored. Lines end CR LF.
#include <string>
#include <string_view>
#include <utility>

#include "results/fechahora.h"
#include "results/informe.h"
#include "results/modelo.h"

namespace vadro {

class TextoInforme {
 public:
  TextoInforme& operator<<(std::string_view utf8);
  void Bytes(std::string_view bytes) { bytes_.append(bytes); }
  void Fin() { bytes_.append("\r\n"); }
  void Linea(std::string_view utf8) {
    *this << utf8;
    Fin();
  }
  void Vacias(int n) {
    for (int i = 0; i < n; ++i) Fin();
  }
  std::string Toma() { return std::move(bytes_); }

 private:
  std::string bytes_;
};

// n copies of a piece ("─", blanks).
std::string Repite(std::string_view pieza, int n);
// "-.-" in the place of a number without meaning, padded to its field.
std::string Guion(int w);

// The sections, in the order of the report.
void EscribeCabecera(TextoInforme& t, const FechaHora& cuando);
void EscribeDatosParadero(TextoInforme& t, const ModeloResultados& mod);
void EscribeSecciones(TextoInforme& t, const ModeloResultados& mod);
void TablaModificados(TextoInforme& t, const ModeloResultados& mod);
void EscribeDetalle(TextoInforme& t, const ModeloResultados& mod);

}  // namespace vadro
