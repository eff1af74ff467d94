// The chart writer without windows: PNG and SVG files of a figure with two
// charts, one of them with a second Y axis, as a study draws them; and the
// calibration command's chart.
#include "charts/escritor.h"

#include <QImage>
#include <QSvgRenderer>
#include <QtCharts/QChart>
#include <QtCharts/QXYSeries>
#include <QtTest>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "charts/qtcharts.h"
#include "common/archivos.h"
#include "support/grabadora.h"

namespace vadro {

// Pixels not white, one in four: a drawn chart has a fair share of them.
static int Marcados(const QImage& png) {
  int n = 0;
  for (int y = 0; y < png.height(); y += 2)
    for (int x = 0; x < png.width(); x += 2) n += png.pixel(x, y) != qRgb(255, 255, 255);
  return n;
}

class EscritorTest : public QObject {
  Q_OBJECT

 private:
  // Capacity and delay against a varied field, a line per value of a second
  // field, the degree of saturation on the right.
  static Figura Estudio() {
    Grafico capacidad;
    capacidad.titulo = "Capacidad";
    capacidad.x.titulo = "Buses por hora [bus/h]";
    capacidad.y.titulo = "Capacidad [bus/h]";
    capacidad.y2.titulo = "Grado de saturación";
    for (int sitios : {1, 2}) {
      SerieGrafico s{
          "N = " + std::to_string(sitios), {60, 90, 120}, {}, Trazo::LineaConPuntos, EjeVertical::Izquierdo};
      for (double q : s.x) s.y.push_back(80.0 * sitios - q / 10);
      capacidad.series.push_back(s);
    }
    capacidad.series.push_back(
        {"Saturación, N = 1", {60, 90, 120}, {0.7, 1.0, 1.4}, Trazo::Linea, EjeVertical::Derecho});
    Grafico demora = capacidad;
    demora.titulo = "Demora total";
    demora.y.titulo = "Demora [s/bus]";
    demora.series.resize(2);
    Figura f;
    f.graficos = {capacidad, demora};
    f.ancho = 900;
    f.alto = 400;
    return f;
  }

 private slots:
  void PngYSvgDeUnaFiguraConDosEjes() {
    const std::string dir = prueba::CarpetaTemporal();
    EscribeFigura(Estudio(), dir + "/estudio.png");
    QImage png(QString::fromStdString(dir + "/estudio.png"));
    QCOMPARE(png.size(), QSize(900, 400));
    // Not a blank image: the lines and labels take a fair share of pixels.
    QVERIFY2(Marcados(png) > 2000, qPrintable(QString::number(Marcados(png))));

    EscribeFigura(Estudio(), dir + "/estudio.SVG");
    QSvgRenderer svg(QString::fromStdString(dir + "/estudio.SVG"));
    QVERIFY(svg.isValid());
    const std::string texto = LeeArchivo(dir + "/estudio.SVG");
    for (const char* t : {"Grado de saturación", "Demora total", "Buses por hora [bus/h]", "N = 2"})
      QVERIFY2(texto.find(t) != std::string::npos, t);
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, EscribeFigura(Estudio(), dir + "/estudio.pdf"));
  }

  // Bars side by side carry their values, all with the same decimals.
  void BarrasConEtiquetasDeIgualesDecimales() {
    Grafico g;
    g.titulo = "Ocupación";
    g.x.titulo = "Sitio";
    g.y.titulo = "Ocupación [%]";
    g.categorias = {"1", "2"};
    g.series = {{"Media", {}, {45.21, 8.333}, Trazo::Barras}, {"Otra", {}, {3.0, 12.5}, Trazo::Barras}};
    Figura f;
    f.graficos = {g};
    f.ancho = 600;
    f.alto = 400;
    const std::string dir = prueba::CarpetaTemporal();
    EscribeFigura(f, dir + "/barras.svg");
    EscribeFigura(f, dir + "/barras.png");
    const std::string texto = LeeArchivo(dir + "/barras.svg");
    for (const char* t : {">45.2<", ">8.3<", ">3.0<", ">12.5<"})
      QVERIFY2(texto.find(t) != std::string::npos, t);
    QVERIFY(texto.find(">8.33<") == std::string::npos);
  }

