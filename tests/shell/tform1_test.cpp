// The main window: its commands with their refusals and questions, the
// repetitions panel and the animation tick, hints and captions by number and
// the dumps, the status line, the About box and the results viewer.
#include <QtTest>

#include "animation/tform3.h"
#include "common/codificacion.h"
#include "controls/tbigtext.h"
#include "controls/tnumedit.h"
#include "dialogs/dialogodatos.h"
#include "dialogs/tconfig.h"
#include "dialogs/tsemilla.h"
#include "guisupport/capturas.h"
#include "shell/panelactual.h"
#include "shell/preferencias.h"
#include "shell/ventana.h"
#include "shell/vistaqt.h"

using namespace vadro;
using prueba::Ventana;

Q_DECLARE_METATYPE(vadro::Boton)

namespace {

QByteArray Win(const char* utf8) {
  return QByteArray::fromStdString(Utf8AWin1252(utf8));
}

QStringList Lineas(const QString& ruta) {
  QString t = QString::fromStdString(Win1252AUtf8(prueba::LeeBytes(ruta).toStdString()));
  QStringList l = t.split(QStringLiteral("\r\n"));
  if (!l.isEmpty() && l.last().isEmpty()) l.removeLast();
  return l;
}

bool MenusHabilitados(TForm1& f) {
  for (QAction* a : {f.Entrada1, f.Parmetros1, f.Correr1, f.Resultados1, f.N2})
    if (!a->isEnabled()) return false;
  return true;
}
bool MenusDeshabilitados(TForm1& f) {
  for (QAction* a : {f.Entrada1, f.Parmetros1, f.Correr1, f.Resultados1, f.N2})
    if (a->isEnabled()) return false;
  return true;
}

void CierraOtras(QWidget* principal) {
  for (QWidget* w : prueba::OtrasVentanas(principal)) w->close();
  QTest::qWait(1);
}

}  // namespace

class TForm1Test : public QObject {
  Q_OBJECT
  QString carpeta_;

 private slots:
  void init() {
    // Dumps and files of each test go to a fresh working folder.
    carpeta_ = prueba::CarpetaDeTrabajo();
  }
  void cleanup() { prueba::CierraVentanas(); }

  void rechazos_data() {
    QTest::addColumn<QString>("comando");
    QTest::addColumn<QString>("codigo");
    QTest::newRow("ejecutar") << "Correr2"
                              << "00010";
    QTest::newRow("modificar") << "Modificar1"
                               << "00110";
    QTest::newRow("temporales") << "Temporales1"
                                << "00110";
    QTest::newRow("ultima sin archivo") << "ltimaejecucin1"
                                        << "00050";
  }
  void rechazos() {
    QFETCH(QString, comando);
    QFETCH(QString, codigo);
    Ventana v;
    QAction* a = comando == "Correr2"       ? v.f->Correr2
                 : comando == "Modificar1"  ? v.f->Modificar1
                 : comando == "Temporales1" ? v.f->Temporales1
                                            : v.f->ltimaejecucin1;
    a->trigger();
    QCOMPARE(v.g.Codigos(), std::vector<std::string>{codigo.toStdString()});
    QVERIFY(v.pedidos.empty());
    QVERIFY(prueba::OtrasVentanas(v.f.get()).isEmpty());
    QVERIFY(v.f->isEnabled());
    QVERIFY(!v.cfg.ConfigValida);
  }

  // The questions before new, open, defaults, ranges and exit: which answers
  // let the command go on. An unanswered question (message missing) is
  // neither Yes nor No.
  void preguntas_data() {
    QTest::addColumn<QString>("comando");
    QTest::addColumn<bool>("valida");
    QTest::addColumn<Boton>("respuesta");
    QTest::addColumn<QString>("codigo");
    QTest::addColumn<bool>("sigue");
    QTest::newRow("nuevo, no") << "nuevo" << true << Boton::No << "00030" << false;
    QTest::newRow("nuevo, si") << "nuevo" << true << Boton::Si << "00030" << true;
    QTest::newRow("nuevo, sin respuesta") << "nuevo" << true << Boton::Ninguno << "00030" << true;
    QTest::newRow("nuevo sin configuracion") << "nuevo" << false << Boton::No << "" << true;
    QTest::newRow("abrir, no") << "abrir" << true << Boton::No << "00030" << false;
    QTest::newRow("abrir, si") << "abrir" << true << Boton::Si << "00030" << true;
    QTest::newRow("abrir sin configuracion") << "abrir" << false << Boton::No << "" << true;
    QTest::newRow("defectos, si") << "defectos" << false << Boton::Si << "00240" << true;
    QTest::newRow("defectos, sin respuesta") << "defectos" << false << Boton::Ninguno << "00240" << false;
    QTest::newRow("rangos, si") << "rangos" << false << Boton::Si << "00245" << true;
    QTest::newRow("rangos, no") << "rangos" << false << Boton::No << "00245" << false;
    QTest::newRow("salir, si") << "salir" << false << Boton::Si << "00020" << true;
    QTest::newRow("salir, sin respuesta") << "salir" << false << Boton::Ninguno << "00020" << false;
  }
  void preguntas() {
    QFETCH(QString, comando);
    QFETCH(bool, valida);
    QFETCH(Boton, respuesta);
    QFETCH(QString, codigo);
    QFETCH(bool, sigue);
    Ventana v;
    v.cfg.ConfigValida = valida;
    v.g.respuestas = {respuesta};
    TForm1& f = *v.f;
    QAction* a = comando == "nuevo"      ? f.Nuevo1
                 : comando == "abrir"    ? f.Abrir1
                 : comando == "defectos" ? f.Pordefecto1
                 : comando == "rangos"   ? f.Minmax
                                         : f.Salir1;
    a->trigger();
    std::vector<std::string> esperados;
    if (!codigo.isEmpty()) esperados.push_back(codigo.toStdString());
    QCOMPARE(v.g.Codigos(), esperados);
    bool siguio;
    if (comando == "abrir") {
      // It goes on to the file dialog (cancelled here).
      siguio = v.pedidos.size() == 1;
      if (siguio) QCOMPARE(v.pedidos[0].first.titulo, QStringLiteral("Abrir archivo de configuración"));
    } else if (comando == "salir") {
      siguio = !f.isVisible();
    } else {
      // The dialog is open over the disabled main window.
      siguio = !prueba::OtrasVentanas(&f).isEmpty();
      QCOMPARE(f.isEnabled(), !siguio);
    }
    QCOMPARE(siguio, sigue);
    CierraOtras(&f);
    QTRY_COMPARE(f.isEnabled(), true);
  }

