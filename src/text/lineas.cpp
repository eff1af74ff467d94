/*
 * Splits the fixed-width lines of the hint and caption files into window, number and text, decodes
 * the text to UTF-8 and tests whether a file is there.
 */
#include "text/lineas.h"

#include <sys/stat.h>

#include "common/codificacion.h"

namespace vadro {

namespace {
constexpr size_t kAnchoNumero = 5;

bool EsContinuacionUtf8(char c) {
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}
}  // namespace

std::string TextoDeLinea(std::string_view bytes) {
  std::string t = TextoArchivoAUtf8(bytes);
  size_t caracteres = 0;
  for (size_t i = 0; i < t.size(); ++i) {
    if (EsContinuacionUtf8(t[i])) continue;
    // The 256th character has just begun at i, so cutting here never splits a UTF-8 sequence.
    if (caracteres == kMaxTextoLinea) {
      t.resize(i);
      break;
    }
    ++caracteres;
  }
  return t;
}

std::optional<LineaComponente> ParteLineaComponente(std::string_view linea) {
  if (linea.empty() || linea[0] < '0' || linea[0] > '9') return std::nullopt;
  // "3   12Texto" gives window 3, number 12 and text "Texto". Five digits reach 99999 at most,
  // which fits an int.
  std::string_view campo = linea.substr(1, kAnchoNumero);
  size_t i = 0;
  while (i < campo.size() && campo[i] == ' ') ++i;
  size_t inicio = i;
  int numero = 0;
  while (i < campo.size() && campo[i] >= '0' && campo[i] <= '9') numero = numero * 10 + (campo[i++] - '0');
  if (i == inicio) return std::nullopt;
  while (i < campo.size() && campo[i] == ' ') ++i;
  if (i != campo.size()) return std::nullopt;

  LineaComponente l;
  l.ventana = linea[0] - '0';
  l.numero = numero;
  if (linea.size() > 1 + kAnchoNumero) l.texto = TextoDeLinea(linea.substr(1 + kAnchoNumero));
  return l;
}

bool ArchivoPresente(const std::string& ruta) {
  struct stat st {};
  // stat needs no read permission on the file itself, so an unreadable file still counts as
  // present.
  return !ruta.empty() && ::stat(ruta.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

}  // namespace vadro
