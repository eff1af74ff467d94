// Ejecutar > Estudio... driven on a real main window: the study the dialog
// describes gives vadro-estudio's table for the same options, Cancelar
// stops it promptly with the designs complete so far, the outputs saved, a
// saved table opened again, the bus speed in km/h, and a configuration that
// is not its file's refused as a base.
#include "dialogs/testudio.h"

#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QtCharts/QAbstractSeries>
#include <QtCharts/QChartView>

#include "dialogs/estudios.h"
#include "guisupport/capturas.h"
#include "shell/ventana.h"
#include "study/estudio.h"

using namespace vadro;
using prueba::Ventana;

namespace {

const std::string kBase = prueba::RutaFuente("examples/paradero-aislado.dat");

void Elige(QComboBox* c, const char* campo) {
  c->setCurrentIndex(c->findData(QString::fromLatin1(campo)));
}

// The dialog's table's column of that name, or -1.
int Columna(const QTableWidget* t, const QString& nombre) {
  for (int c = 0; c < t->columnCount(); ++c)
    if (t->horizontalHeaderItem(c)->text() == nombre) return c;
  return -1;
}

// A table's lines: its header (what study, which columns) and its rows.
QStringList Lineas(const QString& ruta) {
  return QString::fromUtf8(prueba::LeeBytes(ruta)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
}

}  // namespace

class TEstudioTest : public QObject {
  Q_OBJECT
  QString carpeta_;

  // The example open from its file and accepted, and the dialog on it.
  TEstudio* Abre(Ventana& v) {
    v.Acepta(kBase);
    v.cfg.ArchDat = kBase;
    return v.Abre<TEstudio>(v.f->Estudio1);
  }

 private slots:
  void init() { carpeta_ = prueba::CarpetaDeTrabajo(); }
  void cleanup() { prueba::CierraVentanas(); }

  void sinConfiguracionAceptadaSeRechaza() {
    Ventana v;
    v.f->Estudio1->trigger();
    QCOMPARE(v.g.Codigos().back(), std::string("00010"));
    QVERIFY(!v.f->findChild<TEstudio*>());
  }

  // The study reads the base from its file: the configuration in use must be
  // what the file holds.
  void laBaseEsElArchivoDeLaConfiguracion() {
    Ventana v;
    v.Acepta(kBase);
    v.cfg.ArchDat = kBase;
    v.cfg.dp.q += 10;
    auto* d = v.Abre<TEstudio>(v.f->Estudio1);
    QVERIFY(d);
    QVERIFY(d->Base->text().contains(QStringLiteral("cambios que su archivo no tiene")));
    d->Valores[0]->setText(QStringLiteral("60,80"));
    QVERIFY(!d->BEjecutar->isEnabled());
    QVERIFY(!d->Ejecuta());
    QTest::mouseClick(d->BCerrar, Qt::LeftButton);
    QTRY_VERIFY(v.f->isEnabled());
  }

  // Each value checked as it is typed against its field: marked at once,
  // the reason naming the dialog's field and its limits, no file line and no
  // command-line hint; a study that never ran shows 0 %.
  void valoresRevisadosAlEscribir_data() {
    QTest::addColumn<QString>("valores");
    QTest::addColumn<QString>("problema");
    QTest::newRow("no es un número") << "abc"
                                     << "Flujo de buses q [bus/h] = abc: no es un número";
    QTest::newRow("paso no entero") << "60:90:7.5"
                                    << "Flujo de buses q [bus/h] = 67.5: no es un número entero";
    QTest::newRow("no cabe") << "60,99999"
                             << "Flujo de buses q [bus/h] = 99999: no cabe en el campo";
    QTest::newRow("fuera de límites") << "60,9999"
                                      << "Flujo de buses q [bus/h] = 9999: fuera de los límites 10..999";
    QTest::newRow("bien") << "60:90:10"
                          << "";
  }
  void valoresRevisadosAlEscribir() {
    QFETCH(QString, valores);
    QFETCH(QString, problema);
    Ventana v;
    TEstudio* d = Abre(v);
    QVERIFY(d);
    QCOMPARE(d->Barra->text(), QStringLiteral("0%"));
    d->Valores[0]->setText(valores);
    QVERIFY2(problema.isEmpty() ? d->Valores[0]->toolTip().isEmpty()
                                : d->Valores[0]->toolTip().startsWith(problema),
             qPrintable(d->Valores[0]->toolTip()));
    QCOMPARE(d->Valores[0]->styleSheet().isEmpty(), problema.isEmpty());
    QCOMPARE(d->BEjecutar->isEnabled(), problema.isEmpty());
    if (!problema.isEmpty()) {
      QCOMPARE(d->Orden->text(), d->Valores[0]->toolTip());
      QVERIFY2(!d->Orden->text().contains(QStringLiteral("línea")), qPrintable(d->Orden->text()));
      QVERIFY(!d->Orden->text().contains(QStringLiteral("--ayuda")));
    }
  }

