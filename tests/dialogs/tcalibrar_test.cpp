// Parámetros > Calibrar... driven on a real main window: the file chosen,
// the table and the charts shown, the door setting changed, a bad file, and
// Aplicar putting the fitted values into the current parameters.
#include "dialogs/tcalibrar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QtCharts/QAbstractAxis>
#include <QtCharts/QChartView>
#include <QtCharts/QXYSeries>

#include "calibration/ajuste.h"
#include "common/numeros.h"
#include "guisupport/capturas.h"
#include "results/informe.h"
#include "shell/ventana.h"

using namespace vadro;
using namespace vadro::prueba;

namespace {

const QString kEjemplo = QString::fromStdString(RutaFuente("examples/observaciones-paradero.csv"));

// Gives the text a table cell should show, so cells are compared as text at the table's precision
// and not as raw doubles.
QString G5(double x) {
  return QString::fromStdString(General5(x));
}

// Pixels of the charts' marker colours: the points are drawn.
int PuntosDibujados(const QImage& img) {
  int n = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) {
      const QColor c = img.pixelColor(x, y);
      // The comparison adds 1 or 0. A white background fails on red (255 is not below 100) and
      // black text fails on blue (0 is not above 150), so neither is counted.
      n += c.blue() > 150 && c.red() < 100;
    }
  return n;
}

}  // namespace

// Each slot builds its own main window and configuration, so no fit or applied parameter carries
// over from one test to the next.
class TCalibrarTest : public QObject {
  Q_OBJECT

 private slots:
  // With no configuration accepted first, the command must answer with message 00110 and create no
  // dialog.
  void SinConfiguracionAceptadaSeRechaza() {
    Ventana v;
    v.f->Calibrar1->trigger();
    QCOMPARE(v.g.Codigos().back(), std::string("00110"));
    QVERIFY(!v.f->findChild<TCalibrar*>());
  }