  void abrirConfiguracion() {
    Ventana v;
    const QString ejemplo = QStringLiteral(VADRO_SOURCE_DIR "/examples/paradero-aislado.dat");
    v.archivos = {ejemplo};
    v.f->Abrir1->trigger();
    const DialogoArchivo& d = v.pedidos.at(0).first;
    QCOMPARE(d.extension, QStringLiteral("dat"));
    QCOMPARE(d.filtros.value(0), QStringLiteral("Archivos de datos (*.dat)"));
    QVERIFY(d.debeExistir);
    QCOMPARE(QString::fromStdString(v.cfg.ArchDat), ejemplo);
    QCOMPARE(prueba::OtrasVentanas(v.f.get()).size(), 1);
    QVERIFY(!v.f->isEnabled());
    CierraOtras(v.f.get());
    QTRY_VERIFY(v.f->isEnabled());
    // Closing the dialog by its close box accepts nothing.
    QVERIFY(!v.cfg.ConfigValida);
    v.f->Correr2->trigger();
    QCOMPARE(v.g.Codigos().back(), std::string("00010"));
  }

  // A file that cannot be read shows its failure; the window goes on.
  void abrirArchivoQueFalla() {
    Ventana v;
    v.archivos = {carpeta_ + "/no-existe.dat"};
    v.f->Abrir1->trigger();
    QCOMPARE(v.g.errores.size(), size_t(1));
    QVERIFY(prueba::OtrasVentanas(v.f.get()).isEmpty());
    QVERIFY(v.f->isEnabled());
    QVERIFY(MenusHabilitados(*v.f));
  }

  // A file edited by hand: the values the dialogs would not take are listed
  // as information, and a line that cannot be read is named.
  void abrirArchivoFueraDeLimites() {
    Ventana v;
    std::vector<std::string> l = ParteLineas(LeeArchivo(VADRO_SOURCE_DIR "/examples/paradero-aislado.dat"));
    l[11] = "14";  // tsim
    l[43] = "-1";  // BETA0
    std::string texto;
    for (const std::string& x : l) texto += x + "\r\n";
    const QString ruta = carpeta_ + "/fuera.dat";
    prueba::EscribeBytes(ruta, QByteArray::fromStdString(texto));
    v.archivos = {ruta};
    v.f->Abrir1->trigger();
    QCOMPARE(v.g.mensajes.size(), size_t(1));
    QCOMPARE(v.g.mensajes[0].codigo, std::string("00205"));
    QCOMPARE(v.g.mensajes[0].tipo, 'I');
    QCOMPARE(v.g.mensajes[0].detalle,
             std::string("tsim (línea 12) = 14, límites 15..90\nBETA0 (línea 44) = -1, límites 0..10"));
    CierraOtras(v.f.get());
    QTRY_VERIFY(v.f->isEnabled());

    l[11] = "x#7q";
    texto.clear();
    for (const std::string& x : l) texto += x + "\r\n";
    prueba::EscribeBytes(ruta, QByteArray::fromStdString(texto));
    v.archivos = {ruta};
    v.f->Abrir1->trigger();
    QCOMPARE(v.g.errores.back(),
             "'x#7q' is not a valid floating point value (" + ruta.toStdString() + ", línea 12)");
  }

  void guardar() {
    Ventana v;
    v.Acepta(VADRO_SOURCE_DIR "/examples/paradero-aislado.dat");
    v.cfg.ArchDat = VADRO_SOURCE_DIR "/examples/paradero-aislado.dat";  // as the open command leaves it
    const QString destino = carpeta_ + "/copia.dat";
    prueba::EscribeBytes(destino, "viejo");
    // An existing file is replaced only after a question naming it: No goes
    // back to the dialog, and the next name is taken.
    v.archivos = {destino, destino};
    v.g.respuestas = {Boton::No, Boton::Si};
    v.f->Guardar1->trigger();
    QCOMPARE(v.pedidos.at(0).first.titulo, QStringLiteral("Guardar archivo de configuración"));
    QVERIFY(v.pedidos.at(0).first.guardar);
    QCOMPARE(v.pedidos.at(0).second, QStringLiteral(VADRO_SOURCE_DIR "/examples/paradero-aislado.dat"));
    QCOMPARE(v.g.Codigos(), (std::vector<std::string>{"00060", "00060"}));
    QCOMPARE(QString::fromStdString(v.g.mensajes[0].detalle), destino);
    QCOMPARE(Lineas(destino).size(), kLineasConfig);
    QCOMPARE(prueba::LeeBytes(destino).toStdString(), TextoConfig(v.cfg));
    QCOMPARE(QString::fromStdString(v.cfg.ArchDat), destino);

    // A folder that does not exist: the failure's box, nothing else.
    v.archivos = {carpeta_ + "/falta/copia.dat"};
    v.f->Guardar1->trigger();
    QCOMPARE(v.g.errores.size(), size_t(1));
    QVERIFY(v.f->isEnabled());
  }