  // The dialog opens as it was left, in the settings' file of the test.
  void recuerdaSusCamposYOpciones() {
    Ventana v;
    TEstudio* d = Abre(v);
    QVERIFY(d);
    Elige(d->Campo[0], "N");
    d->Valores[0]->setText(QStringLiteral("1:6:1"));
    Elige(d->Campo[1], "q");
    d->Valores[1]->setText(QStringLiteral("60,90"));
    d->Repeticiones->setValue(7);
    d->ConPrecision->setChecked(true);
    d->FiguraPrecision->setCurrentText(QStringLiteral("demora_total"));
    d->SemiAmplitud->setText(QStringLiteral("3"));
    d->ConJson->setChecked(true);
    const QString orden = d->Orden->text();
    QPointer<TEstudio> vivo(d);
    QTest::mouseClick(d->BCerrar, Qt::LeftButton);
    QTRY_VERIFY(!vivo && v.f->isEnabled());
    d = v.Abre<TEstudio>(v.f->Estudio1);
    QVERIFY(d);
    QCOMPARE(d->Orden->text(), orden);
    QVERIFY2(orden.startsWith(QStringLiteral(
                 "vadro-estudio -r 7 --precision demora_total=3 --variar N=1:6:1 --variar q=60,90 ")),
             qPrintable(orden));
    QVERIFY(d->ConJson->isChecked());
  }

