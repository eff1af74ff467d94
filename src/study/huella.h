#pragma once
// The fingerprint of a file a study reads: the SHA-256 of its content with
// its line ends read as LF, so that the same file saved with CR LF on one
// machine and LF on another is the same study.
#include <optional>
#include <string>
#include <string_view>

namespace vadro {

// The SHA-256 of `datos`, in lower-case hexadecimal.
std::string Sha256(std::string_view datos);

// The SHA-256 of `texto` with every CR LF read as LF.
std::string HuellaTexto(std::string_view texto);

// The fingerprint of the file at `ruta`; nothing when there is no such file.
// Throws FalloEstandar when it exists but cannot be read.
std::optional<std::string> HuellaArchivo(const std::string& ruta);

}  // namespace vadro
