#include "run/consola.h"

#include <algorithm>
#include <ostream>

#include "common/archivos.h"
#include "common/fallo.h"
#include "common/motivos.h"
#include "text/codigos.h"
#include "text/mensajes.h"

namespace vadro {

InterfazConsola::InterfazConsola(std::ostream& err, bool conDetalle) : err_(err), conDetalle_(conDetalle) {}

std::string LineaMensaje(const std::string& archivoMensajes, std::string_view codigo) {
  std::string linea(codigo);
  try {
    if (ExisteArchivo(archivoMensajes)) {
      if (auto texto = BuscaMensaje(LeeArchivoTexto(archivoMensajes), codigo)) linea += " " + *texto;
    }
  } catch (const FalloEstandar&) {
    // An unreadable message file leaves the code alone, as a missing one does.
  }
  return linea;
}

Boton InterfazConsola::Mensaje(std::string_view codigo, char tipo, std::string_view detalle) {
  std::lock_guard<std::mutex> bloqueo(mutex_);
  err_ << LineaMensaje(ArchivoMensajes(), codigo) << '\n';
  // The values a message speaks of, one a line, under it.
  for (size_t ini = 0; ini < detalle.size();) {
    size_t fin = std::min(detalle.find('\n', ini), detalle.size());
    err_ << "  " << detalle.substr(ini, fin - ini) << '\n';
    ini = fin + 1;
  }
  if (tipo == 'E') {
    huboError_ = true;
    ultimoCodigo_ = std::string(codigo);
  }
  if (tipo != 'C' && tipo != 'Q') return Boton::OK;
  // The per-bus detail only on request; a fitted mode probability is accepted.
  if (codigo == kMsgDetalle) return conDetalle_ ? Boton::Si : Boton::No;
  if (codigo == kMsgAjusteModas || codigo == kMsgAjusteSubida || codigo == kMsgAjusteBajada) return Boton::Si;
  return Boton::No;
}

void InterfazConsola::ErrorSimple(std::string_view texto) {
  std::lock_guard<std::mutex> bloqueo(mutex_);
  err_ << texto;
  // Without windows the user cannot tell which folders those are.
  if (texto == kSinArchivoMensajes) err_ << " (se buscó en " << LugaresBuscados(ArchivoMensajes()) << ")";
  err_ << '\n';
}

void InterfazConsola::ErrorEstandar(std::string_view texto) {
  std::lock_guard<std::mutex> bloqueo(mutex_);
  huboError_ = true;
  err_ << "Error: " << MotivoEnEspanol(texto) << '\n';
}

}  // namespace vadro
