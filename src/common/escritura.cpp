#include "common/escritura.h"

#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iterator>

#include "common/fallo.h"

namespace vadro {

LlamadasDisco LlamadasDelSistema() {
  return {::write, ::pwrite, ::fsync, ::close, ::rename};
}

namespace {

// Constant-initialized: a file written while other statics start sees it set.
LlamadasDisco g_disco{::write, ::pwrite, ::fsync, ::close, ::rename};

// --- What a signal handler must undo ------------------------------------------

enum Estado : int { kLibre, kTomada, kTemporal, kAnexo };

struct EnCurso {
  std::atomic<int> estado{kLibre};
  char ruta[PATH_MAX];  // kTemporal: the file to remove
  int fd;               // kAnexo: the file to cut back ...
  off_t tam;            // ... to this size
};
static_assert(std::atomic<int>::is_always_lock_free, "the signal handler reads it");

EnCurso g_enCurso[16];

int TomaRanura() {
  for (int i = 0; i < static_cast<int>(std::size(g_enCurso)); ++i) {
    int libre = kLibre;
    if (g_enCurso[i].estado.compare_exchange_strong(libre, kTomada)) return i;
  }
  return -1;  // more writes at once than slots: this one is not undone on a signal
}

void Marca(int ranura, Estado e) {
  if (ranura >= 0) g_enCurso[ranura].estado.store(e);
}

// SIGINT, SIGTERM and SIGHUP wait while a step that the handler could not undo
// halfway is taken (creating or renaming the temporary file, an in-place copy).
class SinSenales {
 public:
  SinSenales() {
    sigset_t s;
    sigemptyset(&s);
    for (int n : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&s, n);
    pthread_sigmask(SIG_BLOCK, &s, &antes_);
  }
  ~SinSenales() { pthread_sigmask(SIG_SETMASK, &antes_, nullptr); }
  SinSenales(const SinSenales&) = delete;
  SinSenales& operator=(const SinSenales&) = delete;

