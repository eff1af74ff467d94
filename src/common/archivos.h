#pragma once
// Files: where the program's own files are found, reading text lines, and
// writing a whole file so that a failure never leaves it half-written.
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

// The whole content of a file; throws FalloEstandar with the wording of the
// failure.
std::string LeeArchivo(const std::string& ruta);

// Splits a text into lines ended by CR LF or LF alone (a last line without an
// end is a line too); CR alone stays part of the line.
std::vector<std::string> PartirLineas(std::string_view texto);

// Writes the content to a temporary file beside the target and renames it into
// place; with anexar the content goes at the end of the existing file in one
// write. Throws FalloEstandar and leaves the target untouched on failure.
void EscribeArchivo(const std::string& ruta, std::string_view contenido, bool anexar = false);

}  // namespace vadro
