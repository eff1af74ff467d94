// The defaults and ranges dialogs: filled from the stored values, accepted
// into VADRO.DEF, read back.
#include "dialogs/tdefecto.h"

#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <memory>

#include "controls/tnumedit.h"
#include "dialogs/dialogos.h"
#include "dialogs/fixtures.h"
#include "dialogs/tminimos.h"
#include "dialogs/tparam.h"
#include "model/valores.h"

using namespace vadro;
using namespace vadro::prueba;

namespace {

// Returns one line of the file as its separate texts, with linea counted from 1. The texts are not
// converted, so a comparison sees the exact digits written. Two spaces in a row would give an
// empty entry, while a trailing space gives none. A line number past the end throws from at().
std::vector<std::string> Campos(const std::string& archivo, int linea) {
  std::vector<std::string> l = ParteLineas(LeeArchivo(archivo));
  std::vector<std::string> c;
  std::string t = l.at(static_cast<size_t>(linea - 1));
  for (size_t i = 0, j; i < t.size(); i = j + 1) {
    j = t.find(' ', i);
    if (j == std::string::npos) j = t.size();
    c.push_back(t.substr(i, j - i));
  }
  return c;
}

// The fields numbered 1, 2, ... in the dialog's order.
const char* kCadaDefecto =
    "12 13 14 0 10\r\n"
    "15 16 17 0 10\r\n"
    "18 19 20 1 10\r\n"
    "21 22 23 0 5\r\n"
    "24 25 26 0 5\r\n"
    "27 28 29 0 10\r\n"
    "30 31 32 0 1\r\n"
    "33 34 35 0 5\r\n"
    "9 1 10\r\n"
    "8 1 10\r\n"
    "7 0.5 5\r\n"
    "48 49 50 0 1\r\n"
    "51 52 53 0 1\r\n"
    "54 55 56 1 5\r\n"
    "57 58 59 1 5\r\n"
    "60 61 62 1 5\r\n"
    "63 64 65 1 5\r\n"
    "6 0.1 5\r\n"
    "5 0.1 5\r\n"
    "1.1111 5 20\r\n"
    "2 1 9\r\n"
    "3 500 3000\r\n"
    "10 100 3000\r\n"
    "1 1 200\r\n"
    "11\r\n"
    "36 37 38 -1 1\r\n"
    "39 40 41 -1 1\r\n"
    "42 43 44 -5 5\r\n"
    "45 46 47 -5 5\r\n"
    "66 67 68 0 1\r\n"
    "69 70 71 0 1\r\n"
    "72 73 74 0 100\r\n"
    "75 76 77 0 100\r\n";
const char* kCadaRango =
    "0 0.5 1.2 1 33\r\n"
    "1 2.36 2.5 2 34\r\n"
    "2.5 2.99 3.2 3 35\r\n"
    "0.3 0.4 0.45 4 36\r\n"
    "0.4 0.43 0.5 5 37\r\n"
    "1.5 2 2.2 6 38\r\n"
    "0.03 0.035 0.04 7 39\r\n"
    "1 1.14 1.2 8 40\r\n"
    "4.2 13 45\r\n"
    "2.5 14 46\r\n"
    "1.3 15 47\r\n"
    "0.59 0.6 0.81 16 48\r\n"
    "0.5 0.55 0.83 17 49\r\n"
    "1.09 1.1 1 18 50\r\n"
    "1.48 1.5 1 19 51\r\n"
    "1 1.05 1 20 52\r\n"
    "1.13 1.15 1 21 53\r\n"
    "0.9 22 54\r\n"
    "1.2 23 55\r\n"
    "13.889 6.6667 15.556\r\n"
    "1.8 26 58\r\n"
    "1800 25 57\r\n"
    "1111 32 64\r\n"
    "60 27 59\r\n"
    "10\r\n"
    "0.1 0.2 0.3 9 41\r\n"
    "0.05 0.06 0.07 10 42\r\n"
    "0.5 0.6 0.7 11 43\r\n"
    "0 0.1 0.2 12 44\r\n"
    "0.15 0.157 0.16 28 60\r\n"
    "0.28 0.288 0.29 29 61\r\n"
    "80 90 85 30 62\r\n"
    "10 5 8 31 63\r\n";

}  // namespace