  // Open, accept, then a new configuration: saving it offers no name, and
  // the file opened before is replaced only after the question.
  void nuevaNoSeGuardaSobreLaAbierta() {
    Ventana v;
    const QString abierta = carpeta_ + "/semaforos.dat";
    QVERIFY(QFile::copy(QStringLiteral(VADRO_SOURCE_DIR "/examples/paradero-con-semaforos.dat"), abierta));
    const QByteArray antes = prueba::LeeBytes(abierta);
    v.archivos = {abierta};
    v.f->Abrir1->trigger();
    auto* d = qobject_cast<DialogoDatos*>(prueba::OtrasVentanas(v.f.get()).value(0));
    QVERIFY(d);
    d->OKBtn()->click();
    QTRY_VERIFY(v.f->isEnabled());
    QVERIFY(v.cfg.ConfigValida);

    v.g.respuestas = {Boton::Si};  // 00030
    v.f->Nuevo1->trigger();
    QVERIFY(v.cfg.ArchDat.empty());
    CierraOtras(v.f.get());
    QTRY_VERIFY(v.f->isEnabled());
    v.archivos = {abierta, std::nullopt};
    v.g.respuestas = {Boton::No};  // 00060
    v.f->Guardar1->trigger();
    QCOMPARE(v.pedidos.back().second, QString());
    QCOMPARE(v.g.Codigos().back(), std::string("00060"));
    QCOMPARE(prueba::LeeBytes(abierta), antes);
  }

  // The close box asks as Salir does; No keeps the window.
  void cajaDeCierre() {
    Ventana v;
    v.g.respuestas = {Boton::No};
    QVERIFY(!v.f->close());
    QVERIFY(v.f->isVisible());
    QCOMPARE(v.g.Codigos(), std::vector<std::string>{"00020"});
    v.g.respuestas = {Boton::Si};
    QVERIFY(v.f->close());
    QVERIFY(!v.f->isVisible());
  }

  // The notice a field gives on the status line goes with the dialog
  // cancelled (Cancelar, Escape, the close box): the line is as it was
  // before the dialog opened. Accepted, the line says so.
  void estadoTrasCancelar() {
    Ventana v;
    v.Acepta(VADRO_SOURCE_DIR "/examples/paradero-aislado.dat");
    v.f->Estado(QStringLiteral("Antes del diálogo"));
    enum Cierre { Boton, Escape, Caja, Aceptar };
    for (Cierre c : {Boton, Escape, Caja, Aceptar}) {
      auto* d = v.Abre<TConfig>(v.f->Modificar1);
      QVERIFY(d);
      auto* tsim = d->findChild<TNumEdit*>(QStringLiteral("tsim"));
      QVERIFY(tsim);
      d->Senala(tsim);
      tsim->setText(QStringLiteral("5"));
      QTest::keyClick(tsim, Qt::Key_Tab);
      QVERIFY2(v.f->StatusLine->text().endsWith(QStringLiteral("5 fuera de 15..90, se usa 15")),
               qPrintable(v.f->StatusLine->text()));
      if (c == Boton) QTest::mouseClick(d->CancelBtn(), Qt::LeftButton);
      if (c == Escape) QTest::keyClick(d, Qt::Key_Escape);
      if (c == Caja) d->close();
      if (c == Aceptar) QTest::mouseClick(d->OKBtn(), Qt::LeftButton);
      QPointer<TConfig> vivo(d);
      QTRY_VERIFY(!vivo && v.f->isEnabled());
      QCOMPARE(v.f->StatusLine->text(), c == Aceptar ? QString::fromStdString(TextoAceptada(v.cfg))
                                                     : QStringLiteral("Antes del diálogo"));
    }
  }

