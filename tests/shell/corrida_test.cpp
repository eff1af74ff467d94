// The run command end to end: the results file and question 00530, the run
// monitor's buttons pressed during real runs, and the window left idle
// whatever way the run ends.
#include "run/corrida.h"

#include <QtTest>
#include <functional>
#include <sstream>

#include "animation/tform3.h"
#include "cli/lote.h"
#include "common/numeros.h"
#include "dialogs/tsemilla.h"
#include "guisupport/capturas.h"
#include "shell/interfazqt.h"
#include "shell/ventana.h"
#include "shell/vistaqt.h"
#include "support/archivos.h"

using namespace vadro;
using prueba::Ventana;

Q_DECLARE_METATYPE(vadro::Boton)

namespace {

const char* const kEjemplo = VADRO_SOURCE_DIR "/examples/paradero-aislado.dat";
const QString kAvisoPausa = QStringLiteral(
    "Seleccione <Terminar> para ignorar resultados,<Interrumpir> para considerarlos,o <Continuar> para "
    "proseguir ejecución");

// Steps run from the event loop while the run polls: each waits for its
// condition, then acts.
class Guion : public QObject {
 public:
  struct Paso {
    std::function<bool()> cuando;
    std::function<void()> haz;
  };
  Guion(ControlCorrida& ctl, std::vector<Paso> pasos) : pasos_(std::move(pasos)) {
    // A step that never comes must fail the test, not hang it in a pause.
    vence_.setSingleShot(true);
    connect(&vence_, &QTimer::timeout, this, [this, &ctl] {
      vencido_ = true;
      ctl.PidTerminar = true;
      ctl.NCorrida = 0;
    });
    vence_.start(30000);
    reloj_.setInterval(0);
    connect(&reloj_, &QTimer::timeout, this, [this] {
      if (hechos_ < pasos_.size() && pasos_[hechos_].cuando()) {
        esperas_ = 0;
        pasos_[hechos_++].haz();
      }
    });
    // The run waits for events only while it is paused.
    QAbstractEventDispatcher* d = QAbstractEventDispatcher::instance();
    connect(d, &QAbstractEventDispatcher::aboutToBlock, this, [this] { ++esperas_; });
    reloj_.start();
  }
  size_t Hechos() const { return hechos_; }
  bool Vencido() const { return vencido_; }
  // The run has waited for events since the last step: it is paused. (A
  // person cannot press a button in the same pass of the poll that showed it.)
  bool EnPausa() const { return esperas_ > 0; }

 private:
  QTimer reloj_, vence_;
  bool vencido_ = false;
  std::vector<Paso> pasos_;
  size_t hechos_ = 0;
  int esperas_ = 0;
};

bool MenusHabilitados(TForm1& f) {
  for (QAction* a : {f.Entrada1, f.Parmetros1, f.Correr1, f.Resultados1, f.N2})
    if (!a->isEnabled()) return false;
  return true;
}

// The window is idle again: monitor closed, menus and window enabled.
void VerificaReposo(TForm1& f) {
  QVERIFY(!f.EnCorrida());
  QVERIFY(f.Pantalla_rep->isHidden());
  QVERIFY(f.isEnabled());
  QVERIFY(MenusHabilitados(f));
  QVERIFY(f.Control().enCurso == nullptr);
}

QPushButton* BotonDe(QWidget* w, const QString& texto) {
  for (QPushButton* b : w->findChildren<QPushButton*>())
    if (b->text() == texto) return b;
  return nullptr;
}

}  // namespace

class CorridaTest : public QObject {
  Q_OBJECT
  QString carpeta_;

  // A window with the example accepted, `nrep` repetitions and a results
  // file named in the working folder.
  std::unique_ptr<Ventana> Prepara(int nrep) {
    auto v = std::make_unique<Ventana>();
    v->ParaCorrer(kEjemplo, nrep, carpeta_ + "/salida.res");
    v->g.mensajes.clear();
    return v;
  }

 private slots:
  void init() { carpeta_ = prueba::CarpetaDeTrabajo(); }
  void cleanup() { prueba::CierraVentanas(); }

