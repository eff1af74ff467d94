// The numeric edit typed into with real key clicks: the key filter, the
// normalisation when the focus leaves, and a text that is not a number.
#include "controls/tnumedit.h"

#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

#include "support/grabadora.h"

using vadro::TNumEdit;

namespace {

// A window holding the edit and a second field to move the focus to; it
// counts the key presses that reach it, which a swallowed key must not.
class Ventana : public QWidget {
 public:
  // Both fields are parented to the window, so deleting the window deletes them and nothing else
  // may. Until a test calls the edit's setters, the edit runs on its defaults.
  Ventana() {
    auto* l = new QVBoxLayout(this);
    edit = new TNumEdit(this);
    otro = new QLineEdit(this);
    l->addWidget(edit);
    l->addWidget(otro);
  }
  TNumEdit* edit;
  QLineEdit* otro;
  int teclasVistas = 0;

 protected:
  // Qt passes a key event that a child ignores on to its parent, so a key the edit leaves
  // unhandled arrives here. This is a top-level window, so the event goes no further.
  void keyPressEvent(QKeyEvent* e) override {
    ++teclasVistas;
    e->ignore();
  }
};

}  // namespace

// Qt Test runs each private slot as a test, once per row of its _data slot, with init and cleanup
// around each row. Entra and Sale stay outside the slots section so that they are not run as
// tests.
class TNumEditTest : public QObject {
  Q_OBJECT

 private:
  Ventana* v_ = nullptr;
  // Shared by all tests and outlives each window. What it records accumulates until cleared: init
  // empties errores, and avisoDelCambio empties estados itself.
  vadro::prueba::InterfazGrabadora ui_;

  // Gives the edit the focus as the Tab key would, which in a line edit also selects the whole
  // text. Keys typed right afterwards replace that text unless the selection is dropped first.
  void Entra() {
    v_->edit->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(v_->edit->hasFocus());
  }
  // Moving the focus to the second field is what triggers the edit's exit handling, so checks on
  // the normalised text or on errors belong after this call.
  void Sale() {
    v_->otro->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(v_->otro->hasFocus());
  }

