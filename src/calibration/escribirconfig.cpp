#include "calibration/escribirconfig.h"

#include <vector>

#include "common/archivos.h"
#include "common/fallo.h"
#include "common/numeros.h"
#include "model/configfile.h"
#include "model/formconfig.h"
#include "text/interfaz.h"

namespace vadro {

namespace {
constexpr size_t kPrimeraLinea = 44;  // BETA0; BETA2PP is on line 51
// Far more than 82 lines of the longest line the reader takes; every byte is kept.
constexpr size_t kMaxArchivoConfig = 16 * 1024 * 1024;
}  // namespace

std::string ConParametrosDetencion(std::string_view contenido, const VectorBetas& v) {
  // The lines with their own ends, so that a line's CR LF or LF stays.
  std::vector<std::string_view> lineas;
  for (size_t ini = 0; ini < contenido.size();) {
    const size_t lf = contenido.find('\n', ini);
    const size_t fin = lf == std::string_view::npos ? contenido.size() : lf + 1;
    lineas.push_back(contenido.substr(ini, fin - ini));
    ini = fin;
  }
  const size_t ultima = kPrimeraLinea - 1 + kParametrosDetencion;
  if (lineas.size() < ultima)
    throw FalloEstandar("el archivo tiene " + std::to_string(lineas.size()) +
                        " líneas; los parámetros de duración van en las líneas 44 a 51");
  std::string s;
  for (size_t i = 0; i < lineas.size(); ++i) {
    std::string_view l = lineas[i];
    if (i + 1 < kPrimeraLinea || i + 1 > ultima) {
      s += l;
      continue;
    }
    size_t texto = l.size();
    if (texto > 0 && l[texto - 1] == '\n') --texto;
    if (texto > 0 && l[texto - 1] == '\r') --texto;
    s += General5(v[i + 1 - kPrimeraLinea]);
    s += l.substr(texto);
  }
  return s;
}

void CompruebaConfiguracion(const std::string& ruta) {
  // Through the bounded line reader: a device or binary junk is refused
  // there before anything is held whole.
  Configuracion cfg;
  FormularioConfigMemoria f;
  InterfazMuda ui;
  LeerConfig(cfg, ruta, f, ui);
}

void EscribeParametrosDetencion(const std::string& ruta, const VectorBetas& v) {
  CompruebaConfiguracion(ruta);
  const std::string contenido = LeeArchivo(ruta, kMaxArchivoConfig + 1);
  if (contenido.size() > kMaxArchivoConfig)
    throw FalloEstandar("el archivo pasa de " + std::to_string(kMaxArchivoConfig / (1024 * 1024)) +
                        " MiB: no es una configuración");
  EscribeArchivo(ruta, ConParametrosDetencion(contenido, v));
}

}  // namespace vadro