  void respuestas00530_data() {
    QTest::addColumn<Boton>("respuesta");
    QTest::addColumn<QString>("resultado");
    QTest::newRow("si anexa") << Boton::Si << "anexado";
    QTest::newRow("no reemplaza") << Boton::No << "reemplazado";
    QTest::newRow("cancelar") << Boton::Cancelar << "intacto";
    QTest::newRow("sin respuesta") << Boton::Ninguno << "intacto";
  }
  void respuestas00530() {
    QFETCH(Boton, respuesta);
    QFETCH(QString, resultado);
    auto v = Prepara(2);
    const QString archivo = carpeta_ + "/salida.res";
    const QByteArray viejo = "INFORME ANTERIOR\r\n";
    prueba::EscribeBytes(archivo, viejo);
    v->g.respuestas = {respuesta};
    v->f->Correr2->trigger();
    QCOMPARE(v->g.Codigos(), std::vector<std::string>{"00530"});
    QVERIFY(v->pedidos.empty());
    const QByteArray ahora = prueba::LeeBytes(archivo);
    if (resultado == "intacto") {
      QCOMPARE(ahora, viejo);
    } else {
      QVERIFY(ahora.contains("( Promedio de 2 corridas )"));
      QCOMPARE(ahora.startsWith(viejo), resultado == "anexado");
      QVERIFY(!ahora.mid(1).contains(viejo));
    }
    VerificaReposo(*v->f);
  }

  // No file named yet: the run asks for one (a new name is accepted).
  void sinArchivoNombrado() {
    auto v = Prepara(2);
    v->cfg.ArchRes.clear();
    v->f->Correr2->trigger();  // cancelled
    QCOMPARE(v->pedidos.size(), size_t(1));
    QVERIFY(!v->pedidos[0].first.debeExistir);
    QVERIFY(v->g.Codigos().empty());
    QVERIFY(v->cfg.ArchRes.empty());

    const QString nuevo = carpeta_ + "/nuevo.res";
    v->archivos = {nuevo};
    v->f->Correr2->trigger();
    QVERIFY(prueba::LeeBytes(nuevo).contains("( Promedio de 2 corridas )"));
    QCOMPARE(QString::fromStdString(v->cfg.ArchRes), nuevo);
    QVERIFY(v->g.Codigos().empty());  // a new file asks nothing
    // The next run offers the same file; the last results are that file.
    QCOMPARE(v->f->NombreOpenResult(), nuevo);
    VerificaReposo(*v->f);
  }

  // A results file that cannot be created stops the command with the failure's
  // wording, before anything runs.
  void archivoQueNoSePuedeCrear() {
    auto v = Prepara(1);
    v->cfg.ArchRes = (carpeta_ + "/no-hay/salida.res").toStdString();
    v->f->Correr2->trigger();
    QCOMPARE(v->g.errores.size(), size_t(1));
    QVERIFY(v->g.Codigos().empty());  // no 00570: nothing ran
    QVERIFY(!QFile::exists(carpeta_ + "/no-hay"));
    VerificaReposo(*v->f);
    QVERIFY(!v->f->EnCorrida());
  }