// Drives the real dialogs with key presses against a VADRO.DEF that init() lays out anew for each
// test. A typical test opens a dialog through Espera, edits fields with Escribe, queues the answer
// to the coming question in ui_, presses OK, waits for d_ to become null and then compares the
// file, cfg_ and what Relee reads back.
class TDefectoTest : public QObject {
  Q_OBJECT

  std::unique_ptr<QWidget> principal_;
  Configuracion cfg_;
  InterfazGrabadora ui_;
  // The dialog under test, one at a time. The pointer turns null when the dialog is destroyed,
  // which is how the tests notice that it has closed.
  QPointer<QDialog> d_;

  // Records the dialog in d_ and waits until it is active, because the key presses and focus
  // checks that follow depend on that. The cast is unchecked: D must be the type that the opening
  // function really creates.
  template <class D>
  D* Espera(QDialog* d) {
    d_ = d;
    d_->activateWindow();
    // QVERIFY leaves its function with a plain return, which does not compile in one that returns
    // a pointer, hence the lambda. A failure therefore leaves just the lambda, and Espera carries
    // on.
    [&] { QVERIFY(QTest::qWaitForWindowActive(d_)); }();
    ui_.mensajes.clear();  // 00040: no hint file in the test's folder
    return static_cast<D*>(d);
  }
  TDefecto* Defectos() { return Espera<TDefecto>(AbreDefectos(principal_.get(), cfg_, ui_)); }
  TMinimos* Rangos() { return Espera<TMinimos>(AbreRangos(principal_.get(), cfg_, ui_)); }

  // Edits a field as a user would. The field's page comes to the front first, since a widget on a
  // hidden page cannot take the focus. The closing Return ends the edit, and that is the moment
  // when limits and rounding are applied to the text.
  template <class D>
  void Escribe(D* d, const char* campo, const QString& texto) {
    MuestraPagina(d->Libreta(), d->Campo(campo));
    Teclea(d->Campo(campo), texto);
    QTest::keyClick(d->Campo(campo), Qt::Key_Return);
  }
  // What a restart of the program reads from the file.
  Configuracion Relee() {
    // Starts from a fresh Configuracion, so that nothing still held in cfg_ can hide a value that
    // did not reach the file.
    Configuracion c;
    InterfazMuda m;
    IniciarValores(c, m, "VADRO.DEF");
    return c;
  }

 private slots:
  void init() {
    // Has to come before IniciarValores, which reads VADRO.DEF by its bare name from the current
    // folder.
    CarpetaConDefectos();
    principal_ = std::make_unique<QWidget>();
    principal_->setGeometry(40, 40, 900, 640);
    principal_->show();
    // Qt Test runs all the test functions on a single object, so the recorder and the
    // configuration must be reset here or they would carry over from the test before.
    ui_ = InterfazGrabadora();
    cfg_ = Configuracion();
    IniciarValores(cfg_, ui_, "VADRO.DEF");
  }
  void cleanup() {
    // Removes a dialog that a test left open, for example after a failed check. When it has
    // already closed, d_ is null and the delete does nothing.
    delete d_;
    principal_.reset();
  }

  void llenadoDefectos() {
    TDefecto* d = Defectos();
    QCOMPARE(d->Campo("SBETA0")->text(), QString("0"));
    QCOMPARE(d->Campo("NBETA0")->text(), QString("0.5"));
    QCOMPARE(d->Campo("IBETA0")->text(), QString("1.2"));
    QCOMPARE(d->Campo("NsWs")->text(), QString("0.59"));
    QCOMPARE(d->Campo("NiPDSS2")->text(), QString("85"));
    // The file holds m/s and the field shows km/h as a whole number: 13.889 * 3.6 = 50.0004, shown
    // as 50.
    QCOMPARE(d->Campo("NVbus")->text(), QString("50"));  // 13.889 m/s
    QCOMPARE(d->Campo("NLbus")->text(), QString("10"));
    QCOMPARE(d->Campo("NfC1")->MinValue(), -1L);
    QCOMPARE(d->Campo("IBETA1")->MinValue(), 1L);
    // The limits are converted as well: the stored minimum of 5 m/s becomes 18 km/h.
    QCOMPARE(d->Campo("NVbus")->MinValue(), 18L);
    QCOMPARE(d->Campo("NVbus")->MaxValue(), 75L);
    QCOMPARE(d->Campo("Nfsbus")->MaxValue(), 3000L);
    QCOMPARE(d->Campo("NMaxPax")->MaxValue(), 200L);
    QCOMPARE(d->Campo("NLbus")->MaxValue(), 99L);  // keeps its design limits
    QVERIFY(d->Campo("NfC1")->EsReal() && !d->Campo("NfPDSS2")->EsReal());
  }

