// The parameters that differ from their defaults for the stop's operating mode.
#include <vector>

#include "common/numeros.h"
#include "results/textoinforme.h"

namespace vadro {

namespace {

struct Fila {
  const char* grupo;  // nullptr: same group as the row before
  const char* etiqueta;
  double valor;
  double defecto;
};

template <class T>
Fila Tres(const char* grupo, const char* etiqueta, const ParTres<T>& p, Modo modo) {
  return {grupo, etiqueta, static_cast<double>(p.actual), static_cast<double>(DefectoDe(p, modo))};
}

template <class T>
Fila Uno(const char* grupo, const char* etiqueta, const ParUno<T>& p) {
  return {grupo, etiqueta, static_cast<double>(p.actual), static_cast<double>(p.defecto)};
}

// The compared pairs in the order of the table.
std::vector<Fila> Filas(const Configuracion& cfg) {
  const Parametros& p = cfg.par;
  const Modo modo = cfg.ModoOperacion();
  // The speed is compared as the user sees it, in whole km/h.
  const double vbus = static_cast<double>(Round(3.6 * p.Vbus.actual));
  const double vbusDef = static_cast<double>(Round(3.6 * p.Vbus.defecto));
  return {
      {"Características de los buses :", "Largo medio [m]                    ", static_cast<double>(p.Lbus),
       10},
      {nullptr, "Número de puertas                  ", static_cast<double>(p.NPuertas), 2},
      {nullptr, "Velocidad media [km/h]             ", vbus, vbusDef},
      {nullptr, "Flujo saturación paradero [bus/h]  ", cfg.dp.fsbus, p.fsbus.defecto},
      Uno(nullptr, "Capacidad disponible [pax]         ", p.MaxPax),
      Uno(nullptr, "Tasa frenado det. sólo bajada[m/s²]", p.fb),
      Uno(nullptr, "Tasa frenado otras detenc. [m/s²]  ", p.fo),
      Uno(nullptr, "Cuociente frenado/aceleración      ", p.MU),
      Tres("Modelo de duración de detenciones :", "Tpo muerto por detención [s]       ", p.BETA0, modo),
      Tres(nullptr, "Tpo muerto extra andén congest. [s]", p.BETA0P, modo),
      Tres(nullptr, "Tpo básico de subida de un pax  [s]", p.BETA1, modo),
      Tres(nullptr, "Tpo extra sub pax por congestión[s]", p.BETA1P, modo),
      Tres(nullptr, "Tpo extra por subir 4 ó más pax [s]", p.BETA1PP, modo),
      Tres(nullptr, "Tpo básico de bajada de un pax  [s]", p.BETA2, modo),
      Tres(nullptr, "Efecto del nº pax que baja  [1/pax]", p.BETA2P, modo),
      Tres(nullptr, "Tpo extra baj pax pasillo lleno [s]", p.BETA2PP, modo),
      Tres("Modelo de uso de puertas :", "Coeficiente Gamma1                 ", p.C1, modo),
      Tres(nullptr, "Coeficiente Gamma2                 ", p.C2, modo),
      Tres(nullptr, "Coeficiente Gamma3                 ", p.C3, modo),
      Tres(nullptr, "Coeficiente Gamma4                 ", p.C4, modo),
      Tres("Tasas medias de pasajeros :", "Factor εs1                         ", p.Es1, modo),
      Tres(nullptr, "Factor εsn                         ", p.Esn, modo),
      Tres(nullptr, "Factor εb1                         ", p.Eb1, modo),
      Tres(nullptr, "Factor εbn                         ", p.Ebn, modo),
      Tres(nullptr, "Factor Ws                          ", p.Ws, modo),
      Tres(nullptr, "Factor Wb                          ", p.Wb, modo),
      Uno("Rangos de distribuciones :", "Factor máx pax sub/baj,D.Geométrica", p.TAU1),
      Uno(nullptr, "Factor máx pax sub/baj,D.Poligonal ", p.TAU2),
      Tres("Porcentaje detenciones principales :", "Coeficiente para subidas           ", p.AlfaS, modo),
      Tres(nullptr, "Coeficiente para bajadas           ", p.AlfaB, modo),
      Tres("Porcentaje detenciones secundarias :", "% sólo subida                      ", p.PDSS2, modo),
      Tres(nullptr, "% sólo bajadas                     ", p.PDBB2, modo),
  };
}

// The table's flags: its header and the current group's title are written
// before the first row that needs them.
struct Tabla {
  TextoInforme& t;
  bool cabecera = false;
  bool titulo = false;
  const char* grupo = nullptr;
};

void FilaModificado(Tabla& tabla, const char* etiqueta, double valor, double defecto) {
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
    t.Linea(tabla.grupo);
    tabla.titulo = true;
  }
  t << "       - " << etiqueta << "   " << FmtReal(valor, 5) << "        ";
  t.Linea(FmtReal(defecto, 5));
}

}  // namespace

bool HayModificados(const Configuracion& cfg) {
  for (const Fila& f : Filas(cfg))
    if (f.valor != f.defecto) return true;
  return false;
}

void TablaModificados(TextoInforme& t, const Configuracion& cfg) {
  Tabla tabla{t};
  for (const Fila& f : Filas(cfg)) {
    if (f.grupo) {
      tabla.grupo = f.grupo;
      tabla.titulo = false;
    }
    FilaModificado(tabla, f.etiqueta, f.valor, f.defecto);
  }
  t.Vacias(3);
}

}  // namespace vadro