  // The window shows what is current, and keeps it up to date through the
  // commands, the dialogs and a run.
  void loQueEstaEnCurso() {
    Ventana v;
    TForm1& f = *v.f;
    PanelActual* p = f.Actual;
    QCOMPARE(p->LConfiguracion->Texto(), QStringLiteral("ninguna"));
    QCOMPARE(p->LResultados->Texto(), QStringLiteral("se pedirá al ejecutar"));
    QCOMPARE(p->LSemilla->Texto(), QStringLiteral("del reloj al ejecutar (ninguna ejecución todavía)"));
    // Before any run the seed dialog offers no last seed, not even a 0.
    auto* antes = v.Abre<TSemilla>(f.Semilla1);
    QCOMPARE(antes->Ultima->text(), QStringLiteral("Todavía no se ha ejecutado ninguna corrida."));
    QCOMPARE(antes->Valor->text(), QString());
    prueba::GuardaCaptura(antes, QStringLiteral("semilla-sin-corrida"));
    antes->BCancelar->click();
    QTRY_VERIFY(f.isEnabled());

    const QString ejemplo = carpeta_ + "/aislado.dat";
    QVERIFY(QFile::copy(QStringLiteral(VADRO_SOURCE_DIR "/examples/paradero-aislado.dat"), ejemplo));
    v.archivos = {ejemplo};
    f.Abrir1->trigger();
    QVERIFY(p->LConfiguracion->Texto().startsWith(QStringLiteral("aislado.dat, sin aceptar — «Paradero")));
    QVERIFY(p->LConfiguracion->toolTip().startsWith(ejemplo));
    qobject_cast<DialogoDatos*>(prueba::OtrasVentanas(&f).value(0))->OKBtn()->click();
    QTRY_VERIFY(p->LConfiguracion->Texto().startsWith(QStringLiteral("aislado.dat, aceptada — «")));
    // A long identification is cut at the end, never the file or its state.
    QVERIFY(p->LConfiguracion->text().startsWith(QStringLiteral("aislado.dat, aceptada")));
    QVERIFY(p->LConfiguracion->sizeHint().width() <= p->LConfiguracion->width() + 1);

    v.archivos = {carpeta_ + "/salida.res"};
    f.Abrirsalida1->trigger();
    QCOMPARE(p->LResultados->Texto(), QStringLiteral("salida.res"));
    f.Repeticiones1->trigger();
    f.SNrep->setValue(2);
    f.Button1->click();
    QCOMPARE(p->LRepeticiones->Texto(), QStringLiteral("2"));
    f.Velocidad1->actions().at(5)->trigger();
    QCOMPARE(p->LAnimacion->Texto(), QStringLiteral("no (velocidad 5 de 0 a 6)"));
    prueba::GuardaCaptura(&f, QStringLiteral("principal-actual"));

    f.Vista().FijaMsEntreSondeos(0);
    f.Correr2->trigger();
    QVERIFY(QFile::exists(carpeta_ + "/salida.res"));
    const uint32_t usada = f.Control().semillaCorrida;
    QCOMPARE(p->LSemilla->Texto(),
             QStringLiteral("del reloj al ejecutar (la última ejecución usó %1)").arg(usada));
    // The seed fixed for the next run shows as soon as it is fixed.
    auto* semilla = v.Abre<TSemilla>(f.Semilla1);
    QCOMPARE(semilla->Ultima->text(), QStringLiteral("Semilla de la última corrida: %1").arg(usada));
    QCOMPARE(semilla->Valor->text(), QString::number(usada));
    semilla->Fija->setChecked(true);
    semilla->Valor->setText(QStringLiteral("42"));
    semilla->BAceptar->click();
    QTRY_VERIFY(f.isEnabled());
    QCOMPARE(p->LSemilla->Texto(),
             QStringLiteral("42, fija para la próxima ejecución (la última usó %1)").arg(usada));
    f.Control().semillaFijada = false;
    f.SimAnimM->trigger();
    QCOMPARE(p->LAnimacion->Texto(), QStringLiteral("sí, velocidad 5 (0 a 6)"));
    QCOMPARE(p->LRepeticiones->Texto(), QStringLiteral("1"));
    // A new configuration not accepted yet is none: no file, nothing stored of it.
    v.g.respuestas = {Boton::Si};
    f.Nuevo1->trigger();
    CierraOtras(&f);
    QTRY_VERIFY(f.isEnabled());
    QCOMPARE(p->LConfiguracion->Texto(), QStringLiteral("ninguna"));
  }

  // The speed chosen before a run is the animation window's, and the next
  // session starts with it; the window's own spin edit chooses it as well.
  void velocidadRecordada() {
    Ventana v;
    TForm1& f = *v.f;
    QCOMPARE(f.Velocidad1->actions().size(), 7);
    QVERIFY(f.Velocidad1->actions().at(3)->isChecked());
    f.Velocidad1->actions().at(0)->trigger();
    QCOMPARE(f.Form3()->Velocidad(), 0);
    QCOMPARE(preferencias::Velocidad(), 0);
    f.Form3()->findChild<QSpinBox*>(QStringLiteral("SEVelocidad"))->setValue(4);
    QVERIFY(f.Velocidad1->actions().at(4)->isChecked());
    Configuracion cfg;
    TForm1 otra(cfg, &v.g);
    QCOMPARE(otra.Form3()->Velocidad(), 4);
    QVERIFY(otra.Velocidad1->actions().at(4)->isChecked());
  }

  // The last six configuration files opened or saved, newest first, under
  // Datos; one of them opens as Abrir would, and one that is gone leaves.
  void archivosRecientes() {
    Ventana v;
    TForm1& f = *v.f;
    QVERIFY(!f.Recientes1->isEnabled());
    QStringList rutas;
    for (int i = 0; i < 7; ++i) {
      rutas << carpeta_ + QStringLiteral("/p%1.dat").arg(i);
      QVERIFY(QFile::copy(QStringLiteral(VADRO_SOURCE_DIR "/examples/paradero-aislado.dat"), rutas.back()));
      v.archivos = {rutas.back()};
      f.Abrir1->trigger();
      CierraOtras(&f);
      QTRY_VERIFY(f.isEnabled());
    }
    auto visibles = [&f] {
      QList<QAction*> l;
      for (QAction* x : f.Recientes1->actions())
        if (x->isVisible()) l << x;
      return l;
    };
    QList<QAction*> a = visibles();
    QCOMPARE(a.size(), 6);
    QCOMPARE(a.first()->text(), QStringLiteral("&1  p6.dat"));
    QCOMPARE(a.first()->statusTip(), rutas[6]);
    QCOMPARE(a.last()->statusTip(), rutas[1]);

    a.at(2)->trigger();  // p4
    QCOMPARE(QString::fromStdString(v.cfg.ArchDat), rutas[4]);
    QCOMPARE(prueba::OtrasVentanas(&f).size(), 1);
    CierraOtras(&f);
    QTRY_VERIFY(f.isEnabled());
    QCOMPARE(visibles().first()->statusTip(), rutas[4]);

    QFile::remove(rutas[5]);
    for (QAction* x : visibles())
      if (x->statusTip() == rutas[5]) x->trigger();
    QCOMPARE(v.g.errores.size(), size_t(1));
    QVERIFY(prueba::OtrasVentanas(&f).isEmpty());
    QCOMPARE(visibles().size(), 5);
  }