  // Accepted defaults are written, the current values stay, and a restart
  // reads them back; field texts are written as the edits left them.
  void aceptarDefectos() {
    TDefecto* d = Defectos();
    Escribe(d, "NVbus", "36");
    // One character too long for the field: the last 9 is dropped, not rounded, so 3.1415 is
    // expected and not 3.1416.
    Escribe(d, "NBETA1", "3.14159");
    Escribe(d, "SBETA0", "1.5");
    Escribe(d, "NsPDSS2", "70");
    Escribe(d, "NMaxPax", "80");
    // The answer must be queued before OK is pressed, because question 00220 is asked while the
    // press is being handled.
    ui_.respuestas = {Boton::Si};
    Pulsa(d->OKBtn());
    // Retries while events are processed, as the dialog may be destroyed some time after the click
    // returns.
    QTRY_VERIFY(!d_);
    QCOMPARE(ui_.Codigos(), std::vector<std::string>{"00220"});
    QCOMPARE(Campos("VADRO.DEF", 20).at(0), std::string("10"));     // 36 km/h in m/s
    QCOMPARE(Campos("VADRO.DEF", 3).at(1), std::string("3.1415"));  // as the 6-character field holds it
    QCOMPARE(cfg_.par.Vbus.defecto, 10.0);
    QCOMPARE(cfg_.par.BETA1.actual, 2.99);  // current values unchanged
    QCOMPARE(cfg_.par.MaxPax.actual, uint8_t{60});
    const Configuracion c = Relee();
    QCOMPARE(c.par.Vbus.defecto, 10.0);
    QCOMPARE(c.par.BETA1.formal, 3.1415);
    QCOMPARE(c.par.BETA0.segregado, 1.5);
    QCOMPARE(c.par.PDSS2.segregado, int16_t{70});
    QCOMPARE(c.par.MaxPax.defecto, uint8_t{80});
    QCOMPARE(c.par.NLbus, uint8_t{10});
    QCOMPARE(c.par.BETA1.min, 1.0);  // the ranges as they were
  }

  // Answering No still closes the dialog, with the further message 00230, but leaves both the file
  // and the values in memory as they were. The main window must be enabled again afterwards.
  void noGuardar() {
    const std::string antes = LeeArchivo("VADRO.DEF");
    TDefecto* d = Defectos();
    Escribe(d, "NBETA1", "4");
    ui_.respuestas = {Boton::No};
    Pulsa(d->OKBtn());
    QTRY_VERIFY(!d_);
    QCOMPARE(ui_.Codigos(), (std::vector<std::string>{"00220", "00230"}));
    QCOMPARE(LeeArchivo("VADRO.DEF"), antes);
    QCOMPARE(cfg_.par.BETA1.formal, 2.99);
    QVERIFY(principal_->isEnabled());
  }

