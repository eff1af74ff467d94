// Ejecutar > ¿Cuántos sitios?... on a real main window: the isolated
// example for 1 to 6 berths, the answer to the target in one sentence that
// follows the target as it changes, the same sentence in its CSV, PNG and
// PDF; a second field gives an answer per value; bad values are refused
// before a run; no study is lost unasked; the settings kept.
#include "dialogs/tsitios.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QGraphicsTextItem>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTableWidget>
#include <QtCharts/QChartView>
#include <QtCharts/QLegend>
#include <QtCharts/QLegendMarker>

#include "dialogs/estudios.h"
#include "dialogs/testudio.h"
#include "guisupport/capturas.h"
#include "shell/ventana.h"

using namespace vadro;
using prueba::Ventana;

namespace {

const std::string kBase = prueba::RutaFuente("examples/paradero-aislado.dat");

// The texts an item draws, its own children's and theirs: a legend's entries
// as shown, cut short or whole.
QStringList TextosDe(const QGraphicsItem* item) {
  QStringList t;
  for (const QGraphicsItem* i : item->childItems()) {
    if (const auto* texto = dynamic_cast<const QGraphicsTextItem*>(i); texto && i->isVisible())
      t << texto->toPlainText();
    t << TextosDe(i);
  }
  return t;
}

}  // namespace

class TSitiosTest : public QObject {
  Q_OBJECT
  QString carpeta_;

  TSitios* Abre(Ventana& v) {
    v.Acepta(kBase);
    v.cfg.ArchDat = kBase;
    return v.Abre<TSitios>(v.f->Sitios1);
  }

 private slots:
  void init() { carpeta_ = prueba::CarpetaDeTrabajo(); }
  void cleanup() { prueba::CierraVentanas(); }

