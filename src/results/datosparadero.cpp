// The header of the report and the description of the stop.
#include "common/codificacion.h"
#include "common/numeros.h"
#include "results/textoinforme.h"

namespace vadro {

namespace {

// Pads on the right and never cuts. It counts bytes, which equal columns only for plain ASCII text
// like the names passed here.
std::string Ancho(std::string s, size_t w) {
  if (s.size() < w) s.append(w - s.size(), ' ');
  return s;
}

// The identification is stored as the 8-bit text the user typed or the file
// held (Windows-1252, or UTF-8 from a newer editor); the report is CP437, so
// it is converted like every other text rather than copied byte for byte,
// which would turn "andén" into "andΘn".
void Identificacion(TextoInforme& t, const std::string& almacenada) {
  // Converted before it is measured and cut: CP437 has one byte per character, so the 50 below
  // counts characters and cannot split an accented letter as it could in UTF-8.
  const std::string id = Utf8ACp437(TextoArchivoAUtf8(almacenada));
  t << "      Identificación  : ";
  if (id.empty()) {
    t.Linea("No especificada");
    return;
  }
  // Already CP437, so it goes out as bytes instead of through <<, which is given the UTF-8
  // literals.
  t.Bytes(id.substr(0, 50));
  t.Fin();
  // The second line takes all the rest, however long: 70 characters print as 50 and 20.
  if (id.size() > 50) {
    // 24 is the width of the label above, so the rest starts right under the first part.
    t << Repite(" ", 24);
    t.Bytes(id.substr(50));
    t.Fin();
  }
}

void Demanda(TextoInforme& t, const Configuracion& cfg) {
  const DatosParadero& dp = cfg.dp;
  const Parametros& p = cfg.par;
  // The dashes repeat the 11-character cells of the rows; a wider cell text needs this line and
  // both borders changed with it.
  const char* kRaya = "      ├───────────┼───────────┼──────────────────────────────";
  t.Linea("      ┌───────────┬───────────┬──────────────────────────────");
  // The last column has no right border, so the units in cola may differ in length.
  auto fila = [&](std::string_view fijo, const std::string& valor, std::string_view cola) {
    t << fijo << " " << valor;
    t.Linea(cola);
  };
  fila("      │   Buses   │Flujo total│ ", FmtEnt(dp.q, 6), "  bus/hr");
  fila("      │           │Transfieren│ ", FmtEnt(dp.PPara, 6), "  %  ");
  t.Linea(kRaya);
  fila("      │  Demanda  │   Suben   │ ", FmtEnt(dp.DdaS, 6), "  pax/hora ");
  fila("      │ Pasajeros │   Bajan   │ ", FmtEnt(dp.DdaB, 6), "  pax/hora ");
  t.Linea(kRaya);
  fila("      │           │___Media___│ ", FmtReal(dp.Detxb, 6, 2), "  det/bus");
  // The three shares come from the parameters, the rest of the table from the stop's data, which
  // is why this function takes the whole configuration.
  fila("      │Detenciones│   Tipo    │ ", FmtEnt(p.PDSS, 6), "  % sólo subida");
  fila("      │ de buses  │(para det. │ ", FmtEnt(p.PDBB, 6), "  % sólo bajada");
  fila("      │           │ principal)│ ", FmtEnt(p.PDSB, 6), "  % subida/bajada");
  t.Linea("      └───────────┴───────────┴──────────────────────────────");
}

void Operacion(TextoInforme& t, const DatosParadero& dp) {
  t.Vacias(2);
  t.Linea("      Modalidad de operación");
  t.Linea("      ──────────────────────");
  t.Fin();
  // << leaves the line open and Linea adds its text and ends it, so the fixed and the chosen half
  // make one sentence.
  t << "      - Buses llegan con intervalo ";
  t.Linea(dp.uniforme ? "constante" : "aleatorio");
  t.Linea(dp.Pasan ? "      - Todos los buses pasan por el paradero"
                   : "      - Sólo los buses que transfieren pasajeros pasan por el paradero");
  t.Linea(dp.modelo ? "      - Se usan puertas especializadas : sólo subida y sólo bajada"
                    : "      - Puertas no especializadas : se permite bajar por puerta de subida");
  // No width here, unlike in the table: padding would open a gap inside the sentence.
  t << "      - " << FmtEnt(dp.PBLL);
  t.Linea("% de los buses van llenos");
  t.Linea(dp.D_BETA ? "      - Hay congestión en andén" : "      - No hay congestión en andén");
  // ProxSal is reported only with a single stop per bus; with several its stored value does not
  // reach the report.
  if (dp.Det_Unica) {
    t << "      - Detención única ";
    t.Linea(dp.ProxSal ? "en sitio disponible más próximo a la salida" : "en cualquier sitio");
  } else {
    t.Linea("      - Detención múltiple");
  }
  t.Linea(dp.hay2Pistas ? "      - Se puede salir por pista adyacente"
                        : "      - No se puede salir por pista adyacente");
}

// The label brings its own indentation and padding. In the two blocks below each has 33 characters
// between the indentation and the colon, which keeps the values in one column; a new label must be
// padded to the same length.
void Valor(TextoInforme& t, std::string_view rotulo, const std::string& valor) {
  t << rotulo;
  t.Linea(valor);
}

// Times, distances and flows are printed without decimals, factors and the turning percentage with
// two, and so is the basic saturation flow.
void AguasArriba(TextoInforme& t, const DatosParadero& dp) {
  Valor(t, "          Tiempo de ciclo               (s): ", FmtReal(dp.tc, 7, 0));
  Valor(t, "          Tiempo de verde efectivo      (s): ", FmtReal(dp.tv, 7, 0));
  Valor(t, "          Distancia al paradero         (m): ", FmtReal(dp.dpar, 7, 0));
  Valor(t, "          Flujo de automóviles      (veh/h): ", FmtReal(dp.qa, 7, 0));
  Valor(t, "          % de automóviles que viran       : ", FmtReal(dp.pctv, 7, 2));
  Valor(t, "          Factor equivalencia bus (ADE/bus): ", FmtReal(dp.Uf_bus, 7, 2));
  Valor(t, "          Factor de viraje                 : ", FmtReal(dp.f_vira, 7, 2));
  Valor(t, "          Demora media paradero anterior(s): ", FmtReal(dp.d_prom, 7, 0));
  Valor(t, "          Flujo saturación básico   (ADE/h): ", FmtReal(dp.Ufsbas, 7, 2));
}

// Reads the downstream signal's own fields (tc2, tv2, Df_bus, Dfsbas), which are stored apart from
// the upstream ones, so both blocks can stand in one report.
void AguasAbajo(TextoInforme& t, const DatosParadero& dp) {
  Valor(t, "          Tiempo de ciclo               (s): ", FmtReal(dp.tc2, 7, 0));
  Valor(t, "          Tiempo de verde efectivo      (s): ", FmtReal(dp.tv2, 7, 0));
  Valor(t, "          Desfase de semáforos          (s): ", FmtReal(dp.D_DS, 7, 0));
  // The label differs when the downstream signal is the only one.
  Valor(t,
        dp.HaySemUS ? "          Distancia paradero-intersecc. (m): "
                    : "          Distancia paradero-itersecc.  (m): ",
        FmtReal(dp.Lpi, 7, 0));
  Valor(t, "          Factor cola adicional pista ady. : ", FmtReal(dp.D_PA, 7, 2));
  Valor(t, "          Factor equivalencia bus (ADE/bus): ", FmtReal(dp.Df_bus, 7, 2));
  Valor(t, "          Flujo saturación básico   (ADE/h): ", FmtReal(dp.Dfsbas, 7, 2));
}

void Semaforos(TextoInforme& t, const DatosParadero& dp) {
  if (!dp.HaySemUS && !dp.HaySemDS) {
    t.Linea("      - Paradero aislado (libre de interferencias de semáforos)");
  } else if (dp.HaySemUS && dp.HaySemDS) {
    t.Linea("      - Hay semáforo aguas arriba. Características :");
    AguasArriba(t, dp);
    t.Linea("      - Hay semáforo aguas abajo. Características :");
    AguasAbajo(t, dp);
  } else if (dp.HaySemUS) {
    t.Linea("      - Hay semáforo aguas arriba");
    AguasArriba(t, dp);
  } else {
    t.Linea("      - Hay semáforo aguas abajo");
    AguasAbajo(t, dp);
  }
}

}  // namespace

void EscribeCabecera(TextoInforme& t, const FechaHora& cuando) {
  t << "VADRO Versión "
    << "4.2  " << Repite(" ", 44) << "Fecha : ";
  t.Linea(cuando.fecha);
  // 32 + 31 columns, the same 63 that stand before the date on the line above (14 + 5 + 44), so
  // that both labels start in one column.
  t << Ancho("VORANTIS", 32) << Repite(" ", 31) << "Hora  : ";
  t.Linea(cuando.hora);
  t << Ancho("QUELMARA", 20);
  t.Linea(Repite(" ", 51));
  t.Vacias(2);
  t << Repite(" ", 24);
  t.Linea("SIMULACION DE UN PARADERO DE BUSES");
  t.Linea(Repite("─", 79));
  t.Fin();
}

// Writes the section from top to bottom: identification, type and general figures, then the table
// and the lists of the helpers above. It only reads mod, whose busesPeriodo and prep must already
// be filled in.
void EscribeDatosParadero(TextoInforme& t, const ModeloResultados& mod) {
  const Configuracion& cfg = mod.cfg;
  const DatosParadero& dp = cfg.dp;
  t.Fin();
  t.Linea("                                  DATOS DEL PARADERO");
  t.Linea("                                  ──────────────────");
  t.Fin();
  Identificacion(t, dp.FileId);
  t.Linea("      ──────────────");
  t.Fin();

  // Segregado counts only together with AltaFormalidad: AplicarFormalidad leaves the old flag
  // stored when formality is turned off, so alone it may still be true for an informal stop.
  if (dp.AltaFormalidad && dp.Segregado)
    t.Linea("      Tipo                  : Formal con andén segregado");
  else if (dp.AltaFormalidad)
    t.Linea("      Tipo                  : Formal sin andén segregado");
  else
    t.Linea("      Tipo                  : Informal");
  Valor(t, "      Número de sitios      : ", FmtEnt(dp.N, 6));
  t << "      Flujo de saturación   : " << FmtReal(dp.fsbus, 6);
  t.Linea(" buses/hora");
  t << "      Longitud cola inicial : " << FmtEnt(dp.Linic, 6);
  t.Linea(" buses");
  t << "      Parámetros            : ";
  t.Linea(mod.HayModificados() ? "Hay valores definidos por el usuario (Ver Tabla)"
                               : "Todos con valor por defecto");
  // tsim is stored in hours: 0.5 prints as 30 minutes.
  t << "      Período de simulación : " << FmtReal(dp.tsim * 60, 6) << " minutos ( "
    << FmtEnt(mod.busesPeriodo);
  t.Linea(" buses )");
  // Any difference between the period's buses and the derived nBus brings the note, for instance
  // 95 against 100; when they are equal the line is left out altogether.
  if (mod.busesPeriodo != mod.prep.der.nBus)
    t.Linea("         ( Pista saturada en intersección aguas arriba )");
  t.Vacias(2);

  Demanda(t, cfg);
  Operacion(t, dp);
  Semaforos(t, dp);
  t.Vacias(2);
}

}  // namespace vadro
