// The results viewer from the main window: its file saved as a PDF through
// the save dialog, never over an existing file without asking.
#include <QPushButton>
#include <QtTest>

#include "animation/tform3.h"
#include "shell/ventana.h"

using namespace vadro;
using prueba::Ventana;

class VisorTest : public QObject {
  Q_OBJECT

 private slots:
  void guardaPdfPreguntandoAntesDeReemplazar() {
    Ventana v;
    const QString carpeta = QString::fromStdString(prueba::CarpetaTemporal());
    const QString informe = carpeta + "/paradero.res";
    prueba::EscribeBytes(
        informe,
        prueba::LeeBytes(QString::fromStdString(prueba::RutaFuente("tests/golden/paradero-aislado.res"))));
    v.archivos = {informe};
    v.f->Leersalida1->trigger();
    TForm3* visor = v.f->Form3();
    QTRY_VERIFY(visor->isVisible());

    const QString pdf = carpeta + "/paradero.pdf";
    prueba::EscribeBytes(pdf, "ANTES");
    // Refused: the dialog is offered again and cancelled; the file stays.
    v.g.respuestas = {Boton::No};
    v.archivos = {pdf, std::nullopt};
    QTest::mouseClick(visor->BotonPdf(), Qt::LeftButton);
    const auto& [dialogo, inicial] = v.pedidos.back();
    QVERIFY(dialogo.guardar);
    QCOMPARE(dialogo.extension, QStringLiteral("pdf"));
    QCOMPARE(inicial, pdf);
    QCOMPARE(v.g.Codigos().back(), std::string("00060"));
    QCOMPARE(v.g.mensajes.back().detalle, pdf.toStdString());
    QCOMPARE(prueba::LeeBytes(pdf), QByteArray("ANTES"));

    v.g.respuestas = {Boton::Si};
    v.archivos = {pdf};
    QTest::mouseClick(visor->BotonPdf(), Qt::LeftButton);
    QVERIFY(prueba::LeeBytes(pdf).startsWith("%PDF-"));
    QCOMPARE(v.g.estados.back(), "Informe guardado en " + pdf.toStdString());

    // A folder that takes no file: its failure, and the viewer stays.
    v.archivos = {QStringLiteral("/no/existe/paradero.pdf")};
    QTest::mouseClick(visor->BotonPdf(), Qt::LeftButton);
    QCOMPARE(v.g.errores.size(), size_t{1});
    QVERIFY(visor->isVisible());
    QTest::mouseClick(visor->BotonCerrar(), Qt::LeftButton);
    QTRY_VERIFY(v.f->isEnabled());
  }
};

QTEST_MAIN(VisorTest)
#include "visor_test.moc"