  // Buttons of the run monitor pressed during a run, in repetition `en`.
  void controlDeCorrida_data() {
    QTest::addColumn<int>("nrep");
    QTest::addColumn<int>("en");
    QTest::addColumn<QString>("segundo");  // after Detener
    QTest::addColumn<QString>("informe");  // "" none, else a text it holds
    QTest::newRow("continuar") << 1 << 1 << "Continuar"
                               << "RESUMEN DETALLADO";
    QTest::newRow("interrumpir una") << 1 << 1 << "Interrumpir"
                                     << "RESUMEN DETALLADO";
    QTest::newRow("terminar una") << 1 << 1 << "Terminar"
                                  << "";
    QTest::newRow("continuar varias") << 3 << 2 << "Continuar"
                                      << "( Promedio de 3 corridas )";
    QTest::newRow("interrumpir la primera de tres") << 3 << 1 << "Interrumpir"
                                                    << "";
    QTest::newRow("interrumpir la segunda de tres") << 3 << 2 << "Interrumpir"
                                                    << "( Promedio de 1 corridas )";
    QTest::newRow("terminar la segunda de tres") << 3 << 2 << "Terminar"
                                                 << "";
  }
  void controlDeCorrida() {
    QFETCH(int, nrep);
    QFETCH(int, en);
    QFETCH(QString, segundo);
    QFETCH(QString, informe);
    auto v = Prepara(nrep);
    TForm1& f = *v->f;
    PantallaRep& p = *f.Pantalla_rep;
    v->g.respuestas = {Boton::Si};  // 00570: with the per-bus detail
    const QString archivo = carpeta_ + "/salida.res";
    bool enPausa = false;
    Guion guion(f.Control(), {
                                 {[&] { return !p.isHidden() && p.LCorrida->text() == QString::number(en); },
                                  [&] { QTest::mouseClick(p.BDetener, Qt::LeftButton); }},
                                 {[&] { return guion.EnPausa(); },
                                  [&] {
                                    // Paused: the window answers, the run holds it, the menus stay off.
                                    enPausa = f.EnCorrida() && f.isEnabled() && !MenusHabilitados(f) &&
                                              !f.close() && f.StatusLine->text() == kAvisoPausa &&
                                              !p.BContinuar->isHidden();
                                    QPushButton* b = segundo == "Continuar"  ? p.BContinuar
                                                     : segundo == "Terminar" ? p.BTerminar
                                                                             : p.BInterrumpir;
                                    QTest::mouseClick(b, Qt::LeftButton);
                                    if (segundo == "Continuar")
                                      enPausa = enPausa && f.StatusLine->text() == kAvisoPausa;
                                  }},
                             });
    f.Correr2->trigger();
    QVERIFY(!guion.Vencido());
    QCOMPARE(guion.Hechos(), size_t(2));
    QVERIFY(enPausa);
    const QByteArray escrito = prueba::LeeBytes(archivo);
    if (informe.isEmpty()) {
      QVERIFY(!QFile::exists(archivo));
    } else {
      QVERIFY2(escrito.contains(informe.toLatin1()), escrito.left(2000).constData());
    }
    // One repetition asks for the detail before its report.
    const bool detalle = nrep == 1 && !informe.isEmpty();
    QCOMPARE(v->g.Codigos(), detalle ? std::vector<std::string>{"00570"} : std::vector<std::string>{});
    VerificaReposo(f);
    QVERIFY(f.isVisible());
  }

  // A seed fixed in Ejecutar > Semilla...: the window's run on every core
  // writes the report vadro-lote writes on one thread with that seed, and
  // the monitor and the status line name the seed.
  void semillaFijadaComoVadroLote() {
    auto v = Prepara(20);
    TForm1& f = *v->f;
    f.Semilla1->trigger();
    auto* d = f.findChild<TSemilla*>();
    QVERIFY(d && d->isVisible() && !f.isEnabled());
    d->Fija->setChecked(true);
    d->Valor->setText(QStringLiteral("99999999999"));  // beyond 32 bits
    d->BAceptar->click();
    QCOMPARE(v->g.errores.size(), size_t(1));
    QVERIFY(d->isVisible());
    d->Valor->setText(QStringLiteral("4000000000"));
    prueba::GuardaCaptura(d, QStringLiteral("semilla"));
    d->BAceptar->click();
    QTRY_VERIFY(f.findChild<TSemilla*>() == nullptr);
    QVERIFY(f.isEnabled());
    QVERIFY(f.Control().semillaFijada);
    QCOMPARE(f.Control().semillaCorrida, 4000000000u);

    QString semillaEnMonitor;
    Guion guion(f.Control(), {{[&] { return !f.Pantalla_rep->isHidden(); },
                               [&] {
                                 semillaEnMonitor = f.Pantalla_rep->LSemilla->text();
                                 prueba::GuardaCaptura(&f, QStringLiteral("principal-monitor-semilla"));
                               }}});
    f.Correr2->trigger();
    QCOMPARE(semillaEnMonitor, QStringLiteral("Semilla de la corrida: 4000000000"));
    const QString archivo = carpeta_ + "/salida.res";
    QCOMPARE(f.StatusLine->text(), QStringLiteral("Informe escrito en %1 (semilla 4000000000)").arg(archivo));

    OpcionesLote op;
    op.configuracion = kEjemplo;
    op.salida = (carpeta_ + "/lote.res").toStdString();
    op.semilla = 4000000000u;
    op.repeticiones = 20;
    op.hilos = 1;
    std::ostringstream err;
    QCOMPARE(EjecutaLote(op, err), kSalidaInforme);
    QCOMPARE(prueba::SinFechaHora(prueba::LeeBytes(archivo).toStdString()),
             prueba::SinFechaHora(prueba::LeeBytes(QString::fromStdString(op.salida)).toStdString()));
    VerificaReposo(f);

    // Back to the clock: the next run takes a new seed and says which.
    f.Semilla1->trigger();
    d = f.findChild<TSemilla*>();
    QVERIFY(d);
    d->DelReloj->setChecked(true);
    d->BAceptar->click();
    QTRY_VERIFY(f.findChild<TSemilla*>() == nullptr);
    QVERIFY(!f.Control().semillaFijada);
    v->g.respuestas = {Boton::No};  // 00530: replace
    f.Correr2->trigger();
    QVERIFY(f.StatusLine->text().endsWith(QStringLiteral("(semilla %1)").arg(f.Control().semillaCorrida)));
  }

