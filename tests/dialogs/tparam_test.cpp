// The temporary parameters dialog, opened over a main window and typed into.
#include "dialogs/tparam.h"

#include <QCheckBox>
#include <QPushButton>
#include <memory>

#include "controls/tnumedit.h"
#include "dialogs/dialogos.h"
#include "dialogs/fixtures.h"
#include "model/configfile.h"
#include "model/valores.h"

using namespace vadro;
using namespace vadro::prueba;

namespace {

// Opens the temporary parameters dialog, types and clicks in it as a user would, and compares what
// it shows, reports and stores with the configuration behind it. A case changes the configuration
// first and opens the dialog after, since the fields are filled and shown or hidden on opening. It
// then edits through the helpers and presses a button. The recorder collects messages, errors and
// help boxes, while a text dump of the configuration taken beforehand shows whether a refused or
// cancelled edit left a trace.
struct Grabadora : InterfazGrabadora {
  std::vector<std::string> cajas;
  // Answers at once with OK, so a help box never waits for a user; the text is kept for ayuda to
  // inspect.
  Boton Caja(std::string_view t, char) override {
    cajas.emplace_back(t);
    return Boton::OK;
  }
};

}  // namespace

class TParamTest : public QObject {
  Q_OBJECT

  std::unique_ptr<QWidget> principal_;
  Configuracion cfg_;
  Grabadora ui_;
  // Becomes null when the dialog is destroyed, so the cases take !d_ as the sign that it has
  // closed, and the delete in cleanup does no harm after that.
  QPointer<TParam> d_;

  // An accepted configuration: 2 berths of 12 m, 600 boarding and 300
  // alighting passengers an hour, no congestion, several stops per bus.
  void Configura() {
    // Starts from an empty configuration, so that nothing a previous case changed survives into
    // the next one.
    cfg_ = Configuracion();
    IniciarValores(cfg_, ui_, "VADRO.DEF");
    DatosParadero& d = cfg_.dp;
    d.N = 2;
    d.Long = 12;
    d.fsbus = 1111;
    d.q = 60;
    d.PPara = 50;
    d.DdaS = 600;
    d.DdaB = 300;
    d.Detxb = 1.5;
    cfg_.ConfigValida = true;
  }

  // Waits until the window is active, because the typing and the focus checks depend on it. The
  // messages are cleared last, so Codigos() later holds just what the case itself provoked.
  TParam* Abre() {
    d_ = static_cast<TParam*>(AbreTemporales(principal_.get(), cfg_, ui_));
    d_->activateWindow();
    // On failure QVERIFY executes a bare return, which would not compile in a function returning a
    // pointer; the lambda gives it a void function to leave. A failure is recorded, but Abre still
    // goes on.
    [&] { QVERIFY(QTest::qWaitForWindowActive(d_)); }();
    ui_.mensajes.clear();  // 00040: no hint file in the test's folder
    return d_;
  }

  TNumEdit* C(const char* n) { return d_->Campo(n); }
  // Turns to the field's page first: a field on a page that is not showing cannot take the
  // keyboard focus.
  void Escribe(const char* campo, const QString& texto) {
    MuestraPagina(d_->Libreta(), C(campo));
    Teclea(C(campo), texto);
  }
  // This is a click, not a set: it ticks the box only if it was clear, as after Configura.
  void Explicito() {
    MuestraPagina(d_->Libreta(), d_->ValorExplicito());
    Pulsa(d_->ValorExplicito());
  }

 private slots:
  // The folder comes first because Configura reads VADRO.DEF by its bare name, and the recorder is
  // renewed before Configura passes it on.
  void init() {
    CarpetaConDefectos();
    principal_ = std::make_unique<QWidget>();
    principal_->setGeometry(60, 60, 900, 640);
    principal_->show();
    ui_ = Grabadora();
    Configura();
  }
  // A failed case can leave its dialog open, so it is deleted while its parent and the
  // configuration it was given still exist.
  void cleanup() {
    delete d_;
    principal_.reset();
  }