  void elParaderoAislado() {
    Ventana v;
    TSitios* d = Abre(v);
    QVERIFY(d);
    QCOMPARE(d->Barra->value(), 0);
    d->Semilla->setText(QStringLiteral("7"));
    d->Repeticiones->setValue(20);
    QVERIFY2(d->BEjecutar->toolTip().startsWith(QStringLiteral("vadro-estudio -s 7 -r 20 --variar N=1:6:1 ")),
             qPrintable(d->BEjecutar->toolTip()));
    QTest::mouseClick(d->BEjecutar, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!d->EnCurso(), 120000);
    QCOMPARE(d->Barra->value(), 1000);
    // At 80 bus/h one berth's analytic capacity (about 123 bus/h) already
    // keeps the saturation under 85 %; the delay's interval first stays
    // under 30 s/bus with three.
    QVERIFY2(d->Respuesta().startsWith(
                 QStringLiteral("El menor número de sitios que cumple grado de saturación ≤ 85 %")),
             qPrintable(d->Respuesta()));
    QVERIFY2(d->Respuesta().endsWith(QStringLiteral("es N = 1.")), qPrintable(d->Respuesta()));
    d->FiguraMeta->setCurrentIndex(1);
    QCOMPARE(d->ValorMeta->value(), 30.0);
    QVERIFY2(d->Respuesta().endsWith(QStringLiteral("es N = 3.")), qPrintable(d->Respuesta()));
    d->ValorMeta->setValue(20);
    QVERIFY2(d->Respuesta().startsWith(
                 QStringLiteral("Ningún número de sitios de N = 1 a 6 cumple demora total ≤ 20")),
             qPrintable(d->Respuesta()));
    d->ValorMeta->setValue(30);
    QCOMPARE(d->Graficos[1]->chart()->title(), QStringLiteral("Demora total"));
    // What a hollow point means said once, whole, above the panels; no
    // panel's legend left to cut it short.
    QVERIFY(d->Clave->isVisible());
    for (QChartView* g : d->Graficos)
      for (QLegendMarker* m : g->chart()->legend()->markers())
        QVERIFY2(!m->isVisible() || !m->label().startsWith(QStringLiteral("Hueco")), qPrintable(m->label()));
    // Every legend entry whole at the dialog's size, the target's too.
    d->FiguraMeta->setCurrentIndex(0);
    QApplication::processEvents();
    for (QChartView* g : d->Graficos) {
      const QStringList escritas = TextosDe(g->chart()->legend());
      for (QLegendMarker* m : g->chart()->legend()->markers())
        if (m->isVisible())
          QVERIFY2(escritas.contains(m->label()), qPrintable(escritas.join(QLatin1Char('|'))));
    }
    QVERIFY(TextosDe(d->Graficos[3]->chart()->legend()).contains(QStringLiteral("Meta ≤ 85 %")));
    // Each column of panels on one N axis.
    prueba::CompruebaAlineados({d->Graficos[0], d->Graficos[2]});
    prueba::CompruebaAlineados({d->Graficos[1], d->Graficos[3]});
    prueba::GuardaCaptura(d, QStringLiteral("tsitios"));
    d->FiguraMeta->setCurrentIndex(1);

    v.archivos = {carpeta_ + "/s.csv", carpeta_ + "/s.png", carpeta_ + "/s.pdf"};
    for (QPushButton* b : {d->BGuardarCsv, d->BGuardarPng, d->BGuardarPdf})
      QTest::mouseClick(b, Qt::LeftButton);
    QCOMPARE(v.pedidos.back().second, QString::fromStdString(kBase).chopped(4) + "-sitios.pdf");
    const QStringList csv = QString::fromUtf8(prueba::LeeBytes(carpeta_ + "/s.csv"))
                                .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    QCOMPARE(csv.value(0), QStringLiteral("# respuesta: ") + d->Respuesta());
    // Then the study's table whole: its header, its columns, six designs.
    QVERIFY2(csv.value(1).startsWith(QStringLiteral("# vadro ")), qPrintable(csv.value(1)));
    const QStringList datos = csv.filter(QRegularExpression(QStringLiteral("^[^#]")));
    QCOMPARE(datos.size(), 1 + 6);
    QVERIFY2(datos[0].startsWith(QStringLiteral("diseno,")), qPrintable(datos[0]));
    QVERIFY(csv.indexOf(datos[0]) > 1);
    const QImage png(carpeta_ + "/s.png");
    QCOMPARE(png.size(), d->Paneles->grab().size());
    QVERIFY(prueba::LeeBytes(carpeta_ + "/s.pdf").startsWith("%PDF"));
    // Other inputs: the panels are no longer this study's; a message alone,
    // no empty axes, and no answer; its table can still be saved.
    const QString respuesta = d->Respuesta();
    d->Repeticiones->setValue(21);
    for (QChartView* g : d->Graficos) QVERIFY(g->chart()->series().isEmpty() && g->chart()->axes().isEmpty());
    QVERIFY(d->Respuesta().isEmpty());
    d->ValorMeta->setValue(31);
    QVERIFY(d->Respuesta().isEmpty() && d->Graficos[0]->chart()->series().isEmpty());
    QVERIFY(d->BGuardarCsv->isEnabled() && !d->BGuardarPng->isEnabled() && !d->BGuardarPdf->isEnabled());
    d->ValorMeta->setValue(30);
    v.archivos = {carpeta_ + "/s2.csv"};
    QTest::mouseClick(d->BGuardarCsv, Qt::LeftButton);
    QCOMPARE(QString::fromUtf8(prueba::LeeBytes(carpeta_ + "/s2.csv")).section(QStringLiteral("\r\n"), 0, 0),
             QStringLiteral("# respuesta: ") + respuesta);
    QApplication::processEvents();
    prueba::GuardaCaptura(d, QStringLiteral("tsitios-cambiado"));
    QTest::keyClick(d, Qt::Key_Escape);
    QTRY_VERIFY(v.f->isEnabled());
    // Its CSV is a study table: Abrir estudio... shows its six designs.
    v.archivos = {carpeta_ + "/s.csv"};
    auto* e = v.Abre<TEstudio>(v.f->AbrirEstudio1);
    QVERIFY(e);
    QCOMPARE(e->Tabla->rowCount(), 6);
  }

