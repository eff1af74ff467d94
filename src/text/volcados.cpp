/*
 * Writes a window's hints or captions as lines with the same head that PartirLineaComponente
 * splits. The Texto functions build the whole content in memory and the Volcar functions write it
 * in one call, so the text can be had without a file.
 */
#include <cstdio>

#include "common/archivos.h"
#include "common/codificacion.h"
#include "text/componentes.h"

namespace vadro {

namespace {
// Window digit, two blanks, the number right-aligned in three columns, the
// separator and the text, in the files' code page.
void AnadeLinea(std::string& s, int digito, int numero, std::string_view separador, std::string_view texto) {
  char cabeza[32];
  // Digit 2 and number 7 give "2    7": six characters, the digit and the five-column number
  // field. Numbers up to 999 keep that width.
  std::snprintf(cabeza, sizeof cabeza, "%d  %3d", digito, numero);
  s += cabeza;
  s += separador;
  s += Utf8AWin1252(texto);
  s += "\r\n";
}
}  // namespace

std::string TextoVolcadoHints(const ListaComponentes& lista, int digito) {
  std::string s;
  for (int i = 0; i < lista.Cuenta(); ++i)
    if (lista.AceptaHint(i)) AnadeLinea(s, digito, i, "   ", lista.Hint(i));
  return s;
}

std::string TextoVolcadoCaps(const ListaComponentes& lista, int digito) {
  std::string s;
  // The title's number is the component count, which AplicarCaps takes as the window's own.
  AnadeLinea(s, digito, lista.Cuenta(), "", lista.TituloVentana());
  for (int i = 0; i < lista.Cuenta(); ++i)
    if (lista.AceptaCaption(i)) AnadeLinea(s, digito, i, "", lista.Caption(i));
  return s;
}

void VolcarHints(const ListaComponentes& lista, int digito, const std::string& archivo) {
  EscribeArchivo(archivo, TextoVolcadoHints(lista, digito));
}

void VolcarCaps(const ListaComponentes& lista, int digito, const std::string& archivo) {
  EscribeArchivo(archivo, TextoVolcadoCaps(lista, digito));
}

}  // namespace vadro
