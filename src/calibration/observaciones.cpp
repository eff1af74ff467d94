#include "calibration/observaciones.h"

#include <csv.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <fstream>
#include <functional>
#include <optional>

#include "common/codificacion.h"
#include "common/fallo.h"
#include "common/numeros.h"

namespace vadro {

namespace {

// Beyond these a file is no observation table (binary junk, a stream
// without line ends); memory stays bounded whatever the input.
constexpr size_t kLargoLinea = 64 * 1024;
constexpr size_t kLargoRegistro = 64 * 1024;

// No bus of the model stands at a berth for longer than this (s).
constexpr double kDetencionMaxima = 3600;

enum Columna { kSuben, kBajan, kTiempo, kLleno, kCongestion, kColumnas };
constexpr std::array<const char*, kColumnas> kNombres = {"suben", "bajan", "tiempo", "lleno", "congestion"};
constexpr int kObligatorias = 3;

bool Blanco(unsigned char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::string Minusculas(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

// A value quoted in a reason: short, without control bytes, valid UTF-8.
std::string Cita(const std::string& v) {
  std::string s = v.size() > 30 ? v.substr(0, 30) + "..." : v;
  for (char& c : s)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
  return "'" + TextoArchivoAUtf8(s) + "'";
}

// The records of the file with the line each starts on. libcsv is fed one
// byte at a time so that a record's first line is known exactly, quoted
// fields that span lines and stray carriage returns included.
class Lector {
 public:
  struct Registro {
    int linea = 0;
    std::vector<std::string> campos;
    std::string error;  // malformed quoting: the record is left out
  };
  // Each record goes to `destino` as soon as it ends: the file is never held.
  explicit Lector(std::function<void(Registro&)> destino) : destino_(std::move(destino)) { Inicia(); }
  ~Lector() { csv_free(&p_); }
  Lector(const Lector&) = delete;
  Lector& operator=(const Lector&) = delete;

  void Lee(std::istream& in) {
    char buf[65536];
    bool primero = true;
    while (in) {
      in.read(buf, sizeof buf);
      std::string_view bloque(buf, static_cast<size_t>(in.gcount()));
      if (primero) {
        if (bloque.substr(0, 3) == "\xEF\xBB\xBF") bloque.remove_prefix(3);
        Examina(bloque);
      }
      primero = false;
      for (char c : bloque) Byte(static_cast<unsigned char>(c));
    }
    if (in.bad()) throw FalloEstandar::DesdeErrno(errno ? errno : EIO);
    if (saltando_) return;
    if (csv_fini(&p_, AlCampo, AlRegistro, this) != 0 && enRegistro_) {
      Entrega({inicio_, {}, "comillas sin cerrar al final del archivo"});
      campos_.clear();
    }
  }

  // Spreadsheets set to Spanish write ';' between fields and a decimal comma.
  bool PuntoYComa() const { return delimitador_ == ';'; }

 private:
  void Inicia() {
    csv_init(&p_, CSV_STRICT | CSV_STRICT_FINI | CSV_APPEND_NULL);
    csv_set_delim(&p_, delimitador_);
  }

  // The start of the file: a UTF-16 text is named as such; the header line
  // tells the separator (';' when it has more of them than commas).
  void Examina(std::string_view bloque) {
    if (bloque.substr(0, 2) == "\xFF\xFE" || bloque.substr(0, 2) == "\xFE\xFF" ||
        bloque.substr(0, std::min<size_t>(bloque.size(), 512)).find('\0') != std::string_view::npos)
      throw FalloObservaciones(
          "el archivo está en UTF-16 (o tiene bytes nulos); guárdelo como CSV en UTF-8 o en 8 bits");
    const std::string_view cabecera = bloque.substr(0, bloque.find_first_of("\r\n"));
    const auto pyc = std::count(cabecera.begin(), cabecera.end(), ';');
    if (pyc > 0 && pyc >= std::count(cabecera.begin(), cabecera.end(), ',')) {
      delimitador_ = ';';
      csv_set_delim(&p_, delimitador_);
    }
  }

  // A record ends when its line does inside a quoted field too: no value of
  // the table holds a line end, and a stray quote would otherwise take the
  // rest of the file with it.
  void DejaRegistro(const char* motivo) {
    Entrega({inicio_, {}, motivo});
    campos_.clear();
    enRegistro_ = false;
    csv_free(&p_);
    Inicia();
  }

  void Byte(unsigned char c) {
    // CR LF, LF and a CR alone each end one line.
    const bool terminador = c == '\r' || c == '\n';
    const bool finLinea = c == '\r' || (c == '\n' && anterior_ != '\r');
    anterior_ = c;
    if (terminador) {
      largoLinea_ = 0;
    } else if (++largoLinea_ > kLargoLinea) {
      throw FalloObservaciones("línea " + std::to_string(linea_) + " demasiado larga");
    }
    if (saltando_) {
      // After a quoting error the rest of the line belongs to the bad record.
      if (terminador) {
        saltando_ = false;
        if (finLinea) ++linea_;
      }
      return;
    }
    // libcsv is inside a quoted field when the field was opened by a quote
    // and has not met its closing one (FIELD_BEGUN).
    constexpr int kCampoEmpezado = 2;
    if (terminador && enRegistro_ && p_.quoted && p_.pstate == kCampoEmpezado) {
      DejaRegistro("comillas sin cerrar: la línea termina dentro de un campo entre comillas");
      if (finLinea) ++linea_;
      return;
    }
    if (!enRegistro_ && !Blanco(c)) {
      enRegistro_ = true;
      inicio_ = linea_;
      largoRegistro_ = 0;
    }
    if (enRegistro_ && ++largoRegistro_ > kLargoRegistro)
      throw FalloObservaciones("el registro de la línea " + std::to_string(inicio_) + " es demasiado largo");
    if (csv_parse(&p_, &c, 1, AlCampo, AlRegistro, this) != 1) {
      DejaRegistro("comillas mal formadas");
      saltando_ = !terminador;
    }
    if (finLinea && !saltando_) ++linea_;
  }

  static void AlCampo(void* s, size_t n, void* datos) {
    auto* l = static_cast<Lector*>(datos);
    l->campos_.emplace_back(static_cast<const char*>(s), n);
  }
  static void AlRegistro(int, void* datos) {
    auto* l = static_cast<Lector*>(datos);
    l->registro_.linea = l->inicio_;
    l->registro_.campos.swap(l->campos_);
    l->registro_.error.clear();
    l->destino_(l->registro_);
    l->campos_.clear();
    l->enRegistro_ = false;
  }

  void Entrega(Registro r) {
    registro_ = std::move(r);
    destino_(registro_);
  }

  csv_parser p_{};
  std::function<void(Registro&)> destino_;
  Registro registro_;
  std::vector<std::string> campos_;
  int linea_ = 1;
  int inicio_ = 1;
  bool enRegistro_ = false;
  bool saltando_ = false;
  unsigned char anterior_ = 0;
  unsigned char delimitador_ = ',';
  size_t largoLinea_ = 0;
  size_t largoRegistro_ = 0;
};

// Where each known column stands in the header; -1 when it is not there.
std::array<int, kColumnas> Cabecera(const Lector::Registro& r) {
  if (!r.error.empty())
    throw FalloObservaciones("línea " + std::to_string(r.linea) + ": la cabecera tiene " + r.error);
  std::array<int, kColumnas> pos;
  pos.fill(-1);
  for (size_t i = 0; i < r.campos.size(); ++i) {
    const std::string n = Minusculas(r.campos[i]);
    for (int c = 0; c < kColumnas; ++c) {
      if (n != kNombres[static_cast<size_t>(c)]) continue;
      if (pos[static_cast<size_t>(c)] >= 0)
        throw FalloObservaciones("línea " + std::to_string(r.linea) + ": la columna '" + n +
                                 "' está repetida");
      pos[static_cast<size_t>(c)] = static_cast<int>(i);
    }
  }
  std::string faltan;
  for (int c = 0; c < kObligatorias; ++c)
    if (pos[static_cast<size_t>(c)] < 0)
      faltan += std::string(faltan.empty() ? "" : ", ") + kNombres[static_cast<size_t>(c)];
  if (!faltan.empty())
    throw FalloObservaciones(
        "línea " + std::to_string(r.linea) +
        ": faltan columnas en la cabecera (se necesitan suben, bajan y tiempo): " + faltan);
  return pos;
}

// The row as an observation, or the reason it is left out.
std::optional<std::string> Convierte(const Lector::Registro& r, const std::array<int, kColumnas>& pos,
                                     size_t columnas, bool comaDecimal, Observacion& o) {
  if (!r.error.empty()) return r.error;
  if (r.campos.size() != columnas)
    return std::to_string(r.campos.size()) + " campos, la cabecera tiene " + std::to_string(columnas);
  auto campo = [&](Columna c) -> const std::string& {
    return r.campos[static_cast<size_t>(pos[static_cast<size_t>(c)])];
  };
  auto nombre = [](Columna c) { return std::string(kNombres[static_cast<size_t>(c)]); };
  auto pasajeros = [&](Columna c, uint8_t& v) -> std::optional<std::string> {
    const std::string& t = campo(c);
    long long n = 0;
    if (t.empty()) return "falta el valor de " + nombre(c);
    if (!TryStrToInt(t, n)) return nombre(c) + ": " + Cita(t) + " no es un número entero válido";
    if (n < 0 || n > 255) return nombre(c) + ": " + Cita(t) + " fuera de 0..255";
    v = static_cast<uint8_t>(n);
    return std::nullopt;
  };
  auto indicador = [&](Columna c, bool& v) -> std::optional<std::string> {
    if (pos[static_cast<size_t>(c)] < 0) return std::nullopt;
    const std::string& t = campo(c);
    long long n = 0;
    if (t.empty()) return "falta el valor de " + nombre(c);
    if (!TryStrToInt(t, n) || (n != 0 && n != 1)) return nombre(c) + ": " + Cita(t) + " debe ser 0 o 1";
    v = n == 1;
    return std::nullopt;
  };
  o.linea = r.linea;
  if (auto m = pasajeros(kSuben, o.suben)) return m;
  if (auto m = pasajeros(kBajan, o.bajan)) return m;
  std::string t = campo(kTiempo);
  if (t.empty()) return std::string("falta el valor de tiempo");
  if (comaDecimal && std::count(t.begin(), t.end(), ',') == 1 && t.find('.') == std::string::npos)
    t[t.find(',')] = '.';
  if (!TryStrToFloat(t, o.tiempo) || !std::isfinite(o.tiempo))
    return "tiempo: " + Cita(t) + " no es un número válido";
  if (o.tiempo <= 0) return "tiempo: " + Cita(t) + " debe ser mayor que 0";
  if (o.tiempo > kDetencionMaxima)
    return "tiempo: " + Cita(t) + " s es más de una hora: el modelo no da detenciones así";
  if (auto m = indicador(kLleno, o.lleno)) return m;
  if (auto m = indicador(kCongestion, o.congestion)) return m;
  if (o.suben == 0 && o.bajan == 0) return std::string("ningún pasajero sube ni baja");
  return std::nullopt;
}

}  // namespace

Observaciones LeeObservaciones(std::istream& entrada) {
  Observaciones res;
  std::optional<std::array<int, kColumnas>> pos;
  size_t columnas = 0, filas = 0, malCitadas = 0;
  Lector* lector = nullptr;
  Lector l([&](Lector::Registro& r) {
    if (!pos) {
      pos = Cabecera(r);
      columnas = r.campos.size();
      return;
    }
    ++filas;
    malCitadas += !r.error.empty();
    Observacion o;
    if (auto motivo = Convierte(r, *pos, columnas, lector->PuntoYComa(), o))
      res.omitidas.push_back({r.linea, *motivo});
    else
      res.filas.push_back(o);
  });
  lector = &l;
  l.Lee(entrada);
  if (malCitadas > 0 && 2 * malCitadas > filas)
    throw FalloObservaciones("comillas mal puestas en " + std::to_string(malCitadas) + " de las " +
                             std::to_string(filas) + " filas: el archivo no se lee como una tabla CSV");
  return res;
}

Observaciones LeeObservaciones(const std::string& ruta) {
  std::ifstream f(ruta, std::ios::binary);
  if (!f) throw FalloEstandar::DesdeErrno(errno ? errno : ENOENT);
  return LeeObservaciones(f);
}

}  // namespace vadro