  void archivoDeResultados() {
    Ventana v;
    const QString nuevo = carpeta_ + "/nuevo.res";
    v.archivos = {nuevo, std::nullopt};
    v.f->Abrirsalida1->trigger();
    const DialogoArchivo& d = v.pedidos.at(0).first;
    QCOMPARE(d.titulo, QStringLiteral("Guardar archivo de resultados"));
    QCOMPARE(d.extension, QStringLiteral("res"));
    QCOMPARE(d.filtros.value(0), QStringLiteral("Archivos resultados (*.res)"));
    QVERIFY(!d.debeExistir);  // a new name is accepted
    // A save dialog, with no question of its own: the run asks 00530.
    QVERIFY(d.guardar && !d.confirmaReemplazo);
    QCOMPARE(QString::fromStdString(v.cfg.ArchRes), nuevo);
    // Cancelled: the name stays, and it is offered again.
    v.f->Abrirsalida1->trigger();
    QCOMPARE(v.pedidos.at(1).second, nuevo);
    QCOMPARE(QString::fromStdString(v.cfg.ArchRes), nuevo);
    // The file does not exist (yet): nothing to show.
    v.f->ltimaejecucin1->trigger();
    QCOMPARE(v.g.Codigos(), std::vector<std::string>{"00050"});
  }

  // Runs append their reports: Última ejecución opens at the one just
  // written, Archivo... at the top. Another configuration does not inherit
  // the results file of the one before: the one offered is named after it.
  void ultimoInformeYResultadosDeCadaConfiguracion() {
    Ventana v;
    TForm1& f = *v.f;
    const QString a = carpeta_ + "/a.dat", b = carpeta_ + "/b.dat";
    for (const QString& ruta : {a, b})
      QVERIFY(QFile::copy(QStringLiteral(VADRO_SOURCE_DIR "/examples/paradero-aislado.dat"), ruta));
    auto abre = [&](const QString& ruta) {
      v.archivos = {ruta};
      f.Abrir1->trigger();
      qobject_cast<DialogoDatos*>(prueba::OtrasVentanas(&f).value(0))->OKBtn()->click();
      QTRY_VERIFY(f.isEnabled() && v.cfg.ConfigValida);
    };
    abre(a);
    f.Vista().FijaMsEntreSondeos(0);
    const QString res = carpeta_ + "/a.res";
    v.archivos = {res};
    f.Correr2->trigger();
    QCOMPARE(v.pedidos.back().second, res);  // named after the configuration
    QCOMPARE(v.pedidos.back().first.titulo, QStringLiteral("Guardar archivo de resultados"));
    v.g.respuestas = {Boton::Si};  // 00530: append
    f.Correr2->trigger();
    QCOMPARE(v.g.Codigos().back(), std::string("00530"));

    f.ltimaejecucin1->trigger();
    TForm3* visor = f.Form3();
    QTRY_VERIFY(visor->isVisible());
    TBigText* memo = visor->Memo1();
    const int segundo = InicioUltimoInforme(*memo);
    QVERIFY(segundo > 0);
    QCOMPARE(memo->Linea(0).left(14), memo->Linea(segundo).left(14));
    QCOMPARE(memo->TopLine(), std::min(segundo, memo->MaxTop()));
    QVERIFY(memo->TopLine() > 0);
    visor->BotonCerrar()->click();
    QTRY_VERIFY(f.isEnabled());
    v.archivos = {res};
    f.Leersalida1->trigger();
    QTRY_VERIFY(visor->isVisible());
    QCOMPARE(memo->TopLine(), 0);
    visor->BotonCerrar()->click();
    QTRY_VERIFY(f.isEnabled());

    v.g.respuestas = {Boton::Si};  // 00030: replace the configuration
    abre(b);
    QVERIFY(v.cfg.ArchRes.empty());
    QCOMPARE(f.Actual->LResultados->Texto(), QStringLiteral("se pedirá al ejecutar"));
    v.archivos = {std::nullopt};
    f.Correr2->trigger();
    QCOMPARE(v.pedidos.back().second, carpeta_ + "/b.res");
    // A configuration not saved yet: after its identification.
    v.g.respuestas = {Boton::Si};
    f.Nuevo1->trigger();
    CierraOtras(&f);
    QTRY_VERIFY(f.isEnabled());
    v.cfg.dp.FileId = "Paradero Alameda / norte";
    v.archivos = {std::nullopt};
    f.Abrirsalida1->trigger();
    QCOMPARE(v.pedidos.back().second, QStringLiteral("Paradero-Alameda-norte.res"));
  }