  // Fields from the current values, limits from the stored ranges.
  void llenado() {
    Abre();
    QCOMPARE(C("BETA1")->text(), QString("2.99"));
    QCOMPARE(C("BETA2P")->text(), QString("0.035"));
    // 13.889 * 3.6 = 50: the speed is stored in m/s and shown in km/h.
    QCOMPARE(C("Vbus")->text(), QString("50"));  // 13.889 m/s
    QCOMPARE(C("Lbus")->text(), QString("10"));
    QCOMPARE(C("PDSS2")->text(), QString("90"));
    QCOMPARE(C("BETA1")->MinValue(), 1L);
    QCOMPARE(C("BETA1")->MaxValue(), 10L);
    QCOMPARE(C("BETA2P")->MaxValue(), 1L);  // [0, 1]: (1 + 0.99) cut
    QCOMPARE(C("Vbus")->MinValue(), 18L);   // [5, 20] m/s in km/h
    // 75 and not 72: the 0.99 goes on before the conversion, (20 + 0.99) * 3.6 = 75.56, cut to 75.
    QCOMPARE(C("Vbus")->MaxValue(), 75L);
    QCOMPARE(C("Lbus")->MinValue(), 6L);
    QCOMPARE(C("Lbus")->MaxValue(), 25L);
    QCOMPARE(C("NPuertas")->MaxValue(), 2L);
    QCOMPARE(C("MaxPax")->MaxValue(), 200L);
    QVERIFY(C("f_bus")->isHidden());
    QVERIFY(!principal_->isEnabled());
    QVERIFY(d_->isEnabled());
  }

  // What the configuration decides about the fields shown.
  void visibilidad_data() {
    QTest::addColumn<bool>("congestion");
    QTest::addColumn<bool>("unica");
    QTest::addColumn<bool>("puertas");
    QTest::addColumn<bool>("demandaNula");
    QTest::newRow("nada") << false << false << false << false;
    QTest::newRow("congestión") << true << false << false << false;
    QTest::newRow("detención única") << false << true << false << false;
    QTest::newRow("puertas especializadas") << false << false << true << false;
    QTest::newRow("sin bajada") << false << false << false << true;
  }
  void visibilidad() {
    QFETCH(bool, congestion);
    QFETCH(bool, unica);
    QFETCH(bool, puertas);
    QFETCH(bool, demandaNula);
    cfg_.dp.D_BETA = congestion;
    cfg_.dp.Det_Unica = unica;
    cfg_.dp.modelo = puertas;
    // With no alighting passengers the case expects the box ticked and locked, and the shares in
    // view but not editable.
    if (demandaNula) {
      cfg_.dp.DdaB = 0;
      cfg_.par.ValorExplicito = true;
    }
    Abre();
    QCOMPARE(C("BETA0P")->isHidden(), !congestion);
    QCOMPARE(C("BETA1P")->isHidden(), !congestion);
    QCOMPARE(d_->FormulaConCongestion()->isHidden(), !congestion);
    QCOMPARE(d_->FormulaSinCongestion()->isHidden(), congestion);
    QCOMPARE(C("Ws")->isHidden(), unica);
    QCOMPARE(C("Wb")->isHidden(), unica);
    for (const char* c : {"C1", "C2", "C3", "C4"}) QCOMPARE(C(c)->isEnabled(), !puertas);
    QCOMPARE(d_->ValorExplicito()->isChecked(), demandaNula);
    QCOMPARE(d_->ValorExplicito()->isEnabled(), !demandaNula);
    for (const char* c : {"PDSS", "PDBB", "PDSS2", "PDBB2"}) QCOMPARE(C(c)->isEnabled(), !demandaNula);
    QCOMPARE(C("PDSS")->isHidden(), !demandaNula);
    QCOMPARE(C("AlfaS")->isHidden(), demandaNula);
  }