  void laMismaTablaQueVadroEstudio() {
    Ventana v;
    TEstudio* d = Abre(v);
    QVERIFY(d);
    QVERIFY(!v.f->isEnabled());
    QVERIFY(d->Base->text().endsWith(QString::fromStdString(kBase)));
    QCOMPARE(d->EnLaBase[0]->text(), QStringLiteral("en la base: 80"));  // q, the first field listed
    d->Valores[0]->setText(QStringLiteral("120:300:60"));
    Elige(d->Campo[1], "N");
    d->Valores[1]->setText(QStringLiteral("1,2"));
    d->Repeticiones->setValue(3);
    d->ConPrecision->setChecked(true);
    d->FiguraPrecision->setCurrentText(QStringLiteral("demora_total"));
    d->SemiAmplitud->setText(QStringLiteral("15"));
    d->Semilla->setText(QStringLiteral("7"));
    d->ConJson->setChecked(true);
    QVERIFY(d->BEjecutar->isEnabled());
    QVERIFY2(d->Orden->text().startsWith(QStringLiteral(
                 "vadro-estudio -s 7 -r 3 --precision demora_total=15 --variar q=120:300:60 --variar N=1,2")),
             qPrintable(d->Orden->text()));
    QTest::mouseClick(d->BEjecutar, Qt::LeftButton);
    QVERIFY(d->EnCurso());
    QVERIFY(d->BCancelar->isEnabled());
    QVERIFY(!d->Valores[0]->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(!d->EnCurso(), 120000);
    // At 300 bus/h the stop's alighting stops are refused (00270): rows too,
    // and the study is not failed for them.
    QCOMPARE(d->Estado(), 0);
    QCOMPARE(d->Tabla->rowCount(), 8);
    QVERIFY(d->Mensajes->toPlainText().contains(QStringLiteral("Diseño 7 (q = 300, N = 1):")));
    // The precision asked for more repetitions where the delay varies most.
    const int repeticiones = Columna(d->Tabla, QStringLiteral("Repeticiones"));
    QCOMPARE(d->Tabla->item(0, repeticiones)->text(), QStringLiteral("6"));
    QCOMPARE(d->Tabla->item(4, repeticiones)->text(), QStringLiteral("147"));
    // Titles in Spanish with units; two decimals shown, every digit in the file.
    const int demora = Columna(d->Tabla, QStringLiteral("Demora total\nmedia [s/bus]"));
    QVERIFY(demora >= 0);
    QCOMPARE(Columna(d->Tabla, QStringLiteral("Flujo de buses q [bus/h]")), 1);
    const QTableWidgetItem* celda = d->Tabla->item(0, demora);
    QVERIFY2(QRegularExpression(QStringLiteral("^[0-9]+\\.[0-9]{2}$")).match(celda->text()).hasMatch(),
             qPrintable(celda->text()));
    QVERIFY(celda->toolTip().size() > celda->text().size());
    QVERIFY(QByteArray::fromStdString(d->TextoTabla()).contains(celda->toolTip().toUtf8()));
    QVERIFY(d->Tabla->columnWidth(demora) >=
            d->Tabla->fontMetrics().horizontalAdvance(QStringLiteral("media [s/bus]")));

    // The command line the dialog shows, pasted into a shell as a user would.
    QProcess p;
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    entorno.insert(QStringLiteral("PATH"),
                   QStringLiteral(VADRO_BIN_DIR ":") + entorno.value(QStringLiteral("PATH")));
    p.setProcessEnvironment(entorno);
    p.start(QStringLiteral("/bin/sh"),
            {QStringLiteral("-c"), d->Orden->text() + QStringLiteral(" -o ") + carpeta_ + "/orden.csv"});
    QVERIFY(p.waitForFinished(120000));
    QCOMPARE(p.exitCode(), 0);
    const QStringList ventana = QString::fromStdString(d->TextoTabla())
                                    .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts),
                      orden = Lineas(carpeta_ + "/orden.csv");
    // Twelve lines of header (the study, its grid, repetitions and precision, the
    // fingerprints), the columns, eight designs.
    QCOMPARE(ventana.size(), 13 + 8);
    // Only the program that wrote it differs.
    QCOMPARE(ventana[0], QStringLiteral("# vadro " VADRO_VERSION));
    QCOMPARE(orden[0], QStringLiteral("# vadro-estudio " VADRO_VERSION));
    QCOMPARE(ventana.mid(1), orden.mid(1));

    // Three panels; each point tells the observations behind it.
    QCOMPARE(d->Graficos[2]->chart()->title(), QStringLiteral("Grado de saturación"));
    QStringList notas;
    for (QAbstractSeries* s : d->Graficos[1]->chart()->series()) notas << s->property("notas").toStringList();
    const QStringList primera = notas.filter(QStringLiteral("q = 120, N = 1: demora total "));
    QCOMPARE(primera.size(), 1);
    QVERIFY2(primera[0].endsWith(QStringLiteral("de 6 observaciones en 6 repeticiones")),
             qPrintable(primera[0]));
    d->Resultados->setCurrentIndex(0);
    QApplication::processEvents();
    prueba::CompruebaAlineados({d->Graficos[0], d->Graficos[1], d->Graficos[2]});
    prueba::GuardaCaptura(d, QStringLiteral("testudio"));
    prueba::GuardaCaptura(d->Graficos[0]->parentWidget(), QStringLiteral("testudio-graficos"));
    d->Resultados->setCurrentWidget(d->Tabla);
    QApplication::processEvents();
    prueba::GuardaCaptura(d, QStringLiteral("testudio-tabla"));

    // Its outputs, saved through the dialogs of the main window.
    v.archivos = {carpeta_ + "/t.csv", carpeta_ + "/t.json", carpeta_ + "/g.png", carpeta_ + "/g.svg"};
    for (QPushButton* b : {d->BGuardarTabla, d->BGuardarJson, d->BGuardarPng, d->BGuardarSvg})
      QTest::mouseClick(b, Qt::LeftButton);
    QCOMPARE(v.pedidos.back().second, QString::fromStdString(kBase).chopped(4) + "-estudio.svg");
    QCOMPARE(prueba::LeeBytes(carpeta_ + "/t.csv"), QByteArray::fromStdString(d->TextoTabla()));
    const QJsonObject j = QJsonDocument::fromJson(prueba::LeeBytes(carpeta_ + "/t.json")).object();
    QCOMPARE(j[QStringLiteral("formato")].toString(), QStringLiteral("vadro-estudio"));
    QCOMPARE(j[QStringLiteral("disenos")].toArray().size(), 8);
    QCOMPARE(QImage(carpeta_ + "/g.png").size(), QSize(1100, 1380));
    QVERIFY(prueba::LeeBytes(carpeta_ + "/g.svg").contains("Flujo de buses q [bus/h]"));

    // Other inputs: the chart of the study run before goes.
    d->Valores[1]->setText(QStringLiteral("1,3"));
    for (QChartView* g : d->Graficos) QVERIFY(g->chart()->series().isEmpty() && g->chart()->axes().isEmpty());
    QApplication::processEvents();
    prueba::GuardaCaptura(d->Graficos[0]->parentWidget(), QStringLiteral("testudio-cambiado"));

    // A second study, right after a finished one and after a table opened:
    // from its start the label speaks of it, never of the study before.
    for (bool abierta : {false, true}) {
      if (abierta) QVERIFY(d->AbreTabla(carpeta_ + "/t.csv"));
      const QString antes = d->Avance->text();
      QVERIFY2(antes.startsWith(abierta ? QStringLiteral("Estudio abierto: ")
                                        : QStringLiteral("Estudio terminado: ")),
               qPrintable(antes));
      d->Repeticiones->setValue(abierta ? 2 : 1);
      QVERIFY(d->Ejecuta());
      QVERIFY2(!d->Avance->text().startsWith(QStringLiteral("Estudio ")), qPrintable(d->Avance->text()));
      while (d->EnCurso()) {
        QVERIFY2(!d->Avance->text().startsWith(QStringLiteral("Estudio ")), qPrintable(d->Avance->text()));
        QTest::qWait(20);
      }
      QVERIFY2(d->Avance->text().startsWith(QStringLiteral("Estudio terminado: 8 diseños")),
               qPrintable(d->Avance->text()));
      v.archivos = {carpeta_ + "/t2.csv"};
      QTest::mouseClick(d->BGuardarTabla, Qt::LeftButton);
    }
    QTest::keyClick(d, Qt::Key_Escape);
    QTRY_VERIFY(v.f->isEnabled());
  }