  // A text that is not a number: the conversion error, the dialog stays,
  // nothing stored and no file written; in either dialog.
  void textoNoNumerico_data() {
    QTest::addColumn<bool>("rangos");
    QTest::newRow("defectos") << false;
    QTest::newRow("rangos") << true;
  }
  void textoNoNumerico() {
    QFETCH(bool, rangos);
    const std::string antes = LeeArchivo("VADRO.DEF");
    // A copy and not a reference, otherwise the comparisons at the end would compare cfg_.par with
    // itself.
    const Parametros par = cfg_.par;
    DialogoDatos* d = nullptr;
    if (rangos) {
      TMinimos* m = Rangos();
      Escribe(m, "NBETA1min", "-");
      d = m;
    } else {
      TDefecto* t = Defectos();
      Escribe(t, "NBETA1", "-");
      d = t;
    }
    // Leaving the field with "-" in it may already have reported an error. Clearing the list makes
    // the comparison below count just what pressing OK reports.
    ui_.errores.clear();
    // With a Yes waiting, a dialog that wrongly went on to ask would also save, and the file
    // comparison would show it.
    ui_.respuestas = {Boton::Si};
    Pulsa(d->OKBtn());
    const char* nombre = rangos ? "Página Valores Mínimos, campo «β1»"
                                : "Página Según tipo paradero, campo «β1 (formal no segregado)»";
    QCOMPARE(ui_.errores, std::vector<std::string>{std::string(nombre) + ": '-' no es un número válido"});
    // The focus must return to the field at fault. The null check comes first because the dialog
    // may have no focus widget while the test is still retrying.
    QTRY_VERIFY(d->focusWidget() && d->focusWidget()->objectName() == (rangos ? "NBETA1min" : "NBETA1"));
    QVERIFY(d_ && d_->isVisible());
    QCOMPARE(LeeArchivo("VADRO.DEF"), antes);
    QCOMPARE(cfg_.par.BETA1.formal, par.BETA1.formal);
    QCOMPARE(cfg_.par.BETA1.min, par.BETA1.min);
  }

  // Every field set to its own whole number and accepted: each number lands on
  // its own place of the file, the km/h speeds and the stored numbers of the
  // other dialog as they were (taken from a run of the dialogs as shipped).
  void cadaCampoEnSuLugar_data() {
    QTest::addColumn<bool>("rangos");
    QTest::addColumn<QString>("esperado");
    QTest::newRow("defectos") << false << QString::fromLatin1(kCadaDefecto);
    QTest::newRow("rangos") << true << QString::fromLatin1(kCadaRango);
  }
  void cadaCampoEnSuLugar() {
    QFETCH(bool, rangos);
    QFETCH(QString, esperado);
    DialogoDatos* d = rangos ? static_cast<DialogoDatos*>(Rangos()) : Defectos();
    int n = 0;
    // Numbers the TNumEdit fields in component order; other components use up no number. setText
    // avoids the Return that applies the limits, so values out of range get through: in the
    // defaults dialog the speed is field 4, below its minimum of 18, and is stored as 4 / 3.6 =
    // 1.1111.
    for (int i = 0; i < d->Componentes().Cuenta(); ++i)
      if (auto* e = qobject_cast<TNumEdit*>(d->Componentes().Objeto(i))) e->setText(QString::number(++n));
    ui_.respuestas = {Boton::Si};
    Pulsa(d->OKBtn());
    QTRY_VERIFY(!d_);
    QCOMPARE(QString::fromStdString(LeeArchivo("VADRO.DEF")), esperado);
    // Reading the file and formatting it again must give the same text, so the rounded digits do
    // not drift from one save to the next.
    QCOMPARE(TextoDefectos(Relee().par), LeeArchivo("VADRO.DEF"));
  }

  void llenadoRangos() {
    TMinimos* d = Rangos();
    QCOMPARE(d->Campo("NWsmin")->text(), QString("0"));
    QCOMPARE(d->Campo("NWsmax")->text(), QString("1"));
    QCOMPARE(d->Campo("NVbusmin")->text(), QString("18"));
    QCOMPARE(d->Campo("NVbusmax")->text(), QString("72"));
    QCOMPARE(d->Campo("NMUmin")->text(), QString("0.5"));  // not whole: shown unchanged
    QCOMPARE(d->Campo("NC1min")->MinValue(), -99L);
    // The two fields of a pair need not share limits or type: here the lower limit is 1 for the
    // minimum field and 0 for the maximum field, and of the NBETA2PP pair just the maximum takes
    // decimals.
    QCOMPARE(d->Campo("Nf_busmin")->MinValue(), 1L);
    QCOMPARE(d->Campo("Nf_busmax")->MinValue(), 0L);
    QVERIFY(d->Campo("NBETA2PPmax")->EsReal());
    QVERIFY(!d->Campo("NBETA2PPmin")->EsReal());
    QCOMPARE(d->Campo("NMaxPaxmin")->MaxValue(), 200L);
  }

  // Accepting unchanged rewrites the same file, all 33 lines.
  void rangosSinCambios() {
    // No field is edited, so values that an edit would round, such as the 0.5 in NMUmin, must come
    // through intact.
    TMinimos* d = Rangos();
    ui_.respuestas = {Boton::Si};
    Pulsa(d->OKBtn());
    QTRY_VERIFY(!d_);
    QCOMPARE(LeeArchivo("VADRO.DEF"), std::string(kDefectos));
  }