  void unaRespuestaPorFlujo() {
    Ventana v;
    TSitios* d = Abre(v);
    QVERIFY(d);
    d->Campo->setCurrentIndex(d->Campo->findData(QStringLiteral("q")));
    for (const char* malo : {"abc", "60:90:7.5x", ""}) {
      d->Valores->setText(QString::fromLatin1(malo));
      QVERIFY2(!d->BEjecutar->isEnabled(), malo);
      QVERIFY(!d->Ejecuta());
    }
    d->Valores->setText(QStringLiteral("60,160"));
    d->Semilla->setText(QStringLiteral("3"));
    d->Repeticiones->setValue(10);
    QVERIFY(d->Ejecuta());
    QTRY_VERIFY_WITH_TIMEOUT(!d->EnCurso(), 120000);
    // At 160 bus/h one berth's simulated capacity (about 170 bus/h, in six
    // repetitions of ten) keeps the saturation just under 85 %.
    QVERIFY2(
        d->Respuesta().endsWith(QStringLiteral("con q = 60, basta 1 sitio; con q = 160, basta 1 sitio.")),
        qPrintable(d->Respuesta()));
    // The delay: never 30 s/bus or less at 60 bus/h; two berths at 160.
    d->FiguraMeta->setCurrentIndex(1);
    QVERIFY2(d->Respuesta().endsWith(
                 QStringLiteral("con q = 60, ningún N lo cumple; con q = 160, bastan 2 sitios.")),
             qPrintable(d->Respuesta()));
    QApplication::processEvents();
    prueba::GuardaCaptura(d, QStringLiteral("tsitios-flujo"));
  }

  // A long run: Escape, the close box and Cerrar ask first. Cancelar goes
  // on, Sí stops it keeping the designs done, then the table not saved
  // asks again; No during a run stops it within a moment.
  void noSePierdeUnEstudioSinPreguntar() {
    Ventana v;
    TSitios* d = Abre(v);
    QVERIFY(d);
    d->Repeticiones->setValue(999);
    d->Campo->setCurrentIndex(d->Campo->findData(QStringLiteral("q")));
    d->Valores->setText(QStringLiteral("30:300:1"));
    QVERIFY(d->Ejecuta());
    QPointer<TSitios> vivo(d);
    prueba::ConservaElEstudio(v.g, d);
    if (QTest::currentTestFailed()) return;
    QVERIFY2(d->Avance->text().startsWith(QStringLiteral("Cancelado: ")), qPrintable(d->Avance->text()));
    QVERIFY(d->BGuardarCsv->isEnabled());
    QVERIFY(!d->Respuesta().isEmpty());
    // Kept, not saved: Sí offers to save it (cancelled here: it stays), No lets it go.
    v.g.respuestas = {Boton::Si};
    QTest::mouseClick(d->BCerrar, Qt::LeftButton);
    QVERIFY(vivo && d->isVisible());
    QVERIFY(QString::fromStdString(v.g.cajas.back())
                .startsWith(QStringLiteral("El estudio terminado no se ha guardado")));
    QCOMPARE(v.pedidos.back().second, QString::fromStdString(kBase).chopped(4) + "-sitios.csv");
    v.g.respuestas = {Boton::No};
    QTest::keyClick(d, Qt::Key_Escape);
    QTRY_VERIFY(!vivo);
    QTRY_VERIFY(v.f->isEnabled());

    // No while it runs: stopped and dropped within a moment.
    d = v.Abre<TSitios>(v.f->Sitios1);
    QVERIFY(d);
    QVERIFY(d->Ejecuta());
    vivo = d;
    QElapsedTimer t;
    t.start();
    v.g.respuestas = {Boton::No};
    QTest::mouseClick(d->BCerrar, Qt::LeftButton);
    QTRY_VERIFY(!vivo && v.f->isEnabled());
    QVERIFY2(t.elapsed() < 5000, qPrintable(QString::number(t.elapsed())));
  }

  // The dialog opens as it was left: the target, the second field and its
  // values, the repetitions.
  void recuerdaSusAjustes() {
    Ventana v;
    TSitios* d = Abre(v);
    QVERIFY(d);
    d->Campo->setCurrentIndex(d->Campo->findData(QStringLiteral("q")));
    d->Valores->setText(QStringLiteral("60,160"));
    d->Repeticiones->setValue(12);
    d->FiguraMeta->setCurrentIndex(1);
    d->ValorMeta->setValue(25);
    const QString orden = d->BEjecutar->toolTip();
    QPointer<TSitios> vivo(d);
    QTest::keyClick(d, Qt::Key_Escape);
    QTRY_VERIFY(!vivo && v.f->isEnabled());
    d = v.Abre<TSitios>(v.f->Sitios1);
    QVERIFY(d);
    QCOMPARE(d->BEjecutar->toolTip(), orden);
    QVERIFY2(orden.startsWith(QStringLiteral("vadro-estudio -r 12 --variar N=1:6:1 --variar q=60,160 ")),
             qPrintable(orden));
    QCOMPARE(d->Meta().figura, FiguraMeta::Demora);
    QCOMPARE(d->ValorMeta->value(), 25.0);
  }
};

QTEST_MAIN(TSitiosTest)
#include "tsitios_test.moc"