 private:
  sigset_t antes_;
};

// --- Files -------------------------------------------------------------------

[[noreturn]] void Falla(int err) {
  throw FalloEstandar::DesdeErrno(err);
}

void EscribeTodo(int fd, const char* p, size_t n) {
  while (n > 0) {
    ssize_t k = g_disco.write(fd, p, n);
    if (k < 0) {
      if (errno == EINTR) continue;
      Falla(errno);
    }
    p += k;
    n -= static_cast<size_t>(k);
  }
}

// A pipe or a terminal cannot be flushed to a disk, and need not be.
void AlDisco(int fd) {
  if (g_disco.fsync(fd) != 0 && errno != EINVAL && errno != EROFS) Falla(errno);
}

std::string Carpeta(const std::string& ruta) {
  auto barra = ruta.rfind('/');
  return barra == std::string::npos ? std::string() : ruta.substr(0, barra + 1);
}

void CarpetaAlDisco(const std::string& ruta) {
  const std::string c = Carpeta(ruta);
  int fd = ::open(c.empty() ? "." : c.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;  // the rename is done; this only hastens it to the disk
  ::fsync(fd);
  ::close(fd);
}

mode_t MascaraActual() {
  mode_t m = ::umask(022);
  ::umask(m);
  return m;
}

// Where a path leads once its symbolic links are followed. A link into /proc
// (/dev/stdout, /dev/fd/N) names an open file of this process, not a place to
// put a new file: such a path is written as it is.
struct Destino {
  std::string ruta;
  bool existe = false;
  bool abierto = false;  // reached through /proc
  struct stat st {};
};

Destino Resuelve(const std::string& ruta) {
  Destino d;
  d.ruta = ruta;
  for (int saltos = 0;; ++saltos) {
    if (::lstat(d.ruta.c_str(), &d.st) != 0) {
      if (errno != ENOENT) Falla(errno);
      return d;  // a new file (a dangling link's target included)
    }
    if (!S_ISLNK(d.st.st_mode)) {
      d.existe = true;
      return d;
    }
    if (saltos == 40) Falla(ELOOP);
    char buf[PATH_MAX];
    ssize_t n = ::readlink(d.ruta.c_str(), buf, sizeof buf);
    if (n < 0) Falla(errno);
    if (static_cast<size_t>(n) == sizeof buf) Falla(ENAMETOOLONG);
    std::string enlace(buf, static_cast<size_t>(n));
    if (enlace.rfind("/proc/", 0) == 0) {
      d.ruta = ruta;
      d.abierto = true;
      if (::stat(ruta.c_str(), &d.st) != 0) Falla(errno);
      d.existe = true;
      return d;
    }
    d.ruta = enlace[0] == '/' ? enlace : Carpeta(d.ruta) + enlace;
  }
}

}  // namespace

Escritura::Escritura(const std::string& ruta, bool anexar) {
  if (ruta == "-") {
    fd_ = STDOUT_FILENO;
    cierra_ = false;
    return;
  }
  const Destino d = Resuelve(ruta);
  destino_ = d.ruta;
  const int flags = O_WRONLY | O_NOCTTY | O_CLOEXEC;
  try {
    if (d.existe && (!S_ISREG(d.st.st_mode) || d.abierto)) {
      // Written as it is; a regular file behind /dev/stdout is the shell's
      // redirection, which may be an append.
      fd_ = ::open(destino_.c_str(), flags | (S_ISREG(d.st.st_mode) ? O_APPEND : 0));
      if (fd_ < 0) Falla(errno);
      return;
    }
    if (anexar) {
      modo_ = Modo::Anexo;
      fd_ = ::open(destino_.c_str(), flags | O_APPEND | O_CREAT, 0666);
      if (fd_ < 0) Falla(errno);
      while (::flock(fd_, LOCK_EX) != 0)
        if (errno != EINTR) Falla(errno);
      struct stat st {};
      if (::fstat(fd_, &st) != 0) Falla(errno);
      tamAntes_ = st.st_size;
      ranura_ = TomaRanura();
      if (ranura_ >= 0) {
        g_enCurso[ranura_].fd = fd_;
        g_enCurso[ranura_].tam = st.st_size;
      }
      Marca(ranura_, kAnexo);
      return;
    }
    if (d.existe) {
      // Opening it for writing (without truncating) asks the system whether
      // this user may write it, whatever the reason.
      fdDestino_ = ::open(destino_.c_str(), flags);
      if (fdDestino_ < 0) Falla(errno);
      if (d.st.st_nlink > 1) {
        modo_ = Modo::EnSitio;
      } else {
        ::close(fdDestino_);
        fdDestino_ = -1;
      }
    }
    if (modo_ != Modo::EnSitio) modo_ = Modo::Temporal;
    AbreTemporal(Carpeta(destino_));
    if (modo_ == Modo::Temporal) {
      if (d.existe) {
        // The owner first: changing it may clear the set-id bits of the mode.
        if ((d.st.st_uid != ::geteuid() || d.st.st_gid != ::getegid()) &&
            ::fchown(fd_, d.st.st_uid, d.st.st_gid) != 0) {
          // Another user's file replaced by one who may write it: the mode
          // is kept all the same.
        }
        if (::fchmod(fd_, d.st.st_mode & 07777) != 0) Falla(errno);
      } else if (::fchmod(fd_, 0666 & ~MascaraActual()) != 0) {
        Falla(errno);
      }
    }
  } catch (...) {
    Deshaz();
    throw;
  }
}

void Escritura::AbreTemporal(const std::string& carpeta) {
  std::string plantilla = carpeta + ".vadro-XXXXXX";
  SinSenales sin;
  // mkstemp's exclusive creation, closed on exec from the start.
  fd_ = ::mkostemp(plantilla.data(), O_CLOEXEC);
  if (fd_ < 0) Falla(errno);
  temporal_ = plantilla;
  ranura_ = TomaRanura();
  if (ranura_ >= 0 && temporal_.size() < sizeof g_enCurso[0].ruta) {
    std::memcpy(g_enCurso[ranura_].ruta, temporal_.c_str(), temporal_.size() + 1);
    Marca(ranura_, kTemporal);
  }
}

Escritura::~Escritura() {
  if (!confirmada_) Deshaz();
}

void Escritura::Deshaz() {
  {
    SinSenales sin;
    if (!temporal_.empty()) ::unlink(temporal_.c_str());
    temporal_.clear();
    if (modo_ == Modo::Anexo && fd_ >= 0 && ::ftruncate(fd_, tamAntes_) != 0) {
      // Nothing more can be done: the failure that brought us here is reported.
    }
  }
  Cierra();
}

void Escritura::Cierra() {
  Marca(ranura_, kLibre);
  ranura_ = -1;
  if (fd_ >= 0 && cierra_) ::close(fd_);
  if (fdDestino_ >= 0) ::close(fdDestino_);
  fd_ = fdDestino_ = -1;
}

void Escritura::Escribe(std::string_view datos) {
  EscribeTodo(fd_, datos.data(), datos.size());
}

void Escritura::Adelanta() {
  AlDisco(fd_);
}

void Escritura::CopiaEnSitio() {
  struct stat st {};
  if (::fstat(fd_, &st) != 0) Falla(errno);
  const off_t n = st.st_size;
  // The space is taken before the old content is touched, so a full disk
  // fails here with the file intact.
  if (n > 0 && ::fallocate(fdDestino_, FALLOC_FL_KEEP_SIZE, 0, n) != 0 && errno != EOPNOTSUPP &&
      errno != ENOSYS)
    Falla(errno);
  SinSenales sin;
  char buf[65536];
  for (off_t hecho = 0; hecho < n;) {
    ssize_t k = ::pread(fd_, buf, sizeof buf, hecho);
    if (k < 0) {
      if (errno == EINTR) continue;
      Falla(errno);
    }
    if (k == 0) break;
    for (ssize_t escrito = 0; escrito < k;) {
      ssize_t w =
          g_disco.pwrite(fdDestino_, buf + escrito, static_cast<size_t>(k - escrito), hecho + escrito);
      if (w < 0) {
        if (errno == EINTR) continue;
        Falla(errno);
      }
      escrito += w;
    }
    hecho += k;
  }
  if (::ftruncate(fdDestino_, n) != 0) Falla(errno);
  AlDisco(fdDestino_);
}

void Escritura::Confirma() {
  switch (modo_) {
    case Modo::Directo:
    case Modo::Anexo:
      AlDisco(fd_);
      break;
    case Modo::EnSitio:
      AlDisco(fd_);
      CopiaEnSitio();
      Deshaz();  // the temporary copy goes; the target holds the content
      break;
    case Modo::Temporal: {
      AlDisco(fd_);
      const int fd = fd_;
      fd_ = -1;
      if (g_disco.close(fd) != 0) Falla(errno);
      {
        SinSenales sin;
        if (g_disco.rename(temporal_.c_str(), destino_.c_str()) != 0) Falla(errno);
        temporal_.clear();
        Marca(ranura_, kLibre);
        ranura_ = -1;
      }
      CarpetaAlDisco(destino_);
      break;
    }
  }
  confirmada_ = true;
  Cierra();
}

LlamadasDisco CambiaLlamadasDisco(const LlamadasDisco& nuevas) {
  const LlamadasDisco antes = g_disco;
  g_disco = nuevas;
  return antes;
}

void CompruebaEscritura(const std::string& ruta, bool anexar) {
  if (ruta == "-") return;
  const Destino d = Resuelve(ruta);
  if (d.existe && S_ISDIR(d.st.st_mode)) Falla(EISDIR);
  if (d.existe && (!S_ISREG(d.st.st_mode) || d.abierto)) return;  // a FIFO would wait for its reader
  if (d.existe) {
    int fd = ::open(d.ruta.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) Falla(errno);
    ::close(fd);
    if (anexar) return;
  }
  // A new file, or the temporary one that replaces the old: the folder must
  // take one, which only trying tells for certain.
  std::string plantilla = Carpeta(d.ruta) + ".vadro-XXXXXX";
  SinSenales sin;
  const int fd = ::mkostemp(plantilla.data(), O_CLOEXEC);
  if (fd < 0) Falla(errno);
  ::close(fd);
  ::unlink(plantilla.c_str());
}

bool MismoArchivo(const std::string& a, const std::string& b) {
  struct stat sa {
  }, sb{};
  if (::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0)
    return S_ISREG(sa.st_mode) && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
  std::error_code ea, eb;
  const auto ra = std::filesystem::weakly_canonical(a, ea), rb = std::filesystem::weakly_canonical(b, eb);
  return !ea && !eb && ra == rb;
}

void DeshazEscriturasEnCurso() {
  for (EnCurso& e : g_enCurso) {
    const int estado = e.estado.load();
    if (estado == kTemporal)
      ::unlink(e.ruta);
    else if (estado == kAnexo && ::ftruncate(e.fd, e.tam) != 0) {
      // Nothing more can be done from a signal handler.
    }
  }
}

}  // namespace vadro