  void animacionYRepeticiones() {
    Ventana v;
    TForm1& f = *v.f;
    f.Repeticiones1->trigger();
    QVERIFY(f.Panel1->isVisible());
    QVERIFY(MenusDeshabilitados(f));
    QTRY_VERIFY(f.SNrep->hasFocus());
    prueba::GuardaCaptura(&f, QStringLiteral("principal-repeticiones"));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("5"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(!f.Panel1->isVisible());
    QCOMPARE(int(v.cfg.NRep), 5);
    QVERIFY(MenusHabilitados(f));

    // Ticking the animation forces one repetition.
    f.SimAnimM->trigger();
    QVERIFY(f.SimAnimM->isChecked());
    QVERIFY(v.cfg.SimAnim);
    QCOMPARE(int(v.cfg.NRep), 1);
    QCOMPARE(f.SNrep->value(), 1);

    // Three repetitions turn the animation off (Escape accepts as well).
    f.Repeticiones1->trigger();
    QTRY_VERIFY(f.SNrep->hasFocus());
    f.SNrep->selectAll();
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("3"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!f.Panel1->isVisible());
    QCOMPARE(int(v.cfg.NRep), 3);
    QVERIFY(!f.SimAnimM->isChecked());
    QVERIFY(!v.cfg.SimAnim);

    // One repetition keeps the animation; unticking keeps the count.
    f.SimAnimM->trigger();
    f.Repeticiones1->trigger();
    f.Button1->click();
    QVERIFY(f.SimAnimM->isChecked());
    f.SimAnimM->trigger();
    QVERIFY(!v.cfg.SimAnim);
    QCOMPARE(int(v.cfg.NRep), 1);

    // A configuration file sets the tick and the count without the command's rule.
    f.Ui().FijaRepeticiones(7);
    f.Ui().MarcaAnimacion(true);
    QVERIFY(f.SimAnimM->isChecked());
    QCOMPARE(int(v.cfg.NRep), 7);
    QCOMPARE(f.SNrep->value(), 7);
  }

  void hintsYCaptions() {
    prueba::EscribeBytes(carpeta_ + "/VADRO.HNT",
                         "0   33Correr ahora\r\n" + Win("0   12Parar la simulación\r\n") +
                             "0   16Menu\r\n0   41Dialogo\r\n1   33Otra ventana\r\n0  200Fuera\r\n");
    prueba::EscribeBytes(carpeta_ + "/VADRO.CAP",
                         Win("0   12Parar\r\n0   31&Animación\r\n0    4Línea\r\n0    1Repeticiones:\r\n") +
                             "0  999Ventana principal\r\n5    2Otro nombre\r\n");
    Ventana v;
    TForm1& f = *v.f;
    QCOMPARE(f.Correr2->statusTip(), QStringLiteral("Correr ahora"));
    QCOMPARE(f.Pantalla_rep->BDetener->statusTip(), QStringLiteral("Parar la simulación"));
    QCOMPARE(f.Pantalla_rep->BDetener->text(), QStringLiteral("Parar"));
    QCOMPARE(f.SimAnimM->text(), QStringLiteral("&Animación"));
    QCOMPARE(f.Label1->text(), QStringLiteral("Repeticiones:"));
    QVERIFY(f.StatusLine->text() != QStringLiteral("Línea"));  // a panel takes no caption
    QCOMPARE(f.windowTitle(), QStringLiteral("Ventana principal"));
    QCOMPARE(f.Componentes().Hint(16), std::string());  // the main menu is not a control
    // Lines of the shipped file that this folder's file does not have stay as designed.
    QCOMPARE(f.Salir1->statusTip(), QStringLiteral("Salir de VADRO"));
    QVERIFY(v.g.Codigos().empty());

    QTest::keyClick(&f, Qt::Key_F1, Qt::ShiftModifier);
    QTest::keyClick(&f, Qt::Key_F2, Qt::ShiftModifier);
    QStringList hnt = Lineas(carpeta_ + "/form1.hnt");
    // One line per control and menu item: all but the main menu and the three file dialogs.
    QCOMPARE(hnt.size(), f.Componentes().Cuenta() - 4);
    QCOMPARE(hnt.value(0), QStringLiteral("0    0   "));
    QVERIFY(hnt.contains(QStringLiteral("0   12   Parar la simulación")));
    QVERIFY(hnt.contains(QStringLiteral("0   33   Correr ahora")));
    QVERIFY(!hnt.filter(QRegularExpression("^0   16")).size());
    QStringList cap = Lineas(carpeta_ + "/form1.cap");
    QCOMPARE(cap.value(0), QStringLiteral("0   42Ventana principal"));
    QVERIFY(cap.contains(QStringLiteral("0   12Parar")));
    QVERIFY(cap.contains(QStringLiteral("0   31&Animación")));
    QVERIFY(cap.filter(QRegularExpression("^0    4")).isEmpty());

    // The About box takes window 5 of the caption file.
    f.AcercadeVADRO1->trigger();
    QVERIFY(f.Acerca());
    QCOMPARE(f.Acerca()->ProductName->text(), QStringLiteral("Otro nombre"));
    f.Acerca()->close();

    // A dump read back as a hint file: its three blanks begin the hint.
    QFile::remove(carpeta_ + "/VADRO.HNT");
    QVERIFY(QFile::rename(carpeta_ + "/form1.hnt", carpeta_ + "/VADRO.HNT"));
    Ventana otra(false);
    QCOMPARE(otra.f->Correr2->statusTip(), QStringLiteral("   Correr ahora"));
  }

  void sinArchivoDeHints() {
    FijaDirectorioDatos("");
    Configuracion cfg;
    prueba::InterfazGrabadora g;
    TForm1 f(cfg, &g);
    QCOMPARE(g.Codigos(), (std::vector<std::string>{"00210", "00040"}));
    FijaDirectorioDatos(VADRO_BIN_DIR);
  }

  // The status line shows the hint under the pointer and of the highlighted menu item.
  void lineaDeEstado() {
    Ventana v;
    TForm1& f = *v.f;
    f.Vista().AbrePanelCorrida();
    QCOMPARE(f.StatusLine->text(), QStringLiteral("  Seleccione <Detener> para congelar la ejecución"));
    QTest::mouseMove(f.Pantalla_rep->BDetener);
    QTRY_COMPARE(f.StatusLine->text(), QStringLiteral("Detener la presente simulación"));
    f.Vista().CierraPanelCorrida();

    f.MainMenu1->setActiveAction(f.Correr1);
    QTRY_COMPARE(f.StatusLine->text(), QStringLiteral("Opciones de ejecución"));
    QMenu* menu = f.Correr1->menu();
    QTRY_VERIFY(menu->isVisible());
    menu->setActiveAction(f.Correr2);
    QTRY_COMPARE(f.StatusLine->text(), QStringLiteral("Ejecutar la simulación"));
    menu->close();

    // A message clears the line.
    f.Correr2->trigger();
    QCOMPARE(f.StatusLine->text(), QStringLiteral(" "));
  }

  // The longest texts of the line are shown whole: it wraps them and grows.
  void lineaDeEstadoSinCortes() {
    Ventana v;
    TForm1& f = *v.f;
    f.Estado(QStringLiteral("corto"));
    QApplication::processEvents();
    const int alto = f.StatusLine->height();
    const QString pausa = QStringLiteral(
        "Seleccione <Terminar> para ignorar resultados,<Interrumpir> para considerarlos,o <Continuar> para "
        "proseguir ejecución");
    for (const QString& t : {pausa, f.Repeticiones1->statusTip()}) {
      f.Estado(t);
      QTRY_VERIFY(f.StatusLine->height() >= f.StatusLine->heightForWidth(f.StatusLine->width()));
      QVERIFY(f.StatusLine->heightForWidth(f.StatusLine->width()) > alto);
      QVERIFY(f.StatusLine->geometry().bottom() < f.centralWidget()->height());
    }
    prueba::GuardaCaptura(&f, QStringLiteral("principal-estado-largo"));
    f.Estado(QStringLiteral("corto"));
    QTRY_COMPARE(f.StatusLine->height(), alto);
  }

  // A configuration named on the command line opens, as Datos > Abrir
  // would, once the About box of the first activation has closed.
  void configuracionDeLaLineaDeOrdenes() {
    Ventana v(false);
    const QString dat = QString::fromStdString(prueba::RutaFuente("examples/paradero-aislado.dat"));
    v.f->AbreAlEmpezar(dat);
    v.f->show();
    v.f->activateWindow();
    QTRY_VERIFY(v.f->Acerca() != nullptr);
    QTest::qWait(50);
    for (QWidget* w : QApplication::topLevelWidgets()) QVERIFY(!qobject_cast<TConfig*>(w) || !w->isVisible());
    v.f->Acerca()->close();
    TConfig* d = nullptr;
    QTRY_VERIFY([&] {
      for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* c = qobject_cast<TConfig*>(w); c && c->isVisible()) d = c;
      return d != nullptr;
    }());
    QCOMPARE(QString::fromStdString(v.cfg.ArchDat), dat);
    d->close();
  }

