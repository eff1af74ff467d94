// The animation window driven with a hand-built engine state: where the
// picture puts berths, posts, lamps, buses and texts, the buttons and their
// requests, the pause, the hint dump, and the results viewer.
#include "animation/tform3.h"

#include <QDir>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSpinBox>
#include <QtTest>
#include <chrono>
#include <fstream>
#include <functional>

#include "animation/impresion.h"
#include "animation/lienzo.h"
#include "common/archivos.h"
#include "common/codificacion.h"
#include "common/fallo.h"
#include "common/numeros.h"
#include "controls/tbigtext.h"
#include "guisupport/capturas.h"
#include "guisupport/pdf.h"
#include "support/grabadora.h"

using vadro::Lienzo;
using vadro::Rotulo;
using vadro::TForm3;

namespace {

const QColor kAzul(0, 0, 255);
const QColor kAqua(0, 255, 255);
const QColor kAmarillo(255, 255, 0);
const QColor kVerde(0, 128, 0);
const QColor kRojo(255, 0, 0);
const QColor kNegro(0, 0, 0);

// The panel's number format, six wide with two decimals, so that expected rows are built from
// plain values.
QString F62(double x) {
  return QString::fromStdString(vadro::FmtReal(x, 6, 2));
}

// The engine state a run would hand to the window, built by hand.
struct Escenario {
  vadro::Configuracion cfg;
  vadro::Preparacion prep;
  vadro::ControlCorrida ctl;
  // Holds plain pointers to the three members above, which therefore have to live as long as it
  // does. Tests change `cfg`, `ctl` and `m` directly, and the next drawing call sees the new
  // values.
  vadro::Motor m;
  QWidget principal;
  // Declared after its parent window, so it is destroyed first and the parent has no child left to
  // delete.
  std::unique_ptr<TForm3> f;

  explicit Escenario(int n = 2) {
    cfg.dp.N = static_cast<int16_t>(n);
    // colaYSuPanel leans on this limit: a queue of 12 is above it and gets the \">Lc\" mark, an
    // empty one does not.
    cfg.dp.Lcrit = 5;
    cfg.dp.DdaS = 300;
    cfg.dp.DdaB = 250;
    prep.der.qPasa = 90;
    m.cfg = &cfg;
    m.prep = &prep;
    m.ctl = &ctl;
    principal.setWindowTitle(QStringLiteral("principal"));
    principal.setGeometry(100, 50, 700, 530);
    principal.show();
    f = std::make_unique<TForm3>(&principal);
    f->FijaControl(&ctl);
    f->findChild<QSpinBox*>("SEVelocidad")->setValue(6);
  }
  // Reads the picture itself, not the widget, so buttons lying over it and the state of the screen
  // do not matter. Tests that care about the screen use grab() instead.
  QColor Pixel(int x, int y) const { return f->Imagen().pixelColor(x, y); }
  QColor Ventana() const { return f->palette().color(QPalette::Window); }
  // Leaves the window as at the start of an animated run: shown, in normal mode, with the main
  // window disabled. Signals, lanes and Linic are to be set before it if the opening picture
  // should show them.
  void Abre() {
    f->ModoBotones("NORMAL");
    f->DibujaParadero(m);
  }
};

// Whether the picture holds `texto` at (x, y), drawn on `fondo` in the
// window's text cells.
bool HayTexto(const QImage& img, int x, int y, const QString& texto, QColor fondo) {
  // Drawn by the same class as the picture under test, so both sides use the same font and the
  // comparison can be exact.
  Lienzo ref;
  ref.Ajusta(Lienzo::kAnchoCelda * static_cast<int>(texto.size()), Lienzo::kAltoCelda, fondo);
  ref.brocha = fondo;
  ref.Texto(0, 0, texto);
  const QImage& r = ref.Imagen();
  for (int j = 0; j < Lienzo::kAltoCelda; ++j)
    for (int i = 0; i < r.width(); ++i)
      if (r.pixel(i, j) != img.pixel(x + i, y + j)) return false;
  return true;
}

// Pixels of colour c inside [x1, x2) x [y1, y2).
int Cuenta(const QImage& img, int x1, int y1, int x2, int y2, QColor c) {
  int n = 0;
  for (int y = y1; y < y2; ++y)
    for (int x = x1; x < x2; ++x) n += img.pixelColor(x, y) == c;
  return n;
}

// Counts the paint events a widget gets and joins their regions, to tell whether a drawing step
// reached the screen and where.
struct ContadorPintado : QObject {
  int n = 0;
  QRegion zona;
  bool eventFilter(QObject*, QEvent* ev) override {
    if (ev->type() == QEvent::Paint) {
      ++n;
      zona += static_cast<QPaintEvent*>(ev)->region();
    }
    // False lets the event go on to the widget; true would swallow the painting that is being
    // observed.
    return false;
  }
};

// Columns of the door cell at x whose two platform rows are drawn dark.
int BordeAnden(const QImage& img, int x) {
  int n = 0;
  // Rows 215 and 217 are the two lines of the platform edge, with 216 between them. Pure blue has
  // a lightness of about 127, well under the limit of 160. A column counts when both rows are
  // dark, so an edge with a hole in either line gives a lower number.
  for (int i = x; i < x + Lienzo::kAnchoCelda; ++i)
    n += img.pixelColor(i, 215).lightness() < 160 && img.pixelColor(i, 217).lightness() < 160;
  return n;
}

}  // namespace

// The tests know the picture by its pixel positions. A berth is 72 pixels wide and the first edge
// is at 144, so the exit lies at 144 + 72 * N. Berths are numbered from the exit backwards: berth
// k is centred at 144 + 72 * (N - k) + 36. Moving the layout in the window means moving these
// numbers too.
class TForm3Test : public QObject {
  Q_OBJECT

