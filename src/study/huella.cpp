/*
 * Hashes bytes with OpenSSL and writes the digest as two hex digits per byte. A file goes through
 * the same path as text in memory, so both give the same fingerprint for the same content.
 */
#include "study/huella.h"

#include <openssl/evp.h>

#include <memory>

#include "common/archivos.h"
#include "common/fallo.h"

namespace vadro {

std::string Sha256(std::string_view datos) {
  unsigned char resumen[EVP_MAX_MD_SIZE];
  unsigned int n = 0;
  if (EVP_Digest(datos.data(), datos.size(), resumen, &n, EVP_sha256(), nullptr) != 1)
    throw FalloEstandar("no se pudo calcular la huella SHA-256");
  static const char kHex[] = "0123456789abcdef";
  std::string s;
  for (unsigned int i = 0; i < n; ++i) {
    s += kHex[resumen[i] >> 4];
    s += kHex[resumen[i] & 15];
  }
  return s;
}

std::string HuellaTexto(std::string_view texto) {
  std::string lf;
  lf.reserve(texto.size());
  // Drops a CR only when an LF follows; a lone CR, or one ending the text, stays in the hash.
  for (size_t i = 0; i < texto.size(); ++i)
    if (texto[i] != '\r' || i + 1 == texto.size() || texto[i + 1] != '\n') lf += texto[i];
  return Sha256(lf);
}

std::optional<std::string> HuellaArchivo(const std::string& ruta) {
  if (!ExisteArchivo(ruta)) return std::nullopt;
  return HuellaTexto(LeeArchivo(ruta));
}

}  // namespace vadro