  // The tick swaps the coefficients for the shares in the same places: the
  // box stays under the pointer and the rows below it do not move.
  void clicEnValorExplicito() {
    Abre();
    QCheckBox* caja = d_->ValorExplicito();
    MuestraPagina(d_->Libreta(), caja);
    // Lets pending layout work finish; positions read before it could be stale and make the
    // comparison meaningless.
    QApplication::processEvents();
    const QPoint lugar = caja->mapTo(d_, QPoint(0, 0));
    const QPoint sn = C("PDSS2")->mapTo(d_, QPoint(0, 0));
    const QPoint alfa = C("AlfaS")->mapTo(d_, QPoint(0, 0));
    Explicito();
    QApplication::processEvents();
    QVERIFY(C("AlfaS")->isHidden() && C("AlfaB")->isHidden());
    QVERIFY(!C("PDSS")->isHidden() && !C("PDBB")->isHidden());
    QCOMPARE(caja->mapTo(d_, QPoint(0, 0)), lugar);
    QCOMPARE(C("PDSS2")->mapTo(d_, QPoint(0, 0)), sn);
    QCOMPARE(C("PDSS")->mapTo(d_, QPoint(0, 0)), alfa);
    Pulsa(caja);
    QVERIFY(!C("AlfaS")->isHidden() && C("PDSS")->isHidden());
    QCOMPARE(caja->mapTo(d_, QPoint(0, 0)), lugar);
  }

  // Each check of OK reached by typing; the dialog stays and nothing is stored.
  void validar_data() {
    QTest::addColumn<bool>("explicito");
    QTest::addColumn<QStringList>("tecleos");  // field, text, field, text ...
    QTest::addColumn<bool>("puertas");
    QTest::addColumn<QString>("codigo");
    QTest::newRow("bus largo") << false << QStringList{"Lbus", "11"} << false << "00204";
    QTest::newRow("bus justo") << false << QStringList{"Lbus", "10"} << false << "";
    // 60 + 50 = 110. The principal shares need the tick first, as they are hidden without it; the
    // secondary ones in the next row do not.
    QTest::newRow("principales > 100") << true << QStringList{"PDSS", "60", "PDBB", "50"} << false << "00130";
    QTest::newRow("secundarias > 100")
        << false << QStringList{"PDSS2", "90", "PDBB2", "20"} << false << "00130";
    // 100 + 0 passes the sum check, so this row and the next reach the separate checks for a share
    // that takes everything.
    QTest::newRow("todas de subida") << true << QStringList{"PDSS", "100", "PDBB", "0"} << false << "00140";
    QTest::newRow("todas de bajada") << true << QStringList{"PDSS", "0", "PDBB", "100"} << false << "00150";
    QTest::newRow("puertas y una puerta") << false << QStringList{"NPuertas", "1"} << true << "00202";
    QTest::newRow("una puerta sin puertas especializadas")
        << false << QStringList{"NPuertas", "1"} << false << "";
  }
  void validar() {
    QFETCH(bool, explicito);
    QFETCH(QStringList, tecleos);
    QFETCH(bool, puertas);
    QFETCH(QString, codigo);
    cfg_.dp.modelo = puertas;
    // Taken after the row's own change to the configuration, so that any difference found later
    // comes from the dialog.
    const std::string antes = TextoConfig(cfg_);
    Abre();
    if (explicito) Explicito();
    // Takes the list in pairs, field then text; a name without a text at the end would be skipped.
    for (int i = 0; i + 1 < tecleos.size(); i += 2) Escribe(qPrintable(tecleos[i]), tecleos[i + 1]);
    Pulsa(d_->OKBtn());
    if (codigo.isEmpty()) {
      QVERIFY(ui_.Codigos().empty());
      // Keeps processing events until the dialog is gone, so the check does not rely on its being
      // destroyed within the click.
      QTRY_VERIFY(!d_);
      QVERIFY(principal_->isEnabled());
      return;
    }
    QCOMPARE(ui_.Codigos(), std::vector<std::string>{codigo.toStdString()});
    QVERIFY(d_ && d_->isVisible());
    QCOMPARE(TextoConfig(cfg_), antes);
  }

