// The date and time of the report header.
#include "results/fechahora.h"

#include <locale.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "common/codificacion.h"

namespace vadro {

namespace {

// The time locale the user chose in the environment, as the C library reads
// it; empty when it is the plain C/POSIX one.
std::string LocaleDeHora() {
  for (const char* var : {"LC_ALL", "LC_TIME", "LANG"}) {
    const char* v = std::getenv(var);
    if (v && *v) {
      std::string s = v;
      if (s == "C" || s == "POSIX" || s.rfind("C.", 0) == 0) return {};
      return s;
    }
  }
  return {};
}

// At most 15 characters (not bytes) of a UTF-8 text.
std::string Corta15(const std::string& utf8) {
  size_t caracteres = 0, i = 0;
  for (; i < utf8.size(); ++i) {
    const auto c = static_cast<unsigned char>(utf8[i]);
    if ((c & 0xC0) != 0x80 && ++caracteres > 15) break;
  }
  return utf8.substr(0, i);
}

std::string Formatea(const char* formato, const std::tm& tm, locale_t loc) {
  char buf[128];
  const size_t n =
      loc ? strftime_l(buf, sizeof buf, formato, &tm, loc) : std::strftime(buf, sizeof buf, formato, &tm);
  return Corta15(TextoArchivoAUtf8(std::string(buf, n)));
}

// 2026-12-22T17:10:43+01:00: strftime's %z gives the offset without the colon.
std::string Iso8601(const std::tm& tm) {
  char buf[64];
  const size_t n = std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%S%z", &tm);
  std::string s(buf, n);
  if (s.size() >= 5) s.insert(s.size() - 2, ":");
  return s;
}

}  // namespace

FechaHora FechaHoraActual() {
  const std::time_t ahora = std::time(nullptr);
  std::tm tm{};
  localtime_r(&ahora, &tm);

  const std::string nombre = LocaleDeHora();
  locale_t loc = nombre.empty() ? locale_t{} : newlocale(LC_TIME_MASK, nombre.c_str(), locale_t{});
  FechaHora r;
  if (loc) {
    r.fecha = Formatea("%x", tm, loc);
    r.hora = Formatea("%X", tm, loc);
    freelocale(loc);
  } else {
    r.fecha = Formatea("%d/%m/%Y", tm, locale_t{});
    r.hora = Formatea("%H:%M:%S", tm, locale_t{});
  }
  r.iso = Iso8601(tm);
  return r;
}

}  // namespace vadro
