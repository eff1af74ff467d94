#pragma once
// Files: where the program's own files are found, reading text lines, and
// writing a whole file so that a failure never leaves it half-written.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vadro {

// The folder beside the executables where the build puts data/. Set once at
// start-up by each program; empty means "working directory only".
void FijarDirectorioDatos(std::string dir);
const std::string& DirectorioDatos();
// The folder of the running executable (from /proc/self/exe).
std::string DirectorioEjecutable();

// A plain file name (VADRO.MSG, ...) as found for reading: the working
// directory first, then the data folder. A name that exists in neither is
// returned as it is, so that opening it fails in the usual way.
std::string RutaLectura(std::string_view nombre);

bool ExisteArchivo(const std::string& ruta);  // non-empty name that opens for reading

// The content of a file, at most `limite` bytes of it; throws FalloEstandar
// with the wording of the failure.
std::string LeeArchivo(const std::string& ruta, size_t limite = SIZE_MAX);

// The program's own text files (messages, hints, captions) are read up to
// this size, so that a wrong file given as one of them never fills the memory.
inline constexpr size_t kMaxArchivoTexto = 1024 * 1024;
// Such a file's text: its first kMaxArchivoTexto bytes, without the UTF-8
// byte-order mark that may open it.
std::string LeeArchivoTexto(const std::string& ruta);

// Splits a text into lines ended by LF, with any CRs just before it (a last
// line without an end is a line too); a CR elsewhere stays part of the line.
std::vector<std::string> PartirLineas(std::string_view texto);

// Writes the whole content as Escritura does (common/escritura.h): replacing
// the file through a temporary one, or appending under a lock with anexar.
// Throws FalloEstandar and leaves the target as it was on failure.
void EscribeArchivo(const std::string& ruta, std::string_view contenido, bool anexar = false);

}  // namespace vadro
