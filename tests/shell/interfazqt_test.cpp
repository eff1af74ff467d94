// The desktop program's message boxes: caption, icon and Spanish buttons of
// each kind, the button pressed as the answer, and the fixed texts of a
// missing message file or code.
#include "shell/interfazqt.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QtTest>

#include "common/archivos.h"
#include "dialogs/dialogos.h"
#include "dialogs/tconfig.h"
#include "guisupport/capturas.h"
#include "shell/elegirarchivo.h"
#include "shell/taboutbox.h"
#include "shell/tform1.h"
#include "support/grabadora.h"

using namespace vadro;

Q_DECLARE_METATYPE(vadro::Boton)

namespace {

struct Visto {
  QString titulo, texto;
  QMessageBox::Icon icono = QMessageBox::NoIcon;
  QStringList botones;
};

// Answers the next modal box by pressing the button with `texto`, and notes what it showed.
void Contesta(const QString& texto, Visto& visto) {
  QTimer::singleShot(0, [texto, &visto] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    visto.titulo = box->windowTitle();
    visto.texto = box->text();
    visto.icono = box->icon();
    for (QAbstractButton* b : box->buttons()) visto.botones << QString(b->text()).remove(QChar('&'));
    if (box->buttons().size() == 3) prueba::GuardaCaptura(box, QStringLiteral("caja-confirmacion"));
    visto.botones.sort();
    for (QAbstractButton* b : box->buttons())
      if (QString(b->text()).remove(QChar('&')) == texto) b->click();
  });
}

}  // namespace

class InterfazQtTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { FijaDirectorioDatos(VADRO_BIN_DIR); }

  void cajas_data() {
    QTest::addColumn<QString>("tipo");
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<int>("icono");
    QTest::addColumn<QString>("botones");
    QTest::addColumn<QString>("pulsa");
    QTest::addColumn<Boton>("respuesta");
    QTest::newRow("E") << "E"
                       << "Error" << int(QMessageBox::Critical) << "Aceptar"
                       << "Aceptar" << Boton::OK;
    QTest::newRow("I") << "I"
                       << "Información" << int(QMessageBox::Information) << "Aceptar"
                       << "Aceptar" << Boton::OK;
    QTest::newRow("C si") << "C"
                          << "Confirmación" << int(QMessageBox::Question) << "No,Sí"
                          << "Sí" << Boton::Si;
    QTest::newRow("C no") << "C"
                          << "Confirmación" << int(QMessageBox::Question) << "No,Sí"
                          << "No" << Boton::No;
    QTest::newRow("Q cancelar") << "Q"
                                << "Confirmación" << int(QMessageBox::Question) << "Cancelar,No,Sí"
                                << "Cancelar" << Boton::Cancelar;
  }
  void cajas() {
    QFETCH(QString, tipo);
    QFETCH(QString, titulo);
    QFETCH(int, icono);
    QFETCH(QString, botones);
    QFETCH(QString, pulsa);
    QFETCH(Boton, respuesta);
    Configuracion cfg;
    TForm1 f(cfg);
    Visto visto;
    Contesta(pulsa, visto);
    // Shown as it stands: no markup is read into the text.
    QCOMPARE(f.Ui().Caja("Seleccione <Detener> ahora", tipo.at(0).toLatin1()), respuesta);
    QCOMPARE(visto.titulo, titulo);
    QCOMPARE(visto.texto, QStringLiteral("Seleccione <Detener> ahora"));
    QCOMPARE(int(visto.icono), icono);
    QCOMPARE(visto.botones.join(','), botones);
  }

  // Every question answers by its letters, with Alt or without: s, n, c; the
  // default button shows its focus frame as the box opens. The answer is
  // given as the key is handled, not a moment later (Salir waited for it).
  void letrasDeLasCajas_data() {
    QTest::addColumn<char>("tipo");
    QTest::addColumn<char>("tecla");
    QTest::addColumn<bool>("alt");
    QTest::addColumn<int>("respuesta");
    QTest::newRow("C s") << 'C' << 's' << false << int(QMessageBox::Yes);
    QTest::newRow("C n") << 'C' << 'n' << false << int(QMessageBox::No);
    QTest::newRow("C alt+s") << 'C' << 's' << true << int(QMessageBox::Yes);
    QTest::newRow("Q s") << 'Q' << 's' << false << int(QMessageBox::Yes);
    QTest::newRow("Q n") << 'Q' << 'n' << false << int(QMessageBox::No);
    QTest::newRow("Q c") << 'Q' << 'c' << false << int(QMessageBox::Cancel);
    QTest::newRow("Q alt+c") << 'Q' << 'c' << true << int(QMessageBox::Cancel);
  }
  void letrasDeLasCajas() {
    QFETCH(char, tipo);
    QFETCH(char, tecla);
    QFETCH(bool, alt);
    QFETCH(int, respuesta);
    Configuracion cfg;
    TForm1 f(cfg);
    std::unique_ptr<QMessageBox> box = CajaDeMensaje(nullptr, QStringLiteral("¿Desea salir?"), tipo);
    QStringList textos;
    for (QAbstractButton* b : box->buttons()) textos << b->text();
    textos.sort();
    QCOMPARE(textos.join(','), tipo == 'Q' ? QStringLiteral("&Cancelar,&No,&Sí") : QStringLiteral("&No,&Sí"));
    box->open();
    QVERIFY(QTest::qWaitForWindowExposed(box.get()));
    QAbstractButton* enfocado = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
    QVERIFY(enfocado && box->buttons().contains(enfocado));
    QTRY_VERIFY(box->testAttribute(Qt::WA_KeyboardFocusChange));
    if (tipo == 'Q' && tecla == 's') prueba::GuardaCaptura(box.get(), QStringLiteral("caja-letras"));
    QTest::keyClick(QApplication::focusWidget(), tecla, alt ? Qt::AltModifier : Qt::NoModifier);
    QVERIFY(!box->isVisible());
    QCOMPARE(int(box->standardButton(box->clickedButton())), respuesta);
  }

  // A message by code from the shipped file, and the two fixed texts.
  void mensajes() {
    Configuracion cfg;
    TForm1 f(cfg);
    Visto visto;
    Contesta(QStringLiteral("Sí"), visto);
    QCOMPARE(f.Ui().Mensaje("00020", 'C'), Boton::Si);
    QCOMPARE(visto.titulo, QStringLiteral("Confirmación"));
    QVERIFY(!visto.texto.trimmed().isEmpty());

    Visto sinCodigo;
    Contesta(QStringLiteral("Aceptar"), sinCodigo);
    QCOMPARE(f.Ui().Mensaje("99999", 'C'), Boton::Ninguno);
    QCOMPARE(sinCodigo.texto, QStringLiteral("No se encontró descripción del error 99999"));
    QCOMPARE(sinCodigo.botones, QStringList{"Aceptar"});

    f.Ui().FijaArchivoMensajes("no-existe.msg");
    Visto sinArchivo;
    Contesta(QStringLiteral("Aceptar"), sinArchivo);
    QCOMPARE(f.Ui().Mensaje("00020", 'C'), Boton::Ninguno);
    QCOMPARE(sinArchivo.texto, QStringLiteral("No se encontró archivo VADRO.MSG"));
    // A message first clears the status line.
    QCOMPARE(f.StatusLine->text(), QStringLiteral(" "));

    Visto fallo;
    Contesta(QStringLiteral("Aceptar"), fallo);
    f.Ui().ErrorEstandar("File not found");
    QCOMPARE(fallo.texto, QStringLiteral("File not found"));
    QCOMPARE(int(fallo.icono), int(QMessageBox::Critical));
  }

  // The Qt file dialog with the save dialog's title, filters and default
  // extension; a name typed without extension gets it.
  void dialogoDeArchivo() {
    const QString carpeta = QString::fromStdString(prueba::CarpetaTemporal());
    QString titulo;
    QStringList filtros;
    QTimer::singleShot(0, [&] {
      auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      if (!d) return;
      titulo = d->windowTitle();
      filtros = d->nameFilters();
      auto* nombre = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      if (!nombre) return;
      nombre->setText(QStringLiteral("nuevo"));
      QTest::keyClick(nombre, Qt::Key_Return);
    });
    std::optional<QString> r = EligeConDialogo(nullptr, DialogoSaveInput(), carpeta + "/viejo.dat");
    QCOMPARE(titulo, QStringLiteral("Guardar archivo de configuración"));
    QCOMPARE(filtros, (QStringList{"Archivos de datos (*.dat)", "Todos los archivos (*)"}));
    QVERIFY(r.has_value());
    QCOMPARE(*r, carpeta + "/nuevo.dat");

    QTimer::singleShot(0, [] {
      if (auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) d->reject();
    });
    QVERIFY(!EligeConDialogo(nullptr, DialogoOpenResult(true), QString()).has_value());
  }

  // A field error in its real box, over the dialog it is about and centred
  // on it; the field keeps the focus to be mended.
  void errorDeCampoSobreSuDialogo() {
    QDir::setCurrent(QString::fromStdString(prueba::CarpetaTemporal()));
    Configuracion cfg;
    TForm1 principal(cfg);
    principal.show();
    principal.activateWindow();
    QTRY_VERIFY(principal.Acerca());
    principal.Acerca()->close();
    QTRY_VERIFY(principal.isEnabled());
    QPointer<QDialog> d = AbreConfigNueva(&principal, cfg, principal.Ui());
    QVERIFY(QTest::qWaitForWindowExposed(d));
    auto* tconfig = static_cast<TConfig*>(d.data());
    auto* tsim = qobject_cast<QLineEdit*>(tconfig->Control(CtlConfig::tsim));
    tconfig->Libreta()->setCurrentIndex(1);
    tsim->setFocus();
    QTest::keyClicks(tsim, QStringLiteral("5-"));
    QString texto;
    bool centrada = false;
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return;
      texto = box->text();
      centrada = box->parentWidget() == d.data() &&
                 (box->frameGeometry().center() - d->frameGeometry().center()).manhattanLength() < 8;
      // The dialog with its box on it, as the user sees them.
      QPixmap junto = d->grab();
      QPainter p(&junto);
      const QPoint donde = box->frameGeometry().topLeft() - d->frameGeometry().topLeft();
      p.drawPixmap(donde, box->grab());
      p.setPen(Qt::darkGray);
      p.drawRect(QRect(donde, box->size()).adjusted(0, 0, -1, -1));
      p.end();
      junto.save(QStringLiteral(VADRO_SHOTS_DIR "/error-de-campo.png"));
      box->button(QMessageBox::Ok)->click();
    });
    QTest::keyClick(tsim, Qt::Key_Return);
    QCOMPARE(texto, QStringLiteral("Página Demanda, campo «Duración»: '5-' no es un número válido"));
    QVERIFY(centrada);
    QTRY_COMPARE(d->focusWidget(), tsim);
    // The main window goes while the dialog is open, as when the program ends with it.
  }

  // Saving over an existing file asks the command's question, in a box
  // centred over the file dialog; No keeps the dialog open for another name,
  // Yes takes the name.
  void reemplazoPreguntado() {
    const QString carpeta = QString::fromStdString(prueba::CarpetaTemporal());
    const QString viejo = carpeta + "/viejo.dat";
    QFile f(viejo);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    Configuracion cfg;
    TForm1 principal(cfg);
    DialogoArchivo d = DialogoSaveInput();
    QStringList respuestas = {QStringLiteral("No"), QStringLiteral("Sí")};
    QStringList textos;
    bool centrada = false, siguioAbierto = false;
    d.confirmaReemplazo = [&](const QString& ruta) {
      QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        textos << box->text();
        QWidget* duena = box->parentWidget();
        centrada =
            duena && (box->frameGeometry().center() - duena->frameGeometry().center()).manhattanLength() < 8;
        if (textos.size() == 1) prueba::GuardaCaptura(box, QStringLiteral("pregunta-reemplazo"));
        const QString pulsa = respuestas.takeFirst();
        for (QAbstractButton* b : box->buttons())
          if (QString(b->text()).remove(QChar('&')) == pulsa) b->click();
      });
      return principal.Ui().Mensaje("00060", 'C', ruta.toUtf8().toStdString()) == Boton::Si;
    };
    QTimer::singleShot(0, [&] {
      auto* dlg = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      if (!dlg) return;
      auto* nombre = dlg->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      nombre->setText(QStringLiteral("viejo"));
      QTest::keyClick(nombre, Qt::Key_Return);
      siguioAbierto = dlg->isVisible();
      QTest::keyClick(nombre, Qt::Key_Return);
    });
    std::optional<QString> r = EligeConDialogo(&principal, d, carpeta + "/otro.dat");
    QVERIFY(siguioAbierto);
    QCOMPARE(textos.size(), 2);
    QVERIFY(textos[0].contains(QStringLiteral("Ya existe un archivo con ese nombre")));
    QVERIFY(textos[0].endsWith(viejo));
    QVERIFY(centrada);
    QCOMPARE(r.value_or(QString()), viejo);
  }
};

QTEST_MAIN(InterfazQtTest)
#include "interfazqt_test.moc"
