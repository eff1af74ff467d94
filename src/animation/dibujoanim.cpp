// The picture of the stop: berths, lanes, signals, queue, buses, doors, clock
// and the live summary, at fixed pixel positions of the animation window.
#include <QPushButton>
#include <algorithm>
#include <cmath>
#include <string>

#include "animation/tform3.h"
#include "common/numeros.h"
#include "controls/tbigtext.h"
#include "results/estadisticas.h"

namespace vadro {

namespace {

const QColor kAzul(0, 0, 255);
const QColor kAqua(0, 255, 255);
const QColor kAmarillo(255, 255, 0);
const QColor kVerde(0, 128, 0);
const QColor kRojo(255, 0, 0);
const QColor kNegro(0, 0, 0);

QString Q(const std::string& s) {
  return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}
QString I(long long n) {
  return Q(FmtEnt(n));
}
QString I(long long n, int w) {
  return Q(FmtEnt(n, w));
}
QString F62(double x) {
  return Q(FmtReal(x, 6, 2));
}

// Top and bottom of a bus in the stop lane ("0") or the adjacent lane.
int Arriba(char carril) {
  // Row 11 puts the stop lane at y 176 to 200 and row 7 the adjacent lane at 112 to 136. Any
  // character but '0' means the adjacent lane.
  return carril == '0' ? 16 * 11 : 16 * 7;
}
int Abajo(char carril) {
  return Arriba(carril) + 24;
}

// The cycle position of the signals (whole cycles removed toward zero).
double Fase(double u, double ciclo) {
  // The result keeps the sign of u: with a cycle of 90, u = 200 gives 20 but u = -60 stays -60.
  // Callers must handle negative phases, and the cycle must not be zero.
  return u - std::trunc(u / ciclo) * ciclo;
}

// Puts the canvas's pen and brush back at the end of the scope, so a drawing method can change
// them without affecting its caller. The text ink is not covered.
class GuardaColores {
 public:
  explicit GuardaColores(Lienzo& l) : l_(l), pluma_(l.pluma), brocha_(l.brocha) {}
  ~GuardaColores() {
    l_.pluma = pluma_;
    l_.brocha = brocha_;
  }
  GuardaColores(const GuardaColores&) = delete;
  GuardaColores& operator=(const GuardaColores&) = delete;

