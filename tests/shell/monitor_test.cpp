// The run monitor: its time text, and what each button requests and offers.
#include "animation/monitor.h"

#include <QtTest>

#include "guisupport/capturas.h"

using namespace vadro;

namespace {
const QString kAvisoDetener = QStringLiteral("  Seleccione <Detener> para congelar la ejecución");
const QString kAvisoPausa = QStringLiteral(
    "Seleccione <Terminar> para ignorar resultados,<Interrumpir> para considerarlos,o <Continuar> para "
    "proseguir ejecución");

// Which of Detener, Continuar, Interrumpir, Terminar are offered.
QString Ofrecidos(const PantallaRep& p) {
  QString s;
  for (QPushButton* b : {p.BDetener, p.BContinuar, p.BInterrumpir, p.BTerminar})
    if (!b->isHidden()) s += b->text().left(1);
  return s;
}
}  // namespace

class MonitorTest : public QObject {
  Q_OBJECT
 private slots:
  void textoReloj_data() {
    QTest::addColumn<long>("segundos");
    QTest::addColumn<QString>("texto");
    QTest::newRow("cero") << 0L << "0:00:00";
    QTest::newRow("un minuto") << 60L << "0:01:00";
    QTest::newRow("sin horas") << 3599L << "0:59:59";
    QTest::newRow("hora sin rellenar") << 3907L << "1:05:07";
    QTest::newRow("diez horas") << 36000L << "10:00:00";
  }
  void textoReloj() {
    QFETCH(long, segundos);
    QFETCH(QString, texto);
    QCOMPARE(QString::fromStdString(TextoReloj(segundos)), texto);
  }

  // Each row: the buttons pressed after the panel opened, then what the run
  // control holds and which buttons are offered.
  void botones_data() {
    QTest::addColumn<QString>("pulsados");
    QTest::addColumn<QString>("pedidos");  // D C I T set in the run control
    QTest::addColumn<QString>("ofrecidos");
    QTest::addColumn<QString>("estado");
    QTest::addColumn<int>("nCorrida");
    QTest::newRow("abierto") << ""
                             << ""
                             << "D" << kAvisoDetener << 4;
    QTest::newRow("detener") << "D"
                             << "D"
                             << "CIT" << kAvisoPausa << 4;
    // The status line keeps the pause text after Continuar.
    QTest::newRow("detener continuar") << "DC"
                                       << "DC"
                                       << "D" << kAvisoPausa << 4;
    QTest::newRow("detener interrumpir") << "DI"
                                         << "DI"
                                         << "CIT" << kAvisoPausa << 4;
    QTest::newRow("detener terminar") << "DT"
                                      << "DT"
                                      << "CIT" << kAvisoPausa << 0;
  }
  void botones() {
    QFETCH(QString, pulsados);
    QFETCH(QString, pedidos);
    QFETCH(QString, ofrecidos);
    QFETCH(QString, estado);
    QFETCH(int, nCorrida);

    QWidget ventana;
    ventana.resize(500, 400);
    PantallaRep p(&ventana);
    ControlCorrida ctl;
    ctl.NCorrida = 4;
    QString linea;
    p.FijaControl(&ctl);
    p.FijaEstado([&](const QString& t) { linea = t; });
    ventana.show();
    QVERIFY(QTest::qWaitForWindowExposed(&ventana));
    QVERIFY(p.isHidden());

    p.AbrePanelCorrida();
    QVERIFY(!p.isHidden());
    for (QChar c : pulsados) {
      QPushButton* b = c == 'D'   ? p.BDetener
                       : c == 'C' ? p.BContinuar
                       : c == 'I' ? p.BInterrumpir
                                  : p.BTerminar;
      QVERIFY2(!b->isHidden(), "a hidden button cannot be pressed");
      QTest::mouseClick(b, Qt::LeftButton);
    }
    QString hechos;
    if (ctl.PidDetener) hechos += 'D';
    if (ctl.PidContinuar) hechos += 'C';
    if (ctl.PidInterrumpir) hechos += 'I';
    if (ctl.PidTerminar) hechos += 'T';
    QCOMPARE(hechos, pedidos);
    QCOMPARE(Ofrecidos(p), ofrecidos);
    QCOMPARE(linea, estado);
    QCOMPARE(int(ctl.NCorrida), nCorrida);
    // The panel moves the focus to the default button of what it now offers.
    if (pulsados.endsWith('D')) QCOMPARE(QApplication::focusWidget(), p.BContinuar);
    if (ofrecidos == "D") QCOMPARE(QApplication::focusWidget(), p.BDetener);
  }

