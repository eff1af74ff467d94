/*
 * Takes the hint or caption lines of one window and sets their texts on the matching components of
 * its list. The Cargar functions find and read the file, then pass its content to the Aplica
 * functions, which share PorLinea as their filter.
 */
#include "text/componentes.h"

#include "common/archivos.h"
#include "text/codigos.h"
#include "text/interfaz.h"
#include "text/lineas.h"

namespace vadro {

namespace {
// The lines of window `digito`, one at a time.
template <typename Accion>
void PorLinea(int digito, std::string_view contenido, Accion accion) {
  for (const std::string& linea : ParteLineas(contenido)) {
    // Only a digito from 0 to 9 can match. Testing the first character here spares decoding the
    // lines of other windows.
    if (linea.empty() || linea[0] != '0' + digito) continue;
    if (std::optional<LineaComponente> l = ParteLineaComponente(linea)) accion(*l);
  }
}
}  // namespace

void AplicaHints(ListaComponentes& lista, int digito, std::string_view contenido) {
  PorLinea(digito, contenido, [&](const LineaComponente& l) {
    // The count is tested first, so AceptaHint is asked only about components that exist.
    if (l.numero < lista.Cuenta() && lista.AceptaHint(l.numero)) lista.FijaHint(l.numero, l.texto);
  });
}

void AplicaCaps(ListaComponentes& lista, int digito, std::string_view contenido) {
  PorLinea(digito, contenido, [&](const LineaComponente& l) {
    // With 12 components, 0 to 11 are captions and 12 or 99999 sets the window's title; of several
    // such lines the last one stays.
    if (l.numero >= lista.Cuenta())
      lista.FijaTituloVentana(l.texto);
    else if (lista.AceptaCaption(l.numero))
      lista.FijaCaption(l.numero, l.texto);
  });
}

void CargarHints(ListaComponentes& lista, int digito, const std::string& rutaHnt, Interfaz& ui) {
  std::string ruta = RutaLectura(rutaHnt);
  if (!ArchivoPresente(ruta)) {
    ui.Mensaje(kMsgSinAyudas, 'E');
    return;
  }
  AplicaHints(lista, digito, LeeArchivoTexto(ruta));
}

void CargarCaps(ListaComponentes& lista, int digito, const std::string& rutaCap) {
  std::string ruta = RutaLectura(rutaCap);
  if (!ArchivoPresente(ruta)) return;
  AplicaCaps(lista, digito, LeeArchivoTexto(ruta));
}

}  // namespace vadro
