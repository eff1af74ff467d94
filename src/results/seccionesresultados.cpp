// The results sections of the report, from the title to the distributions of
// the passenger counts.
#include "common/numeros.h"
#include "results/textoinforme.h"

namespace vadro {

namespace {

// Ends a line that shows a mean: how many repetitions it covers, when that
// is not all of them.
void FinObs(TextoInforme& t, const ModeloResultados& mod, int k) {
  // With 10 repetitions averaged and 7 that have the figure, the line ends in " (7 obs.)". It also
  // closes the line, so callers must not end it again.
  if (mod.NRep > 1 && k != mod.corridas) t << " (" << FmtEnt(k) << " obs.)";
  t.Fin();
}

// Negative means and deviations come only from rounding; a negative zero
// must print as 0.00 too.
double NoNegativo(double v) {
  // Negative zero fails `v > 0` as well, so it is replaced by plain 0.0 and no minus sign is
  // printed.
  return v > 0 ? v : 0.0;
}

// A figure in its field, or the dash where it has no meaning.
std::string Real(const Cifra& v, int w, int d) {
  return v ? FmtReal(*v, w, d) : Guion(w);
}

// A single repetition that ran to its end gets the bare title; the suffix appears only for an
// interrupted run or for an average over several.
void Titulo(TextoInforme& t, const ModeloResultados& mod) {
  t << "                RESULTADOS DE LA SIMULACION";
  if (mod.NRep == 1 && mod.interrumpida)
    t << " ( Interrumpida a los " << FmtEnt(mod.busesSalidos) << " buses )";
  else if (mod.NRep > 1)
    t << " ( Promedio de " << FmtEnt(mod.corridas) << " corridas )";
  t.Fin();
  t.Linea("                ───────────────────────────");
  t.Fin();
}

void FlujoYCapacidad(TextoInforme& t, const ModeloResultados& mod) {
  t << "          Flujo por el paradero  : " << FmtReal(mod.flujo.media, 6, 0) << " buses/hr ";
  if (mod.flujoConColaInicial) t << " (Incluye cola inicial)";
  t.Fin();
  // Without a capacity there is no degree of saturation either, so both lines are replaced
  // together and the spread line is left out.
  if (mod.capacidad) {
    const Promedio& cap = *mod.capacidad;
    t << "          Capacidad   " << (mod.NRep > 1 ? "| Media" : "       ") << "    : "
      << FmtReal(cap.media, 6, 2) << " buses/hr";
    FinObs(t, mod, cap.n);
    if (mod.NRep > 1) {
      t << "                      | D.E.  (*): ";
      // A deviation between repetitions needs at least two that have a capacity; with one, the
      // field reads "Indeterminada" instead of a misleading zero.
      if (cap.n > 1) {
        t << FmtReal(*cap.de, 6, 2);
        t.Linea(" buses/hr");
      } else {
        t.Linea("Indeterminada");
      }
    }
    t << "          Grado de saturación    : ";
    // Tested separately from the capacity, because the model leaves the ratio empty when the mean
    // capacity is not above zero.
    if (mod.gradoSaturacion) {
      t << FmtReal(*mod.gradoSaturacion, 6, 2);
      t.Linea(" %");
    } else {
      t.Linea("-.-");
    }
  } else {
    t.Linea("          Capacidad              : Indeterminada por insuficiente saturación");
    t.Linea("          Grado de saturación    : -.-");
  }
  t.Fin();
}

void Demoras(TextoInforme& t, const ModeloResultados& mod) {
  t.Linea(Repite(" ", 31));
  t.Linea("     ┌──────────────────────────┬─────────────────────┐");
  t.Linea("     │ Demoras(por bus que pasa)│  Valor [seg]        │");
  t.Linea("     ├──────────────────┬───────┼─────────────────────┤");
  // Prints one row of the box: the caller supplies the left part up to the value, and the fixed
  // padding after it reaches the right border. Changing the value's width means changing that
  // padding too.
  auto fila = [&](std::string_view fijo, double v) {
    t << fijo << " " << FmtReal(NoNegativo(v), 7, 2) << "  ";
    t.Linea("          │");
  };
  fila("     │ Por pasajeros    │ Media │ ", mod.demoraPasajeros.media);
  // A missing deviation prints as 0.00, since these rows have no dash.
  fila("     │                  │ D.E.  │ ", mod.demoraPasajeros.de.value_or(0));
  fila("     │ Esperas internas │ Media │ ", mod.esperaInterna.media);
  fila("     │                  │ D.E.  │ ", mod.esperaInterna.de.value_or(0));
  fila("     │ Espera en cola   │ Media │ ", mod.esperaCola.media);
  fila("     │                  │ D.E.  │ ", mod.esperaCola.de.value_or(0));
  // The total has no deviation row because a single repetition measures none for it.
  fila("     │ Demora total     │ Media │ ", mod.demoraTotal.media);
  t.Linea("     └──────────────────┴───────┴─────────────────────┘");
  t.Linea(mod.NRep > 1 ? "      (*) D.E. representa la desviación estándar entre las corridas."
                       : "      (*) D.E. representa la desviación estándar en la corrida.");
  t.Vacias(2);
  // The model fills this figure only when there is a downstream signal, so the test also decides
  // whether the section appears.
  if (mod.demoraAguasAbajo) {
    t.Linea("     Demora en semáforo aguas abajo en pista del paradero [ seg ]  ");
    t.Linea("     " + Repite("─", 62));
    t << "        Media                  : ";
    t.Linea(FmtReal(NoNegativo(mod.demoraAguasAbajo->media), 7, 2));
    t << "        Desviación estándar    : ";
    t.Linea(FmtReal(NoNegativo(mod.demoraAguasAbajo->de.value_or(0)), 7, 2));
    t.Vacias(2);
  }
}

void Cola(TextoInforme& t, const ModeloResultados& mod) {
  const DatosParadero& dp = mod.cfg.dp;
  t.Linea("     Extensión máxima de cola del paradero");
  t.Linea("     " + Repite("─", 37));
  // The same condition under which the model computes the mean queue. It may hold while colaMedia
  // is still empty, for instance when the scale factor is undefined, hence the second test below.
  const bool medido = mod.tiempoMedido.media != 0;
  if (medido) {
    t << "        Media en el período   : ";
    if (mod.colaMedia)
      t << FmtReal(mod.colaMedia->media, 6, 2) << " buses ( " << FmtEnt(Round(*mod.colaMediaMetros), 3);
    else
      t << Guion(6) << " buses ( " << Guion(3);
    t << " metros )";
    // Counts the repetitions with a measured period, not colaMedia->n, so the line can be closed
    // even when the mean is a dash.
    FinObs(t, mod, mod.medidas);
  } else {
    t.Linea("        Media en el período   : Indeterminada");
  }
  if (mod.alFinal > 0) {
    // The simulated time is multiplied by 60 to show minutes: a tsim of 1.5 prints as 90.
    t << "        A los " << FmtEnt(Round(dp.tsim * 60), 4) << "  min       : ";
    if (mod.colaFinalBuses)
      t << FmtEnt(Round(*mod.colaFinalBuses), 6) << " buses "
        << "( " << FmtEnt(Round(*mod.colaFinalMetros), 3);
    else
      t << Guion(6) << " buses "
        << "( " << Guion(3);
    t.Linea(" metros )");
  }
  if (medido) t << "        > crítica ( " << FmtEnt(dp.Lcrit) << " buses ) : ";
  if (mod.pctCritica) {
    t << FmtReal(mod.pctCritica->media, 6, 2) << " % del tiempo";
    FinObs(t, mod, mod.pctCritica->n);
  } else {
    t.Linea("Indeterminada");
  }
  // A blank line stands in for the final-queue line skipped above, which keeps the height of the
  // section the same in both cases.
  if (mod.alFinal == 0) t.Fin();
  if (mod.NRep == 1) t.Fin();
  t.Fin();
}

void Eficiencia(TextoInforme& t, const ModeloResultados& mod) {
  t.Linea("     Indicadores de eficiencia [ pax transferidos / seg demora ]");
  t.Linea("     " + Repite("─", 59));
  // The literal dashes fill the same five columns as the formatted number, so the indicators after
  // them do not shift.
  if (mod.eficienciaInterna)
    t << "     Interna: " << FmtReal(*mod.eficienciaInterna, 5, 2);
  else
    t << "     Interna:   -.-";
  if (mod.eficienciaCola)
    t << "     Cola: " << FmtReal(*mod.eficienciaCola, 5, 2);
  else
    t << "     Cola:   -.-";
  t << "     Global: " << Real(mod.eficienciaGlobal, 5, 2);
  t.Fin();
  t.Vacias(2);
}

void Sitios(TextoInforme& t, const ModeloResultados& mod) {
  t.Linea("     Indices de uso de los sitios del paradero");
  t.Linea("     " + Repite("─", 47));
  if (mod.tiempoMedido.media > 0) {
    const int N = static_cast<int>(mod.sitios.size());
    t << "     Sitios      :  ";
    // Berths run from the highest number on the left down to 1 on the right. The three rows must
    // use the same order, and each cell is ten characters wide in all of them.
    for (int i = N; i >= 1; --i) t << "     " << FmtEnt(i, 1) << "    ";
    t.Fin();
    t.Linea("     " + Repite("─", 74));
    t << "     Ocupación   : ";
    for (int i = N; i >= 1; --i)
      t << "  " << Real(mod.sitios[static_cast<size_t>(i - 1)].ocupacionPct, 5, 1) << " % ";
    t.Fin();
    t << "     Detenciones : ";
    for (int i = N; i >= 1; --i)
      t << "  " << Real(mod.sitios[static_cast<size_t>(i - 1)].detencionesPct, 5, 1) << " % ";
    t.Fin();
    t.Linea("     por transf.    ");
  } else {
    t.Fin();
    t.Linea("          Estados indefinidos : Tiempo total = 0");
  }
  t.Fin();
}

void Paradas(TextoInforme& t, const ModeloResultados& mod) {
  const DetencionesPorBus& d = mod.detenciones;
  // The dash has a text for width 4 and another for width 6, the two widths used below. A new
  // width would need its own text to keep the borders aligned.
  auto C = [](int w, const Cifra& v) -> std::string {
    if (v) return FmtReal(*v, w, 2);
    return w == 4 ? "-.- " : "  -.- ";
  };
  t.Linea("     Detenciones en el paradero (n° medio por bus que pasa por área de parada)");
  t.Linea("     ┌────────────────────┬───────────────────────────────╥───────────────────┐");
  t.Linea("     │    Tipo  de        │   Sólo      Sólo     Subida y ║ Espera    Espera  │");
  t.Linea("     │    Detención       │  subida    bajada    Bajada   ║ interna   en cola │");
  t.Linea("     ├────────────────────┼───────────────────────────────╫───────────────────┤");
  t << "     │    Principal       │  " << C(6, d.ss1) << "    " << C(6, d.bb1) << "    " << C(6, d.sb1)
    << "   ║ " << C(6, d.esperaInterna) << "    " << C(6, d.esperaCola);
  t.Linea("  │");
  // The two waits are not split between principal and secondary stops, so their half of this row
  // stays blank.
  t << "     │    Secundaria      │  " << C(6, d.ssn) << "    " << C(6, d.bbn) << "    " << C(6, d.sbn)
    << "   ║ "
    << "         ";
  t.Linea("         │");
  // The left total adds the six kinds of passenger stop and the right one the two waits. Both were
  // summed as counts before dividing by the buses, so they can differ slightly from the sum of the
  // rounded cells.
  t << "     │    Total           │        Por pasajeros : " << C(4, d.porPasajeros)
    << "   ║ Congestión: " << C(4, d.congestion);
  t.Linea("  │");
  t.Linea("     └────────────────────┴───────────────────────────────╨───────────────────┘");
  t.Fin();
}

void Tasas(TextoInforme& t, const ModeloResultados& mod) {
  // The dash text is five characters long, like the formatted rate, so a missing rate does not
  // move the column rules.
  auto T = [](const Cifra& x) { return x ? FmtReal(*x, 5, 2) : std::string(" -.- "); };
  auto fila = [&](const TasasPasajeros& f) {
    t << "  " << T(f.subidaSola) << "        " << T(f.subidaMixta) << "    │    " << T(f.bajadaSola)
      << "        " << T(f.bajadaMixta);
    t.Linea("   │");
  };
  t.Linea("     Tasas de subida y bajada ( pax/det ) ");
  t.Linea("     ┌──────────────────┬─────────────────────────┬─────────────────────────┐");
  t.Linea("     │                  │         Subidas         │          Bajadas        │");
  t.Linea("     │    Detención     │ sólo sub.     sub/baj   │  sólo baj.     sub/baj  │");
  t.Linea("     ├──────────────────┼─────────────────────────┴─────────────────────────┤");
  t << "     │    Principal     │ ";
  fila(mod.tasasPrincipal);
  t << "     │    Secundarias   │ ";
  // The model leaves the secondary rates empty in this case, and a complete row with its own
  // border is printed instead.
  if (mod.cfg.dp.Det_Unica)
    t.Linea("   -.-           -.-          -.-           -.-   │");
  else
    fila(mod.tasasSecundaria);
  t.Linea("     └──────────────────────────────────────────────────────────────────────┘");
  t.Fin();
}

void PuertaSubida(TextoInforme& t, const ModeloResultados& mod) {
  t << "     Bajadas por puerta de subida : " << FmtReal(mod.bajadasPuertaSubidaPct, 3, 0);
  t.Linea(" %");
  t.Vacias(2);
}

void Distribuciones(TextoInforme& t, const ModeloResultados& mod) {
  const DistribucionResultados& sub = mod.subidas;
  const DistribucionResultados& baj = mod.bajadas;
  t.Linea("     ∙ Distribución de subidas y bajadas de pasajeros en bifuncionales principales");
  t.Linea("           SUBIDAS                         BAJADAS");
  t.Linea("      " + Repite("─", 76));
  // The same test as in the model, which stores 0 for both means here; they are printed as a bare
  // 0 without decimals.
  if (mod.cfg.par.PDSB == 0) {
    t.Linea("      Media:  0                        Media:  0");
  } else {
    t << "      Media: " << FmtReal(sub.media, 6, 3) << "                    Media: ";
    t.Linea(FmtReal(baj.media, 6, 3));
  }
  // The polygon's ends, for a mode above 1.
  auto extremo = [&](std::string_view rotSub, std::string_view rotBaj, bool minimo) {
    const auto& s = minimo ? sub.min : sub.max;
    const auto& b = minimo ? baj.min : baj.max;
    if (s)
      t << rotSub << FmtReal(s->x, 3, 0) << "    Prob: " << FmtReal(s->p, 5, 3);
    else
      t << Repite(" ", 27);
    if (b) t << rotBaj << FmtReal(b->x, 3, 0) << "    Prob: " << FmtReal(b->p, 5, 3);
    t.Fin();
  };
  // The end lines appear if at least one side has a polygon, and the other side then stays blank;
  // with neither, only the mode line is printed.
  const bool poligono = sub.min || baj.min;
  if (poligono) extremo("      Mín  :", "         Mín  :", true);
  t << "      Moda :" << FmtReal(sub.moda, 3, 0);
  if (sub.probModa)
    t << "    Prob: " << FmtReal(*sub.probModa, 5, 3);
  else
    t << Repite(" ", 15);
  t << "         Moda :" << FmtReal(baj.moda, 3, 0);
  if (baj.probModa) t << "    Prob: " << FmtReal(*baj.probModa, 5, 3);
  t.Fin();
  // Printed after the mode, so the lines read minimum, mode, maximum.
  if (poligono) extremo("      Máx  :", "         Máx  :", false);
  t.Vacias(3);
}

}  // namespace

// The order of the calls is the layout of the report. Each section reads only the model and ends
// its own last line, so none depends on a value from another, but moving one moves its trailing
// blank lines with it.
void EscribeSecciones(TextoInforme& t, const ModeloResultados& mod) {
  Titulo(t, mod);
  FlujoYCapacidad(t, mod);
  Demoras(t, mod);
  Cola(t, mod);
  Eficiencia(t, mod);
  Sitios(t, mod);
  Paradas(t, mod);
  Tasas(t, mod);
  PuertaSubida(t, mod);
  Distribuciones(t, mod);
}

}  // namespace vadro
