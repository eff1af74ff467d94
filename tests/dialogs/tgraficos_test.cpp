// Resultados > Gráficos... after a run from the main window: the charts
// drawn from the run's results, each tab looked at as a screenshot, each
// chart saved as PNG and SVG through the save dialog.
#include "dialogs/tgraficos.h"

#include <QCheckBox>
#include <QPushButton>
#include <QScreen>
#include <QSvgRenderer>
#include <QTabWidget>
#include <QtCharts/QAreaSeries>
#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <QtCharts/QStackedBarSeries>
#include <QtCharts/QValueAxis>
#include <cmath>

#include "dialogs/fixtures.h"
#include "guisupport/capturas.h"
#include "shell/ventana.h"

using namespace vadro;
using prueba::Ventana;

namespace {

// Pixels neither white nor grey: the chart's data are drawn.
int Coloreados(const QImage& img) {
  int n = 0;
  // Every second pixel in each direction is read, about a quarter of the image, so a count of 400
  // stands for some 1600 coloured pixels. An image that failed to load has height 0 and gives 0,
  // which fails the caller's check too.
  for (int y = 0; y < img.height(); y += 2)
    for (int x = 0; x < img.width(); x += 2) {
      const QColor c = img.pixelColor(x, y);
      // Saturation runs from 0 to 255 and is 0 for white, grey and black; the margin up to 80
      // leaves out faint tints.
      n += c.saturation() > 80;
    }
  return n;
}

}  // namespace

class TGraficosTest : public QObject {
  Q_OBJECT
  QString carpeta_;

  // The saturated stop of the golden runs, `nrep` repetitions with a fixed seed.
  std::unique_ptr<Ventana> Corre(int nrep) {
    auto v = std::make_unique<Ventana>();
    // The result file's name matters later: the save dialog's suggestions are built from
    // saturado.res and its folder.
    v->ParaCorrer(prueba::RutaFuente("tests/golden/varias-saturado.dat"), nrep, carpeta_ + "/saturado.res");
    v->CorreConSemilla(11);
    return v;
  }

 private slots:
  void init() { carpeta_ = prueba::CarpetaDeTrabajo(); }
  void cleanup() { prueba::CierraVentanas(); }

  void soloTrasUnaCorridaConInforme() {
    Ventana v;
    QVERIFY(!v.f->Graficos1->isEnabled());
    // Triggering a disabled QAction does nothing, so no dialog may exist afterwards.
    v.f->Graficos1->trigger();
    QVERIFY(!v.f->findChild<TGraficos*>());
  }

  // Each tab's chart holds its description's points: the queue's ticks, four
  // corners to a bar of the histograms, a bar per berth, a part per delay.
  void cadaPestanaDibujaSusDatos() {
    auto v = Corre(40);
    TGraficos* d = v->Abre<TGraficos>(v->f->Graficos1);
    QVERIFY(d);
    QVERIFY(!v->f->isEnabled());
    QCOMPARE(d->Pestanas->count(), 5);
    QVERIFY(d->width() <= d->screen()->availableGeometry().width());
    QCOMPARE(prueba::LetrasRepetidas(d), QStringList());
    // Both references point into objects that d and v own, so the dialog and the window must
    // outlive the checks below.
    const auto& g = d->Graficos();
    const ModeloResultados& mod = v->f->UltimaCorrida()->modelo;

    QChart* cola = d->Vistas[0]->chart();
    auto* banda = qobject_cast<QAreaSeries*>(cola->series()[0]);
    QVERIFY(banda);
    QCOMPARE(banda->upperSeries()->count(), static_cast<int>(g[0].grafico.series[0].x.size()));
    auto* media = qobject_cast<QLineSeries*>(cola->series()[1]);
    QCOMPARE(media->count(), banda->upperSeries()->count());
    QCOMPARE(media->at(media->count() - 1).y(), g[0].grafico.series[1].y.back());
    // Up to the end of the period, and beyond it when asked, with how many
    // repetitions still run (a count: whole ticks).
    QVERIFY(media->at(media->count() - 1).x() <= mod.cfg.dp.tsim * 60 + 1e-9);
    // The count within the period is the baseline: ticking the box must exceed it, and clearing
    // the box must bring it back exactly.
    const int enPeriodo = media->count();
    QVERIFY(d->DespuesDelPeriodo->isEnabled());
    // The shortcut needs an active window; before that focusWidget() may be null.
    QVERIFY(QTest::qWaitForWindowActive(d));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_E, Qt::AltModifier);
    QTRY_VERIFY(d->DespuesDelPeriodo->isChecked());
    // The chart and its series are fetched again after the switch, so nothing here relies on
    // pointers taken before it.
    cola = d->Vistas[0]->chart();
    QStringList series;
    for (QAbstractSeries* s : cola->series()) series << s->name();
    QVERIFY2(series.contains(QStringLiteral("Repeticiones en curso")), qPrintable(series.join('|')));
    QVERIFY(qobject_cast<QLineSeries*>(cola->series()[1])->count() > enPeriodo);
    auto* derecho = qobject_cast<QValueAxis*>(cola->axes(Qt::Vertical).back());
    QVERIFY(derecho && derecho->alignment() == Qt::AlignRight);
    // A value equals its own rounding only when it is whole: a step of 2.5 would round to 3 and
    // fail.
    QCOMPARE(derecho->tickInterval(), std::round(derecho->tickInterval()));
    prueba::GuardaCaptura(d, QStringLiteral("graficos-cola-despues"));
    d->DespuesDelPeriodo->setChecked(false);
    QCOMPARE(qobject_cast<QLineSeries*>(d->Vistas[0]->chart()->series()[1])->count(), enPeriodo);