 private slots:
  void geometria_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("lpi");   // downstream signal when > 0
    QTest::addColumn<int>("dpar");  // upstream signal when > 0
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<QString>("color");
    // One berth: its cell runs from 144 to the exit at 216.
    QTest::newRow("N=1 borde de entrada") << 1 << 0 << 0 << 144 << 205 << "azul";
    // Pairs of rows pin a border from both sides: 216 is painted and 217 is not. The same exit
    // edge is blue at y = 205 and blank at 200 because it is dashed.
    QTest::newRow("N=1 salida en 216") << 1 << 0 << 0 << 216 << 205 << "azul";
    QTest::newRow("N=1 trazo de salida cortado") << 1 << 0 << 0 << 216 << 200 << "ventana";
    QTest::newRow("N=1 nada tras la salida") << 1 << 0 << 0 << 217 << 205 << "ventana";
    QTest::newRow("N=1 techo a trazos") << 1 << 0 << 0 << 149 << 166 << "azul";
    QTest::newRow("N=1 hueco del techo") << 1 << 0 << 0 << 150 << 166 << "ventana";
    QTest::newRow("N=6 salida en 576") << 6 << 0 << 0 << 576 << 205 << "azul";
    QTest::newRow("borde del andén") << 2 << 0 << 0 << 300 << 215 << "azul";
    QTest::newRow("entre las dos líneas del andén") << 2 << 0 << 0 << 300 << 216 << "ventana";
    QTest::newRow("el andén acaba antes de 600") << 2 << 0 << 0 << 600 << 217 << "ventana";
    QTest::newRow("borde derecho del panel") << 2 << 0 << 0 << 599 << 300 << "azul";
    QTest::newRow("fondo del panel") << 2 << 0 << 0 << 590 << 360 << "aqua";
    QTest::newRow("carril adyacente sólido") << 2 << 0 << 0 << 42 << 150 << "azul";
    // Out of scale the post would stand at 216 + 600 + 2 = 818, beyond the picture, so it is held
    // at 600.
    QTest::newRow("poste aguas abajo en 600 con Lpi grande") << 1 << 100 << 0 << 600 << 100 << "negro";
    QTest::newRow("poste aguas abajo llega a 93") << 1 << 100 << 0 << 600 << 93 << "negro";
    // The line leaves out its end point: 93 is the last painted row and 92 stays blank.
    QTest::newRow("poste aguas abajo sin el punto final") << 1 << 100 << 0 << 600 << 92 << "ventana";
    QTest::newRow("nada junto al poste en 600") << 1 << 100 << 0 << 601 << 100 << "ventana";
    QTest::newRow("poste aguas abajo a 6 px por metro") << 2 << 10 << 0 << 288 + 60 + 2 << 100 << "negro";
    // 142 - 6 * 30 = -38 would fall off the left side, so the post is held at 10; with 10 m the
    // next row finds it at 82, in scale.
    QTest::newRow("poste aguas arriba en 10 con dpar grande") << 1 << 0 << 30 << 10 << 100 << "negro";
    QTest::newRow("poste aguas arriba a 6 px por metro") << 1 << 0 << 10 << 142 - 60 << 100 << "negro";
  }
  void geometria() {
    QFETCH(int, n);
    QFETCH(int, lpi);
    QFETCH(int, dpar);
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(QString, color);
    Escenario e(n);
    // One number drives both settings: a distance of 0 means that there is no such signal.
    e.cfg.dp.HaySemDS = lpi > 0;
    e.cfg.dp.Lpi = static_cast<int16_t>(lpi);
    e.cfg.dp.tc2 = 60;
    e.cfg.dp.tv2 = 30;
    e.cfg.dp.HaySemUS = dpar > 0;
    e.cfg.dp.dpar = static_cast<int16_t>(dpar);
    e.cfg.dp.tc = 60;
    e.cfg.dp.tv = 30;
    e.Abre();
    // Built inside the test because the window colour comes from the palette at run time. A name
    // missing from the map gives an invalid QColor, so a typing error in a row fails the
    // comparison.
    const QMap<QString, QColor> colores{
        {"azul", kAzul}, {"aqua", kAqua}, {"negro", kNegro}, {"ventana", e.Ventana()}};
    QCOMPARE(e.Pixel(x, y), colores[color]);
  }

  void unSitioCentradoEn180() {
    Escenario e(1);
    // With no initial queue, bus 3 is an ordinary one: blue and shown under its own number.
    e.m.Linic = 0;
    e.Abre();
    QVERIFY(HayTexto(e.f->Imagen(), 180, 224, "1", e.Ventana()));
    e.f->MueveBus(e.m, 3, 1, '0', 0);
    // 48 pixels wide around 180: 156 to 203.
    QCOMPARE(e.Pixel(156, 188), kAzul);
    QCOMPARE(e.Pixel(203, 188), kAzul);
    QCOMPARE(e.Pixel(155, 188), e.Ventana());
    QCOMPARE(e.Pixel(204, 188), e.Ventana());
    QCOMPARE(e.Pixel(196, 198), kAzul);
    QVERIFY(HayTexto(e.f->Imagen(), 164, 180, "3", e.Ventana()));
    // Initial-queue buses are yellow and numbered 0.
    e.m.Linic = 4;
    e.f->MueveBus(e.m, 3, 1, '0', 0);
    QCOMPARE(e.Pixel(196, 190), kAmarillo);
    QVERIFY(HayTexto(e.f->Imagen(), 164, 180, "0", e.Ventana()));
  }

  void semaforos_data() {
    QTest::addColumn<bool>("aguasAbajo");
    QTest::addColumn<double>("t");
    QTest::addColumn<bool>("verde");
    // Downstream: cycle 60, green 30, red starts at 10.
    QTest::newRow("abajo t=0 (antes del primer rojo)") << true << 0.0 << true;
    QTest::newRow("abajo t=20 rojo") << true << 20.0 << false;
    QTest::newRow("abajo t=40 empieza el verde") << true << 40.0 << true;
    QTest::newRow("abajo t=70 fin del verde") << true << 70.0 << true;
    QTest::newRow("abajo t=71 rojo") << true << 71.0 << false;
    QTest::newRow("abajo t=130 verde") << true << 130.0 << true;
    // Upstream: cycle 80, green the last 50 s of each cycle.
    QTest::newRow("arriba t=0 rojo") << false << 0.0 << false;
    QTest::newRow("arriba t=30 rojo") << false << 30.0 << false;
    QTest::newRow("arriba t=31 verde") << false << 31.0 << true;
    QTest::newRow("arriba t=80 rojo otra vez") << false << 80.0 << false;
    // 190.5 is 30.5 s into the third cycle, just past the red. Dropping the fraction would give 30
    // and the wrong lamp.
    QTest::newRow("arriba t=190.5 verde") << false << 190.5 << true;
  }
  void semaforos() {
    QFETCH(bool, aguasAbajo);
    QFETCH(double, t);
    QFETCH(bool, verde);
    Escenario e(1);
    e.cfg.dp.HaySemDS = aguasAbajo;
    e.cfg.dp.Lpi = 5;
    e.cfg.dp.tc2 = 60;
    e.cfg.dp.tv2 = 30;
    e.cfg.dp.D_DS = 10;
    // One signal at a time, so a lamp found at x cannot belong to the other one.
    e.cfg.dp.HaySemUS = !aguasAbajo;
    e.cfg.dp.dpar = 5;
    e.cfg.dp.tc = 80;
    e.cfg.dp.tv = 50;
    e.Abre();
    // Both posts are 5 m away, 30 pixels: 248 downstream of the exit at 216, and 112 upstream.
    const int x = aguasAbajo ? 216 + 30 + 2 : 142 - 30;
    e.f->DibujaSemaforos(e.m, t);
    QCOMPARE(e.Pixel(x, 150), verde ? kVerde : kRojo);
    QCOMPARE(e.Pixel(x, 120), kNegro);
    QVERIFY(HayTexto(e.f->Imagen(), aguasAbajo ? x - 54 : 30, 208, QStringLiteral("« 5m »"), e.Ventana()));
  }

  void carrilAdyacenteATrazosSalvoBloqueo() {
    Escenario e(2);
    e.cfg.dp.hay2Pistas = true;
    e.Abre();
    // 30 and 575 fall on dashes, 36 and 590 in gaps. A solid line would paint all four, so the
    // gaps are what tells the two styles apart.
    QCOMPARE(e.Pixel(30, 150), kAzul);
    QCOMPARE(e.Pixel(36, 150), e.Ventana());
    QCOMPARE(e.Pixel(575, 150), kAzul);
    QCOMPARE(e.Pixel(590, 150), e.Ventana());
    e.m.BloqDS = true;
    e.f->DibujaSalida(e.m);
    QCOMPARE(e.Pixel(36, 150), kAzul);
    QCOMPARE(e.Pixel(599, 150), kAzul);
    // Going back to dashes takes more than drawing them over the solid line: the gaps have to be
    // cleared, which the pixel at 36 shows.
    e.m.BloqDS = false;
    e.f->DibujaSalida(e.m);
    QCOMPARE(e.Pixel(36, 150), e.Ventana());
  }

  void colaYSuPanel() {
    Escenario e(2);
    e.Abre();
    e.m.LCola = 12;
    e.f->DibujaCola(e.m);
    QCOMPARE(e.Pixel(64, 190), kAmarillo);
    QVERIFY(HayTexto(e.f->Imagen(), 48, 180, "12 ", kAmarillo));
    // The panel pads the number to three characters, so that a shorter one covers the digits of a
    // longer one: \"0  \" leaves nothing of \"12 \".
    QVERIFY(HayTexto(e.f->Imagen(), 18, 288, "12 ", kAqua));
    QVERIFY(HayTexto(e.f->Imagen(), 18, 304, ">Lc", kAqua));
    // An empty queue: no box, and the panel shows 0 and two blanks.
    e.m.LCola = 0;
    e.f->DibujaCola(e.m);
    // DibujaCola has brought the panel to 0 and BorraCola follows it for the box. The count then
    // covers the box and a margin around it, so a leftover strip is found as well as a whole box.
    e.f->BorraCola(e.m);
    QCOMPARE(e.Pixel(64, 190), e.Ventana());
    QCOMPARE(Cuenta(e.f->Imagen(), 40, 176, 88, 200, kAmarillo), 0);
    QVERIFY(HayTexto(e.f->Imagen(), 18, 288, "0  ", kAqua));
    QVERIFY(HayTexto(e.f->Imagen(), 18, 304, "   ", kAqua));
  }

  void resumen_data() {
    QTest::addColumn<int>("nSalMed");
    QTest::addColumn<int>("nEspCola");
    QTest::addColumn<double>("tiempoSat");
    QTest::addColumn<int>("nIntSat");
    QTest::addColumn<QStringList>("filas");  // at y = 256, 288, 304, 320, 348
    // Thirteen characters, the width of two six-wide numbers and the blank between them, so dashes
    // and figures replace one another without remains.
    const QString g = QStringLiteral("  -.-    -.- ");
    // Mean and sample deviation from the sums in resumen. Passengers: 20 / 2 = 10 and (208 - 20 *
    // 20 / 2) / (2 - 1) = 8, hence the root of 8. Internal wait: 4 / 2 = 2 and 10 - 4 * 4 / 2 = 2,
    // hence the root of 2.
    const QString paxYEsp1 = F62(10) + " " + F62(std::sqrt(8.0));
    const QString paxYEsp2 = F62(2) + " " + F62(std::sqrt(2.0));
    QTest::newRow("sin salidas: solo guiones")
        << 0 << 0 << 300.0 << 0 << QStringList{" -.-  ", g, g, g, "  -.-"};
    // Capacity is 10 buses in 300 s, 120 an hour, shown because 9 of 10 intervals were saturated
    // (0.9). The total in the last row adds the means above it: 10 + 2 = 12.
    QTest::newRow("con salidas y sin cola")
        << 2 << 0 << 300.0 << 9 << QStringList{F62(120), paxYEsp1, paxYEsp2, g, F62(12)};
    // A single queued bus of 30 s has the mean 30 and the deviation 0, not a division by n - 1 =
    // 0. The total grows to 30 + 12 = 42.
    QTest::newRow("con cola") << 2 << 1 << 300.0 << 9
                              << QStringList{F62(120), paxYEsp1, paxYEsp2, F62(30) + " " + F62(0), F62(42)};
    // 8 of 10 intervals is 0.8, under the limit, so just the capacity turns to dashes and the
    // other rows stay.
    QTest::newRow("saturación bajo 0.85")
        << 2 << 0 << 300.0 << 8 << QStringList{" -.-  ", paxYEsp1, paxYEsp2, g, F62(12)};
    // Enough saturated intervals but no saturated time: the capacity shows dashes where the rate
    // would divide by zero.
    QTest::newRow("tiempo saturado nulo")
        << 2 << 0 << 0.0 << 9 << QStringList{" -.-  ", paxYEsp1, paxYEsp2, g, F62(12)};
  }
  void resumen() {
    QFETCH(int, nSalMed);
    QFETCH(int, nEspCola);
    QFETCH(double, tiempoSat);
    QFETCH(int, nIntSat);
    QFETCH(QStringList, filas);
    Escenario e(2);
    e.Abre();
    e.m.nIntCap = 10;
    e.m.nIntSat = nIntSat;
    e.m.BusesSat = 10;
    e.m.TiempoSat = tiempoSat;
    e.m.nSalMed = nSalMed;
    e.m.SumDemPax = 20, e.m.SumDemPax2 = 208;
    e.m.SumEspInt = 4, e.m.SumEspInt2 = 10;
    e.m.nEspCola = nEspCola;
    e.m.SumEspCola = 30, e.m.SumEspCola2 = 900;
    e.f->ResumenAnim(e.m);
    // Tops of the five rows, in the order of `filas`; the two lists have to stay the same length.
    const int ys[] = {256, 288, 304, 320, 348};
    for (int i = 0; i < 5; ++i)
      QVERIFY2(HayTexto(e.f->Imagen(), 306, ys[i], filas[i], kAqua), qPrintable(filas[i]));
  }

  void reloj_data() {
    QTest::addColumn<long>("segundos");
    QTest::addColumn<QString>("texto");
    QTest::newRow("cero") << 0L << "0:00:00";
    QTest::newRow("una hora, dos minutos, cinco segundos") << 3725L << "1:02:05";
    // 100000000 s is 27777 h, 46 min and 40 s. That is eleven characters, one more than the field
    // holds, so the last 0 is cut.
    QTest::newRow("cortado a 10 caracteres") << 100000000L << "27777:46:4";
  }
  void reloj() {
    QFETCH(long, segundos);
    QFETCH(QString, texto);
    Escenario e(2);
    e.Abre();
    // The call takes y = 352 and the text is found with its top at 336, 16 pixels higher.
    e.f->RelojAnim(16, 352, segundos);
    QVERIFY(HayTexto(e.f->Imagen(), 16, 336, texto, kAqua));
  }

  void rotulosYPuertas() {
    Escenario e(2);  // berth 1 centred at 252
    e.Abre();
    e.f->MueveBus(e.m, 1, 1, '0', 0);
    e.f->RotuloSitio(e.m, 1, Rotulo::Espera);
    QVERIFY(HayTexto(e.f->Imagen(), 236, 198, "ESPERA", e.Ventana()));
    // The passengers step through both doors and leave the bus and the
    // platform edge exactly as they were.
    const QImage antes = e.f->Imagen().copy();
    e.f->MuestraPuertas(e.m, 1, 3);
    // The new label has one character more than ESPERA and starts one pixel earlier, so its blanks
    // cover what was there.
    QVERIFY(HayTexto(e.f->Imagen(), 235, 198, " FINAL ", e.Ventana()));
    const QRect bus(252 - 24, 176, 48, 198 - 176);  // above the label
    QCOMPARE(e.f->Imagen().copy(bus), antes.copy(bus));
    // The three rows of the platform edge and one further down, over a width that takes in the
    // whole bus, so that passengers left on the platform are found.
    for (int y : {215, 216, 217, 224 + 8})
      for (int x = 200; x < 300; ++x) QCOMPARE(e.f->Imagen().pixel(x, y), antes.pixel(x, y));
    // The doors lie 16 pixels to either side of the centre, at 236 and 268. The picture was
    // unchanged at these rows, and this makes sure that it held a platform edge in the first
    // place.
    for (int x : {252 - 16, 252 + 16}) QCOMPARE(BordeAnden(e.f->Imagen(), x), 8);
    QVERIFY(!HayTexto(e.f->Imagen(), 252 + 16, 224, "8", e.Ventana()));
    // Pulling out blanks the label.
    e.f->BorraBus(e.m, 1, '0', false);
    QVERIFY(HayTexto(e.f->Imagen(), 236, 198, "      ", e.Ventana()));
    QCOMPARE(e.Pixel(252, 188), e.Ventana());
  }

  void salidaNoDejaRastro_data() {
    QTest::addColumn<int>("sitio");
    QTest::addColumn<char>("carril");
    QTest::newRow("por el carril del paradero") << 1 << '0';
    QTest::newRow("por el carril adyacente desde el sitio 2") << 2 << '1';
  }
  void salidaNoDejaRastro() {
    QFETCH(int, sitio);
    QFETCH(char, carril);
    Escenario e(2);
    e.cfg.dp.hay2Pistas = true;
    e.Abre();
    e.f->MueveBus(e.m, 7, sitio, '0', 0);
    // Proves that the bus was in the picture to begin with; without it the checks for no remains
    // would pass on a window that draws nothing.
    QVERIFY(Cuenta(e.f->Imagen(), 150, 176, 330, 200, kAzul) > 500);
    e.f->SaleBus(e.m, 7, sitio, carril);
    // Only the dashed berth edges stay in the stop lane; no bus anywhere.
    for (int x : {144, 216, 288}) QVERIFY(Cuenta(e.f->Imagen(), x, 176, x + 1, 200, kAzul) <= 12);
    // The ranges step over the edge columns 144, 216 and 288, where blue is allowed, and run to
    // 400 to follow the bus past the exit. The last check covers the adjacent lane.
    QCOMPARE(Cuenta(e.f->Imagen(), 145, 176, 216, 200, kAzul), 0);
    QCOMPARE(Cuenta(e.f->Imagen(), 217, 176, 288, 200, kAzul), 0);
    QCOMPARE(Cuenta(e.f->Imagen(), 289, 176, 400, 200, kAzul), 0);
    QCOMPARE(Cuenta(e.f->Imagen(), 100, 112, 400, 136, kAzul), 0);
  }

  void modoBotones_data() {
    QTest::addColumn<QString>("modo");
    QTest::addColumn<int>("nSalidos");
    QTest::addColumn<QString>("visibles");
    QTest::addColumn<QString>("habilitados");
    QTest::newRow("normal") << "NORMAL" << 0 << "BDetener LVelocidad SEVelocidad"
                            << "BDetener LVelocidad SEVelocidad";
    // Without departures there is nothing to report on or run ahead from, and just ending or
    // continuing is offered; the other two buttons are visible but disabled.
    QTest::newRow("detención sin salidas")
        << "DETENCION" << 0 << "BDetener BTerminar BContinuar BInterrumpir BSinAnimacion"
        << "BTerminar BContinuar";
    QTest::newRow("detención con salidas")
        << "DETENCION" << 3 << "BDetener BTerminar BContinuar BInterrumpir BSinAnimacion"
        << "BTerminar BContinuar BInterrumpir BSinAnimacion";
  }
  void modoBotones() {
    QFETCH(QString, modo);
    QFETCH(int, nSalidos);
    QFETCH(QString, visibles);
    QFETCH(QString, habilitados);
    Escenario e(2);
    e.Abre();
    // Set after the window was opened. ModoBotones gets no engine, so the window has to look at
    // the one it was given when it drew the stop.
    e.m.nSalidos = nSalidos;
    e.f->ModoBotones(modo.toStdString());
    // An unknown mode must leave the buttons as the mode before it set them.
    e.f->ModoBotones("otra cosa");
    const QStringList todos{"BDetener",      "BTerminar",  "BContinuar", "BInterrumpir",
                            "BSinAnimacion", "LVelocidad", "SEVelocidad"};
    for (const QString& n : todos) {
      QWidget* w = e.f->findChild<QWidget*>(n);
      QVERIFY2(w, qPrintable(n));
      QCOMPARE(w->isVisible(), visibles.split(' ').contains(n));
      // The enabled state is compared for visible controls alone; for hidden ones it is left open.
      if (w->isVisible()) QCOMPARE(w->isEnabled(), habilitados.split(' ').contains(n));
    }
  }

  void botonesPidenAlMotor() {
    Escenario e(2);
    e.Abre();
    QVERIFY(e.f->isVisible());
    QVERIFY(!e.principal.isEnabled());
    auto boton = [&](const char* n) { return e.f->findChild<QPushButton*>(n); };
    QTest::mouseClick(boton("BDetener"), Qt::LeftButton);
    // No run is going on here: the buttons just raise flags in ControlCorrida and switch the
    // window's mode, and acting on the flags is the engine's part.
    QVERIFY(e.ctl.PidDetener);
    QVERIFY(boton("BContinuar")->isVisible());
    QTest::mouseClick(boton("BContinuar"), Qt::LeftButton);
    QVERIFY(e.ctl.PidContinuar);
    QVERIFY(boton("BDetener")->isVisible() && !boton("BContinuar")->isVisible());

    // Interrumpir and Sin Animación are enabled once a bus has left; a click on a disabled button
    // would do nothing and the flags would stay false.
    e.m.nSalidos = 1;
    // Given a value other than 0, so that Terminar setting it back to 0 can be seen.
    e.ctl.NCorrida = 1;
    QTest::mouseClick(boton("BDetener"), Qt::LeftButton);
    QTest::mouseClick(boton("BInterrumpir"), Qt::LeftButton);
    QVERIFY(e.ctl.PidInterrumpir);
    QTest::mouseClick(boton("BTerminar"), Qt::LeftButton);
    QVERIFY(e.ctl.PidTerminar);
    QCOMPARE(e.ctl.NCorrida, 0);

    QSignalSpy sinAnim(e.f.get(), &TForm3::sinAnimacion);
    // Both are switched on first so that the click has something to switch off.
    e.ctl.SimAnim = true;
    e.f->FijaRepintaAnim(true);
    QTest::mouseClick(boton("BSinAnimacion"), Qt::LeftButton);
    QCOMPARE(sinAnim.count(), 1);
    QVERIFY(!e.ctl.SimAnim);
    QVERIFY(e.ctl.PidSinAnim);
    QVERIFY(!e.f->RepintaAnim());
    QVERIFY(!e.f->isVisible());
    QVERIFY(e.principal.isEnabled());
  }

  // The window of an animated run is closed by the run, not by the user.
  void cerrarSoloFueraDeLaAnimacion() {
    Escenario e(2);
    QSignalSpy cerrada(e.f.get(), &TForm3::cerrada);
    e.Abre();
    QVERIFY(!(e.f->windowFlags() & Qt::WindowCloseButtonHint));
    // The request is refused: the window stays and `cerrada` is not sent. CierraAnimacion is the
    // way out, and it gives back the close button and the main window.
    e.f->close();
    QVERIFY(e.f->isVisible());
    QCOMPARE(cerrada.count(), 0);
    e.f->CierraAnimacion();
    QVERIFY(!e.f->isVisible());
    QVERIFY(e.principal.isEnabled());
    QVERIFY(e.f->windowFlags() & Qt::WindowCloseButtonHint);
  }

  void velocidad() {
    Escenario e(2);
    // A fresh window, because Escenario has already moved its own to 6 and the default of 3 would
    // not show.
    TForm3 nueva(nullptr);
    QCOMPARE(nueva.Velocidad(), 3);
    auto* spin = nueva.findChild<QSpinBox*>("SEVelocidad");
    QCOMPARE(spin->minimum(), 0);
    QCOMPARE(spin->maximum(), 6);
    nueva.show();
    spin->setFocus();
    // The box ignores typed digits and takes the arrow keys, so the speed moves one step at a time
    // within 0 to 6.
    QTest::keyClicks(spin, "5");
    QCOMPARE(spin->value(), 3);
    QTest::keyClick(spin, Qt::Key_Up);
    QCOMPARE(nueva.Velocidad(), 4);
  }

  // The pause waits in slices and handles a click at once: Detener ends it
  // and the pauses after it until the run's poll, which gets the request back
  // after clearing its flags.
  void pausaAtiendeAlUsuario() {
    Escenario e(2);
    e.Abre();
    auto ms = [](auto desde) {
      return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - desde)
          .count();
    };
    auto t0 = std::chrono::steady_clock::now();
    e.f->Pausa(4);
    // The waits get shorter as the speed rises: two steps at least for 4 and, below, one for 5.
    QVERIFY(ms(t0) >= 2 * TForm3::kMsPorPaso);
    QPushButton* b = e.f->findChild<QPushButton*>("BDetener");
    const QPoint c = b->rect().center();
    // Posted, not sent: both events stay in the queue until Pausa itself handles the window's
    // events. A click needs the press and the release.
    QCoreApplication::postEvent(b, new QMouseEvent(QEvent::MouseButtonPress, c, b->mapToGlobal(c),
                                                   Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(b, new QMouseEvent(QEvent::MouseButtonRelease, c, b->mapToGlobal(c),
                                                   Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
    t0 = std::chrono::steady_clock::now();
    e.f->Pausa(0);
    // The click is already used up by the first pause. The second one returns at once because the
    // request is still pending, not because of a new event.
    e.f->Pausa(0);
    QVERIFY(ms(t0) < 100);
    QVERIFY(e.ctl.PidDetener);
    e.ctl.PidDetener = false;  // as the poll does, before the window's events
    // The poll clears the flags and would lose a click taken during a pause; this puts it back. It
    // also ends the shortcut, as the full wait below shows.
    e.f->ReponPedidos();
    QVERIFY(e.ctl.PidDetener);
    // Taken: the next pause waits in full again.
    t0 = std::chrono::steady_clock::now();
    e.f->Pausa(5);
    QVERIFY(ms(t0) >= TForm3::kMsPorPaso);
  }

  // What is drawn is on screen at once, and a repaint brings all of it back.
  void repintadoDevuelveElDibujo() {
    Escenario e(2);
    e.Abre();
    // Once the window is on screen, each step is painted before the call
    // returns, with no event loop in between.
    QVERIFY(QTest::qWaitForWindowExposed(e.f.get()));
    // Installed after the window is exposed, so the paints of its first showing are not counted.
    ContadorPintado pintados;
    e.f->installEventFilter(&pintados);
    e.f->MueveBus(e.m, 2, 2, '0', 0);
    QVERIFY(pintados.n >= 1);
    // Berth 2 of 2 is centred at 180, and the bus takes up 48 pixels around it. The painted region
    // must hold all of it, not just a part.
    QVERIFY(pintados.zona.contains(QRect(156, 176, 48, 24)));
    e.m.LCola = 3;
    e.f->DibujaCola(e.m);
    QImage antes = e.f->grab().toImage();
    QCOMPARE(antes.pixelColor(180, 190), kAzul);
    QCOMPARE(antes.pixelColor(64, 190), kAmarillo);
    // Nothing is drawn between the two grabs, so whatever shows up afterwards comes from the
    // stored picture.
    e.f->hide();
    e.f->show();
    e.f->repaint();
    QImage despues = e.f->grab().toImage();
    QCOMPARE(despues.pixelColor(180, 190), kAzul);
    QCOMPARE(despues.pixelColor(64, 190), kAmarillo);
    QCOMPARE(despues.pixelColor(11, 247), kAqua);
  }

  void volcadoDeHintsConShiftF1() {
    Escenario e(2);
    const QString previo = QDir::currentPath();
    const QString carpeta = QString::fromStdString(vadro::prueba::CarpetaTemporal());
    // The dump is written to the current folder, so the test moves to a temporary one and goes
    // back before it looks at the content.
    QDir::setCurrent(carpeta);
    e.Abre();
    // The key works with Shift alone: with Ctrl added no file may appear.
    QTest::keyRelease(e.f->findChild<QPushButton*>("BDetener"), Qt::Key_F1,
                      Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(!QFile::exists("form3.hnt"));
    QTest::keyRelease(e.f->findChild<QPushButton*>("BDetener"), Qt::Key_F1, Qt::ShiftModifier);
    QFile hnt("form3.hnt");
    QVERIFY(hnt.open(QIODevice::ReadOnly));
    const QByteArray bytes = hnt.readAll();
    QDir::setCurrent(previo);
    // Compared as bytes because the file is in a single-byte code, where \\xF3 is the accented o,
    // and has CRLF line ends. A line starts with the window's number, 5, and the component's place
    // in the design order, which hintsDelArchivo checks.
    QVERIFY(bytes.startsWith("5    0   Detener la presente simulaci\xF3n\r\n"));
    QVERIFY(bytes.contains(
        "5    6   Modifica la velocidad de la simulaci\xF3n. [ M\xEDnima : 0 ; M\xE1xima : 6 ]\r\n"));
    QVERIFY(bytes.contains("5    7   Si desea imprimir"));
  }

  // The shipped hint file addresses the window's components by their design order.
  void hintsDelArchivo() {
    TForm3 f(nullptr);
    vadro::prueba::InterfazGrabadora ui;
    // The hints as designed are saved and then cleared from the widgets, so the ones found after
    // loading can come from nowhere but the file.
    QMap<QString, QString> diseno;
    for (QWidget* w : f.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
      if (!w->objectName().isEmpty()) diseno[w->objectName()] = w->statusTip();
    for (QWidget* w : f.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) w->setStatusTip({});
    vadro::CargarHints(f.Componentes(), 5, vadro::prueba::RutaFuente("data/VADRO.HNT"), ui);
    QVERIFY(ui.mensajes.empty());
    const QStringList orden{"BDetener",      "BTerminar",  "BContinuar",  "BInterrumpir",
                            "BSinAnimacion", "LVelocidad", "SEVelocidad", "Memo1"};
    QCOMPARE(f.Componentes().Cuenta(), orden.size());
    // The position in this list is the number used in the hint file: inserting a component in the
    // middle would shift the hints of those after it.
    for (int i = 0; i < orden.size(); ++i) {
      QWidget* w = f.findChild<QWidget*>(orden[i]);
      QCOMPARE(f.Componentes().Objeto(i), w);
      QCOMPARE(w->statusTip(), diseno[orden[i]]);
      QCOMPARE(w->toolTip(), diseno[orden[i]]);
    }
    QVERIFY(diseno["BDetener"].startsWith("Detener"));
    // A component without a hint is part of the comparison too: empty before, empty after.
    QVERIFY(diseno["LVelocidad"].isEmpty());
  }

  void visorDeResultados() {
    Escenario e(2);
    const std::string carpeta = vadro::prueba::CarpetaTemporal();
    const std::string ruta = carpeta + "/informe.res";
    {
      // Binary mode keeps the CRLF ends and the code page 437 bytes as written; the checks on
      // Linea below expect them as Unicode.
      std::ofstream f(ruta, std::ios::binary);
      f << "\xC9" << std::string(25, '\xCD') << "\xBB\r\n"
        << "\xBA Simulaci\xA2n de paraderos \xBA\r\n"
        << "\xC8" << std::string(25, '\xCD') << "\xBC\r\n"
        << "\r\n"
        << "\xDA" << std::string(11, '\xC4') << "\xC2" << std::string(9, '\xC4') << "\xBF\r\n"
        << "\xB3 Capacidad \xB3  123.45 \xB3\r\n"
        << "\xB3 Demora    \xB3   12.00 \xB3  \xF9 s\xFD\r\n"
        << "\xC0" << std::string(11, '\xC4') << "\xC1" << std::string(9, '\xC4') << "\xD9\r\n";
      for (int i = 0; i < 60; ++i) f << "l\xA1nea " << i << "\r\n";
      f << std::string(150, '=') << "\r\n";
    }
    e.f->VerResultados(QString::fromStdString(ruta));
    QVERIFY(e.f->isVisible());
    QCOMPARE(e.f->windowTitle(), QStringLiteral("informe.res"));
    // The viewer shares the window with the animation, whose controls must all be out of the way.
    for (const char* n : {"BDetener", "BTerminar", "BContinuar", "BInterrumpir", "BSinAnimacion",
                          "LVelocidad", "SEVelocidad"})
      QVERIFY2(!e.f->findChild<QWidget*>(n)->isVisible(), n);
    vadro::TBigText* memo = e.f->Memo1();
    QVERIFY(memo->isVisible());
    // The text fills the window above its Cerrar button.
    QPushButton* cerrar = e.f->BotonCerrar();
    QVERIFY(cerrar->isVisible());
    QCOMPARE(memo->geometry().topLeft(), QPoint(0, 0));
    QCOMPARE(memo->width(), e.f->width());
    QVERIFY(cerrar->geometry().top() >= memo->geometry().bottom());
    QVERIFY(e.f->rect().contains(cerrar->geometry()));
    QTRY_VERIFY(memo->hasFocus());
    // 8 lines of frame and table, 60 numbered ones and the long rule; the CRLF at the end does not
    // open a seventieth.
    QCOMPARE(memo->LineCount(), 69);
    // The widest line scrolls sideways, and no further.
    QVERIFY(memo->horizontalScrollBar()->isVisible());
    QCOMPARE(memo->MaxCol(), 150 - memo->VisibleCols());
    QCOMPARE(memo->Linea(0), "╔" + QString(25, QChar(0x2550)) + "╗");
    QCOMPARE(memo->Linea(4), "┌" + QString(11, QChar(0x2500)) + "┬" + QString(9, QChar(0x2500)) + "┐");
    QCOMPARE(memo->Linea(1), QString::fromUtf8("║ Simulación de paraderos ║"));
    QCOMPARE(memo->Linea(6), QString::fromUtf8("│ Demora    │   12.00 │  ∙ s²"));
    QCOMPARE(memo->Linea(67), QString::fromUtf8("línea 59"));
    for (int i = 0; i < memo->Count(); ++i) {
      QCOMPARE(QColor(memo->Atributos(i).Back), kAqua);
      QCOMPARE(QColor(memo->Atributos(i).Fore), e.f->palette().color(QPalette::WindowText));
    }
    vadro::prueba::GuardaCaptura(e.f.get(), "visor-resultados");
    QImage img = e.f->grab().toImage();
    // The double rule of the first line is drawn across its row; aqua below the text.
    const int h = memo->AltoLinea();
    const int w = memo->AnchoCaracter();
    const int fr = memo->frameWidth();
    int tinta = 0;
    // Counts the dark pixels over 18 columns of the rule. An unbroken single line would give 18 *
    // w, so more than that asks for the second line as well.
    for (int x = fr + 2 * w; x < fr + 20 * w; ++x)
      for (int y = fr; y < fr + h; ++y) tinta += img.pixelColor(x, y).lightness() < 128;
    QVERIFY(tinta > 18 * w);
    QCOMPARE(img.pixelColor(fr + 60 * w, fr + 3 * h + h / 2), kAqua);
    // Without a window manager there is no close box: Cerrar, or Escape.
    e.principal.setEnabled(false);
    cerrar->click();
    QVERIFY(!e.f->isVisible());
    QVERIFY(e.principal.isEnabled());
    e.principal.setEnabled(false);
    e.f->VerResultados(QString::fromStdString(ruta));
    QTest::keyClick(memo, Qt::Key_Escape);
    QVERIFY(!e.f->isVisible());
    QVERIFY(e.principal.isEnabled());
  }

  // A report as the program writes it: every line decoded from its code page,
  // the box-drawing characters among them.
  void visorConInformeReal() {
    Escenario e(2);
    const std::string ruta = vadro::prueba::RutaFuente("tests/golden/paradero-con-semaforos.res");
    if (!vadro::ExisteArchivo(ruta)) QSKIP("no golden report");
    e.f->VerResultados(QString::fromStdString(ruta));
    QCOMPARE(e.f->windowTitle(), QStringLiteral("paradero-con-semaforos.res"));
    const std::vector<std::string> lineas = vadro::ParteLineas(vadro::LeeArchivo(ruta));
    vadro::TBigText* memo = e.f->Memo1();
    QCOMPARE(memo->LineCount(), static_cast<int>(lineas.size()));
    int recuadros = 0;
    for (int i = 0; i < memo->Count(); ++i) {
      QCOMPARE(memo->Linea(i), QString::fromStdString(vadro::Cp437AUtf8(lineas[static_cast<size_t>(i)])));
      // Counts the lines with a table crossing or a top junction. The comparison above would also
      // hold for a report without tables; this count shows that box characters were really tested.
      recuadros += memo->Linea(i).contains(QChar(0x253C)) || memo->Linea(i).contains(QChar(0x252C));
    }
    QVERIFY(recuadros > 0);
    QVERIFY(memo->Linea(0).startsWith(QString::fromUtf8("VADRO Versión")));
    // Its lines fit: no sideways scrolling into blank columns.
    QCOMPARE(memo->MaxCol(), 0);
    // Retried because the scroll bar may be updated by a later event.
    QTRY_VERIFY(!memo->horizontalScrollBar()->isVisible());
    QTest::keyClick(memo, Qt::Key_End);
    QCOMPARE(memo->LeftCol(), 0);
    vadro::prueba::GuardaCaptura(e.f.get(), "visor-informe");
    // Page down twice: the rules of the stop-data table are drawn unbroken.
    QTest::keyClick(memo, Qt::Key_PageDown);
    QCOMPARE(memo->TopLine(), memo->VisibleLines());
    vadro::prueba::GuardaCaptura(e.f.get(), "visor-informe-pagina2");
  }

  // The report as a PDF and on a printer (printing to a PDF file here): a
  // page per 60 lines, each with its lines' text in order, the box-drawing
  // characters among it; the rules of a table unbroken from line to line.
  void visorAPdfEImpresora() {
    Escenario e(2);
    const QString informe =
        QString::fromStdString(vadro::prueba::RutaFuente("tests/golden/una-corrida-detalle.res"));
    e.f->VerResultados(informe);
    QVERIFY(e.f->BotonPdf()->isVisible());
    QVERIFY(e.f->BotonImprimir()->isVisible());
    const QStringList lineas = e.f->LineasVisor();
    // 304 lines at 60 a page make five full pages and a sixth with 4 lines, the 6 used in the
    // loops below.
    QCOMPARE(lineas.size(), 304);
    const QString carpeta = QString::fromStdString(vadro::prueba::CarpetaTemporal());
    QString ofrecido;
    // Replaces the file dialog, which would wait for a user, and notes the name it was offered:
    // the report's own path with .pdf for .res.
    e.f->FijaElegirPdf([&](QWidget*, const QString& inicial) {
      ofrecido = inicial;
      return std::optional<QString>(carpeta + "/informe.pdf");
    });
    e.f->BotonPdf()->click();
    QCOMPARE(ofrecido, informe.chopped(4) + ".pdf");
    // A printer set up with its own paper and margins prints the PDF's pages all the same.
    QPrinter impresora(QPrinter::HighResolution);
    impresora.setOutputFormat(QPrinter::PdfFormat);
    impresora.setOutputFileName(carpeta + "/impreso.pdf");
    // Paper and margins are set differently on purpose: the pages can match the PDF's just if
    // Imprime lays them out itself.
    impresora.setPageSize(QPageSize(QPageSize::Letter));
    impresora.setPageMargins(QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter);
    QVERIFY(e.f->Imprime(impresora));
    for (int p = 1; p <= 6; ++p) {
      const QImage guardada = vadro::prueba::PaginaPdf(carpeta + "/informe.pdf", p, 60, "informe-pdf-p");
      const QImage impresa = vadro::prueba::PaginaPdf(carpeta + "/impreso.pdf", p, 60, "informe-impreso-p");
      QVERIFY(!guardada.isNull());
      QCOMPARE(impresa.size(), guardada.size());
      // Both files are rendered at the same resolution and compared pixel by pixel, after their
      // sizes, so a shift of one pixel fails.
      QVERIFY2(impresa == guardada, qPrintable(QStringLiteral("página %1").arg(p)));
    }
    for (const QString& pdf : {carpeta + "/informe.pdf", carpeta + "/impreso.pdf"}) {
      const std::vector<QStringList> paginas = vadro::prueba::TextoPdf(pdf);
      QCOMPARE(paginas.size(), size_t{6});
      for (int p = 0; p < 6; ++p)
        QCOMPARE(paginas[static_cast<size_t>(p)],
                 vadro::prueba::SinBlancos(lineas.mid(p * vadro::kLineasPorPagina, vadro::kLineasPorPagina)));
      QVERIFY(paginas[1].join(QString()).contains(QString::fromUtf8("┌───")));
    }
    // Page 2 holds the delay table: its left rule runs down eight lines in one
    // stroke, as no line of 60 to a page would on its own.
    const QImage pagina = vadro::prueba::PaginaPdf(carpeta + "/informe.pdf", 2, 100, "informe-pdf-pagina2");
    QVERIFY(!pagina.isNull());
    // A sixtieth of the page's height stands for one line; with margins on the page the real line
    // is lower than that.
    const double paso = pagina.height() / 60.0;
    int tramo = 0;
    // Looks for the longest unbroken dark run in any column, starting from 0 at the top of each.
    // Gaps between lines would cut the rule into pieces one line high, far under the 7 steps asked
    // for.
    for (int x = 0; x < pagina.width(); ++x)
      for (int y = 0, seguidos = 0; y < pagina.height(); ++y) {
        seguidos = qGray(pagina.pixel(x, y)) < 128 ? seguidos + 1 : 0;
        tramo = std::max(tramo, seguidos);
      }
    QVERIFY2(tramo > 7 * paso, qPrintable(QString::number(tramo)));
  }

  void visorConArchivoQueFalta() {
    Escenario e(2);
    // Set as if another window had the turn: after the failure the main window must be usable and
    // the viewer must not be left open.
    e.principal.setEnabled(false);
    QString fallo;
    try {
      e.f->VerResultados(QStringLiteral("/no/existe/informe.res"));
    } catch (const vadro::FalloEstandar& x) {
      fallo = QString::fromUtf8(x.what());
    }
    QCOMPARE(fallo, QStringLiteral("File not found"));
    QVERIFY(!e.f->isVisible());
    QVERIFY(e.principal.isEnabled());
  }

  // After a results file the window shows an animation as such again.
  void animacionTrasElVisor() {
    Escenario e(2);
    const std::string ruta = vadro::prueba::CarpetaTemporal() + "/r.res";
    // The temporary stream is closed at the end of the statement, so the file is complete when the
    // viewer reads it.
    std::ofstream(ruta, std::ios::binary) << "x\r\n";
    e.f->VerResultados(QString::fromStdString(ruta));
    // In the viewer the window may be closed by the user, unlike during an animation, and opening
    // it again must undo the viewer's title, text and button.
    e.f->close();
    e.Abre();
    QCOMPARE(e.f->windowTitle(), QStringLiteral("Simulación Animada"));
    QVERIFY(!e.f->Memo1()->isVisible());
    QVERIFY(!e.f->BotonCerrar()->isVisible());
    QVERIFY(e.f->findChild<QWidget*>("BDetener")->isVisible());
    QCOMPARE(e.f->pos(), e.principal.frameGeometry().topLeft() + QPoint(4, 42));
  }

  void captura() {
    Escenario e(3);
    e.cfg.dp.hay2Pistas = true;
    e.cfg.dp.HaySemDS = true;
    e.cfg.dp.Lpi = 20;
    e.cfg.dp.tc2 = 60;
    e.cfg.dp.tv2 = 30;
    e.cfg.dp.HaySemUS = true;
    e.cfg.dp.dpar = 8;
    e.cfg.dp.tc = 60;
    e.cfg.dp.tv = 30;
    // The first two buses belong to the initial queue, so bus 1 is yellow, while 5 and 6 are blue.
    // With three berths, berth 3 is centred at 180, the pixel checked at the end.
    e.m.Linic = 2;
    e.Abre();
    e.m.LCola = 4;
    e.f->DibujaCola(e.m);
    e.f->MueveBus(e.m, 5, 1, '0', 0);
    e.f->MuestraPuertas(e.m, 1, 3);
    e.f->MueveBus(e.m, 6, 2, '0', 0);
    e.f->RotuloSitio(e.m, 2, Rotulo::Espera);
    e.f->MueveBus(e.m, 1, 3, '0', 0);
    e.f->RelojAnim(16, 352, 754);
    // Three departures with a mean of 10 and a deviation of the root of (320 - 300) / 2 = 10, so
    // that the panel shows figures in place of dashes.
    e.m.nSalMed = 3, e.m.SumDemPax = 30, e.m.SumDemPax2 = 320;
    e.f->ResumenAnim(e.m);
    e.f->DibujaSemaforos(e.m, 50);
    e.f->DibujaSitios(e.m);
    // Before the mode is set, so that the capture shows all four buttons of a stopped run enabled.
    e.m.nSalidos = 1;
    e.f->ModoBotones("DETENCION");
    QVERIFY(!vadro::prueba::GuardaCaptura(e.f.get(), "animacion-escena").isEmpty());
    QImage img = e.f->grab().toImage();
    QCOMPARE(img.pixelColor(64, 190), kAmarillo);
    QCOMPARE(img.pixelColor(180, 190), kAmarillo);  // initial-queue bus in berth 3
  }
};

QTEST_MAIN(TForm3Test)
#include "tform3_test.moc"
