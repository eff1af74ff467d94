/*
 * Decides how many stops each transferring bus makes, at which berths and of which class. The
 * three public functions pass their results on through m.gen and must run in order: NumDetenciones
 * fills nDetBus and nBusDet, ReparteTipos splits nBusDet by class into MatTipoSec, and PlanParadas
 * combines them all into PlanBus. The split is fitted in reals, rounded, and then repaired in
 * whole numbers by Balancea. Position p is a bus's p-th stop, so rows start at 2: first stops get
 * their class from the bus number.
 */
#include "generation/planparadas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "common/numeros.h"
#include "generation/distribuciones.h"

namespace vadro {

namespace {

constexpr int kMaxRondasAjuste = 10000;
constexpr int kMaxCambiosBalance = 100000;
// A balancing change draws a row or a column until the move is possible; one
// always is, so past this many draws the first possible one is taken.
constexpr int kMaxSorteos = 1000;

using Matriz = int[kMaxSitios + 1][4];

void SumasMatriz(const Matriz& M, int N, int fila[], int col[]) {
  for (int t = 1; t <= 3; ++t) col[t] = 0;
  for (int p = 2; p <= N; ++p) {
    fila[p] = 0;
    for (int t = 1; t <= 3; ++t) {
      fila[p] += M[p][t];
      col[t] += M[p][t];
    }
  }
}

// Iterative proportional fitting of the factors, cells seeded at 1.
void AjustaFactores(Matriz& M, int N, const int R[], const int C[]) {
  double r[kMaxSitios + 1], c[4], r2[kMaxSitios + 1], c2[4];
  for (int p = 2; p <= N; ++p) r[p] = 1.0;
  for (int t = 1; t <= 3; ++t) c[t] = 1.0;
  for (int ronda = 0; ronda < kMaxRondasAjuste; ++ronda) {
    // Row factors come from the old column factors, column factors from the new row factors; M
    // keeps its seeds until the loop ends. An empty sum gives factor 0 instead of a division by 0.
    for (int p = 2; p <= N; ++p) {
      double s = 0.0;
      for (int t = 1; t <= 3; ++t) s += c[t] * M[p][t];
      r2[p] = s > 0.0 ? R[p] / s : 0.0;
    }
    for (int t = 1; t <= 3; ++t) {
      double s = 0.0;
      for (int p = 2; p <= N; ++p) s += r2[p] * M[p][t];
      c2[t] = s > 0.0 ? C[t] / s : 0.0;
    }
    bool listo = true;
    for (int p = 2; p <= N; ++p) listo = listo && std::fabs(r2[p] - r[p]) <= 0.001;
    for (int t = 1; t <= 3; ++t) listo = listo && std::fabs(c2[t] - c[t]) <= 0.001;
    for (int p = 2; p <= N; ++p) r[p] = r2[p];
    for (int t = 1; t <= 3; ++t) c[t] = c2[t];
    if (listo) break;
  }
  // Rounding each cell alone can break the sums, hence Balancea. Row targets 2 and 1 with class
  // targets 1, 1, 1 give cells of 0.67 and 0.33, rounded to 1 and 0, so the rows sum to 3 and 0.
  for (int p = 2; p <= N; ++p)
    for (int t = 1; t <= 3; ++t) M[p][t] = static_cast<int>(Round(r[p] * c[t] * M[p][t]));
}

// Draws an index desde..desde+cuantos-1 until the move it names is possible.
template <class Posible>
int Sorteo(Motor& m, int desde, int cuantos, Posible posible) {
  for (int s = 0; s < kMaxSorteos; ++s) {
    int x = desde + static_cast<int>(m.rng.Entero(static_cast<uint32_t>(cuantos)));
    if (posible(x)) return x;
  }
  for (int x = desde; x < desde + cuantos; ++x)
    if (posible(x)) return x;
  // 0 means that no move is possible; it is free for this because real indices start at 1 or 2.
  return 0;
}

// Each round repairs one mismatch and sums again. R and C must have equal totals: when only rows
// or only columns are off, one above its target then implies another below it, and a unit can move
// between them without disturbing the sums that already fit.
void Balancea(Motor& m, Matriz& M, int N, const int R[], const int C[]) {
  int fila[kMaxSitios + 1], col[4];
  for (int cambio = 0; cambio < kMaxCambiosBalance; ++cambio) {
    SumasMatriz(M, N, fila, col);
    int i = 0, j = 0;
    for (int p = 2; p <= N; ++p)
      if (fila[p] != R[p]) i = p;
    for (int t = 1; t <= 3; ++t)
      if (col[t] != C[t]) j = t;
    if (i == 0 && j == 0) return;
    if (i == 0) {
      int d = col[j] > C[j] ? -1 : 1;
      int k = 0;
      for (int t = 1; t <= 3; ++t)
        if (col[t] != C[t] && (col[t] > C[t]) != (col[j] > C[j])) k = t;
      if (k == 0) return;
      int r = Sorteo(m, 2, N - 1, [&](int x) { return M[x][k] - d >= 0 && M[x][j] + d >= 0; });
      if (r == 0) return;
      M[r][j] += d;
      M[r][k] -= d;
    } else if (j == 0) {
      // Rows summing to 3 and 0 for targets 2 and 1 give i = 3, d = 1 and k = 2: one unit goes
      // from row 2 to row 3 within a drawn column, so the column sums stay put.
      int d = fila[i] > R[i] ? -1 : 1;
      int k = 0;
      for (int p = 2; p < i; ++p)
        if (fila[p] != R[p] && (fila[p] > R[p]) != (fila[i] > R[i])) k = p;
      if (k == 0) return;
      int c = Sorteo(m, 1, 3, [&](int x) { return M[k][x] - d >= 0 && M[i][x] + d >= 0; });
      if (c == 0) return;
      M[i][c] += d;
      M[k][c] -= d;
    } else {
      // The row is set to its target at once; when its last differing
      // column cannot give up that much, the rest comes from the row's other
      // cells, last column first, so that no cell goes below 0.
      int falta = R[i] - fila[i];
      // A row {2, 0, 0} with target 1 and j = 3 becomes {2, 0, -1} here and {1, 0, 0} after the
      // loop.
      M[i][j] += falta;
      for (int t = 3; t >= 1 && M[i][j] < 0; --t) {
        if (t == j) continue;
        int toma = std::min(M[i][t], -M[i][j]);
        M[i][t] -= toma;
        M[i][j] += toma;
      }
    }
  }
}

}  // namespace

void NumDetenciones(Motor& m) {
  const DatosParadero& dp = m.cfg->dp;
  const int nBusPara = m.prep->der.nBusPara;
  const int nDet = m.prep->der.nDet;
  const int N = dp.N;
  // Puts the truncation point Round(Detxb * tauN) at N, so that no bus gets more stops than there
  // are berths.
  double tauN = N / dp.Detxb;
  double p = ParamGeom(dp.Detxb, tauN);
  int suma = 0;
  for (int b = 1; b <= nBusPara; ++b) {
    int k = GeomTrunc(dp.Detxb, tauN, p, m.rng);
    m.gen.nDetBus[static_cast<size_t>(b)] = static_cast<uint8_t>(k);
    suma += k;
  }
  int diff = std::abs(nDet - suma);
  const bool sube = nDet >= suma;
  // Only counts that stay within 1..N after the change qualify.
  const int desde = sube ? 1 : 2, hasta = sube ? N - 1 : N, paso = sube ? 1 : -1;
  for (int intentos = 0; diff > 0 && intentos < 10 * nBusPara; ++intentos) {
    uint8_t& v = m.gen.nDetBus[1 + m.rng.Entero(static_cast<uint32_t>(nBusPara))];
    if (v >= desde && v <= hasta) {
      v = static_cast<uint8_t>(v + paso);
      --diff;
    }
  }
  // Counted after the adjustment, so it agrees with nDetBus even if attempts ran out. Buses with
  // 3, 1 and 2 stops give nBusDet 3, 2, 1.
  for (int j = 1; j <= kMaxSitios; ++j) {
    int n = 0;
    for (int b = 1; b <= nBusPara; ++b) n += m.gen.nDetBus[static_cast<size_t>(b)] >= j;
    m.gen.nBusDet[j] = n;
  }
}

void ReparteTipos(Motor& m, const int objetivo[4]) {
  const int N = m.cfg->dp.N;
  Matriz& M = m.gen.MatTipoSec;
  for (int p = 0; p <= kMaxSitios; ++p)
    for (int t = 0; t < 4; ++t) M[p][t] = 0;
  int R[kMaxSitios + 1] = {}, C[4] = {};
  int sumaR = 0, sumaC = 0;
  for (int p = 2; p <= N; ++p) sumaR += R[p] = m.gen.nBusDet[p];
  for (int t = 1; t <= 3; ++t) sumaC += C[t] = std::max(0, objetivo[t]);
  if (sumaR == 0) return;  // no bus makes a second stop
  // The fit needs equal totals. A shortage goes to class 3; an excess is cut from class 3
  // backwards: {4, 3, 2} against 6 stops becomes {4, 2, 0}.
  if (sumaC < sumaR) C[3] += sumaR - sumaC;
  for (int t = 3; t >= 1 && sumaC > sumaR; --t) {
    int baja = std::min(C[t], sumaC - sumaR);
    C[t] -= baja;
    sumaC -= baja;
  }
  for (int p = 2; p <= N; ++p)
    for (int t = 1; t <= 3; ++t) M[p][t] = 1;
  AjustaFactores(M, N, R, C);
  Balancea(m, M, N, R, C);
}

void PlanParadas(Motor& m) {
  const Derivados& d = m.prep->der;
  const int N = m.cfg->dp.N;
  const int nBusPara = d.nBusPara;
  for (int b = 1; b <= nBusPara; ++b) m.gen.PlanBus[static_cast<size_t>(b)] = {};
  for (int b = 1; b <= nBusPara; ++b) {
    int t = b <= d.nSS1 ? 1 : b <= d.nSS1 + d.nBB1 ? 2 : 3;
    int k = m.gen.nDetBus[static_cast<size_t>(b)];
    // The first stop is at berth k, leaving berths k-1..1 for the later ones.
    int j = k == 1 ? 1 + static_cast<int>(m.rng.Entero(static_cast<uint32_t>(N))) : k;
    m.gen.PlanBus[static_cast<size_t>(b)][static_cast<size_t>(j)][static_cast<size_t>(t)] = 1;
  }
  int16_t* lista = m.gen.listaPos.data();
  for (int p = 2; p <= N; ++p) {
    int n = 0;
    for (int b = 1; b <= nBusPara; ++b)
      if (m.gen.nDetBus[static_cast<size_t>(b)] >= p) lista[++n] = static_cast<int16_t>(b);
    // The shuffle decides which buses get which class below. The list has nBusDet[p] entries,
    // provided nDetBus is unchanged since NumDetenciones.
    for (int i = 1; i <= n; ++i) std::swap(lista[i], lista[1 + m.rng.Entero(static_cast<uint32_t>(n))]);
    const int* fila = m.gen.MatTipoSec[p];
    for (int i = 1; i <= m.gen.nBusDet[p]; ++i) {
      // A position whose classes do not cover its buses plans no stop beyond them.
      int t = i <= fila[1] ? 1 : i <= fila[1] + fila[2] ? 2 : i <= fila[1] + fila[2] + fila[3] ? 3 : 0;
      if (t == 0) break;
      int b = lista[i];
      // A bus with 3 stops makes its second at berth 2 and its third at berth 1.
      int j = m.gen.nDetBus[static_cast<size_t>(b)] - p + 1;
      m.gen.PlanBus[static_cast<size_t>(b)][static_cast<size_t>(j)][static_cast<size_t>(t)] = 1;
    }
  }
}

}  // namespace vadro