 private:
  Lienzo& l_;
  QColor pluma_, brocha_;
};

}  // namespace

// Berth 1 is the rightmost, next to the exit, and positions step 72 pixels left as the number
// grows. With three berths, PosSitio[1..3] is 324, 252 and 180 and XSalida is 360; index 0 is the
// spot at 108, behind the last berth. Without a configuration one berth is assumed.
void TForm3::Geometria(const Motor& m) {
  nSitios_ = std::clamp<int>(m.cfg ? m.cfg->dp.N : 1, 1, kMaxSitios);
  PosSitio[0] = 108;
  for (int i = 1; i <= nSitios_; ++i) PosSitio[i] = 180 + 72 * (nSitios_ - i);
  XSalida = 144 + 72 * nSitios_;
}

void TForm3::DibujaParadero(const Motor& m) {
  memo1_->hide();
  BCerrar->hide();
  visor_ = false;
  animando_ = true;
  // Keeps the address of m, not a copy, so m has to outlive its use through motor_.
  enPausa_ = Pedidos();
  motor_ = &m;
  setWindowTitle(QStringLiteral("Simulación Animada"));
  FijaBotonCerrar(false);
  ColocaSobrePrincipal(44);
  // Size first, then clear: Ajusta keeps the old picture when it grows the image, and Limpia wipes
  // it.
  lienzo_.Ajusta(width(), height(), palette().color(QPalette::Window));
  lienzo_.Limpia(palette().color(QPalette::Window));
  show();
  activateWindow();
  if (principal_) principal_->setEnabled(false);
  DibujaEscena(m);
  Muestra();
}

void TForm3::DibujaEscena(const Motor& m) {
  const DatosParadero& dp = m.cfg->dp;
  Geometria(m);
  Lienzo& l = lienzo_;
  l.pluma = kAzul;
  l.brocha = kAqua;
  l.Linea(10, 215, 600, 215);
  l.Linea(10, 217, 600, 217);
  l.Rectangulo(10, 246, 82, 368);
  l.Rectangulo(90, 246, 600, 368);

  l.Rectangulo(10, 10, 258, 90);
  l.Rectangulo(266, 10, 600, 90);
  l.Texto(26, 19, QStringLiteral("VADRO Versión 4.2 Junio '98"));
  l.Texto(26, 34, QStringLiteral("Simulación de paraderos  "));
  l.Texto(298, 11, QStringLiteral("DEMANDA DEL PARADERO: "));
  l.Texto(314, 26,
          QStringLiteral("Flujo de Buses  : ") + I(m.prep ? m.prep->der.qPasa : 0, 4) +
              QStringLiteral(" buses/hr"));
  l.Texto(314, 42, QStringLiteral("Pasajeros suben : ") + I(dp.DdaS, 4) + QStringLiteral(" pax/hr"));
  l.Texto(314, 58, QStringLiteral("          bajan : ") + I(dp.DdaB, 4) + QStringLiteral(" pax/hr"));

  l.Texto(18, 256, QStringLiteral("Long"));
  l.Texto(18, 272, QStringLiteral("cola"));
  l.Texto(98, 256, QStringLiteral("Capacidad del paradero  :        bus/hr"));
  l.Texto(98, 272, QStringLiteral("Demoras(seg/bus que pasa) Media  Desv."));
  l.Texto(98, 288, QStringLiteral("       Por pasajeros    : "));
  l.Texto(98, 304, QStringLiteral("       Esperas internas : "));
  l.Texto(98, 320, QStringLiteral("       En cola          : "));
  l.Linea(154, 340, 500, 340);
  l.Texto(98, 348, QStringLiteral("       Total            : "));
  l.Texto(18, 320, QStringLiteral("Tiempo"));

  // Texto fills its cells with the brush, so the labels outside the aqua panels need the window
  // colour.
  l.brocha = palette().color(QPalette::Window);
  l.Texto(10, 224, QStringLiteral("Sitios"));
  for (int i = nSitios_; i >= 1; --i) l.Texto(PosSitio[i], 224, I(i));

  DibujaSitios(m);
  DibujaSalida(m);
  DibujaSemaforos(m, 0);
}

// Each berth gets a dashed post at its left edge and six dashes along its top; the post at XSalida
// closes berth 1 on the right. SaleBus calls this after every step, because a moving bus wipes the
// posts it crosses.
void TForm3::DibujaSitios(const Motor& m) {
  Geometria(m);
  Lienzo& l = lienzo_;
  l.pluma = kAzul;
  auto poste = [&](int x) {
    for (int j = 0; j <= 3; ++j) l.Linea(x, 208 - 12 * j, x, 202 - 12 * j);
  };
  for (int i = 1; i <= nSitios_; ++i) {
    int x = 144 + 72 * (nSitios_ - i);
    poste(x);
    for (int j = 0; j <= 5; ++j) l.Linea(x + 12 * j, 166, x + 12 * j + 6, 166);
  }
  poste(XSalida);
  Muestra();
}

void TForm3::DibujaSalida(const Motor& m) {
  Lienzo& l = lienzo_;
  bool solida = !m.cfg->dp.hay2Pistas || m.BloqDS;
  if (solida) {
    l.pluma = kAzul;
    l.Linea(30, 150, 600, 150);
  } else {
    // The solid line is painted over first, or it would still show in the gaps between the dashes.
    l.pluma = palette().color(QPalette::Window);
    l.Linea(30, 150, 600, 150);
    l.pluma = kAzul;
    for (int j = 0; j <= 45; ++j) l.Linea(30 + 12 * j, 150, 36 + 12 * j, 150);
  }
  Muestra();
}

void TForm3::DibujaSemaforos(const Motor& m, double t) {
  const DatosParadero& dp = m.cfg->dp;
  Geometria(m);
  Lienzo& l = lienzo_;
  GuardaColores guarda(l);
  auto semaforo = [&](int x, bool verde, int xTexto, int metros) {
    l.pluma = kNegro;
    l.Linea(x, 208, x, 92);
    l.pluma = l.brocha = verde ? kVerde : kRojo;
    l.Elipse(x - 6, 144, x + 6, 156);
    l.brocha = palette().color(QPalette::Window);
    l.Texto(xTexto, 208, QStringLiteral("« ") + I(metros) + QStringLiteral("m »"));
  };
  if (dp.HaySemDS) {
    // Six pixels to the metre, capped at the right end of the scene. With XSalida at 360, 30 m
    // gives 542, while 60 m would give 720 and is drawn at 600; the label still shows the real
    // distance.
    int x = XSalida + 6 * dp.Lpi > 600 ? 600 : XSalida + 6 * dp.Lpi + 2;
    // The phase is counted from a start of green at D_DS + tc2 - tv2, so it is negative early in
    // the run. With tc2 = 90, tv2 = 50 and D_DS = 20 that start is t = 60: t = 0 gives -60, below
    // -40, which is the tail of the previous green; t = 20 gives -40, red; t = 60 gives 0, green
    // again.
    double fi = Fase(t - (dp.D_DS + dp.tc2 - dp.tv2), dp.tc2);
    bool verde = (fi >= 0 && fi <= dp.tv2) || fi < dp.tv2 - dp.tc2;
    semaforo(x, verde, x - 54, dp.Lpi);
  }
  if (dp.HaySemUS) {
    int x = 144 - 6 * dp.dpar < 10 ? 10 : 142 - 6 * dp.dpar;
    double fi = Fase(t, dp.tc);
    // Here the green closes the cycle: with tc = 90 and tv = 50 the light is red up to phase 40
    // and green after it.
    semaforo(x, fi > dp.tc - dp.tv, 30, dp.dpar);
  }
  Muestra();
}

// Splits seconds into h:mm:ss, so 3725 reads 1:02:05. The text is drawn 16 pixels above y and cut
// at ten characters.
void TForm3::RelojAnim(int x, int y, long segundos) {
  long h = segundos / 3600;
  long mi = (segundos - 3600 * h) / 60;
  long r = segundos - 3600 * h - 60 * mi;
  QString texto =
      I(h) + QStringLiteral(":%1:%2").arg(mi, 2, 10, QLatin1Char('0')).arg(r, 2, 10, QLatin1Char('0'));
  lienzo_.brocha = kAqua;
  lienzo_.Texto(x, y - 16, texto.left(10));
  Muestra();
}

void TForm3::ResumenAnim(const Motor& m) {
  Lienzo& l = lienzo_;
  l.brocha = kAqua;
  constexpr int x = 306;
  // Thirteen characters, as wide as two six-character figures and the space between them, so the
  // dashes cover earlier numbers completely.
  const QString guiones = QStringLiteral("  -.-    -.- ");
  // A capacity is shown once nearly every sampled interval was saturated.
  bool saturado =
      m.nIntSat > 0 && m.nIntCap > 0 && m.TiempoSat > 0 && static_cast<double>(m.nIntSat) / m.nIntCap >= 0.85;
  // Buses per hour of saturated time: 20 buses in 600 s show as 120.00. The TiempoSat > 0 test
  // above keeps the division valid.
  l.Texto(x, 256, saturado ? F62(3600 * m.BusesSat / m.TiempoSat) : QStringLiteral(" -.-  "));
  if (m.nSalMed > 0) {
    double pax, paxDE, esp, espDE, cola, colaDE;
    MediaDesv(m.SumDemPax, m.SumDemPax2, m.nSalMed, pax, paxDE);
    MediaDesv(m.SumEspInt, m.SumEspInt2, m.nSalMed, esp, espDE);
    // Queue figures are averaged over their own count, nEspCola, not over nSalMed like the other
    // two.
    MediaDesv(m.SumEspCola, m.SumEspCola2, m.nEspCola, cola, colaDE);
    l.Texto(x, 288, F62(pax) + QLatin1Char(' ') + F62(paxDE));
    l.Texto(x, 304, F62(esp) + QLatin1Char(' ') + F62(espDE));
    l.Texto(x, 320, cola > 0 ? F62(cola) + QLatin1Char(' ') + F62(colaDE) : guiones);
    l.Texto(x, 348, F62(pax + esp + (cola > 0 ? cola : 0)));
  } else {
    l.Texto(x, 288, guiones);
    l.Texto(x, 304, guiones);
    l.Texto(x, 320, guiones);
    l.Texto(x, 348, QStringLiteral("  -.-"));
  }
  Muestra();
}

void TForm3::DibujaCola(const Motor& m) {
  Lienzo& l = lienzo_;
  // An empty queue draws no box but does not remove an earlier one either; that is the job of
  // BorraCola.
  if (m.LCola > 0) {
    l.pluma = l.brocha = kAmarillo;
    l.RectRedondo(40, 176, 88, 200, 10, 15);
    l.Texto(48, 180, I(m.LCola, 3));
  }
  l.brocha = kAqua;
  l.Texto(18, 288, I(m.LCola, 3));
  // The blanks are needed to erase a previous ">Lc" once the queue is no longer above Lcrit.
  l.Texto(18, 304, m.LCola > m.cfg->dp.Lcrit ? QStringLiteral(">Lc") : QStringLiteral("   "));
  Muestra();
}

void TForm3::BorraCola(const Motor&) {
  Lienzo& l = lienzo_;
  GuardaColores guarda(l);
  l.pluma = l.brocha = palette().color(QPalette::Window);
  // Has to match the rectangle in DibujaCola, or part of the queue box would remain.
  l.RectRedondo(40, 176, 88, 200, 10, 15);
  Muestra();
}

void TForm3::DibujaBus(int x, char carril, int bus, int linic) {
  Lienzo& l = lienzo_;
  const int arriba = Arriba(carril);
  const int abajo = Abajo(carril);
  // Clears from 16 pixels behind the new position, which removes the trail left by the 8-pixel
  // steps of SaleBus.
  l.Rellena(x - 16, arriba, x + 24, abajo, palette().color(QPalette::Window));
  l.pluma = kAzul;
  // Buses numbered up to linic are yellow and labelled 0; later ones are blue and numbered from 1.
  // With linic = 5, bus 8 shows 3.
  l.brocha = bus <= linic ? kAmarillo : kAzul;
  l.RectRedondo(x, arriba, x + 48, abajo, 10, 15);
  l.brocha = palette().color(QPalette::Window);
  l.Texto(x + 8, arriba + 4, I(std::max(bus - linic, 0)));
  Pausa(velocidad_);
}

// A bus has two places per berth: modo 0 puts it at PosSitio[k] - 24, any other modo 24 pixels
// further on. Modo 0 therefore erases the advanced place of the berth behind, which for the last
// berth is index 0. With three berths, moving to berth 2 clears from 180 and draws at 228; the
// next step draws at 252.
void TForm3::MueveBus(const Motor& m, int bus, int k, char carril, int modo) {
  Geometria(m);
  if (!SitioValido(k)) return;
  if (modo == 0) {
    BorraBus(m, k == nSitios_ ? 0 : k + 1, carril, true);
    DibujaBus(PosSitio[k] - 24, carril, bus, m.Linic);
  } else {
    if (k != 0) BorraBus(m, k, carril, false);
    DibujaBus(PosSitio[k], carril, bus, m.Linic);
  }
  Muestra();
}

void TForm3::BorraBus(const Motor& m, int k, char carril, bool desplazado) {
  Geometria(m);
  if (!SitioValido(k) || (k == 0 && !desplazado)) return;
  int x = desplazado ? PosSitio[k] : PosSitio[k] - 24;
  lienzo_.Rellena(x, Arriba(carril), x + 48, Abajo(carril), palette().color(QPalette::Window));
  lienzo_.pluma = kAzul;
  // Leaving the standing place in the stop lane also ends the berth's ESPERA or FINAL label.
  if (!desplazado && carril == '0' && k >= 1) RotuloSitio(m, k, Rotulo::Blanco);
  Muestra();
}

void TForm3::RotuloSitio(const Motor& m, int k, Rotulo r) {
  Geometria(m);
  if (!SitioValido(k)) return;
  Lienzo& l = lienzo_;
  l.brocha = palette().color(QPalette::Window);
  int x = PosSitio[k] - 16;
  switch (r) {
    case Rotulo::Final:
      l.Texto(x - 1, 198, QStringLiteral(" FINAL "));
      break;
    case Rotulo::Espera:
      l.Texto(x, 198, QStringLiteral("ESPERA"));
      break;
    case Rotulo::Blanco:
      l.Texto(x, 198, QStringLiteral("      "));
      break;
  }
  Muestra();
}

// A passenger ("8") steps through a door, one text row per step, and the
// platform edge is drawn again below the door.
// A passenger steps through a door cell by cell. Each cell gets back what was
// under the passenger, so the bus and the platform edge stay whole (a blank
// there would cut notches into them, and no glyph redraws the edge exactly).
void TForm3::AnimaPuerta(int desde, int hasta, int paso, int k, int dx) {
  Lienzo& l = lienzo_;
  int x = PosSitio[k] + 8 * dx;
  l.pluma = kAzul;
  l.brocha = palette().color(QPalette::Window);
  // hasta itself is excluded and is tested for equality, so paso must land on it exactly. Larger
  // values of a are higher on the screen: 5 is y 192 and 3 is y 224.
  for (int a = desde; a != hasta; a += paso) {
    const QRect celda(x, 16 * (17 - a), Lienzo::kAnchoCelda, Lienzo::kAltoCelda);
    const QImage debajo = l.Copia(celda);
    l.Texto(x, celda.y(), QStringLiteral("8"));
    Pausa(velocidad_);
    l.Pega(celda.topLeft(), debajo);
  }
}

void TForm3::MuestraPuertas(const Motor& m, int k, int tipo) {
  Geometria(m);
  if (!SitioValido(k) || k == 0) return;
  // Type 2 walks down out of the bus at the left door, type 1 walks up into it at the right door,
  // and type 3 does both, exits first.
  if (tipo == 2 || tipo == 3) AnimaPuerta(5, 2, -1, k, -2);
  if (tipo == 1 || tipo == 3) AnimaPuerta(3, 6, +1, k, 2);
  RotuloSitio(m, k, Rotulo::Final);
}

void TForm3::SaleBus(const Motor& m, int bus, int k, char carril) {
  Geometria(m);
  if (!SitioValido(k) || k == 0) return;
  BorraBus(m, k, '0', false);
  int destino = carril == '0' ? XSalida : k == 2 ? PosSitio[1] - 36 : PosSitio[k - 1];
  // Frames fall on multiples of 8. With three berths, a stop-lane bus leaving berth 2 (252) for
  // the exit (360) is drawn at 248, 256 and so on up to 360.
  for (int j = PosSitio[k] / 8; j <= destino / 8; ++j) {
    DibujaBus(8 * j, carril, bus, m.Linic);
    DibujaSitios(m);
  }
  Lienzo& l = lienzo_;
  l.brocha = palette().color(QPalette::Window);
  const QString siete(7, QLatin1Char(' '));
  if (carril == '0') {
    l.Texto(destino, 176, siete);
    l.Texto(destino, 192, siete);
  } else {
    // The last frame can lie up to 7 pixels left of destino because of the division by 8, so the
    // blanks start 8 earlier. In the stop lane XSalida is a multiple of 8 and needs no such
    // margin.
    l.Texto(destino - 8, 112, siete);
    l.Texto(destino - 8, 128, siete);
  }
  Muestra();
}

}  // namespace vadro