  void acercaDe() {
    Ventana v(false);
    TForm1& f = *v.f;
    f.show();
    f.activateWindow();
    QTRY_VERIFY(f.Acerca() != nullptr);
    TAboutBox* a = f.Acerca();
    QVERIFY(f.AcercaMostrado());
    QVERIFY(a->isVisible());
    QVERIFY(!f.isEnabled());
    QCOMPARE(a->windowTitle(), QStringLiteral("Acerca de VADRO "));
    QCOMPARE(a->size(), QSize(407, 287));
    QCOMPARE(a->pos(), f.pos() + QPoint(123, 98));
    QCOMPARE(a->Version->text(), QStringLiteral("Versión 4.2"));
    QCOMPARE(a->Creditos.size(), size_t(7));

    QImage img = a->grab().toImage();
    prueba::GuardaCaptura(a, QStringLiteral("acercade"));
    // The bus of the picture is blue, and the product name is drawn.
    QRect icono = a->ProgramIcon->geometry().translated(a->Panel1->pos());
    int azules = 0;
    for (int y = icono.top(); y <= icono.bottom(); ++y)
      for (int x = icono.left(); x <= icono.right(); ++x) {
        QColor c = img.pixelColor(x, y);
        azules += c.blue() > 200 && c.red() < 60 && c.green() < 60;
      }
    QVERIFY(azules > 300);
    QRect nombre = a->ProductName->geometry().translated(a->Panel1->pos());
    int tinta = 0;
    for (int y = nombre.top(); y <= nombre.bottom(); ++y)
      for (int x = nombre.left(); x < nombre.left() + 60; ++x) tinta += qGray(img.pixel(x, y)) < 80;
    QVERIFY(tinta > 30);

    // The hidden button writes the caption dump.
    a->BTexto->click();
    QStringList cap = Lineas(carpeta_ + "/aboutbox.cap");
    QCOMPARE(cap.value(0), QStringLiteral("5   14Acerca de VADRO "));
    QVERIFY(cap.contains(QStringLiteral("5    3Versión 4.2")));
    QVERIFY(cap.contains(QStringLiteral("5   13Aceptar")));

    // Other keys do nothing; Escape closes it and enables the main window.
    QTest::keyClick(a, Qt::Key_A);
    QTest::keyClick(a, Qt::Key_Escape, Qt::ShiftModifier);
    QVERIFY(a->isVisible());
    QTest::keyClick(a, Qt::Key_Escape);
    QTRY_VERIFY(f.Acerca() == nullptr);
    QVERIFY(f.isEnabled());

    // Only the first activation shows it by itself.
    QWidget otra;
    otra.show();
    otra.activateWindow();
    QTRY_VERIFY(otra.isActiveWindow());
    f.activateWindow();
    QTRY_VERIFY(f.isActiveWindow());
    QVERIFY(f.Acerca() == nullptr);

    // Enter presses its button, which has the focus.
    f.AcercadeVADRO1->trigger();
    QVERIFY(f.Acerca() && !f.isEnabled());
    QVERIFY(f.Acerca()->OKButton->hasFocus() || f.Acerca()->focusWidget() == f.Acerca()->OKButton);
    QTest::keyClick(f.Acerca(), Qt::Key_Return);
    QTRY_VERIFY(f.Acerca() == nullptr);
    QVERIFY(f.isEnabled());
  }

