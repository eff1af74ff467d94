// The parameters that differ from their defaults for the stop's operating mode.
#include "common/numeros.h"
#include "results/textoinforme.h"

namespace vadro {

namespace {

// Row of a parameter whose default depends on the operating mode: DefectoDe picks the one for
// `modo`, so a value can count as modified under one mode and not under another. Both numbers are
// widened to double so that parameters of different types share one row type.
template <class T>
FilaParametro Tres(const char* grupo, const char* etiqueta, const char* nombre, const ParTres<T>& p,
                   Modo modo) {
  return {grupo, etiqueta, nombre, static_cast<double>(p.actual), static_cast<double>(DefectoDe(p, modo))};
}

// The same row for a parameter with a single default, whatever the mode.
template <class T>
FilaParametro Uno(const char* grupo, const char* etiqueta, const char* nombre, const ParUno<T>& p) {
  return {grupo, etiqueta, nombre, static_cast<double>(p.actual), static_cast<double>(p.defecto)};
}

// The table's flags: its header and the current group's title are written
// before the first row that needs them.
struct Tabla {
  TextoInforme& t;
  bool cabecera = false;
  bool titulo = false;
  // Borrowed from the row that opened the group, not copied; null until the first titled row has
  // been seen.
  const char* grupo = nullptr;
};

void FilaModificado(Tabla& tabla, const char* etiqueta, double valor, double defecto) {
  // The comparison is exact, with no tolerance. Returning before the flags are touched is what
  // keeps the header and title from appearing for rows that are not printed.
  if (valor == defecto) return;
  TextoInforme& t = tabla.t;
  if (!tabla.cabecera) {
    t.Linea("     ∙ Parámetros modificados");
    t.Linea("                                               Valor       Valor por");
    t.Linea("      Parámetro                             Especificado    Defecto");
    t.Linea("      ────────────────────────────────────────────────────────────────");
    tabla.cabecera = true;
  }
  if (!tabla.titulo) {
    t << "      ";
    // The title must not be null here, as it becomes a string_view; this holds because the first
    // row of FilasParametros opens a group.
    t.Linea(tabla.grupo);
    tabla.titulo = true;
  }
  t << "       - " << etiqueta << "   " << FmtReal(valor, 5) << "        ";
  t.Linea(FmtReal(defecto, 5));
}

}  // namespace

// Order carries meaning: a row with a null group belongs to the nearest titled row above it.
// Moving or removing the first row of a group means handing its title to the next one.
std::vector<FilaParametro> FilasParametros(const Configuracion& cfg) {
  const Parametros& p = cfg.par;
  const Modo modo = cfg.ModoOperacion();
  // The speed is compared as the user sees it, in whole km/h.
  const double vbus = static_cast<double>(Round(3.6 * p.Vbus.actual));
  // Rounding both sides hides differences below the printed unit: 5.5 m/s gives 19.8 and 5.6 m/s
  // gives 20.16, both 20 km/h, so that pair counts as unmodified.
  const double vbusDef = static_cast<double>(Round(3.6 * p.Vbus.defecto));
  // Lbus and NPuertas have their defaults, 10 and 2, written here as literals. The value of fsbus
  // comes from the stop's data and only its default from the parameters. Labels carry their own
  // padding, since FilaModificado adds none.
  return {
      {"Características de los buses :", "Largo medio [m]                    ", "Lbus",
       static_cast<double>(p.Lbus), 10},
      {nullptr, "Número de puertas                  ", "NPuertas", static_cast<double>(p.NPuertas), 2},
      {nullptr, "Velocidad media [km/h]             ", "Vbus", vbus, vbusDef},
      {nullptr, "Flujo saturación paradero [bus/h]  ", "fsbus", cfg.dp.fsbus, p.fsbus.defecto},
      Uno(nullptr, "Capacidad disponible [pax]         ", "MaxPax", p.MaxPax),
      Uno(nullptr, "Tasa frenado det. sólo bajada[m/s²]", "fb", p.fb),
      Uno(nullptr, "Tasa frenado otras detenc. [m/s²]  ", "fo", p.fo),
      Uno(nullptr, "Cuociente frenado/aceleración      ", "MU", p.MU),
      Tres("Modelo de duración de detenciones :", "Tpo muerto por detención [s]       ", "BETA0", p.BETA0,
           modo),
      Tres(nullptr, "Tpo muerto extra andén congest. [s]", "BETA0P", p.BETA0P, modo),
      Tres(nullptr, "Tpo básico de subida de un pax  [s]", "BETA1", p.BETA1, modo),
      Tres(nullptr, "Tpo extra sub pax por congestión[s]", "BETA1P", p.BETA1P, modo),
      Tres(nullptr, "Tpo extra por subir 4 ó más pax [s]", "BETA1PP", p.BETA1PP, modo),
      Tres(nullptr, "Tpo básico de bajada de un pax  [s]", "BETA2", p.BETA2, modo),
      Tres(nullptr, "Efecto del nº pax que baja  [1/pax]", "BETA2P", p.BETA2P, modo),
      Tres(nullptr, "Tpo extra baj pax pasillo lleno [s]", "BETA2PP", p.BETA2PP, modo),
      Tres("Modelo de uso de puertas :", "Coeficiente Gamma1                 ", "C1", p.C1, modo),
      Tres(nullptr, "Coeficiente Gamma2                 ", "C2", p.C2, modo),
      Tres(nullptr, "Coeficiente Gamma3                 ", "C3", p.C3, modo),
      Tres(nullptr, "Coeficiente Gamma4                 ", "C4", p.C4, modo),
      Tres("Tasas medias de pasajeros :", "Factor εs1                         ", "Es1", p.Es1, modo),
      Tres(nullptr, "Factor εsn                         ", "Esn", p.Esn, modo),
      Tres(nullptr, "Factor εb1                         ", "Eb1", p.Eb1, modo),
      Tres(nullptr, "Factor εbn                         ", "Ebn", p.Ebn, modo),
      Tres(nullptr, "Factor Ws                          ", "Ws", p.Ws, modo),
      Tres(nullptr, "Factor Wb                          ", "Wb", p.Wb, modo),
      Uno("Rangos de distribuciones :", "Factor máx pax sub/baj,D.Geométrica", "TAU1", p.TAU1),
      Uno(nullptr, "Factor máx pax sub/baj,D.Poligonal ", "TAU2", p.TAU2),
      Tres("Porcentaje detenciones principales :", "Coeficiente para subidas           ", "AlfaS", p.AlfaS,
           modo),
      Tres(nullptr, "Coeficiente para bajadas           ", "AlfaB", p.AlfaB, modo),
      Tres("Porcentaje detenciones secundarias :", "% sólo subida                      ", "PDSS2", p.PDSS2,
           modo),
      Tres(nullptr, "% sólo bajadas                     ", "PDBB2", p.PDBB2, modo),
  };
}

// Builds the rows afresh from the configuration on each call and stops at the first modified one.
bool HayModificados(const Configuracion& cfg) {
  for (const FilaParametro& f : FilasParametros(cfg))
    if (f.Modificado()) return true;
  return false;
}

// Reads the rows already held in the results, the same ones TablaModificados prints, instead of
// building them again.
bool ModeloResultados::HayModificados() const {
  for (const FilaParametro& f : parametros)
    if (f.Modificado()) return true;
  return false;
}

// The three closing blank lines are written even when no row was.
void TablaModificados(TextoInforme& t, const ModeloResultados& mod) {
  Tabla tabla{t};
  for (const FilaParametro& f : mod.parametros) {
    // A titled row only arms the title; the first modified row of the group writes it, whichever
    // that is. If just "fb" differs, the output is the header, the title of the buses group and
    // the "fb" row.
    if (f.grupo) {
      tabla.grupo = f.grupo;
      tabla.titulo = false;
    }
    FilaModificado(tabla, f.etiqueta, f.valor, f.defecto);
  }
  t.Vacias(3);
}

}  // namespace vadro