  // A precision the repetitions do not reach: the dialog says so, its table
  // marks the designs, and the study ends as vadro-estudio's does, with 3.
  void precisionNoAlcanzada() {
    Ventana v;
    TEstudio* d = Abre(v);
    QVERIFY(d);
    Elige(d->Campo[0], "N");
    d->Valores[0]->setText(QStringLiteral("1"));
    Elige(d->Campo[1], "q");
    d->Valores[1]->setText(QStringLiteral("30,240"));
    d->Repeticiones->setValue(500);
    d->ConPrecision->setChecked(true);
    d->FiguraPrecision->setCurrentText(QStringLiteral("capacidad"));
    d->SemiAmplitud->setText(QStringLiteral("0.0001"));
    d->Semilla->setText(QStringLiteral("4"));
    QVERIFY(d->Ejecuta());
    QTRY_VERIFY_WITH_TIMEOUT(!d->EnCurso(), 120000);
    QCOMPARE(d->Estado(), 3);
    QVERIFY2(d->Avance->text().contains(QStringLiteral("menos precisión que las pedidas")),
             qPrintable(d->Avance->text()));
    const int precision = Columna(d->Tabla, QStringLiteral("Precisión alcanzada"));
    const int mensaje = Columna(d->Tabla, QStringLiteral("Mensaje"));
    QVERIFY(precision >= 0 && mensaje >= 0);
    for (int r = 0; r < 2; ++r) {
      QCOMPARE(d->Tabla->item(r, precision)->text(), QStringLiteral("0"));
      QVERIFY(d->Tabla->item(r, mensaje)->text().contains(QStringLiteral("precisión no alcanzada")));
    }
    QVERIFY(d->Tabla->item(0, mensaje)->text().startsWith(QStringLiteral("no saturó")));
  }

