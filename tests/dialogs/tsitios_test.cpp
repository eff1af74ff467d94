// Ejecutar > ¿Cuántos sitios?... on a real main window: the isolated
// example for 1 to 6 berths, the answer to the target in one sentence that
// follows the target as it changes, the same sentence in its CSV, PNG and
// PDF; a second field gives an answer per value; bad values are refused
// before a run and a run stops when the dialog closes.
#include "dialogs/tsitios.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QtCharts/QChartView>

#include "guisupport/capturas.h"
#include "shell/ventana.h"

using namespace vadro;
using prueba::Ventana;

namespace {

const std::string kBase = prueba::RutaFuente("examples/paradero-aislado.dat");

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
    QApplication::processEvents();
    prueba::GuardaCaptura(d, QStringLiteral("tsitios"));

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
    QTest::keyClick(d, Qt::Key_Escape);
    QTRY_VERIFY(v.f->isEnabled());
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

  // Closing during a long run stops it within a moment.
  void cerrarDetieneElEstudio() {
    Ventana v;
    TSitios* d = Abre(v);
    QVERIFY(d);
    d->Repeticiones->setValue(999);
    d->Campo->setCurrentIndex(d->Campo->findData(QStringLiteral("q")));
    d->Valores->setText(QStringLiteral("30:300:1"));
    QVERIFY(d->Ejecuta());
    QVERIFY(d->EnCurso());
    QElapsedTimer t;
    t.start();
    QTest::mouseClick(d->BCerrar, Qt::LeftButton);
    QTRY_VERIFY(v.f->isEnabled());
    QVERIFY2(t.elapsed() < 5000, qPrintable(QString::number(t.elapsed())));
  }
};

QTEST_MAIN(TSitiosTest)
#include "tsitios_test.moc"
