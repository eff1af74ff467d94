// Resultados > Comparar... on a real main window: the last run beside the
// same run from vadro-lote (no difference, every interval overlapping) and
// beside the stop at twice its flow (the flow's intervals apart), a file
// that is not a results file refused, the comparison saved as CSV and PNG.
#include "dialogs/tcomparar.h"

#include <QChart>
#include <QChartView>
#include <QImage>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTableWidget>

#include "guisupport/capturas.h"
#include "shell/ventana.h"

using namespace vadro;
using prueba::Ventana;

namespace {

const std::string kBase = prueba::RutaFuente("examples/paradero-aislado.dat");

// vadro-lote's results of `dat` with seed 5 and ten repetitions, as JSON.
QString Lote(const QString& carpeta, const QString& dat, const QString& nombre) {
  QProcess p;
  const QString json = carpeta + "/" + nombre + ".json";
  p.start(QStringLiteral(VADRO_BIN_DIR "/vadro-lote"),
          {QStringLiteral("-s"), QStringLiteral("5"), QStringLiteral("-r"), QStringLiteral("10"),
           QStringLiteral("-o"), carpeta + "/" + nombre + ".res", QStringLiteral("--json"), json, dat});
  return p.waitForFinished(60000) && p.exitCode() == 0 ? json : QString();
}

const FilaComparacion* Fila(const TComparar* d, const std::string& nombre) {
  for (const FilaComparacion& f : d->Filas())
    if (f.nombre == nombre) return &f;
  return nullptr;
}

}  // namespace

class TCompararTest : public QObject {
  Q_OBJECT
  QString carpeta_;

 private slots:
  void init() { carpeta_ = prueba::CarpetaDeTrabajo(); }
  void cleanup() { prueba::CierraVentanas(); }

  void laUltimaCorridaYDosArchivos() {
    Ventana v;
    v.ParaCorrer(kBase, 10, carpeta_ + "/salida.res");
    v.CorreConSemilla(5);
    QVERIFY(v.f->UltimaCorrida());
    // The same stop at 160 bus/h (line 2 holds q).
    QByteArray doble = prueba::LeeBytes(QString::fromStdString(kBase));
    const qsizetype linea2 = doble.indexOf("\r\n") + 2;
    doble.replace(linea2, doble.indexOf("\r\n", linea2) - linea2, "160");
    prueba::EscribeBytes(carpeta_ + "/doble.dat", doble);
    const QString igual = Lote(carpeta_, QString::fromStdString(kBase), QStringLiteral("igual"));
    const QString otra = Lote(carpeta_, carpeta_ + "/doble.dat", QStringLiteral("doble"));
    QVERIFY(!igual.isEmpty() && !otra.isEmpty());

    auto* d = v.Abre<TComparar>(v.f->Comparar1);
    QVERIFY(d);
    QVERIFY(!d->BGuardarCsv->isEnabled());
    QVERIFY(d->BUltima[0]->isEnabled());
    // A column names its run only once the run is chosen.
    auto titulo = [d](int columna) {
      return d->Tabla->horizontalHeaderItem(columna)->text().section('\n', 0, 0);
    };
    QCOMPARE(titulo(1), QStringLiteral("1: (ninguna)"));
    QTest::mouseClick(d->BUltima[0], Qt::LeftButton);
    QCOMPARE(titulo(1), QStringLiteral("1: última ejecución"));
    QCOMPARE(titulo(2), QStringLiteral("2: (ninguna)"));
    v.archivos = {igual};
    QTest::mouseClick(d->BArchivo[1], Qt::LeftButton);
    QCOMPARE(d->Filas().size(), 11u);
    int conIntervalo = 0;
    for (const FilaComparacion& f : d->Filas()) {
      QVERIFY2(!f.diferencia || *f.diferencia == 0, f.nombre.c_str());
      QVERIFY2(!f.solapan || *f.solapan, f.nombre.c_str());
      conIntervalo += f.solapan.has_value();
    }
    QVERIFY(conIntervalo >= 5);
    // The isolated example never saturates: its capacity panel says so alone, no empty axes.
    const FilaComparacion* capacidad = Fila(d, "capacidad");
    QVERIFY(capacidad && !capacidad->a && !capacidad->b);
    QVERIFY(d->Graficos[0]->chart()->axes().isEmpty());
    QVERIFY(d->Graficos[0]->chart()->series().isEmpty());
    QVERIFY(!d->Graficos[2]->chart()->axes().isEmpty());

    QVERIFY(!d->Carga(1, QString::fromStdString(kBase)));
    QVERIFY2(d->Aviso->text().contains(QStringLiteral("no es un archivo de resultados")),
             qPrintable(d->Aviso->text()));
    QVERIFY(d->Carga(1, otra));
    const FilaComparacion* flujo = Fila(d, "flujo");
    QVERIFY(flujo && flujo->diferencia && flujo->solapan);
    QVERIFY2(std::abs(*flujo->diferencia - 80) < 15, qPrintable(QString::number(*flujo->diferencia)));
    QVERIFY(!*flujo->solapan);
    QCOMPARE(d->Tabla->item(0, 4)->text(), QStringLiteral("no: difieren"));
    QApplication::processEvents();
    prueba::GuardaCaptura(d, QStringLiteral("tcomparar"));

    v.archivos = {carpeta_ + "/c.csv", carpeta_ + "/c.png"};
    QTest::mouseClick(d->BGuardarCsv, Qt::LeftButton);
    QTest::mouseClick(d->BGuardarPng, Qt::LeftButton);
    const QStringList csv = QString::fromUtf8(prueba::LeeBytes(carpeta_ + "/c.csv"))
                                .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    QCOMPARE(csv.size(), 12);
    QVERIFY2(csv[0].startsWith(QStringLiteral("cifra,titulo,1: última ejecución media,")) &&
                 csv[0].contains(QStringLiteral("2: doble.json media")),
             qPrintable(csv[0]));
    QVERIFY2(csv[1].startsWith(QStringLiteral("flujo,")) && csv[1].endsWith(QStringLiteral(",no")),
             qPrintable(csv[1]));
    QCOMPARE(QImage(carpeta_ + "/c.png").size(), QSize(1200, 700));
  }
};

QTEST_MAIN(TCompararTest)
#include "tcomparar_test.moc"