 private slots:
  // A fresh window for each row keeps limits, tag, length and text from leaking into the next one.
  // The wait matters because a widget reports hasFocus only while its window is active.
  void init() {
    v_ = new Ventana;
    v_->edit->FijaInterfaz(&ui_);
    ui_.errores.clear();
    v_->show();
    v_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(v_));
  }
  void cleanup() {
    delete v_;
    v_ = nullptr;
  }

  // With tag 0 typed dots are refused and the final value is whole; with tag 1 one dot is accepted
  // and the fraction is kept. The limits act only on leaving, whereas largo acts on each typed
  // key.
  void tecleoYSalida_data() {
    QTest::addColumn<int>("minimo");
    QTest::addColumn<int>("maximo");
    QTest::addColumn<int>("tag");
    QTest::addColumn<int>("largo");
    QTest::addColumn<QString>("inicial");  // set from code
    QTest::addColumn<QString>("tecleo");
    QTest::addColumn<QString>("tecleado");  // the text before leaving
    QTest::addColumn<QString>("final");     // after leaving

    QTest::newRow("vacío toma el mínimo") << 15 << 90 << 0 << 2 << ""
                                          << ""
                                          << ""
                                          << "15";
    // The minus is accepted although the minimum is 0: typing does not look at the limits, and
    // only leaving turns -5 into 0.
    QTest::newRow("bajo el mínimo") << 0 << 100 << 0 << 3 << ""
                                    << "-5"
                                    << "-5"
                                    << "0";
    QTest::newRow("sobre el máximo") << 0 << 100 << 0 << 4 << ""
                                     << "250"
                                     << "250"
                                     << "100";
    // Only the dot is dropped, so the digits around it join: 1.5 becomes 15, not 1 or 2.
    QTest::newRow("punto en campo entero") << 0 << 100 << 0 << 3 << ""
                                           << "1.5"
                                           << "15"
                                           << "15";
    QTest::newRow("punto inicial en real") << 0 << 1 << 1 << 6 << ""
                                           << ".5"
                                           << ".5"
                                           << "0.5";
    QTest::newRow("segundo punto ignorado") << 0 << 99 << 1 << 6 << ""
                                            << "1.2.3"
                                            << "1.23"
                                            << "1.23";
    QTest::newRow("segundo menos ignorado") << -99 << 99 << 0 << 3 << ""
                                            << "--5"
                                            << "-5"
                                            << "-5";
    QTest::newRow("teclas rechazadas") << 0 << 9999 << 0 << 4 << ""
                                       << "1a ,+*/:~2"
                                       << "12"
                                       << "12";
    QTest::newRow("largo máximo") << 0 << 9999 << 0 << 2 << ""
                                  << "123"
                                  << "12"
                                  << "12";
    // keyClicks sends \b as Backspace. The text is full at 12, drops to 1, and the freed place
    // takes the 3, giving 13.
    QTest::newRow("borrar deja teclear") << 0 << 9999 << 0 << 2 << ""
                                         << "12\b3"
                                         << "13"
                                         << "13";
    // The length restricts typing alone. A QLineEdit maxLength of 2 would have cut this text to
    // "0." in setText.
    QTest::newRow("texto de código más largo") << 0 << 99 << 1 << 2 << "0.5"
                                               << ""
                                               << "0.5"
                                               << "0.5";
    QTest::newRow("más largo, no admite más") << 0 << 99 << 1 << 2 << "0.5"
                                              << "7"
                                              << "0.5"
                                              << "0.5";
    // Seven significant figures, not seven decimals: 3.14159265358979 becomes 3.141593, and in the
    // next row 1234567.89 has no room for decimals and becomes 1234568.
    QTest::newRow("real a 7 cifras") << 0 << 99 << 1 << 20 << "3.14159265358979"
                                     << ""
                                     << "3.14159265358979"
                                     << "3.141593";
    QTest::newRow("real grande a 7 cifras") << 0 << 9999999 << 1 << 20 << "1234567.89"
                                            << ""
                                            << "1234567.89"
                                            << "1234568";
    // Halves go to the even neighbour, so 2.5 gives 2 while 3.5 in the next row gives 4. Rounding
    // halves up would pass only the second row.
    QTest::newRow("redondeo par hacia abajo") << 0 << 100 << 0 << 5 << "2.5"
                                              << ""
                                              << "2.5"
                                              << "2";
    QTest::newRow("redondeo par hacia arriba") << 0 << 100 << 0 << 5 << "3.5"
                                               << ""
                                               << "3.5"
                                               << "4";
    // The text is set from code because a dot cannot be typed with tag 0. Rounding to the nearest
    // gives 7.
    QTest::newRow("entero de texto real") << 0 << 100 << 0 << 5 << "7.49"
                                          << ""
                                          << "7.49"
                                          << "7";
    // With the minimum above the maximum, only one limit is applied: 0 is below 2 and becomes 2,
    // and is not then cut down to 1.
    QTest::newRow("límites cruzados, bajo") << 2 << 1 << 0 << 3 << ""
                                            << "0"
                                            << "0"
                                            << "2";
    // The other side of the same rule: 5 is above 1 and becomes 1, and is not raised again to 2.
    QTest::newRow("límites cruzados, alto") << 2 << 1 << 0 << 3 << ""
                                            << "5"
                                            << "5"
                                            << "1";
    // A value equal to the minimum is not below it, so the maximum still applies and 2 becomes 1.
    QTest::newRow("límites cruzados, igual al mínimo") << 2 << 1 << 0 << 3 << ""
                                                       << "2"
                                                       << "2"
                                                       << "1";
    QTest::newRow("real sin ceros de más") << 0 << 10 << 1 << 6 << ""
                                           << "2.500"
                                           << "2.500"
                                           << "2.5";
  }

  // Limits, tag and length are set before the text and the focus, so that the whole visit to the
  // field runs under the row's settings.
  void tecleoYSalida() {
    QFETCH(int, minimo);
    QFETCH(int, maximo);
    QFETCH(int, tag);
    QFETCH(int, largo);
    QFETCH(QString, inicial);
    QFETCH(QString, tecleo);
    QFETCH(QString, tecleado);
    QFETCH(QString, final);

    TNumEdit* e = v_->edit;
    e->FijaLimites(minimo, maximo);
    e->FijaTag(tag);
    e->FijaLargoMaximo(largo);
    e->setText(inicial);
    QCOMPARE(e->text(), inicial);  // text from code is not filtered or normalised

    QSignalSpy salidas(e, &TNumEdit::Salida);
    Entra();
    // Drops the selection made on entering and puts the cursor at the end. Without it, the 7 typed
    // over "0.5" would replace the text instead of being refused for length.
    e->end(false);
    QTest::keyClicks(e, tecleo);
    QCOMPARE(e->text(), tecleado);
    Sale();
    QCOMPARE(e->text(), final);
    // Salida comes once per visit, also when leaving changes nothing, and an adjusted value is not
    // reported as an error.
    QCOMPARE(salidas.count(), 1);
    QVERIFY(ui_.errores.empty());
  }

  // A refused key is swallowed: the window behind the edit never sees it;
  // an accepted one is the edit's.
  void teclaRechazadaNoLlegaALaVentana() {
    Entra();
    QTest::keyClicks(v_->edit, "x;");
    // Characters beyond ASCII (keyClicks sends only ASCII).
    for (QString c : {QString::fromUtf8("é"), QString::fromUtf8("ñ"), QString::fromUtf8("β")}) {
      // The key code is unknown and only the text carries the character, so the filter has to
      // judge the text. sendEvent still propagates an ignored key to the parent, as a real press
      // would.
      QKeyEvent k(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, c);
      QApplication::sendEvent(v_->edit, &k);
    }
    QCOMPARE(v_->edit->text(), QString());
    // Checked before the accepted keys below, so the count speaks for the refused ones alone.
    QCOMPARE(v_->teclasVistas, 0);
    // Backspace on an empty text leaves it empty; after 42 it removes the 2, leaving 4.
    QTest::keyClick(v_->edit, Qt::Key_Backspace);
    QTest::keyClicks(v_->edit, "42");
    QTest::keyClick(v_->edit, Qt::Key_Backspace);
    QCOMPARE(v_->edit->text(), QString("4"));
  }

  // A text that is not a number shows the conversion error, keeps the text,
  // skips the exit behaviour and brings the focus back to the field.
  void textoQueNoEsNumero_data() {
    // Each key here passes the filter, a minus after digits included, yet the whole does not
    // convert. The last row needs tag 1 for its dot to be accepted.
    QTest::addColumn<QString>("tecleo");
    QTest::addColumn<int>("tag");
    QTest::newRow("menos solo") << "-" << 0;
    QTest::newRow("menos tras cifras") << "5-" << 0;
    QTest::newRow("menos y punto") << "-." << 1;
  }
  void textoQueNoEsNumero() {
    QFETCH(QString, tecleo);
    QFETCH(int, tag);
    v_->edit->FijaTag(tag);
    QSignalSpy salidas(v_->edit, &TNumEdit::Salida);
    Entra();
    QTest::keyClicks(v_->edit, tecleo);
    QCOMPARE(v_->edit->text(), tecleo);
    Sale();
    QCOMPARE(v_->edit->text(), tecleo);
    QCOMPARE(salidas.count(), 0);
    // Exactly one error: bringing the focus back must not report the same text again.
    QCOMPARE(ui_.errores.size(), size_t{1});
    QCOMPARE(QString::fromStdString(ui_.errores[0]),
             QString("'%1' is not a valid floating point value").arg(tecleo));
    // Sale has already seen the focus on the second field, so its return happens later, through
    // the event loop, and has to be waited for.
    QTRY_VERIFY(v_->edit->hasFocus());
  }

  // A value that leaving the field changes is said on the status line, by the
  // field's label without its unit; a mere rewriting is not. With a label, a
  // text that is not a number names the field in Spanish.
  void avisoDelCambio_data() {
    QTest::addColumn<int>("minimo");
    QTest::addColumn<int>("maximo");
    QTest::addColumn<int>("tag");
    QTest::addColumn<QString>("tecleo");
    QTest::addColumn<QString>("aviso");
    QTest::addColumn<QString>("error");
    QTest::newRow("bajo el mínimo") << 15 << 90 << 0 << "5"
                                    << "Duración: 5 fuera de 15..90, se usa 15"
                                    << "";
    QTest::newRow("sobre el máximo, real") << 0 << 1 << 1 << "1.5"
                                           << "Duración: 1.5 fuera de 0..1, se usa 1"
                                           << "";
    QTest::newRow("vacío") << 15 << 90 << 0 << ""
                           << "Duración: vacío, se usa 15"
                           << "";
    // The text changes from .5 to 0.5 but the value does not, so nothing is announced; 007 in the
    // next row is likewise still 7.
    QTest::newRow("sólo reescrito") << 0 << 10 << 1 << ".5"
                                    << ""
                                    << "";
    QTest::newRow("dentro de los límites") << 0 << 100 << 0 << "007"
                                           << ""
                                           << "";
    QTest::newRow("no es un número") << 0 << 100 << 0 << "5-"
                                     << ""
                                     << "campo «Duración»: '5-' no es un número válido";
  }
  void avisoDelCambio() {
    QFETCH(int, minimo);
    QFETCH(int, maximo);
    QFETCH(int, tag);
    QFETCH(QString, tecleo);
    QFETCH(QString, aviso);
    QFETCH(QString, error);
    // The messages expect just "Duración": the unit in parentheses and the colon are left out.
    QLabel etiqueta(QStringLiteral("Duración (min) :"));
    v_->edit->FijaEtiqueta(&etiqueta);
    v_->edit->FijaLimites(minimo, maximo);
    v_->edit->FijaTag(tag);
    ui_.estados.clear();
    Entra();
    QTest::keyClicks(v_->edit, tecleo);
    Sale();
    // The whole list is compared, so an empty expectation means no notice at all, and a filled one
    // means exactly that single notice.
    QCOMPARE(ui_.estados,
             aviso.isEmpty() ? std::vector<std::string>{} : std::vector<std::string>{aviso.toStdString()});
    QCOMPARE(ui_.errores,
             error.isEmpty() ? std::vector<std::string>{} : std::vector<std::string>{error.toStdString()});
    // The label is local to this function while the edit lives until cleanup, so it is detached
    // before it goes out of scope.
    v_->edit->FijaEtiqueta(nullptr);
  }

  // Another window taking the activation is not leaving the field.
  void desactivarLaVentanaNoNormaliza() {
    // A lone minus is used because really leaving the field with it would show an error, so an
    // unchanged text and no error together prove that the exit handling did not run.
    Entra();
    QTest::keyClicks(v_->edit, "-");
    QWidget otra;
    otra.show();
    otra.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&otra));
    QCOMPARE(v_->edit->text(), QString("-"));
    QVERIFY(ui_.errores.empty());
  }
};

// Supplies main with a QApplication. The .moc include after it is needed because a class with
// Q_OBJECT is defined in this source file.
QTEST_MAIN(TNumEditTest)
#include "tnumedit_test.moc"
