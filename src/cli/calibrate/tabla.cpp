/*
 * Builds the Spanish report of a fit as one string, which the caller sends to a stream. A heading
 * describes the data and the default mode, then come one line per parameter with a note where
 * something needs explaining, the quality figures, and the outlying and omitted rows if there are
 * some. Col keeps the columns aligned despite accented letters.
 */
#include "cli/calibrate/tabla.h"

#include "calibration/parametros.h"
#include "cli/calibrate/opciones.h"
#include "common/numeros.h"

namespace vadro {

namespace {

// Pads UTF-8 text to `ancho` characters.
std::string Col(const std::string& s, size_t ancho) {
  // Bytes of the form 10xxxxxx continue a character and are not counted. "Parámetro" has 10 bytes
  // but 9 characters, so a width of 11 adds 2 spaces. Text that fills or exceeds its width still
  // gets one space, which keeps columns apart.
  size_t caracteres = 0;
  for (char c : s)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++caracteres;
  return caracteres >= ancho ? s + " " : s + std::string(ancho - caracteres, ' ');
}

}  // namespace

std::string TablaCalibracion(const DescripcionAjuste& d, const ResultadoAjuste& r, const Parametros& par,
                             const std::vector<FilaOmitida>& omitidas) {
  std::string t = "Ajuste del modelo de duración de detenciones\n";
  t += "Observaciones: " + d.observaciones + "\n";
  t += "Buses de " + std::to_string(d.puertas) + (d.puertas == 1 ? " puerta" : " puertas") +
       (d.especializadas ? " especializadas" : "") + "; valores por defecto del modo " + NombreModo(d.modo) +
       "\n";
  t += "Filas usadas: " + std::to_string(r.filasUsadas) + "; omitidas: " + std::to_string(omitidas.size()) +
       "\n\n";
  t += Col("Parámetro", 11) + Col("Valor", 12) + Col("Error est.", 12) + Col("Defecto", 10) + "Observación\n";
  const auto tabla = ParametrosDetencion(par);
  for (size_t i = 0; i < r.parametros.size(); ++i) {
    const ParametroAjustado& p = r.parametros[i];
    std::string nota;
    // Only one note is shown, and the order matters: a value that was not identified has nothing
    // more to say, and one stopped at a limit is explained by that limit before the range is
    // considered.
    if (!p.identificado)
      nota = "no identificado: " + p.motivo;
    else if (p.enLimite)
      nota = std::string("en el límite ") + (*p.enLimite == Limite::Inferior ? "inferior" : "superior") +
             " de su búsqueda (" + General5(*p.enLimite == Limite::Inferior ? tabla[i]->min : tabla[i]->max) +
             "): sin error estándar";
    else if (!DentroDelRango(*tabla[i], p.valor))
      nota = "fuera del rango " + General5(tabla[i]->min) + " .. " + General5(tabla[i]->max) +
             " del archivo de defectos";
    // With an empty note the padding of the last column would be left at the end of the line, so
    // trailing spaces are removed before the newline is added.
    t += Col(NombreParametro(static_cast<int>(i)), 11) + Col(General5(p.valor), 12) +
         Col(p.errorEstandar ? General5(*p.errorEstandar) : "-", 12) + Col(General5(p.defecto), 10) + nota;
    while (!t.empty() && t.back() == ' ') t.pop_back();
    t += "\n";
  }
  // A dash stands for a figure the fit could not give.
  t += "\nR² = " + (r.r2 ? FmtReal(*r.r2, 0, 4) : std::string("-")) +
       "   RMSE = " + (r.rmse ? FmtReal(*r.rmse, 0, 3) + " s" : std::string("-")) + "\n";
  if (r.robusto) t += "Ajuste robusto (pérdida de Huber)\n";
  if (!r.atipicas.empty()) {
    t += "\nFilas atípicas (|residuo estandarizado| > 3,5 en la escala de la desviación absoluta mediana):\n";
    for (const FilaAtipica& f : r.atipicas)
      t += "  línea " + std::to_string(f.linea) + ": residuo " + FmtReal(f.residuo, 0, 2) + " s (" +
           FmtReal(f.estandarizado, 0, 1) + ")\n";
    // The advice is dropped after a robust fit, which already gives these rows less weight.
    if (!r.robusto)
      t += "Aviso: estas filas pesan en el ajuste por mínimos cuadrados; --robusto las pondera menos.\n";
  }
  if (!omitidas.empty()) {
    t += "\nFilas omitidas:\n";
    for (const FilaOmitida& f : omitidas) t += "  línea " + std::to_string(f.linea) + ": " + f.motivo + "\n";
  }
  return t;
}

}  // namespace vadro
