// Every dialog of the main window by keyboard: no two controls that are
// there together answer the same Alt letter (the second would never get it).
#include <QtTest>

#include "dialogs/dialogodatos.h"
#include "dialogs/fixtures.h"
#include "shell/ventana.h"

using namespace vadro;
using prueba::Ventana;

namespace {

using Elige = QAction* (*)(TForm1&);

}  // namespace

Q_DECLARE_METATYPE(Elige)

class LetrasTest : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() { prueba::CierraVentanas(); }

  void unaLetraPorControl_data() {
    QTest::addColumn<Elige>("item");
    QTest::newRow("configuración") << Elige([](TForm1& f) { return f.Nuevo1; });
    QTest::newRow("temporales") << Elige([](TForm1& f) { return f.Temporales1; });
    QTest::newRow("defectos") << Elige([](TForm1& f) { return f.Pordefecto1; });
    QTest::newRow("rangos") << Elige([](TForm1& f) { return f.Minmax; });
    QTest::newRow("semilla") << Elige([](TForm1& f) { return f.Semilla1; });
    QTest::newRow("estudio") << Elige([](TForm1& f) { return f.Estudio1; });
    QTest::newRow("sitios") << Elige([](TForm1& f) { return f.Sitios1; });
    QTest::newRow("calibrar") << Elige([](TForm1& f) { return f.Calibrar1; });
    QTest::newRow("comparar") << Elige([](TForm1& f) { return f.Comparar1; });
  }

  void unaLetraPorControl() {
    QFETCH(Elige, item);
    prueba::CarpetaDeTrabajo();
    Ventana v;
    v.Acepta(prueba::RutaFuente("examples/paradero-aislado.dat"));
    v.g.respuestas = {Boton::Si};  // the question before the defaults' and ranges' dialogs
    item(*v.f)->trigger();
    QTRY_VERIFY(!prueba::OtrasVentanas(v.f.get()).isEmpty());
    auto* d = qobject_cast<QDialog*>(prueba::OtrasVentanas(v.f.get()).front());
    QVERIFY(d);
    // A data dialog's Aceptar has its own letter, and Alt+A is it.
    if (auto* datos = qobject_cast<DialogoDatos*>(d))
      QCOMPARE(prueba::LetraDe(datos->OKBtn()->text()), QChar('a'));
    const QStringList repetidas = prueba::LetrasRepetidas(d);
    QVERIFY2(repetidas.isEmpty(), qPrintable(d->windowTitle() + ": " + repetidas.join(QStringLiteral("; "))));
  }
};

QTEST_MAIN(LetrasTest)
#include "letras_test.moc"