  // A long study stopped part way: within a moment, with the designs complete
  // so far in its table, each with all its repetitions.
  void cancelarLoDetienePronto() {
    Ventana v;
    TEstudio* d = Abre(v);
    QVERIFY(d);
    // Some seconds of work on many threads, minutes on one.
    d->Valores[0]->setText(QStringLiteral("30:300:1"));
    Elige(d->Campo[1], "N");
    d->Valores[1]->setText(QStringLiteral("1:6:1"));
    d->Repeticiones->setValue(999);
    d->Semilla->setText(QStringLiteral("3"));
    QVERIFY(d->Ejecuta());
    QTRY_VERIFY_WITH_TIMEOUT(d->Avance->text().startsWith(QStringLiteral("Diseños")) &&
                                 !d->Avance->text().startsWith(QStringLiteral("Diseños 0 ")),
                             60000);
    QElapsedTimer reloj;
    reloj.start();
    QTest::mouseClick(d->BCancelar, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!d->EnCurso(), 5000);
    QVERIFY2(reloj.elapsed() < 1500, qPrintable(QString::number(reloj.elapsed())));
    QCOMPARE(d->Estado(), kSalidaCancelada);
    QVERIFY(d->Avance->text().startsWith(QStringLiteral("Estudio cancelado")));
    const int filas = d->Tabla->rowCount();
    QVERIFY(filas > 0 && filas < 271 * 6);
    const int repeticiones = Columna(d->Tabla, QStringLiteral("Repeticiones"));
    QVERIFY(repeticiones >= 0);
    // Every design listed is whole, or refused before its first repetition.
    for (int i = 0; i < filas; ++i) {
      const QString r = d->Tabla->item(i, repeticiones)->text();
      QVERIFY2(r == QStringLiteral("999") || r == QStringLiteral("0"), qPrintable(r));
    }
    QVERIFY(d->BEjecutar->isEnabled());
    QVERIFY(d->Valores[0]->isEnabled());
  }

  // Closing the dialog while it runs stops the study and gives the main window back.
  void cerrarDuranteElEstudio() {
    Ventana v;
    TEstudio* d = Abre(v);
    QVERIFY(d);
    d->Valores[0]->setText(QStringLiteral("30:300:3"));
    d->Repeticiones->setValue(200);
    QVERIFY(d->Ejecuta());
    QPointer<TEstudio> vivo(d);
    QElapsedTimer reloj;
    reloj.start();
    v.g.respuestas = {Boton::No};  // stop it and drop it
    QTest::mouseClick(d->BCerrar, Qt::LeftButton);
    QTRY_VERIFY(!vivo);
    QVERIFY(reloj.elapsed() < 2000);
    QTRY_VERIFY(v.f->isEnabled());
  }