  // One dialog goes through every step, so order matters: each change of doors or method is undone
  // before the next step, because later checks compare with the first fit.
  void AjustaMuestraYAplica() {
    Ventana v;
    v.Acepta(RutaFuente("examples/paradero-aislado.dat"));
    TCalibrar* d = v.Abre<TCalibrar>(v.f->Calibrar1);
    QVERIFY(d);
    QVERIFY(!v.f->isEnabled());
    QVERIFY(!d->Aplicar->isEnabled());
    QCOMPARE(d->Puertas->currentIndex(), 1);  // the configuration's 2 doors
    // No empty axes before there is a fit; the file field is no place to type.
    d->resize(1100, 820);
    QApplication::processEvents();
    QVERIFY(!d->VistaObservado->isVisible() && !d->VistaResiduos->isVisible());
    QVERIFY(d->SinGraficos->isVisible());
    QCOMPARE(d->Archivo->focusPolicy(), Qt::NoFocus);
    GuardaCaptura(d, QStringLiteral("tcalibrar-vacio"));

    // The answer is queued before the click, which asks for the file and fits it before returning.
    v.archivos.push_back(kEjemplo);
    QTest::mouseClick(d->Examinar, Qt::LeftButton);
    QCOMPARE(v.pedidos.back().first.extension, QStringLiteral("csv"));
    QVERIFY(d->Resultado() && d->Resultado()->HayAjuste());
    // A copy, since later changes of setting replace the dialog's result while this one stays the
    // reference to the end.
    const ResultadoAjuste dos = *d->Resultado();
    QCOMPARE(d->Archivo->text(), kEjemplo);
    for (int i = 0; i < kParametrosDetencion; ++i) {
      QCOMPARE(d->Tabla->item(i, 0)->text(), QString::fromLatin1(NombreParametro(i)));
      QCOMPARE(d->Tabla->item(i, 1)->text(), G5(dos.parametros[static_cast<size_t>(i)].valor));
      QCOMPARE(d->Tabla->item(i, 2)->text(), G5(*dos.parametros[static_cast<size_t>(i)].errorEstandar));
    }
    QVERIFY2(d->Resumen->text().startsWith(QStringLiteral("Filas usadas: 60;  omitidas: 2")),
             qPrintable(d->Resumen->text()));
    QVERIFY(d->Omitidas->isVisible());
    QVERIFY(d->Omitidas->toPlainText().contains(
        QStringLiteral("línea 41: bajan: 'l' no es un número entero válido")));
    QVERIFY(d->VistaObservado->isVisible() && !d->SinGraficos->isVisible());
    // Each vertical axis's title fits beside its plot.
    for (QChartView* vista : {d->VistaObservado, d->VistaResiduos})
      for (const QAbstractAxis* eje : vista->chart()->axes(Qt::Vertical))
        QVERIFY2(QFontMetrics(eje->titleFont()).horizontalAdvance(eje->titleText()) <
                     vista->chart()->plotArea().height(),
                 qPrintable(eje->titleText()));
    const auto series = d->VistaObservado->chart()->series();
    QCOMPARE(series.size(), 2);
    // One point per row used, the same 60 as in the summary. The cast is unchecked, so the
    // observed points must stay the first series.
    QCOMPARE(static_cast<QXYSeries*>(series[0])->count(), 60);
    QVERIFY(d->Aplicar->isEnabled());

    QApplication::processEvents();
    GuardaCaptura(d, QStringLiteral("tcalibrar"));
    const QString grafico = GuardaCaptura(d->VistaObservado, QStringLiteral("tcalibrar-grafico"));
    // With 60 points, 200 pixels is a little over three per point, so markers that are missing or
    // nearly invisible fail.
    QVERIFY2(PuntosDibujados(QImage(grafico)) > 200, "los puntos observados no se ven en el gráfico");

    // One door: another door split, another fit.
    d->Puertas->setCurrentIndex(0);
    // Index 0 is one door and index 1 is two; changing the index refits at once, with no button to
    // press.
    QVERIFY(d->Resultado());
    QVERIFY(d->Resultado()->parametros[kBETA2].valor != dos.parametros[kBETA2].valor);
    d->Puertas->setCurrentIndex(1);

    // The robust fit: another fit, the atypical rows named without the warning.
    d->Robusto->setChecked(true);
    QVERIFY(d->Resultado()->robusto);
    QVERIFY(d->Resultado()->parametros[kBETA0].valor != dos.parametros[kBETA0].valor);
    // Holds for either outcome: the label is hidden exactly when the robust fit finds no atypical
    // rows.
    QVERIFY(d->Atipicas->isHidden() == d->Resultado()->atipicas.empty());
    QVERIFY(!d->Atipicas->text().contains(QStringLiteral("Pesan en el ajuste")));
    d->Robusto->setChecked(false);
    QCOMPARE(d->Resultado()->parametros[kBETA0].valor, dos.parametros[kBETA0].valor);

    // A file that cannot be read says so and leaves the fit shown.
    v.archivos.push_back(QStringLiteral("/no/existe.csv"));
    QTest::mouseClick(d->Examinar, Qt::LeftButton);
    QCOMPARE(v.g.errores.back(), std::string("File not found"));
    QCOMPARE(d->Archivo->text(), kEjemplo);
    QCOMPARE(d->Resultado()->parametros[kBETA0].valor, dos.parametros[kBETA0].valor);

    // All the fits so far stayed inside the dialog; only Aplicar may touch the configuration.
    QVERIFY(!HayModificados(v.cfg));
    // Turns null when the dialog is destroyed, whereas `d` would be left dangling.
    QPointer<TCalibrar> vivo(d);
    // Aplicar asks first: No leaves everything as it was.
    v.g.respuestas = {Boton::No, Boton::Si};
    // Takes the first queued answer, No; the second click below takes Sí.
    QTest::mouseClick(d->Aplicar, Qt::LeftButton);
    QVERIFY(vivo);
    QVERIFY(!HayModificados(v.cfg));
    QVERIFY(v.g.cajas.back().find("¿Reemplazar los parámetros actuales") != std::string::npos);
    QTest::mouseClick(d->Aplicar, Qt::LeftButton);
    QTRY_VERIFY(!vivo);
    QVERIFY(v.f->isEnabled());
    // Matches the first fit only because two doors and the ordinary method were restored above.
    QCOMPARE(v.cfg.par.BETA0.actual, dos.parametros[kBETA0].valor);
    QCOMPARE(v.cfg.par.BETA2PP.actual, dos.parametros[kBETA2PP].valor);
    QVERIFY(HayModificados(v.cfg));
    QVERIFY(v.g.estados.back().find("Parámetros del modelo de duración ajustados a") != std::string::npos);
  }

  void CerrarNoCambiaNada() {
    Ventana v;
    v.Acepta(RutaFuente("examples/paradero-aislado.dat"));
    const Parametros antes = v.cfg.par;
    TCalibrar* d = v.Abre<TCalibrar>(v.f->Calibrar1);
    QVERIFY(d);
    // Loads the sample directly, without the file chooser, so that closing has a fit to discard.
    QVERIFY(d->Calibra(kEjemplo));
    QPointer<TCalibrar> vivo(d);
    QTest::mouseClick(d->Cerrar, Qt::LeftButton);
    QTRY_VERIFY(!vivo);
    QCOMPARE(v.cfg.par.BETA0.actual, antes.BETA0.actual);
    QVERIFY(v.f->isEnabled());
  }
};

QTEST_MAIN(TCalibrarTest)
#include "tcalibrar_test.moc"