  // Stored on OK: km/h become m/s, the principal shares follow the
  // coefficients, fields hidden by the configuration keep their values.
  void aceptar() {
    cfg_.dp.DdaS = cfg_.dp.DdaB = 300;
    Abre();
    Escribe("Vbus", "50");
    Escribe("BETA1", "3.1");
    Pulsa(d_->OKBtn());
    QTRY_VERIFY(!d_);
    const Parametros& p = cfg_.par;
    QCOMPARE(p.Vbus.actual, 50 / 3.6);
    QCOMPARE(p.BETA1.actual, 3.1);
    QCOMPARE(p.BETA0P.actual, 2.36);  // hidden without congestion, stored all the same
    QVERIFY(!p.ValorExplicito);
    QCOMPARE(p.PDSS, int16_t{15});
    QCOMPARE(p.PDBB, int16_t{25});
    // The remainder: 100 - 15 - 25 = 60.
    QCOMPARE(p.PDSB, int16_t{60});
    QCOMPARE(p.PDSB2, int16_t{5});
    QCOMPARE(cfg_.dp.fsbusEf, 1111.0);
    // Opened again to check the way back: 50 / 3.6 m/s must read as 50, with no stray decimals.
    Abre();
    QCOMPARE(C("Vbus")->text(), QString("50"));
  }

  void aceptarExplicito() {
    Abre();
    Escribe("AlfaS", "0.5");  // hidden by the tick below, so not stored
    Explicito();
    Escribe("PDSS", "30");
    Escribe("PDBB", "20");
    Pulsa(d_->OKBtn());
    QTRY_VERIFY(!d_);
    QVERIFY(cfg_.par.ValorExplicito);
    QCOMPARE(cfg_.par.PDSS, int16_t{30});
    QCOMPARE(cfg_.par.PDBB, int16_t{20});
    QCOMPARE(cfg_.par.PDSB, int16_t{50});
    QCOMPARE(cfg_.par.AlfaS.actual, 0.157);  // the coefficients keep their stored values
  }

  // A bus factor of 0 (possible when its range allows it) is stored as 1.
  void factorBusCero() {
    cfg_.par.f_bus.min = 0;
    Abre();
    // Set directly because f_bus is hidden and cannot be typed into.
    C("f_bus")->setText("0");
    Pulsa(d_->OKBtn());
    QTRY_VERIFY(!d_);
    QCOMPARE(cfg_.par.f_bus.actual, 1.0);
  }

  // The stored range limits the field, also when its ends are crossed.
  void limitesDelRango_data() {
    QTest::addColumn<double>("minimo");
    QTest::addColumn<double>("maximo");
    QTest::addColumn<QString>("tecleo");
    QTest::addColumn<QString>("queda");
    QTest::newRow("sobre el máximo") << 1.0 << 10.0 << "12"
                                     << "10";
    // The field's limits are whole numbers: 2.3 + 0.99 = 3.29 is cut to 3, so 2.9 stays although
    // it is above the stored maximum.
    QTest::newRow("rango fraccionario") << 0.5 << 2.3 << "2.9"
                                        << "2.9";
    // With the ends crossed a text is corrected once: 0.5 is below 2 and becomes 2, which is not
    // then lowered to the maximum of 1. In the next row 5 is above 1 and becomes 1.
    QTest::newRow("cruzado, bajo") << 2.0 << 1.0 << "0.5"
                                   << "2";
    QTest::newRow("cruzado, alto") << 2.0 << 1.0 << "5"
                                   << "1";
  }
  void limitesDelRango() {
    QFETCH(double, minimo);
    QFETCH(double, maximo);
    QFETCH(QString, tecleo);
    QFETCH(QString, queda);
    cfg_.par.BETA1.min = minimo;
    cfg_.par.BETA1.max = maximo;
    Abre();
    Escribe("BETA1", tecleo);
    QTest::keyClick(C("BETA1"), Qt::Key_Return);
    QCOMPARE(C("BETA1")->text(), queda);
  }

