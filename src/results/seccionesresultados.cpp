// The results sections of the report, from the title to the distributions of
// the passenger counts.
#include "common/numeros.h"
#include "results/textoinforme.h"

namespace vadro {

namespace {

// What every section reads.
struct Contexto {
  const DatosParadero& dp;
  const Parametros& par;
  const Derivados& der;
  const Preparacion& prep;
  const Estadisticas& e;
  const ResultadoCorrida& r;
  const Motor& m;
  int NRep;

  // Ends a line that shows a mean: how many repetitions it covers, when that
  // is not all of them.
  void FinObs(TextoInforme& t, int k) const {
    if (NRep > 1 && k != e.nCorridas) t << " (" << FmtEnt(k) << " obs.)";
    t.Fin();
  }
};

// Negative means and deviations come only from rounding; a negative zero
// must print as 0.00 too.
double NoNegativo(double v) {
  return v > 0 ? v : 0.0;
}

void Titulo(TextoInforme& t, const Contexto& c) {
  t << "                RESULTADOS DE LA SIMULACION";
  if (c.NRep == 1 && c.m.FinForzado)
    t << " ( Interrumpida a los " << FmtEnt(c.m.nSalidos) << " buses )";
  else if (c.NRep > 1)
    t << " ( Promedio de " << FmtEnt(c.e.nCorridas) << " corridas )";
  t.Fin();
  t.Linea("                ───────────────────────────");
  t.Fin();
}

void FlujoYCapacidad(TextoInforme& t, const Contexto& c) {
  const ResultadoCorrida& r = c.r;
  t << "          Flujo por el paradero  : " << FmtReal(r.FlujoPar, 6, 0) << " buses/hr ";
  if (c.m.nSalidos > 0 && c.dp.Linic > 0) t << " (Incluye cola inicial)";
  t.Fin();
  if (c.e.nCorrCap > 0) {
    t << "          Capacidad   " << (c.NRep > 1 ? "| Media" : "       ") << "    : "
      << FmtReal(r.CapPar, 6, 2) << " buses/hr";
    c.FinObs(t, c.e.nCorrCap);
    if (c.NRep > 1) {
      t << "                      | D.E.  (*): ";
      if (c.e.nCorrCap > 1) {
        t << FmtReal(c.e.CapDE, 6, 2);
        t.Linea(" buses/hr");
      } else {
        t.Linea("Indeterminada");
      }
    }
    if (r.CapPar > 0) {
      t << "          Grado de saturación    : " << FmtReal(100 * r.FlujoPar / r.CapPar, 6, 2);
      t.Linea(" %");
    } else {
      t.Linea("          Grado de saturación    : -.-");
    }
  } else {
    t.Linea("          Capacidad              : Indeterminada por insuficiente saturación");
    t.Linea("          Grado de saturación    : -.-");
  }
  t.Fin();
}

void Demoras(TextoInforme& t, const Contexto& c) {
  const ResultadoCorrida& r = c.r;
  t.Linea(Repite(" ", 31));
  t.Linea("     ┌──────────────────────────┬─────────────────────┐");
  t.Linea("     │ Demoras(por bus que pasa)│  Valor [seg]        │");
  t.Linea("     ├──────────────────┬───────┼─────────────────────┤");
  auto fila = [&](std::string_view fijo, double v) {
    t << fijo << " " << FmtReal(NoNegativo(v), 7, 2) << "  ";
    t.Linea("          │");
  };
  fila("     │ Por pasajeros    │ Media │ ", r.DemPaxMed);
  fila("     │                  │ D.E.  │ ", r.DemPaxDE);
  fila("     │ Esperas internas │ Media │ ", r.EspIntMed);
  fila("     │                  │ D.E.  │ ", r.EspIntDE);
  fila("     │ Espera en cola   │ Media │ ", r.EspColaMed);
  fila("     │                  │ D.E.  │ ", r.EspColaDE);
  fila("     │ Demora total     │ Media │ ", r.DemPaxMed + r.EspIntMed + r.EspColaMed);
  t.Linea("     └──────────────────┴───────┴─────────────────────┘");
  t.Linea(c.NRep > 1 ? "      (*) D.E. representa la desviación estándar de la media."
                     : "      (*) D.E. representa la desviación estándar en la corrida.");
  t.Vacias(2);
  if (c.dp.HaySemDS) {
    t.Linea("     Demora en semáforo aguas abajo en pista del paradero [ seg ]  ");
    t.Linea("     " + Repite("─", 62));
    t << "        Media                  : ";
    t.Linea(FmtReal(NoNegativo(r.DemDSMed), 7, 2));
    t << "        Desviación estándar    : ";
    t.Linea(FmtReal(NoNegativo(r.DemDSDE), 7, 2));
    t.Vacias(2);
  }
}

void Cola(TextoInforme& t, const Contexto& c) {
  const ResultadoCorrida& r = c.r;
  // A queue length in buses scales to its extension by 1 / (1 - qPasa/fsbus);
  // at or beyond the saturation flow the scale has no meaning.
  const bool hayFactor = c.dp.fsbus > 0 && c.der.qPasa < c.dp.fsbus;
  const double factor = hayFactor ? 1 / (1 - c.der.qPasa / c.dp.fsbus) : 0;
  const double porBus = c.par.Lbus + 0.5;

  t.Linea("     Extensión máxima de cola del paradero");
  t.Linea("     " + Repite("─", 37));
  if (r.TMedido != 0) {
    t << "        Media en el período   : ";
    if (hayFactor) {
      const double buses = r.ColaMed * factor;
      t << FmtReal(buses, 6, 2) << " buses ( " << FmtEnt(Round(buses * porBus), 3);
    } else {
      t << Guion(6) << " buses ( " << Guion(3);
    }
    t << " metros )";
    c.FinObs(t, c.e.nCorrMedida);
  } else {
    t.Linea("        Media en el período   : Indeterminada");
  }
  if (c.e.nCorrFin > 0) {
    t << "        A los " << FmtEnt(Round(c.dp.tsim * 60), 4) << "  min       : ";
    if (hayFactor) {
      const long long b = Round(r.ColaFin * factor);
      t << FmtEnt(b, 6) << " buses "
        << "( " << FmtEnt(Round(static_cast<double>(b) * porBus), 3);
    } else {
      t << Guion(6) << " buses "
        << "( " << Guion(3);
    }
    t.Linea(" metros )");
  }
  if (r.TMedido != 0) t << "        > crítica ( " << FmtEnt(c.dp.Lcrit) << " buses ) : ";
  if (c.e.nCorrMedida != 0) {
    t << FmtReal(r.PctCrit, 6, 2) << " % del tiempo";
    c.FinObs(t, c.e.nCorrMedida);
  } else {
    t.Linea("Indeterminada");
  }
  if (c.e.nCorrFin == 0) t.Fin();
  if (c.NRep == 1) t.Fin();
  t.Fin();
}

void Eficiencia(TextoInforme& t, const Contexto& c) {
  const ResultadoCorrida& r = c.r;
  const double P = c.dp.DdaS + c.dp.DdaB;
  const double Q = c.der.qPara;
  const double dInt = r.DemPaxMed + r.EspIntMed;
  const double dCola = r.EspColaMed;
  // Without transferring buses no indicator is defined.
  const bool hayInt = dInt > 0 && Q > 0;
  const bool hayCola = dCola > 0 && Q > 0;
  const double efInt = hayInt ? P / (dInt * Q) : 0;
  const double efCola = hayCola ? P / (dCola * Q) : 0;

  t.Linea("     Indicadores de eficiencia [ pax transferidos / seg demora ]");
  t.Linea("     " + Repite("─", 59));
  if (hayInt)
    t << "     Interna: " << FmtReal(efInt, 5, 2);
  else
    t << "     Interna:   -.-";
  if (hayCola)
    t << "     Cola: " << FmtReal(efCola, 5, 2);
  else
    t << "     Cola:   -.-";
  // The global indicator combines the ones that exist: the queue alone when
  // there is no internal delay, as the internal one alone without queueing.
  t << "     Global: ";
  if (hayInt && hayCola)
    t << FmtReal(1 / (1 / efInt + 1 / efCola), 5, 2);
  else if (hayInt)
    t << FmtReal(efInt, 5, 2);
  else if (hayCola)
    t << FmtReal(efCola, 5, 2);
  else
    t << Guion(5);
  t.Fin();
  t.Vacias(2);
}

void Sitios(TextoInforme& t, const Contexto& c) {
  const ResultadoCorrida& r = c.r;
  const int N = c.dp.N;
  t.Linea("     Indices de uso de los sitios del paradero");
  t.Linea("     " + Repite("─", 47));
  if (r.TMedido > 0) {
    t << "     Sitios      :  ";
    for (int i = N; i >= 1; --i) t << "     " << FmtEnt(i, 1) << "    ";
    t.Fin();
    t.Linea("     " + Repite("─", 74));
    t << "     Ocupación   : ";
    for (int i = N; i >= 1; --i) t << "  " << FmtReal(100 * r.OcupSitio[i] / r.TMedido, 5, 1) << " % ";
    t.Fin();
    // Without any transfer stop the shares of the berths are not defined.
    t << "     Detenciones : ";
    for (int i = N; i >= 1; --i)
      t << "  " << (r.DetTotal > 0 ? FmtReal(100 * r.DetSitio[i] / r.DetTotal, 5, 1) : Guion(5)) << " % ";
    t.Fin();
    t.Linea("     por transf.    ");
  } else {
    t.Fin();
    t.Linea("          Estados indefinidos : Tiempo total = 0");
  }
  t.Fin();
}

void DetencionesPorBus(TextoInforme& t, const Contexto& c) {
  const ResultadoCorrida& r = c.r;
  auto C = [&](int w, int k) -> std::string {
    if (r.nBusR != 0) return FmtReal(static_cast<double>(k) / r.nBusR, w, 2);
    return w == 4 ? "-.- " : "  -.- ";
  };
  t.Linea("     Detenciones en el paradero (n° medio por bus que pasa por área de parada)");
  t.Linea("     ┌────────────────────┬───────────────────────────────╥───────────────────┐");
  t.Linea("     │    Tipo  de        │   Sólo      Sólo     Subida y ║ Espera    Espera  │");
  t.Linea("     │    Detención       │  subida    bajada    Bajada   ║ interna   en cola │");
  t.Linea("     ├────────────────────┼───────────────────────────────╫───────────────────┤");
  t << "     │    Principal       │  " << C(6, r.nSS1R) << "    " << C(6, r.nBB1R) << "    " << C(6, r.nSB1R)
    << "   ║ " << C(6, r.nEspIntR) << "    " << C(6, r.nEspColaR);
  t.Linea("  │");
  t << "     │    Secundaria      │  " << C(6, r.nSSnR) << "    " << C(6, r.nBBnR) << "    " << C(6, r.nSBnR)
    << "   ║ "
    << "         ";
  t.Linea("         │");
  const int paradas = r.nSS1R + r.nBB1R + r.nSB1R + r.nSSnR + r.nBBnR + r.nSBnR;
  t << "     │    Total           │        Por pasajeros : " << C(4, paradas)
    << "   ║ Congestión: " << C(4, r.nEspIntR + r.nEspColaR);
  t.Linea("  │");
  t.Linea("     └────────────────────┴───────────────────────────────╨───────────────────┘");
  t.Fin();
}

void Tasas(TextoInforme& t, const Contexto& c) {
  const Derivados& d = c.der;
  auto T = [](double x, int n) { return n > 0 ? FmtReal(x, 5, 2) : std::string(" -.- "); };
  // Both rows test the planned principal counts.
  auto fila = [&](double a, double b, double cc, double dd) {
    t << "  " << T(a, d.nSS1) << "        " << T(b, d.nSB1) << "    │    " << T(cc, d.nBB1) << "        "
      << T(dd, d.nSB1);
    t.Linea("   │");
  };
  t.Linea("     Tasas de subida y bajada ( pax/det ) ");
  t.Linea("     ┌──────────────────┬─────────────────────────┬─────────────────────────┐");
  t.Linea("     │                  │         Subidas         │          Bajadas        │");
  t.Linea("     │    Detención     │ sólo sub.     sub/baj   │  sólo baj.     sub/baj  │");
  t.Linea("     ├──────────────────┼─────────────────────────┴─────────────────────────┤");
  t << "     │    Principal     │ ";
  fila(d.PSS1, d.PSSB1, d.PBB1, d.PBSB1);
  t << "     │    Secundarias   │ ";
  if (c.dp.Det_Unica)
    t.Linea("   -.-           -.-          -.-           -.-   │");
  else
    fila(d.PSSn, d.PSSBn, d.PBBn, d.PBSBn);
  t.Linea("     └──────────────────────────────────────────────────────────────────────┘");
  t.Fin();
}

void PuertaSubida(TextoInforme& t, const Contexto& c) {
  const double pct = c.der.nPaxB != 0 ? 100.0 * c.r.BajSub / c.der.nPaxB : 0;
  t << "     Bajadas por puerta de subida : " << FmtReal(pct, 3, 0);
  t.Linea(" %");
  t.Vacias(2);
}

void Distribuciones(TextoInforme& t, const Contexto& c) {
  const DatosParadero& dp = c.dp;
  const DistPax& sub = c.prep.Dist(ClaseDist::SB1s);
  const DistPax& baj = c.prep.Dist(ClaseDist::SB1b);
  const bool poliSub = dp.ed_sb1 > 1, poliBaj = dp.ed_bs1 > 1;

  t.Linea("     ∙ Distribución de subidas y bajadas de pasajeros en bifuncionales principales");
  t.Linea("           SUBIDAS                         BAJADAS");
  t.Linea("      " + Repite("─", 76));
  if (c.par.PDSB == 0) {
    t.Linea("      Media:  0                        Media:  0");
  } else {
    t << "      Media: " << FmtReal(c.der.PSSB1, 6, 3) << "                    Media: ";
    t.Linea(FmtReal(c.der.PBSB1, 6, 3));
  }
  // The polygon's ends, for a mode above 1.
  auto extremo = [&](std::string_view rotSub, std::string_view rotBaj, bool minimo) {
    if (poliSub)
      t << rotSub << FmtReal(minimo ? sub.xMin : sub.xMax, 3, 0)
        << "    Prob: " << FmtReal(minimo ? sub.pMin : sub.pMax, 5, 3);
    else
      t << Repite(" ", 27);
    if (poliBaj)
      t << rotBaj << FmtReal(minimo ? baj.xMin : baj.xMax, 3, 0)
        << "    Prob: " << FmtReal(minimo ? baj.pMin : baj.pMax, 5, 3);
    t.Fin();
  };
  if (poliSub || poliBaj) extremo("      Mín  :", "         Mín  :", true);
  t << "      Moda :" << FmtReal(dp.ed_sb1, 3, 0);
  if (poliSub)
    t << "    Prob: " << FmtReal(dp.p2_sb1, 5, 3);
  else
    t << Repite(" ", 15);
  t << "         Moda :" << FmtReal(dp.ed_bs1, 3, 0);
  if (poliBaj) t << "    Prob: " << FmtReal(dp.p2_bs1, 5, 3);
  t.Fin();
  if (poliSub || poliBaj) extremo("      Máx  :", "         Máx  :", false);
  t.Vacias(3);
}

}  // namespace

void EscribeSecciones(TextoInforme& t, const Configuracion& cfg, const Preparacion& prep,
                      const Estadisticas& e, const Motor& m, const ControlCorrida& ctl) {
  const Contexto c{cfg.dp, cfg.par, prep.der, prep, e, e.r, m, ctl.NRep};
  Titulo(t, c);
  FlujoYCapacidad(t, c);
  Demoras(t, c);
  Cola(t, c);
  Eficiencia(t, c);
  Sitios(t, c);
  DetencionesPorBus(t, c);
  Tasas(t, c);
  PuertaSubida(t, c);
  Distribuciones(t, c);
}

}  // namespace vadro