  // Escape or the close box during a study ask first: Cancelar goes on, Sí
  // stops it keeping the designs done; a finished study not saved asks again.
  void noSePierdeUnEstudioSinPreguntar() {
    Ventana v;
    TEstudio* d = Abre(v);
    QVERIFY(d);
    d->Valores[0]->setText(QStringLiteral("30:300:1"));
    d->Repeticiones->setValue(999);
    QVERIFY(d->Ejecuta());
    QPointer<TEstudio> vivo(d);
    prueba::ConservaElEstudio(v.g, d);
    if (QTest::currentTestFailed()) return;
    QCOMPARE(d->Estado(), kSalidaCancelada);
    QVERIFY(d->Tabla->rowCount() > 0);
    QVERIFY(d->BGuardarTabla->isEnabled());
    d->Resultados->setCurrentWidget(d->Tabla);
    QApplication::processEvents();
    prueba::GuardaCaptura(d, QStringLiteral("testudio-conservado"));
    // Kept, not saved: Sí offers to save it (cancelled here: it stays), No lets it go.
    v.g.respuestas = {Boton::Si};
    QTest::keyClick(d, Qt::Key_Escape);
    QVERIFY(vivo && d->isVisible());
    QVERIFY(QString::fromStdString(v.g.cajas.back())
                .startsWith(QStringLiteral("El estudio terminado no se ha guardado")));
    QCOMPARE(v.pedidos.back().second, QString::fromStdString(kBase).chopped(4) + "-estudio.csv");
    v.g.respuestas = {Boton::No};
    QTest::keyClick(d, Qt::Key_Escape);
    QTRY_VERIFY(!vivo);
    QTRY_VERIFY(v.f->isEnabled());
  }

  // Ejecutar > Abrir estudio... shows a table a study saved with the rows
  // and the chart that study showed; a damaged table, or a file that is no
  // study table, is refused naming the file and what is wrong, and what
  // was shown stays.
  void abreUnaTablaGuardada() {
    Ventana v;
    TEstudio* d = Abre(v);
    QVERIFY(d);
    d->Valores[0]->setText(QStringLiteral("60,160"));
    Elige(d->Campo[1], "N");
    d->Valores[1]->setText(QStringLiteral("1,2"));
    d->Repeticiones->setValue(4);
    d->Semilla->setText(QStringLiteral("5"));
    QVERIFY(d->Ejecuta());
    QTRY_VERIFY_WITH_TIMEOUT(!d->EnCurso(), 120000);
    // Not saved yet: opening another asks first (Cancelar: nothing opened).
    v.g.respuestas = {Boton::Cancelar};
    const size_t pedidos = v.pedidos.size();
    QTest::mouseClick(d->BAbrir, Qt::LeftButton);
    QVERIFY(QString::fromStdString(v.g.cajas.back()).endsWith(QStringLiteral("antes de abrir otro?")));
    QCOMPARE(v.pedidos.size(), pedidos);
    const QString tabla = carpeta_ + "/guardada.csv";
    v.archivos = {tabla};
    QTest::mouseClick(d->BGuardarTabla, Qt::LeftButton);
    auto celdas = [](const QTableWidget* t) {
      QStringList c;
      for (int j = 0; j < t->columnCount(); ++j) c << t->horizontalHeaderItem(j)->text();
      for (int i = 0; i < t->rowCount(); ++i)
        for (int j = 0; j < t->columnCount(); ++j)
          c << (t->item(i, j) ? t->item(i, j)->toolTip() : QString());
      return c;
    };
    auto puntos = [](const TEstudio* e) {
      QStringList p;
      for (QChartView* g : e->Graficos) {
        p << g->chart()->title();
        for (QAbstractSeries* s : g->chart()->series())
          p << s->name() << s->property("notas").toStringList().join(QLatin1Char('|'));
      }
      return p;
    };
    const QStringList corrida = celdas(d->Tabla), grafico = puntos(d);
    QCOMPARE(d->Tabla->rowCount(), 4);
    QVERIFY(grafico.size() > 6);
    QPointer<TEstudio> vivo(d);
    QTest::mouseClick(d->BCerrar, Qt::LeftButton);  // saved: nothing asked
    QTRY_VERIFY(!vivo && v.f->isEnabled());

    // A new session's window, without a configuration in use.
    Ventana otra;
    otra.archivos = {tabla};
    d = otra.Abre<TEstudio>(otra.f->AbrirEstudio1);
    QVERIFY(d);
    QCOMPARE(otra.pedidos.back().first.titulo, QStringLiteral("Abrir la tabla de un estudio"));
    QCOMPARE(celdas(d->Tabla), corrida);
    QCOMPARE(puntos(d), grafico);
    QCOMPARE(QByteArray::fromStdString(d->TextoTabla()), prueba::LeeBytes(tabla));
    QVERIFY2(d->Avance->text().contains(QStringLiteral("guardada.csv")), qPrintable(d->Avance->text()));
    QVERIFY(
        d->Mensajes->toPlainText().contains(QStringLiteral("Orden del estudio: vadro-estudio -s 5 -r 4 ")));
    QCOMPARE(d->Barra->value(), 1000);
    QVERIFY(d->BGuardarPng->isEnabled());
    QApplication::processEvents();
    prueba::GuardaCaptura(d, QStringLiteral("testudio-abierto"));

    // Damaged: a figure edited by hand; a file that is not a table at all.
    QByteArray bytes = prueba::LeeBytes(tabla);
    const int fila = bytes.lastIndexOf("\r\n", bytes.size() - 3) + 2;
    const int cifra = bytes.lastIndexOf(',') + 1;
    QVERIFY(fila > 2 && cifra > fila);
    bytes.replace(cifra, bytes.size() - 2 - cifra, "abc");
    const QString danada = carpeta_ + "/danada.csv";
    QFile f(danada);
    QVERIFY(f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size());
    f.close();
    struct Caso {
      QString ruta, dice;
    };
    for (const Caso& c :
         {Caso{danada, QStringLiteral("danada.csv, línea 16: la cifra 'abc' no es un número")},
          Caso{QString::fromStdString(kBase),
               QStringLiteral("paradero-aislado.dat, línea 1: no es la tabla de un estudio")},
          Caso{carpeta_ + "/no-existe.csv", QStringLiteral("no-existe.csv")}}) {
      otra.archivos = {c.ruta};
      const size_t errores = otra.g.errores.size();
      QTest::mouseClick(d->BAbrir, Qt::LeftButton);
      QCOMPARE(otra.g.errores.size(), errores + 1);
      const QString dicho = QString::fromStdString(otra.g.errores.back());
      QVERIFY2(dicho.startsWith(QStringLiteral("No se puede abrir el estudio: ")) && dicho.contains(c.dice),
               qPrintable(dicho));
      QCOMPARE(celdas(d->Tabla), corrida);
    }
    // Other inputs: the chart of the table opened goes.
    d->Repeticiones->setValue(5);
    for (QChartView* g : d->Graficos) QVERIFY(g->chart()->series().isEmpty() && g->chart()->axes().isEmpty());
  }