  // A text that is not a number: the conversion error, nothing stored, the dialog stays.
  void textoNoNumerico() {
    const std::string antes = TextoConfig(cfg_);
    Abre();
    // A lone minus sign can be typed, as the start of a negative number, but does not convert.
    Escribe("BETA2", "-");
    Pulsa(d_->OKBtn());
    QVERIFY(!ui_.errores.empty());
    // Named by its page and label, and shown again for mending.
    QCOMPARE(QString::fromStdString(ui_.errores.back()),
             QString("Página Modelo duración, campo «β2 tiempo de bajada»: '-' no es un número válido"));
    QTRY_VERIFY(C("BETA2")->hasFocus());
    QVERIFY(d_ && d_->isVisible());
    QCOMPARE(TextoConfig(cfg_), antes);
  }

  void cancelarYCaja() {
    const std::string antes = TextoConfig(cfg_);
    Abre();
    Escribe("BETA1", "5");
    Pulsa(d_->CancelBtn());
    QTRY_VERIFY(!d_);
    QVERIFY(principal_->isEnabled());
    Abre();
    Escribe("BETA1", "5");
    d_->close();  // the close box
    QTRY_VERIFY(!d_);
    QCOMPARE(TextoConfig(cfg_), antes);
  }

  // Return goes to the next visible field and Shift+Return back. Shift+F1 and Shift+F2 write the
  // hint and caption files to the working folder, where they are read back.
  void teclas() {
    Abre();
    Escribe("BETA0", "1");
    QTest::keyClick(C("BETA0"), Qt::Key_Return);
    QVERIFY(C("BETA1")->hasFocus());  // BETA0P is hidden without congestion
    QTest::keyClick(C("BETA1"), Qt::Key_Return, Qt::ShiftModifier);
    QVERIFY(C("BETA0")->hasFocus());
    QTest::keyClick(C("BETA0"), Qt::Key_F1, Qt::ShiftModifier);
    QTest::keyClick(C("BETA0"), Qt::Key_F2, Qt::ShiftModifier);
    const std::string hnt = LeeArchivo("param.hnt"), cap = LeeArchivo("param.cap");
    // Tests the start of the file: the window digit 4, then component number 0 padded to five
    // places.
    QVERIFY(hnt.rfind("4    0", 0) == 0);
    // Accepts the accented letter as UTF-8 or as the single Windows-1252 byte E1.
    QVERIFY(cap.find("Parámetros temporales") != std::string::npos ||
            cap.find("Par\xe1metros temporales") != std::string::npos);
    QVERIFY(d_->isVisible());  // no key closed the dialog
  }

  void ayuda() {
    Abre();
    for (int i = 0; i < d_->Libreta()->count(); ++i) {
      d_->Libreta()->setCurrentIndex(i);
      Pulsa(d_->HelpBtn());
    }
    // One box per page, six pages; the index of a box is therefore that of its page.
    QCOMPARE(ui_.cajas.size(), size_t{6});
    QVERIFY(ui_.cajas[0].find("Modelo") != std::string::npos);
    QVERIFY(ui_.cajas[5].find("SS1") != std::string::npos);
  }

  // Every page, with both variants of the dwell-time formula.
  void capturas() {
    Abre();
    CapturaPaginas(d_, d_->Libreta(), "tparam");
    d_->Libreta()->setCurrentIndex(0);
    QImage img = d_->grab().toImage();
    QVERIFY(PixelesOscuros(img, d_, d_->FormulaSinCongestion()) > 100);
    // The flag decides the formula on opening, so the dialog has to be opened anew; deleting the
    // first one keeps Abre from losing track of it.
    delete d_;
    cfg_.dp.D_BETA = true;
    Abre();
    d_->Libreta()->setCurrentIndex(0);
    QApplication::processEvents();
    CompruebaDisposicion(d_);
    GuardaCaptura(d_, "tparam-1-congestion");
    img = d_->grab().toImage();
    // Counting dark pixels shows that the formula is really painted, which isHidden() alone cannot
    // tell.
    QVERIFY(PixelesOscuros(img, d_, d_->FormulaConCongestion()) > 150);
    QVERIFY(PixelesOscuros(img, d_, C("BETA0P")) > 20);
  }
};

// Supplies main with a QApplication and runs the private slots; the moc file is included below
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TParamTest)
#include "tparam_test.moc"