  // The monitor ends on the run's last simulated time, never on the last
  // tick's nor on an earlier run's; the next run starts again from 0.
  void tiempoFinalEnElMonitor() {
    auto v = Prepara(1);
    TForm1& f = *v->f;
    f.Control().semillaFijada = true;
    f.Control().semillaCorrida = 77;
    v->g.respuestas = {Boton::No};  // 00570
    f.Correr2->trigger();
    VerificaReposo(f);

    // The same repetition through the driver alone gives its final clock.
    Configuracion cfg = v->cfg;
    ControlCorrida ctl;
    ctl.NRep = 1;
    ctl.semillaFijada = true;
    ctl.semillaCorrida = 77;
    prueba::InterfazGrabadora ui;
    CorridaPreparada c;
    QVERIFY(PreparaCorrida(cfg, ctl, ui, c));
    AcumuladorCorridas ac(1, cfg.dp.N);
    CorreRepeticiones(c, ctl, ui, ac, OpcionesRepeticiones{});
    const QString final = QString::fromStdString(TextoReloj(static_cast<long>(Round(c.motor.reloj))));
    QVERIFY(final != QStringLiteral("0:00:00"));
    QCOMPARE(f.Pantalla_rep->LTiempo->text(), final);

    // Opened again, the monitor shows 0, not the time the last run reached.
    f.Vista().AbrePanelCorrida();
    QCOMPARE(f.Pantalla_rep->LTiempo->text(), QStringLiteral("0:00:00"));
    f.Vista().CierraPanelCorrida();
  }

  // Sin Animación in the animation window: the run goes on under the monitor
  // and the animation item is unticked.
  void sinAnimacion() {
    auto v = Prepara(1);
    TForm1& f = *v->f;
    f.SimAnimM->trigger();
    QVERIFY(v->cfg.SimAnim);
    TForm3* f3 = f.Form3();
    f3->findChild<QSpinBox*>()->setValue(6);
    v->g.respuestas = {Boton::No};
    bool monitor = false;
    Guion guion(
        f.Control(),
        {
            {[&] { return f3->isVisible() && f.Control().enCurso && f.Control().enCurso->nSalidos > 0; },
             [&] { BotonDe(f3, QStringLiteral("Detener"))->click(); }},
            {[&] {
               QPushButton* b = BotonDe(f3, QStringLiteral("Sin Animación"));
               return guion.EnPausa() && b && b->isVisible() && b->isEnabled();
             },
             [&] { BotonDe(f3, QStringLiteral("Sin Animación"))->click(); }},
            {[&] { return true; },
             [&] {
               monitor = !f.Pantalla_rep->isHidden() && !f3->isVisible() && !f.SimAnimM->isChecked() &&
                         f.isEnabled();
             }},
        });
    f.Correr2->trigger();
    QVERIFY(!guion.Vencido());
    QCOMPARE(guion.Hechos(), size_t(3));
    QVERIFY(monitor);
    QVERIFY(!v->cfg.SimAnim);
    QVERIFY(prueba::LeeBytes(carpeta_ + "/salida.res").size() > 1000);
    VerificaReposo(f);
    QVERIFY(!f3->isVisible());
  }
};

QTEST_MAIN(CorridaTest)
#include "corrida_test.moc"