  // A maximum speed of 72 km/h is 20 m/s; a minimum above its maximum is kept
  // and the temporary parameters dialog resolves it as the numeric edit does.
  void rangosAceptados() {
    TMinimos* d = Rangos();
    Escribe(d, "NVbusmax", "72");
    Escribe(d, "NBETA1min", "2");
    Escribe(d, "NBETA1max", "1");
    // Entered and left without typing: the stored 0.5 rounds to the even 0.
    d->Campo("NMUmin")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(d->Campo("NMUmin"), Qt::Key_Return);
    QCOMPARE(d->Campo("NMUmin")->text(), QString("0"));
    ui_.respuestas = {Boton::Si};
    Pulsa(d->OKBtn());
    QTRY_VERIFY(!d_);
    // The columns are default, minimum and maximum in m/s: 72 / 3.6 = 20, while the untouched
    // default keeps its digits.
    QCOMPARE(Campos("VADRO.DEF", 20), (std::vector<std::string>{"13.889", "5", "20"}));
    QCOMPARE(Campos("VADRO.DEF", 3), (std::vector<std::string>{"2.5", "2.99", "3.2", "2", "1"}));
    QCOMPARE(Campos("VADRO.DEF", 11).at(1), std::string("0"));
    const Configuracion c = Relee();
    QCOMPARE(c.par.Vbus.max, 20.0);
    QCOMPARE(c.par.BETA1.min, 2.0);
    QCOMPARE(c.par.BETA1.max, 1.0);
    QCOMPARE(c.par.NLbus, uint8_t{10});

    cfg_.ConfigValida = true;
    cfg_.dp.Long = 12;
    cfg_.dp.DdaS = cfg_.dp.DdaB = 100;
    // d_ follows a single dialog, so the ranges dialog has to be gone before this one takes its
    // place.
    auto* t = Espera<TParam>(AbreTemporales(principal_.get(), cfg_, ui_));
    QCOMPARE(t->Campo("BETA1")->MinValue(), 2L);
    QCOMPARE(t->Campo("BETA1")->MaxValue(), 1L);
    // With minimum 2 above maximum 1, an edit applies one limit and stops. 0 is below 2 and
    // becomes 2, which is not then checked against the maximum; 5 is not below 2 but exceeds 1, so
    // it becomes 1.
    for (auto [tecleo, queda] : {std::pair{"0", "2"}, {"5", "1"}}) {
      Teclea(t->Campo("BETA1"), tecleo);
      QTest::keyClick(t->Campo("BETA1"), Qt::Key_Return);
      QCOMPARE(t->Campo("BETA1")->text(), QString(queda));
    }
  }

  // Wherever the main window is, the dialog opens whole on its screen, as
  // large as its fields need.
  void dentroDeLaPantalla_data() {
    QTest::addColumn<QRect>("principal");
    const QRect pantalla = QGuiApplication::primaryScreen()->availableGeometry();
    QTest::newRow("pequeña, en la esquina")
        << QRect(pantalla.bottomRight() - QPoint(300, 200), QSize(300, 200));
    QTest::newRow("mayor que la pantalla") << QRect(pantalla.topLeft(), pantalla.size() + QSize(200, 200));
  }
  void dentroDeLaPantalla() {
    QFETCH(QRect, principal);
    principal_->setGeometry(principal);
    for (bool rangos : {true, false}) {
      DialogoDatos* d = rangos ? static_cast<DialogoDatos*>(Rangos()) : Defectos();
      // Taken from the main window after it has moved, since that may put it on another screen
      // than the primary one.
      const QRect pantalla = principal_->screen()->availableGeometry();
      QVERIFY2(pantalla.contains(d->frameGeometry()), qPrintable(d->objectName()));
      // The size hint is required only as far as the screen allows: a hint of 900 on a screen 800
      // wide asks for 800.
      QVERIFY(d->width() >= std::min(d->sizeHint().width(), pantalla.width()));
      QVERIFY(d->height() >= std::min(d->sizeHint().height(), pantalla.height()));
      d->CancelBtn()->click();
      // The next round reuses d_, so this dialog must be destroyed first.
      QTRY_VERIFY(!d_);
    }
  }