  // Enter presses the focused default button; Escape is Interrumpir.
  void teclas() {
    QWidget ventana;
    PantallaRep p(&ventana);
    ControlCorrida ctl;
    p.FijaControl(&ctl);
    ventana.show();
    QVERIFY(QTest::qWaitForWindowActive(&ventana));
    p.AbrePanelCorrida();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!ctl.PidInterrumpir);  // not offered before Detener
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(ctl.PidDetener);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(ctl.PidInterrumpir);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(ctl.PidContinuar);
    QCOMPARE(Ofrecidos(p), QStringLiteral("D"));
  }

  // A new repetition offers Detener again, whatever the last one left.
  void abrirDeNuevo() {
    QWidget ventana;
    PantallaRep p(&ventana);
    ControlCorrida ctl;
    QString linea;
    p.FijaControl(&ctl);
    p.FijaEstado([&](const QString& t) { linea = t; });
    ventana.show();
    p.AbrePanelCorrida();
    p.BDetener->click();
    p.CierraPanelCorrida();
    QVERIFY(p.isHidden());
    p.AbrePanelCorrida();
    QCOMPARE(Ofrecidos(p), QStringLiteral("D"));
    QCOMPARE(linea, kAvisoDetener);
    QCOMPARE(p.LVersion->text(), QStringLiteral("VADRO 4.2"));
  }

  // Ticks closer together than a screen shows are held back, never lost: the
  // panel shows the last time before it paints or closes.
  void ultimoTiempo() {
    QWidget ventana;
    PantallaRep p(&ventana);
    p.AbrePanelCorrida();
    for (long s = 13; s <= 1300; s += 13) p.MuestraTiempo(s);
    p.CierraPanelCorrida();
    QCOMPARE(p.LTiempo->text(), QStringLiteral("0:21:40"));
    p.AbrePanelCorrida();
    for (long s = 13; s <= 130; s += 13) p.MuestraTiempo(s);
    p.Refresca();
    QCOMPARE(p.LTiempo->text(), QStringLiteral("0:02:10"));
  }

  // Outside a run the buttons have nothing to write to.
  void sinCorrida() {
    PantallaRep p(nullptr);
    p.BDetener->click();
    p.BTerminar->click();
    QCOMPARE(Ofrecidos(p), QStringLiteral("CIT"));
  }

  void captura() {
    QWidget ventana;
    ventana.resize(480, 330);
    PantallaRep p(&ventana);
    ventana.show();
    QVERIFY(QTest::qWaitForWindowExposed(&ventana));
    p.AbrePanelCorrida();
    p.MuestraCorrida(12);
    p.MuestraTiempo(3907);
    QCOMPARE(p.LCorrida->text(), QStringLiteral("12"));
    QCOMPARE(p.LTiempo->text(), QStringLiteral("1:05:07"));
    prueba::GuardaCaptura(&p, QStringLiteral("monitor"));
    QImage img = p.grab().toImage();
    QCOMPARE(img.size(), QSize(265, 153));
    // Text in the time label; nothing where the hidden Terminar sits.
    auto oscuros = [&](QRect r) {
      int n = 0;
      for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) n += qGray(img.pixel(x, y)) < 100;
      return n;
    };
    QVERIFY(oscuros(QRect(168, 80, 60, 16)) > 20);
    QCOMPARE(oscuros(QRect(8, 112, 75, 25)), 0);
    QVERIFY(oscuros(QRect(104, 112, 75, 25)) > 20);
  }
};

QTEST_MAIN(MonitorTest)
#include "monitor_test.moc"
