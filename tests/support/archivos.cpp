/*
 * Makes altered copies of fixtures by line number and masks the run-dependent values in a report's
 * header.
 */
#include "support/archivos.h"

#include <vector>

#include "common/archivos.h"
#include "support/grabadora.h"

namespace vadro::prueba {

std::string ConLineas(const std::string& texto, const std::map<int, std::string>& cambios, const char* fin) {
  std::vector<std::string> lineas = ParteLineas(texto);
  // Key 1 is lineas[0]; key 0 or one past the last line makes at() throw.
  for (const auto& [n, t] : cambios) lineas.at(static_cast<size_t>(n - 1)) = t;
  std::string s;
  for (const std::string& l : lineas) s += l + fin;
  return s;
}

std::string Variante(const std::string& original, const std::map<int, std::string>& cambios,
                     const char* fin) {
  const std::string ruta = CarpetaTemporal() + "/variante.dat";
  EscribeArchivo(ruta, ConLineas(LeeArchivo(original), cambios, fin));
  return ruta;
}

std::string SinFechaHora(std::string informe) {
  for (const char* rotulo : {"Fecha : ", "Hora  : "}) {
    const size_t i = informe.find(rotulo);
    const size_t fin = i == std::string::npos ? i : informe.find("\r\n", i);
    // Both labels are 8 characters long, so the value starts at i + 8. Without the label or its CR
    // LF the report stays as it was.
    if (fin != std::string::npos) informe.replace(i + 8, fin - i - 8, "#");
  }
  return informe;
}

}  // namespace vadro::prueba