  // The hourglass on the main window, the animation window and the run monitor.
  void cursor() {
    Ventana v;
    TForm1& f = *v.f;
    QList<QWidget*> ventanas{&f, f.Form3(), f.Pantalla_rep};
    f.Vista().PonCursor(Cursor::Reloj);
    for (QWidget* w : ventanas) QCOMPARE(w->cursor().shape(), Qt::WaitCursor);
    f.Vista().PonCursor(Cursor::Normal);
    for (QWidget* w : ventanas) QCOMPARE(w->cursor().shape(), Qt::ArrowCursor);
  }

  void captura() {
    Ventana v;
    v.f->Ui().Estado("Línea de estado de prueba");
    QCOMPARE(v.f->pos(), QPoint(100, 50));
    QCOMPARE(v.f->windowTitle(), QStringLiteral("VADRO versión 4.2"));
    prueba::GuardaCaptura(v.f.get(), QStringLiteral("principal"));
    QImage img = v.f->grab().toImage();
    auto tinta = [&](QRect r) {
      int n = 0;
      for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) n += qGray(img.pixel(x, y)) < 90;
      return n;
    };
    QRect linea = v.f->StatusLine->geometry().translated(v.f->centralWidget()->pos());
    QVERIFY(tinta(linea.adjusted(2, 2, -2, -2)) > 50);
    QVERIFY(tinta(v.f->MainMenu1->geometry()) > 50);
    // Nothing drawn where the hidden panels are.
    QRect panel = v.f->Pantalla_rep->geometry().translated(v.f->centralWidget()->pos());
    QCOMPARE(tinta(panel), 0);

    // The run monitor in its place.
    v.f->Vista().AbrePanelCorrida();
    v.f->Vista().MuestraCorrida(3);
    v.f->Vista().MuestraTiempo(1234);
    prueba::GuardaCaptura(v.f.get(), QStringLiteral("principal-monitor"));
    img = v.f->grab().toImage();
    QVERIFY(tinta(panel) > 200);
  }

  void verResultados() {
    prueba::EscribeBytes(carpeta_ + "/VADRO.HNT", "5    0Pista de prueba\r\n");
    Ventana v;
    const QString informe = carpeta_ + "/informe.res";
    prueba::EscribeBytes(informe,
                         QByteArray::fromStdString(Utf8ACp437("╔══╗\r\n║ Resultados ║\r\n╚══╝\r\n")));
    v.archivos = {informe};
    v.f->Leersalida1->trigger();
    QVERIFY(v.pedidos.at(0).first.debeExistir);
    TForm3* f3 = v.f->Form3();
    QTRY_VERIFY(f3->isVisible());
    QVERIFY(!v.f->isEnabled());
    QCOMPARE(v.f->NombreOpenResult(), informe);
    QCOMPARE(f3->Componentes().Hint(0), std::string("Pista de prueba"));
    f3->close();
    QTRY_VERIFY(v.f->isEnabled());

    // The last results: the same file without the dialog, until it is gone.
    v.f->ltimaejecucin1->trigger();
    QTRY_VERIFY(f3->isVisible());
    QCOMPARE(v.pedidos.size(), size_t(1));
    f3->close();
    QTRY_VERIFY(v.f->isEnabled());
    QFile::remove(informe);
    v.f->ltimaejecucin1->trigger();
    QCOMPARE(v.g.Codigos(), std::vector<std::string>{"00050"});
    QVERIFY(v.f->isEnabled());

    // A file that went away between the dialog and the view: its failure, and the window goes on.
    v.archivos = {informe};
    v.f->Leersalida1->trigger();
    QCOMPARE(v.g.errores.size(), size_t(1));
    QVERIFY(!f3->isVisible());
    QVERIFY(v.f->isEnabled());
  }
};

QTEST_MAIN(TForm1Test)
#include "tform1_test.moc"
