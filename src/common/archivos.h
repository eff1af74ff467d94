#pragma once
// Files: where the program's own files are found, reading text lines, and
// writing a whole file so that a failure never leaves it half-written.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vadro {

// Where the program's own files are looked for after the working directory:
// the folder beside the executables where the build puts data/, then the
// installed data folder. Set once at start-up by each program; empty means
// "not looked in".
void FijaDirectorioDatos(std::string dir);
const std::string& DirectorioDatos();
void FijaDirectorioInstalado(std::string dir);
const std::string& DirectorioInstalado();
// The folder of the running executable (from /proc/self/exe).
std::string DirectorioEjecutable();
// Both folders from the executable's own location: beside it, and the
// installed data folder at the same place relative to it as at install time,
// so that a prefix moved elsewhere keeps working.
void FijaDirectoriosDelPrograma();

// A plain file name (VADRO.MSG, ...) as found for reading: the working
// directory first, then the data folder, then the installed one. A name that
// exists in none is returned as it is, so that opening it fails in the usual way.
std::string RutaLectura(std::string_view nombre);
// The paths RutaLectura tried for a plain name, in its order, said for an
// error: "./VADRO.DEF, /opt/x/bin/VADRO.DEF, /opt/x/share/vadro/VADRO.DEF".
std::string LugaresBuscados(std::string_view nombre);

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
std::vector<std::string> ParteLineas(std::string_view texto);

// Writes the whole content as Escritura does (common/escritura.h): replacing
// the file through a temporary one, or appending under a lock with anexar.
// Throws FalloEstandar and leaves the target as it was on failure.
void EscribeArchivo(const std::string& ruta, std::string_view contenido, bool anexar = false);

}  // namespace vadro