  // A dialog taller than the main window allows rises over it, so that the
  // main window's status line stays in sight; one that fits takes the
  // design's place.
  void colocacionSobreLaPrincipal() {
    principal_->setGeometry(50, 200, 400, 300);
    QDialog alto, bajo;
    // The main window is 300 high and placement keeps 72 of its frame's height free, so content of
    // 350 cannot fit while content of 100 can.
    for (auto [d, h] : {std::pair{&alto, 350}, {&bajo, 100}}) {
      auto* contenido = new QWidget;
      contenido->setFixedSize(300, h);
      (new QVBoxLayout(d))->addWidget(contenido);
      ColocaSobrePrincipal(d, principal_.get());
    }
    const QRect m = principal_->frameGeometry();
    QVERIFY(alto.height() >= 350);
    QVERIFY(alto.y() < m.top() + 42);
    // The bottom edge stays 30 above that of the main window's frame, and the extra height goes
    // upwards past the usual top offset of 42.
    QCOMPARE(alto.geometry().bottom(), m.bottom() - 30);
    QCOMPARE(bajo.pos(), m.topLeft() + QPoint(4, 42));
    // The margins are 4 on each side, 42 above and 30 below, hence 8 off the width and 72 off the
    // height. A frame of 400 by 300 would give 392 by 228.
    QCOMPARE(bajo.size(), QSize(m.width() - 8, m.height() - 72));
  }

  void teclas_data() {
    QTest::addColumn<bool>("rangos");
    QTest::addColumn<QString>("hnt");
    QTest::addColumn<QString>("cap");
    QTest::newRow("defectos") << false << "defecto.hnt"
                              << "defecto.cap";
    QTest::newRow("rangos") << true << "minmax.hnt"
                            << "minmax.cap";
  }
  // Return moves to the next field and Shift+Return moves back, without closing the dialog.
  // Shift+F1 and Shift+F2 must leave the two files named in the data row, each beginning with the
  // digit expected for that dialog: 3 for ranges, 2 for defaults.
  void teclas() {
    QFETCH(bool, rangos);
    QFETCH(QString, hnt);
    QFETCH(QString, cap);
    DialogoDatos* d = rangos ? static_cast<DialogoDatos*>(Rangos()) : Defectos();
    TNumEdit* primero =
        rangos ? static_cast<TMinimos*>(d)->Campo("NBETA0min") : static_cast<TDefecto*>(d)->Campo("NMaxPax");
    TNumEdit* segundo =
        rangos ? static_cast<TMinimos*>(d)->Campo("NBETA0Pmin") : static_cast<TDefecto*>(d)->Campo("Nf_bus");
    Teclea(primero, "1");
    QTest::keyClick(primero, Qt::Key_Return);
    QVERIFY(segundo->hasFocus());
    QTest::keyClick(segundo, Qt::Key_Return, Qt::ShiftModifier);
    QVERIFY(primero->hasFocus());
    QTest::keyClick(primero, Qt::Key_F1, Qt::ShiftModifier);
    QTest::keyClick(primero, Qt::Key_F2, Qt::ShiftModifier);
    const char digito = rangos ? '3' : '2';
    QCOMPARE(LeeArchivo(hnt.toStdString()).at(0), digito);
    QCOMPARE(LeeArchivo(cap.toStdString()).at(0), digito);
    QVERIFY(d_->isVisible());
  }

  void capturas() {
    TDefecto* d = Defectos();
    CapturaPaginas(d, d->Libreta(), "tdefecto");
    const QImage img = d->grab().toImage();
    QVERIFY(PixelesOscuros(img, d, d->Campo("NsAlfaS")) > 20);  // its text is drawn
    // Deleted directly, with no question to answer, so that the ranges dialog opens with no other
    // dialog present.
    delete d_;
    TMinimos* m = Rangos();
    CapturaPaginas(m, m->Libreta(), "tminimos");
  }
};

// Supplies main() with a QApplication. The .moc include after it is needed because a Q_OBJECT
// class is defined in this source file and not in a header.
QTEST_MAIN(TDefectoTest)
#include "tdefecto_test.moc"
