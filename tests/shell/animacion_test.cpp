// An animated run of the example as the user drives it: the speed chosen from
// the Ejecutar menu, and Detener answered within a tenth of a second at every
// speed (the run is paused, waiting for Continuar, Terminar or Interrumpir).
#include <QAbstractEventDispatcher>
#include <QElapsedTimer>
#include <QPushButton>
#include <QtTest>
#include <atomic>
#include <chrono>
#include <thread>

#include "animation/tform3.h"
#include "shell/ventana.h"

using namespace vadro;
using prueba::Ventana;

namespace {

QPushButton* BotonDe(QWidget* w, const char* nombre) {
  return w->findChild<QPushButton*>(QLatin1String(nombre));
}

}  // namespace

class AnimacionTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { QDir::setCurrent(QString::fromStdString(prueba::CarpetaTemporal())); }

  void detenerResponde_data() {
    QTest::addColumn<int>("velocidad");
    QTest::newRow("0, la más lenta") << 0;
    QTest::newRow("3") << 3;
    QTest::newRow("6, sin pausas") << 6;
  }
  void detenerResponde() {
    QFETCH(int, velocidad);
    Ventana v;
    v.Acepta(VADRO_SOURCE_DIR "/examples/paradero-con-semaforos.dat");
    v.cfg.ArchRes = QDir::current().filePath(QStringLiteral("salida.res")).toStdString();
    TForm1& f = *v.f;
    f.Velocidad1->actions().at(velocidad)->trigger();
    f.SimAnimM->trigger();
    TForm3* f3 = f.Form3();
    QCOMPARE(f3->Velocidad(), velocidad);

    // The click comes from outside, as a person's does, at a moment the run
    // does not choose: a thread posts it a while after the animation shows.
    // The run is paused when it waits for events; Terminar then ends it.
    using Reloj = std::chrono::steady_clock;
    std::atomic<bool> animando{false};
    std::atomic<Reloj::rep> clic{0};
    QPushButton* detener = BotonDe(f3, "BDetener");
    std::thread persona([&] {
      while (!animando) std::this_thread::sleep_for(std::chrono::milliseconds(1));
      std::this_thread::sleep_for(std::chrono::milliseconds(150));
      const QPoint c = detener->rect().center();
      clic = Reloj::now().time_since_epoch().count();
      QCoreApplication::postEvent(
          detener, new QMouseEvent(QEvent::MouseButtonPress, c, detener->mapToGlobal(c), Qt::LeftButton,
                                   Qt::LeftButton, Qt::NoModifier));
      QCoreApplication::postEvent(
          detener, new QMouseEvent(QEvent::MouseButtonRelease, c, detener->mapToGlobal(c), Qt::LeftButton,
                                   Qt::NoButton, Qt::NoModifier));
    });
    long long respuesta = -1;
    bool terminado = false, detenida = false;
    QAbstractEventDispatcher* d = QAbstractEventDispatcher::instance();
    QMetaObject::Connection espera = connect(d, &QAbstractEventDispatcher::aboutToBlock, this, [&] {
      if (clic && respuesta < 0)
        respuesta = std::chrono::duration_cast<std::chrono::milliseconds>(Reloj::now().time_since_epoch() -
                                                                          Reloj::duration(clic.load()))
                        .count();
    });
    QTimer guion;
    guion.setInterval(0);
    connect(&guion, &QTimer::timeout, this, [&] {
      if (f3->isVisible() && f.Control().enCurso) animando = true;
      if (respuesta >= 0 && !terminado) {
        detenida = BotonDe(f3, "BTerminar")->isVisible() && f.EnCorrida();
        BotonDe(f3, "BTerminar")->click();
        terminado = true;
      }
    });
    QTimer vence;
    vence.setSingleShot(true);
    connect(&vence, &QTimer::timeout, this, [&] {
      f.Control().PidTerminar = true;
      f.Control().NCorrida = 0;
    });
    guion.start();
    vence.start(30000);
    f.Correr2->trigger();
    animando = true;  // a run that ended first lets the thread finish
    persona.join();
    disconnect(espera);
    QVERIFY(terminado);
    QVERIFY(detenida);
    QVERIFY2(respuesta < 100, qPrintable(QString::number(respuesta)));
    QVERIFY(!f3->isVisible());
    QVERIFY(f.isEnabled());
  }
};

QTEST_MAIN(AnimacionTest)
#include "animacion_test.moc"