    for (int h : {1, 2}) {
      auto* barras = qobject_cast<QAreaSeries*>(d->Vistas[static_cast<size_t>(h)]->chart()->series()[0]);
      QVERIFY(barras);
      const SerieGrafico& s = g[static_cast<size_t>(h)].grafico.series[0];
      QCOMPARE(barras->upperSeries()->count(), 4 * static_cast<int>(s.y.size()));
      double suma = 0;
      // The second of each bar's four corners carries its height: with 3 bars there are 12 points,
      // and points 1, 5 and 9 are added.
      for (int i = 1; i < barras->upperSeries()->count(); i += 4) suma += barras->upperSeries()->at(i).y();
      // The bars of tab 1 add up to conCapacidad, those of tab 2 to all 40 repetitions asked of
      // Corre.
      QCOMPARE(suma, h == 1 ? static_cast<double>(mod.conCapacidad) : 40.0);
      auto* cuentas =
          qobject_cast<QValueAxis*>(d->Vistas[static_cast<size_t>(h)]->chart()->axes(Qt::Vertical).front());
      // The lower bound is needed beside the rounding test, which a step of 0 would pass.
      QVERIFY(cuentas->tickInterval() >= 1);
      QCOMPARE(cuentas->tickInterval(), std::round(cuentas->tickInterval()));
      QCOMPARE(cuentas->min(), std::round(cuentas->min()));
    }

    // QStackedBarSeries does not derive from QBarSeries, so this cast also proves that the bars
    // stand side by side.
    auto* sitios = qobject_cast<QBarSeries*>(d->Vistas[3]->chart()->series()[0]);
    QVERIFY(sitios);
    QCOMPARE(sitios->count(), 2);
    QCOMPARE(sitios->barSets()[0]->count(), static_cast<int>(mod.sitios.size()));
    // The first category is the last berth of mod.sitios, not the first.
    QCOMPARE(sitios->barSets()[0]->at(0), *mod.sitios.back().ocupacionPct);

    auto* partes = qobject_cast<QStackedBarSeries*>(d->Vistas[4]->chart()->series()[0]);
    QVERIFY(partes);
    QCOMPARE(partes->count(), 3);  // no downstream signal
    QCOMPARE(partes->barSets()[2]->at(0), mod.esperaCola.media);

    // In tab order, since the loop uses one index for both the tab and its name.
    const char* const nombres[] = {"graficos-cola", "graficos-capacidad", "graficos-demora-total",
                                   "graficos-sitios", "graficos-componentes"};
    for (int i = 0; i < 5; ++i) {
      d->Pestanas->setCurrentIndex(i);
      // The tab change must be laid out and painted before the screenshot is taken.
      QApplication::processEvents();
      const QString ruta = prueba::GuardaCaptura(d, QString::fromLatin1(nombres[i]));
      QVERIFY2(Coloreados(QImage(ruta)) > 400, nombres[i]);
    }
    QTest::keyClick(d, Qt::Key_Escape);
    QTRY_VERIFY(v->f->isEnabled());
  }

  // Offered beside the report as NAME-chart.png or .svg; an existing file
  // only after Yes to 00060.
  void guardaCadaGraficoComoPngYSvg() {
    auto v = Corre(5);
    TGraficos* d = v->Abre<TGraficos>(v->f->Graficos1);
    QVERIFY(d);
    // The buttons save the chart of the current tab, so the tab is chosen before each click.
    d->Pestanas->setCurrentIndex(1);
    const QString png = carpeta_ + "/capacidad.png";
    // The name the save dialog will return; it differs from the suggested one, so the two are
    // checked apart.
    v->archivos = {png};
    QTest::mouseClick(d->GuardarPng, Qt::LeftButton);
    QCOMPARE(v->pedidos.back().second, carpeta_ + "/saturado-capacidad.png");
    QCOMPARE(v->pedidos.back().first.extension, QStringLiteral("png"));
    // The PNG has a fixed size, independent of the dialog's size on screen.
    QCOMPARE(QImage(png).size(), QSize(1000, 600));
    QCOMPARE(v->g.estados.back(), "Gráfico guardado en " + png.toStdString());

    prueba::EscribeBytes(carpeta_ + "/cola.svg", "antes");
    d->Pestanas->setCurrentIndex(0);
    // Clearing the earlier messages leaves only this save's codes for the comparison below.
    v->g.mensajes.clear();
    // No to the first question brings the save dialog back, and Yes to the second overwrites:
    // hence two answers, two file names and the code 00060 twice.
    v->g.respuestas = {Boton::No, Boton::Si};
    v->archivos = {carpeta_ + "/cola.svg", carpeta_ + "/cola.svg"};
    QTest::mouseClick(d->GuardarSvg, Qt::LeftButton);
    QCOMPARE(v->pedidos.back().second, carpeta_ + "/saturado-cola.svg");
    QCOMPARE(v->g.Codigos(), (std::vector<std::string>{"00060", "00060"}));
    const QByteArray svg = prueba::LeeBytes(carpeta_ + "/cola.svg");
    // The old content, "antes", is not valid SVG, so this passes only if the file was really
    // replaced.
    QVERIFY(QSvgRenderer(svg).isValid());
    // The title is found as plain text, so it was written as characters and not as outlines.
    QVERIFY(svg.contains("Cola de entrada en el tiempo"));

    QTest::mouseClick(d->Cerrar, Qt::LeftButton);
    QTRY_VERIFY(v->f->isEnabled());
  }
};

QTEST_MAIN(TGraficosTest)
#include "tgraficos_test.moc"