  // The bus speed in km/h, as the other dialogs take it: checked against its
  // limits in km/h, in m/s in the plan and on the command line.
  void velocidadEnKmPorHora() {
    Ventana v;
    TEstudio* d = Abre(v);
    QVERIFY(d);
    Elige(d->Campo[0], "Vbus");
    QCOMPARE(d->Campo[0]->currentText(), QStringLiteral("Velocidad de los buses Vbus [km/h]"));
    QCOMPARE(d->EnLaBase[0]->text(), QStringLiteral("en la base: 30"));  // 8.3333 m/s in the file
    d->Valores[0]->setText(QStringLiteral("300"));
    QVERIFY2(d->Valores[0]->toolTip().startsWith(
                 QStringLiteral("Velocidad de los buses Vbus [km/h] = 300: fuera de los límites ")) &&
                 d->Valores[0]->toolTip().endsWith(QStringLiteral(" km/h")),
             qPrintable(d->Valores[0]->toolTip()));
    d->Valores[0]->setText(QStringLiteral("36:54:18"));
    QVERIFY2(d->Valores[0]->toolTip().isEmpty(), qPrintable(d->Valores[0]->toolTip()));
    const std::optional<PlanEstudio> plan = d->Plan();
    QVERIFY(plan);
    QCOMPARE(plan->campos[0].valores, (std::vector<std::string>{"10", "15"}));
    QVERIFY2(d->Orden->text().contains(QStringLiteral("--variar Vbus=10,15 ")), qPrintable(d->Orden->text()));
    QApplication::processEvents();
    prueba::GuardaCaptura(d, QStringLiteral("testudio-kmh"));
  }
};

QTEST_MAIN(TEstudioTest)
#include "testudio_test.moc"