  // Lines that ask for no colour each get one of their own, whatever their
  // error bars and the pieces after their gaps add to the chart before the next.
  void CadaLineaConSuColor() {
    Grafico g;
    g.x.titulo = "Flujo [bus/h]";
    g.y.titulo = "Capacidad [bus/h]";
    const double nada = std::nan("");
    for (int n = 1; n <= 4; ++n) {
      SerieGrafico s("N = " + std::to_string(n), {60, 90, 120, 150}, {100.0 * n, nada, 90.0 * n, 80.0 * n},
                     Trazo::LineaConPuntos);
      for (double y : s.y) {
        s.errBajo.push_back(y - 10);
        s.errAlto.push_back(y + 10);
      }
      g.series.push_back(s);
    }
    std::unique_ptr<QChart> c(CreaQChart(g));
    // Each line's pieces in one colour, no two lines in the same.
    QMap<QString, QSet<QRgb>> colores;
    for (QAbstractSeries* q : c->series())
      if (!q->name().isEmpty()) colores[q->name()].insert(static_cast<QXYSeries*>(q)->color().rgb());
    QCOMPARE(colores.size(), 4);
    QSet<QRgb> todos;
    for (const QSet<QRgb>& de : colores) {
      QCOMPARE(de.size(), 1);
      todos.unite(de);
    }
    QCOMPARE(todos.size(), 4);
  }

  void VadroCalibrarDibujaObservadoYResiduos() {
    const std::string dir = prueba::CarpetaTemporal();
    const std::string cmd = std::string(VADRO_BIN_DIR) + "/vadro-calibrar --grafico " + dir + "/c.png " +
                            prueba::RutaFuente("examples/observaciones-paradero.csv") + " >/dev/null";
    QCOMPARE(std::system(cmd.c_str()), 0);
    QImage png(QString::fromStdString(dir + "/c.png"));
    QCOMPARE(png.size(), QSize(1200, 520));
  }

  // A study's chart, as vadro-estudio writes it: capacity and delay against
  // the bus flow, a line per number of berths, saturation on the right.
  void VadroEstudioDibujaCapacidadYDemora() {
    const std::string dir = prueba::CarpetaTemporal();
    for (const char* ext : {"png", "svg"}) {
      const std::string cmd = std::string(VADRO_BIN_DIR) +
                              "/vadro-estudio -s 3 -r 4 -v q=60:180:40 -v N=1,3 -o " + dir +
                              "/e.csv --grafico " + dir + "/e." + ext + " " +
                              prueba::RutaFuente("examples/paradero-aislado.dat") + " 2>/dev/null";
      QCOMPARE(std::system(cmd.c_str()), 0);
    }
    QImage png(QString::fromStdString(dir + "/e.png"));
    QCOMPARE(png.size(), QSize(1100, 1380));
    QVERIFY2(Marcados(png) > 2000, qPrintable(QString::number(Marcados(png))));
    png.save(QString::fromStdString(std::string(VADRO_SHOTS_DIR) + "/vadro-estudio.png"));
    QSvgRenderer svg(QString::fromStdString(dir + "/e.svg"));
    QVERIFY(svg.isValid());
    const std::string texto = LeeArchivo(dir + "/e.svg");
    for (const char* t : {"Capacidad [bus/h]", "Demora total [s/bus]", "Grado de saturación [%]",
                          "Flujo de buses q [bus/h]", "N = 3"})
      QVERIFY2(texto.find(t) != std::string::npos, t);
  }
};

}  // namespace vadro

QTEST_MAIN(vadro::EscritorTest)
#include "escritor_test.moc"
