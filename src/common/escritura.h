#pragma once
// Writing a file so that nothing is lost or replaced by mistake. Every file
// the programs write goes through here: reports, configurations, defaults,
// exports.
//
// Replacing: the content goes to a temporary file created exclusively in the
// target's folder, is flushed to the disk and then renamed over the target,
// so the old file stays whole until the new one is. A symbolic link is
// followed (its target is written and the link stays); the new file keeps
// the mode of the old one. A file with other hard links is written in place
// once the whole content is safely on the disk, so every name sees it.
// A target that is not a regular file (a FIFO, /dev/null, a terminal, or a
// regular file reached through /dev/stdout) is written directly, and "-" is
// standard output.
//
// Appending: the file is opened for appending (created when missing) and
// locked while the whole content is written, so concurrent writers land one
// after the other; a failure cuts it back to its size before.
#include <sys/types.h>

#include <string>
#include <string_view>

namespace vadro {

// The calls that put the content on the disk and in place. Escritura makes
// them through the set installed here, the system's own unless a test puts
// in one that fails where it chooses (a full disk, a lost fsync, a rename
// across devices) to see the failure reported and the target left whole.
struct LlamadasDisco {
  ssize_t (*write)(int fd, const void* p, size_t n);
  ssize_t (*pwrite)(int fd, const void* p, size_t n, off_t pos);
  int (*fsync)(int fd);
  int (*close)(int fd);
  int (*rename)(const char* de, const char* a);
};
// The system's calls.
LlamadasDisco LlamadasDelSistema();
// Installs `nuevas` and returns the set it replaces. Not for use while
// another thread writes.
LlamadasDisco CambiaLlamadasDisco(const LlamadasDisco& nuevas);

class Escritura {
 public:
  // Opens the target; an existing file the user may not write is refused.
  // Throws FalloEstandar and leaves the target as it was.
  Escritura(const std::string& ruta, bool anexar);
  // Without Confirma: the temporary file is removed, an append cut back.
  ~Escritura();
  Escritura(const Escritura&) = delete;
  Escritura& operator=(const Escritura&) = delete;

  void Escribe(std::string_view datos);
  // Flushes what is written so far to the disk, so that Confirma has only
  // the rest to flush: a long content written on a thread of its own pays
  // for the disk as it goes, not all at the end.
  void Adelanta();
  // Flushes the content to the disk and puts it in place.
  void Confirma();

 private:
  enum class Modo { Directo, Temporal, EnSitio, Anexo };
  void AbreTemporal(const std::string& carpeta);
  void CopiaEnSitio();
  void Deshaz();  // removes the temporary file, cuts an append back, closes
  void Cierra();

  Modo modo_ = Modo::Directo;
  int fd_ = -1;
  bool cierra_ = true;      // not standard output
  std::string destino_;     // the file that ends up holding the content
  std::string temporal_;    // Temporal, EnSitio
  int fdDestino_ = -1;      // EnSitio: the target, written at Confirma
  long long tamAntes_ = 0;  // Anexo: the size to cut back to
  int ranura_ = -1;         // where a signal handler finds what to undo
  bool confirmada_ = false;
};

// Whether Escritura could write `ruta` (an existing file writable, and its
// folder taking a new file where one is needed), asked before a long task so
// that it does not end in a refusal; the file system is left as it was.
// Throws FalloEstandar.
void CompruebaEscritura(const std::string& ruta, bool anexar);

// Two names of one regular file (same device and inode), or, when they do
// not both exist, the same path once resolved.
bool MismoArchivo(const std::string& a, const std::string& b);

// For a signal handler that ends the program: removes the temporary files of
// the writes in progress and cuts their appends back. Async-signal-safe.
void DeshazEscriturasEnCurso();

}  // namespace vadro
