// The configuration dialog opened by the new, open and modify commands over a
// main window, typed into and accepted as a user does.
#include "dialogs/tconfig.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <memory>

#include "common/codificacion.h"
#include "controls/tnumedit.h"
#include "dialogs/dialogos.h"
#include "dialogs/fixtures.h"
#include "model/configfile.h"
#include "model/valores.h"
#include "support/archivos.h"

using namespace vadro;
using namespace vadro::prueba;

namespace {

struct Grabadora : InterfazGrabadora {
  std::vector<std::string> cajas;
  Boton Caja(std::string_view t, char) override {
    cajas.emplace_back(t);
    return Boton::OK;
  }
};

std::vector<std::string> Codigos(std::initializer_list<const char*> c) {
  return {c.begin(), c.end()};
}

}  // namespace

class TConfigTest : public QObject {
  Q_OBJECT

  std::unique_ptr<QWidget> principal_;
  Configuracion cfg_;
  Grabadora ui_;
  QPointer<TConfig> d_;
  std::string dir_;

  TConfig* Espera(QDialog* d) {
    d_ = static_cast<TConfig*>(d);
    if (!d_) return nullptr;
    d_->activateWindow();
    [&] { QVERIFY(QTest::qWaitForWindowActive(d_)); }();
    ui_.mensajes.clear();  // 00040 when the folder has no hint file
    return d_;
  }
  TConfig* Nueva() { return Espera(AbreConfigNueva(principal_.get(), cfg_, ui_)); }
  TConfig* Abre(const std::string& ruta) {
    return Espera(AbreConfigArchivo(principal_.get(), cfg_, ui_, ruta));
  }
  TConfig* Modifica() { return Espera(AbreConfigModificar(principal_.get(), cfg_, ui_)); }

  QWidget* W(const QString& nombre) {
    auto* w = d_->findChild<QWidget*>(nombre);
    if (!w) qFatal("no existe %s", qPrintable(nombre));
    return w;
  }
  TNumEdit* Num(const char* n) { return qobject_cast<TNumEdit*>(W(n)); }
  QCheckBox* Casilla(const char* n) { return qobject_cast<QCheckBox*>(W(n)); }
  // Types into the field and leaves it with Enter.
  void Escribe(const QString& campo, const QString& texto) {
    MuestraPagina(d_->Libreta(), W(campo));
    Teclea(W(campo), texto);
    QTest::keyClick(W(campo), Qt::Key_Return);
  }
  void Clic(const QString& nombre) {
    MuestraPagina(d_->Libreta(), W(nombre));
    Pulsa(qobject_cast<QAbstractButton*>(W(nombre)));
  }
  // "campo=texto" types and leaves by Enter, "campo:texto" only types (the
  // next action takes the focus elsewhere), "+casilla" clicks.
  void Haz(const QStringList& acciones) {
    for (const QString& a : acciones) {
      if (a.startsWith('+')) {
        Clic(a.mid(1));
      } else if (const qsizetype dp = a.indexOf(':'); dp > 0) {
        MuestraPagina(d_->Libreta(), W(a.left(dp)));
        Teclea(W(a.left(dp)), a.mid(dp + 1));
      } else {
        const qsizetype i = a.indexOf('=');
        Escribe(a.left(i), a.mid(i + 1));
      }
    }
  }
  void Acepta() { Pulsa(d_->OKBtn()); }
  void EsperaCierre() { QTRY_VERIFY(!d_); }

  // A configuration that passes every check: 2 berths, informal, 60 bus/h.
  static QStringList Valida() {
    return {"N=2",     "tsim=60",  "Linic=0",  "q=60",      "PPara=50",
            "PBLL=10", "DdaS=600", "DdaB=300", "Detxb=1.5", "FileId=Paradero de prueba ñandú"};
  }
  // Types it into a new configuration, accepts it and saves it.
  std::string GuardaValida(const QStringList& mas = {}) {
    Nueva();
    Haz(Valida() + mas);
    Acepta();
    [&] { EsperaCierre(); }();
    const std::string ruta = dir_ + "/valida.dat";
    GuardarConfig(cfg_, ruta);
    return ruta;
  }

 private slots:
  void init() {
    dir_ = CarpetaConDefectos();
    principal_ = std::make_unique<QWidget>();
    principal_->setGeometry(40, 40, 860, 600);
    principal_->show();
    ui_ = Grabadora();
    cfg_ = Configuracion();
    IniciarValores(cfg_, ui_, "VADRO.DEF");
  }
  void cleanup() {
    delete d_;
    principal_.reset();
  }

  // The new command: design values, the defaults and their ranges as limits.
  void nueva() {
    Nueva();
    QCOMPARE(d_->windowTitle(), QString("Nueva Configuración"));
    QCOMPARE(Num("fsbus")->text(), QString("1111"));
    QCOMPARE(Num("fsbus")->MaxValue(), 3000L);
    QCOMPARE(Num("Ufsbas")->text(), QString("1800"));
    QCOMPARE(Num("Dfsbas")->MinValue(), 500L);
    QCOMPARE(Num("Uf_bus")->text(), QString("1.8"));
    QCOMPARE(Num("Df_bus")->MaxValue(), 9L);
    QCOMPARE(qobject_cast<QSpinBox*>(W("Long"))->value(), 12);
    QCOMPARE(Num("ed_sb1")->text(), QString("1"));
    QVERIFY(Num("q")->text().isEmpty());
    QVERIFY(W("ProxSal")->isHidden() && W("Segregado")->isHidden());
    QVERIFY(W("p2_sb1")->isHidden() && W("Lp2_bs1")->isHidden() && W("DdaSbus")->isHidden());
    QVERIFY(!Num("pctv")->isEnabled());
    QVERIFY(!d_->PorBus());
    QVERIFY(!principal_->isEnabled());
    QVERIFY(d_->isEnabled() && d_->windowModality() == Qt::WindowModal);
  }

  // Each check of OK reached by typing; on failure the dialog stays and nothing is stored.
  void validar_data() {
    QTest::addColumn<QStringList>("acciones");
    QTest::addColumn<QString>("codigo");
    QTest::addColumn<QString>("campo");  // the field the refusal shows
    QTest::newRow("sitio justo") << QStringList{"Long=12"} << ""
                                 << "";
    QTest::newRow("sitio corto") << QStringList{"Long=11"} << "00204"
                                 << "Long";
    QTest::newRow("saturación igual al flujo") << QStringList{"q=150", "fsbus=150"} << "00121"
                                               << "fsbus";
    QTest::newRow("verde igual al ciclo arriba")
        << QStringList{"+HaySemUS", "tc=60",   "tv=60",      "dpar=50",
                       "qa=100",    "pctv=10", "f_vira=1.5", "d_prom=0"}
        << "00160"
        << "tv";
    QTest::newRow("verde igual al ciclo abajo")
        << QStringList{"+HaySemDS", "tc2=60", "tv2=60", "D_DS=0", "Lpi=50", "D_PA=1"} << "00160"
        << "tv2";
    QTest::newRow("semáforos en regla")
        << QStringList{"+HaySemUS", "tc=60",     "tv=30",  "dpar=50", "qa=100", "pctv=10", "f_vira=1.5",
                       "d_prom=0",  "+HaySemDS", "tc2=90", "tv2=45",  "D_DS=0", "Lpi=50",  "D_PA=1"}
        << ""
        << "";
    QTest::newRow("un sitio sin detención única") << QStringList{"N=1", "Detxb=1"} << "00169"
                                                  << "N";
    QTest::newRow("todos pasan con salida adyacente") << QStringList{"+Pasan"} << "00180"
                                                      << "Pasan";
    QTest::newRow("todos pasan sin salida adyacente") << QStringList{"+Pasan", "+hay2Pistas"} << ""
                                                      << "";
    QTest::newRow("una detención sin detención única") << QStringList{"Detxb=1"} << "00190"
                                                       << "Detxb";
    QTest::newRow("sin demanda") << QStringList{"DdaS=0", "DdaB=0"} << "00111"
                                 << "DdaS";
    QTest::newRow("formal, única, no en la salida") << QStringList{"+AltaFormalidad", "+Det_Unica"} << "00200"
                                                    << "ProxSal";
    QTest::newRow("formal, única, en la salida")
        << QStringList{"+AltaFormalidad", "+Det_Unica", "+ProxSal"} << ""
        << "";
  }
  void validar() {
    QFETCH(QStringList, acciones);
    QFETCH(QString, codigo);
    QFETCH(QString, campo);
    Nueva();
    Haz(Valida() + acciones);
    const std::string antes = TextoConfig(cfg_);
    d_->Libreta()->setCurrentIndex(d_->Libreta()->count() - 1);
    Acepta();
    if (codigo.isEmpty()) {
      QCOMPARE(ui_.Codigos(), std::vector<std::string>{});
      EsperaCierre();
      QVERIFY(cfg_.ConfigValida);
      QVERIFY(principal_->isEnabled());
      return;
    }
    QCOMPARE(ui_.Codigos(), std::vector<std::string>{codigo.toStdString()});
    QVERIFY(d_ && d_->isVisible());
    QVERIFY(!cfg_.ConfigValida);
    QCOMPARE(TextoConfig(cfg_), antes);
    // The refusal shows its field, on its page, with the focus.
    QTRY_VERIFY2(W(campo)->hasFocus(), qPrintable(campo));
    QVERIFY(W(campo)->isVisible());
  }

  // Checks that typing cannot reach, from a file edited by hand.
  void validarArchivo_data() {
    QTest::addColumn<int>("linea");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<int>("linea2");
    QTest::addColumn<QString>("texto2");
    QTest::addColumn<QString>("codigo");
    QTest::newRow("detenciones bajo 1") << 8 << "0.5" << 8 << "0.5"
                                        << "00120";
    QTest::newRow("salida sin detención única") << 21 << "0" << 22 << "1"
                                                << "00170";
  }
  void validarArchivo() {
    QFETCH(int, linea);
    QFETCH(QString, texto);
    QFETCH(int, linea2);
    QFETCH(QString, texto2);
    QFETCH(QString, codigo);
    const std::string ruta = GuardaValida();
    EscribeArchivo(
        ruta, ConLineas(LeeArchivo(ruta), {{linea, texto.toStdString()}, {linea2, texto2.toStdString()}}));
    Abre(ruta);
    Acepta();
    QCOMPARE(ui_.Codigos(), std::vector<std::string>{codigo.toStdString()});
    QVERIFY(d_ && !cfg_.ConfigValida);
  }

  // Required fields never visited: 00100; a field the checks do not cover
  // (Linic) left empty: the conversion error. Nothing stored either way.
  void camposVacios() {
    Nueva();
    const std::string antes = TextoConfig(cfg_);
    Acepta();
    QCOMPARE(ui_.Codigos(), Codigos({"00100"}));
    QCOMPARE(ui_.mensajes[0].detalle, std::string("Página Demanda, campo «Duración»"));
    // Jumping from field to field never enters Linic, which Enter would.
    for (auto [c, t] : {std::pair{"N", "2"},
                        {"tsim", "60"},
                        {"q", "60"},
                        {"PPara", "50"},
                        {"PBLL", "10"},
                        {"DdaS", "600"},
                        {"DdaB", "300"},
                        {"Detxb", "1.5"}}) {
      MuestraPagina(d_->Libreta(), W(c));
      Teclea(W(c), t);
    }
    Acepta();
    QCOMPARE(ui_.errores,
             std::vector<std::string>{"Página Demanda, campo «Long. cola inicial»: falta el valor"});
    QVERIFY(d_ && d_->isVisible());
    QVERIFY(!cfg_.ConfigValida);
    QCOMPARE(TextoConfig(cfg_), antes);
  }

  // What OK stores: typed values, units, the per-hour demand and its flags.
  void aceptar() {
    GuardaValida({"Long=15", "Lcrit=3", "+uniforme", "+D_BETA", "+AltaFormalidad", "+Segregado", "+Det_Unica",
                  "+ProxSal"});
    const DatosParadero& d = cfg_.dp;
    QVERIFY(cfg_.ConfigValida);
    QCOMPARE(d.N, int16_t{2});
    QCOMPARE(d.Long, int16_t{15});
    QCOMPARE(d.Lcrit, int16_t{3});
    QCOMPARE(d.tsim, 1.0);
    QCOMPARE(d.q, int16_t{60});
    QCOMPARE(d.DdaS, int16_t{600});
    QCOMPARE(d.Detxb, 1.0);  // ticking Det_Unica put 1 into the field
    QVERIFY(d.uniforme && d.D_BETA && d.AltaFormalidad && d.Segregado && d.Det_Unica && d.ProxSal);
    QVERIFY(d.hay2Pistas);  // the box "No se permite salir por pista adyacente" was not ticked
    QCOMPARE(d.fsbus, 1111.0);
    QCOMPARE(d.fsbusEf, 1111.0);
    QCOMPARE(d.FileId, Utf8AWin1252("Paradero de prueba ñandú"));
    // A first configuration takes the set of its mode without asking.
    QCOMPARE(cfg_.par.BETA0.actual, cfg_.par.BETA0.segregado);
    QCOMPARE(cfg_.par.PDSS2.actual, int16_t{80});
  }

  // Per-bus demand with no boarding forces explicit shares.
  void porBusSinSubida() {
    Nueva();
    Haz({"N=2", "tsim=60", "Linic=0", "q=60", "PPara=50", "PBLL=10", "Detxb=1.5"});
    MuestraPagina(d_->Libreta(), W("DdaS"));
    Pulsa(d_->RGPax()->button(0));
    QVERIFY(W("DdaS")->isHidden() && !W("DdaSbus")->isHidden());
    Haz({"DdaSbus=0", "DdaBbus=3"});
    Acepta();
    EsperaCierre();
    const Configuracion& c = cfg_;
    QVERIFY(c.dp.RGPax);
    QCOMPARE(c.dp.DdaS, int16_t{0});
    QCOMPARE(c.dp.DdaB, int16_t{90});  // 3 · 60 · 50 %
    QVERIFY(c.par.ValorExplicito);
    QCOMPARE(c.par.PDSS, int16_t{0});
    QCOMPARE(c.par.PDSS2.actual, int16_t{0});
    QCOMPARE(c.par.PDBB, int16_t{100});
    QCOMPARE(c.par.PDBB2.actual, int16_t{100});
    // The modify command shows the per-bus fields again.
    Modifica();
    QVERIFY(d_->PorBus());
    QVERIFY(!W("DdaBbus")->isHidden() && W("DdaB")->isHidden());
    QCOMPARE(Num("DdaBbus")->text(), QString("3"));
  }

  // A field left empty or holding what is not a number: named by its page
  // and label, its page shown and the focus on it, from whatever page OK was
  // pressed on. A mode above 1 makes its probability required.
  void errorDeCampo_data() {
    QTest::addColumn<QStringList>("acciones");
    QTest::addColumn<bool>("aceptar");
    QTest::addColumn<QString>("codigo");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("campo");
    // Enter on Duración would enter Linic, and leaving it would fill it.
    QStringList sinCola = Valida();
    sinCola.removeAll("Linic=0");
    sinCola.replaceInStrings("tsim=60", "tsim:60");
    QTest::newRow("probabilidad de la moda vacía") << (QStringList{"ed_sb1:3"} + Valida()) << true << "00100"
                                                   << "Página Demanda, campo «Probabilidad moda subida»"
                                                   << "p2_sb1";
    QTest::newRow("viraje vacío con automóviles")
        << (Valida() << "+HaySemUS"
                     << "tc=60"
                     << "tv=30"
                     << "dpar=50"
                     << "qa:100"
                     << "f_vira=1.5"
                     << "d_prom=0")
        << true << "00100"
        << "Página Semáforo Arriba, campo «% de automóviles que viran»"
        << "pctv";
    QTest::newRow("campo que el control no cubre, vacío")
        << sinCola << true << ""
        << "Página Demanda, campo «Long. cola inicial»: falta el valor"
        << "Linic";
    QTest::newRow("no es un número al salir")
        << (Valida() << "tsim=5-") << false << ""
        << "Página Demanda, campo «Duración»: '5-' no es un número válido"
        << "tsim";
  }
  void errorDeCampo() {
    QFETCH(QStringList, acciones);
    QFETCH(bool, aceptar);
    QFETCH(QString, codigo);
    QFETCH(QString, texto);
    QFETCH(QString, campo);
    Nueva();
    Haz(acciones);
    if (aceptar) {
      d_->Libreta()->setCurrentIndex(3);
      Acepta();
    }
    if (codigo.isEmpty()) {
      QVERIFY(ui_.Codigos().empty());
      QCOMPARE(ui_.errores, std::vector<std::string>{texto.toStdString()});
    } else {
      QCOMPARE(ui_.Codigos(), std::vector<std::string>{codigo.toStdString()});
      QCOMPARE(QString::fromStdString(ui_.mensajes[0].detalle), texto);
    }
    QVERIFY(d_->Libreta()->currentWidget()->isAncestorOf(W(campo)));
    QTRY_VERIFY(W(campo)->hasFocus());
    QVERIFY(!cfg_.ConfigValida);
  }

  // The behaviours of the fields that depend on others.
  void dependientes() {
    Nueva();
    Escribe("N", "3");
    Escribe("tsim", "60");  // leaves N
    QCOMPARE(Num("Detxb")->MaxValue(), 3L);

    Clic("Det_Unica");
    QCOMPARE(Num("Detxb")->text(), QString("1"));
    QCOMPARE(Num("Detxb")->MaxValue(), 1L);
    QVERIFY(!W("ProxSal")->isHidden());
    Clic("ProxSal");
    Num("Detxb")->setText("2");  // entering the field puts the single stop back
    Num("Detxb")->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(Num("Detxb")->text(), QString("1"));
    Clic("Det_Unica");
    QVERIFY(W("ProxSal")->isHidden());
    QVERIFY(!Casilla("ProxSal")->isChecked());
    QCOMPARE(Num("Detxb")->MaxValue(), 3L);

    Clic("AltaFormalidad");
    QVERIFY(!W("Segregado")->isHidden() && W("Segregado")->isEnabled());
    Clic("Segregado");
    Clic("AltaFormalidad");
    QVERIFY(W("Segregado")->isHidden());
    QVERIFY(!Casilla("Segregado")->isChecked());

    Escribe("ed_sb1", "3");
    Escribe("ed_bs1", "2");
    QVERIFY(!W("Lp2_sb1")->isHidden() && !W("p2_sb1")->isHidden() && W("p2_sb1")->isEnabled());
    QVERIFY(W("p2_bs1")->isEnabled());  // follows the text while typing
    Escribe("PBLL", "0");
    QVERIFY(!W("Lp2_bs1")->isHidden() && !W("p2_bs1")->isHidden());
    Escribe("ed_sb1", "1");
    Escribe("ed_bs1", "1");
    Escribe("PBLL", "0");
    QVERIFY(W("Lp2_sb1")->isHidden() && W("p2_sb1")->isHidden() && W("p2_bs1")->isHidden());

    Escribe("qa", "0");
    Escribe("tc", "90");
    QCOMPARE(Num("pctv")->text(), QString("0"));
    QVERIFY(!W("pctv")->isEnabled());
    Escribe("qa", "50");
    Escribe("tc", "90");
    QVERIFY(W("pctv")->isEnabled());

    MuestraPagina(d_->Libreta(), W("DdaS"));
    Pulsa(d_->RGPax()->button(0));
    QVERIFY(W("DdaS")->isHidden() && W("DdaB")->isHidden());
    QVERIFY(!W("DdaSbus")->isHidden() && !W("DdaBbus")->isHidden());
    Pulsa(d_->RGPax()->button(1));
    QVERIFY(!W("DdaS")->isHidden() && W("DdaSbus")->isHidden());
    QVERIFY(ui_.Codigos().empty());
  }

  void puertasEspecializadas_data() {
    QTest::addColumn<int>("puertas");
    QTest::addColumn<bool>("queda");
    QTest::newRow("una puerta") << 1 << false;
    QTest::newRow("dos puertas") << 2 << true;
  }
  void puertasEspecializadas() {
    QFETCH(int, puertas);
    QFETCH(bool, queda);
    Nueva();
    cfg_.par.NPuertas = static_cast<uint8_t>(puertas);
    Clic("modelo");
    QCOMPARE(Casilla("modelo")->isChecked(), queda);
    QCOMPARE(ui_.Codigos(), queda ? std::vector<std::string>{} : Codigos({"00201"}));
  }

  // A loaded configuration whose formality changes asks 00203.
  void cambioDeModalidad_data() {
    QTest::addColumn<bool>("si");
    QTest::newRow("sí") << true;
    QTest::newRow("no") << false;
  }
  void cambioDeModalidad() {
    QFETCH(bool, si);
    const std::string ruta = GuardaValida({"+AltaFormalidad", "+Det_Unica", "+ProxSal"});
    cfg_ = Configuracion();
    IniciarValores(cfg_, ui_, "VADRO.DEF");
    Abre(ruta);
    QCOMPARE(cfg_.par.BETA0.actual, 0.5);  // the file's, the formal set
    Clic("Segregado");
    ui_.respuestas = {si ? Boton::Si : Boton::No};
    Acepta();
    EsperaCierre();
    QCOMPARE(ui_.Codigos(), Codigos({"00203"}));
    QVERIFY(cfg_.ConfigValida);
    QVERIFY(cfg_.dp.AltaFormalidad);
    QCOMPARE(cfg_.dp.Segregado, si);
    const Parametros& p = cfg_.par;
    QCOMPARE(p.BETA0.actual, si ? 0.0 : 0.5);
    QCOMPARE(p.C1.actual, si ? 0.1 : 0.2);
    QCOMPARE(p.AlfaS.actual, si ? 0.15 : 0.157);
    QCOMPARE(p.PDSS2.actual, int16_t(si ? 80 : 90));
  }

  // After a file read, the close box puts back the values taken after it; the
  // buttons close without that.
  void cajaDeCierre() {
    const std::string ruta = GuardaValida();
    cfg_ = Configuracion();
    IniciarValores(cfg_, ui_, "VADRO.DEF");
    Abre(ruta);
    QCOMPARE(d_->windowTitle(), QString::fromStdString(ruta));
    QCOMPARE(cfg_.RespaldoArchivo.q, int16_t{60});
    cfg_.dp.q = 999;
    cfg_.dp.N = 5;
    Pulsa(d_->CancelBtn());
    EsperaCierre();
    QCOMPARE(cfg_.dp.q, int16_t{999});
    Abre(ruta);
    cfg_.dp.q = 999;
    cfg_.dp.N = 5;
    d_->close();
    EsperaCierre();
    QCOMPARE(cfg_.dp.q, int16_t{60});
    QCOMPARE(cfg_.dp.N, int16_t{2});
    QVERIFY(!cfg_.ConfigValida);
    QVERIFY(principal_->isEnabled());
  }

  // A file that cannot be read shows the standard wording and no dialog.
  void archivoIlegible() {
    const std::string ruta = dir_ + "/corto.dat";
    EscribeArchivo(ruta, "Corto\r\n60\r\n");
    QVERIFY(!AbreConfigArchivo(principal_.get(), cfg_, ui_, ruta));
    QCOMPARE(ui_.errores.size(), size_t{1});
    QVERIFY(principal_->isEnabled());
    QVERIFY(!AbreConfigArchivo(principal_.get(), cfg_, ui_, dir_ + "/no-existe.dat"));
    QCOMPARE(ui_.errores.back(), std::string("File not found"));
  }

  // Open, accept and save, then do it again: the same file, the same fields.
  void idaYVuelta() {
    const std::string uno = GuardaValida({"+HaySemUS", "tc=60", "tv=30", "dpar=50", "qa=100", "pctv=10",
                                          "f_vira=1.5", "d_prom=4", "ed_sb1=3", "p2_sb1=0.35", "+HaySemDS",
                                          "tc2=90", "tv2=45", "D_DS=7", "Lpi=50", "D_PA=1.25"});
    Abre(uno);
    QCOMPARE(Num("Detxb")->text(), QString("1.50"));
    QCOMPARE(Num("p2_sb1")->text(), QString("0.35"));
    QVERIFY(!W("p2_sb1")->isHidden());
    // A car flow read from the file lets the turning share be typed at once.
    QVERIFY(W("pctv")->isEnabled());
    QCOMPARE(qobject_cast<QLineEdit*>(W("FileId"))->text(), QString("Paradero de prueba ñandú"));
    Acepta();
    EsperaCierre();
    // Accepting says so, with the identification.
    QCOMPARE(ui_.estados.back(),
             std::string(
                 "Configuración aceptada: «Paradero de prueba ñandú». Ejecútela con Ejecutar > Ejecutar."));
    const std::string dos = dir_ + "/dos.dat";
    GuardarConfig(cfg_, dos);
    QCOMPARE(LeeArchivo(dos), LeeArchivo(uno));
    Modifica();
    QCOMPARE(d_->windowTitle(), QString("Paradero de prueba ñandú"));
    QCOMPARE(Num("tsim")->text(), QString("60"));
    QCOMPARE(Num("D_PA")->text(), QString("1.25"));
    QVERIFY(W("pctv")->isEnabled());
  }

  void teclas() {
    Nueva();
    // The first field has the focus, so typing goes somewhere at once.
    QTRY_VERIFY(W("FileId")->hasFocus());
    Teclea(W("FileId"), "x");
    QTest::keyClick(W("FileId"), Qt::Key_Return);
    QVERIFY(W("N")->hasFocus());
    QTest::keyClick(W("N"), Qt::Key_Enter, Qt::ShiftModifier);
    QVERIFY(W("FileId")->hasFocus());
    QTest::keyClick(W("FileId"), Qt::Key_F1, Qt::ShiftModifier);
    QTest::keyClick(W("FileId"), Qt::Key_F2, Qt::ShiftModifier);
    QVERIFY(LeeArchivo("config.hnt").rfind("1    0", 0) == 0);
    QCOMPARE(ParteLineas(LeeArchivo("config.cap")).at(0), Utf8AWin1252("1  101Nueva Configuración"));
    QVERIFY(d_->isVisible());

    // A field that leaving its neighbour shows or enables is the next one,
    // by Enter as by Tab.
    Escribe("ed_sb1", "3");
    QTRY_VERIFY(W("p2_sb1")->hasFocus());
    Teclea(W("ed_bs1"), "2");
    QTest::keyClick(W("ed_bs1"), Qt::Key_Tab);
    QTRY_VERIFY(W("p2_bs1")->hasFocus());
    Escribe("qa", "100");
    QTRY_VERIFY(W("pctv")->hasFocus());

    // F1 is the help of the page shown; Enter presses the button with the focus.
    QTest::keyClick(W("pctv"), Qt::Key_F1);
    QCOMPARE(ui_.cajas.size(), size_t{1});
    QVERIFY(ui_.cajas[0].find("aguas arriba") != std::string::npos);
    d_->OKBtn()->setFocus();
    QTest::keyClick(d_->OKBtn(), Qt::Key_Return);
    QCOMPARE(ui_.Codigos(), Codigos({"00100"}));
    d_->CancelBtn()->setFocus();
    QTest::keyClick(d_->CancelBtn(), Qt::Key_Enter);
    EsperaCierre();
  }

  // The pages by their letters and, from whatever control has the focus, by
  // Ctrl+Tab / Ctrl+PgDown and Ctrl+Shift+Tab / Ctrl+PgUp, each at its first field.
  void paginasPorTeclado() {
    Nueva();
    QTabWidget* l = d_->Libreta();
    QStringList titulos;
    for (int i = 0; i < l->count(); ++i) titulos << l->tabText(i);
    QCOMPARE(titulos, (QStringList{"&Paradero", "&Demanda", "Semáforo A&rriba", "Semáforo Aba&jo"}));
    QTRY_VERIFY(W("FileId")->hasFocus());
    const struct {
      QKeyCombination tecla;
      int pagina;
    } pasos[] = {{Qt::CTRL | Qt::Key_PageDown, 1}, {Qt::CTRL | Qt::Key_Tab, 2},
                 {Qt::CTRL | Qt::Key_PageUp, 1},   {Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab, 0},
                 {Qt::CTRL | Qt::Key_PageUp, 3},   {Qt::ALT | Qt::Key_D, 1},
                 {Qt::ALT | Qt::Key_J, 3},         {Qt::ALT | Qt::Key_P, 0}};
    for (const auto& p : pasos) {
      QWidget* antes = QApplication::focusWidget();
      QVERIFY(antes && d_->isAncestorOf(antes));
      QTest::keyClick(antes, p.tecla.key(), p.tecla.keyboardModifiers());
      QTRY_COMPARE(l->currentIndex(), p.pagina);
      if (p.tecla.keyboardModifiers() & Qt::ControlModifier)
        QTRY_VERIFY(l->currentWidget()->isAncestorOf(QApplication::focusWidget()));
    }
  }

  // The shipped hint and caption files reach the controls.
  void textosDeLosArchivos() {
    for (const char* f : {"VADRO.HNT", "VADRO.CAP"})
      QVERIFY(
          QFile::copy(QString::fromStdString(RutaFuente(std::string("data/") + f)), QString::fromLatin1(f)));
    d_ = static_cast<TConfig*>(AbreConfigNueva(principal_.get(), cfg_, ui_));
    QVERIFY(ui_.Codigos().empty());
    QVERIFY(W("q")->toolTip().contains("Mínimo : 30"));
    QVERIFY(W("tsim")->toolTip().contains("Máximo : 90"));
    QCOMPARE(qobject_cast<QLabel*>(W("Label13"))->text(), QString("Duración (min) :"));
    QCOMPARE(d_->windowTitle(), QString("Nueva Configuración"));
  }

  void ayuda() {
    Nueva();
    for (int i = 0; i < 4; ++i) {
      d_->Libreta()->setCurrentIndex(i);
      Pulsa(d_->HelpBtn());
    }
    QCOMPARE(ui_.cajas.size(), size_t{4});
    QVERIFY(ui_.cajas[1].find("Demanda") != std::string::npos);
    QVERIFY(ui_.cajas[3].find("aguas abajo") != std::string::npos);
  }

  void capturas() {
    Nueva();
    Haz(Valida() + QStringList{"ed_sb1=3", "ed_bs1=2", "PBLL=5"});
    CapturaPaginas(d_, d_->Libreta(), "tconfig");
    // A hidden check box leaves its place blank; shown, it is drawn.
    d_->Libreta()->setCurrentIndex(0);
    QWidget* lugar = W("Segregado")->parentWidget();
    QCOMPARE(PixelesOscuros(d_->grab().toImage(), d_, lugar), 0);
    Clic("AltaFormalidad");
    Clic("Det_Unica");
    QApplication::processEvents();
    const QImage img = d_->grab().toImage();
    QVERIFY(PixelesOscuros(img, d_, lugar) > 30);
    QVERIFY(PixelesOscuros(img, d_, W("Label1")) > 50);
    CompruebaDisposicion(d_);
    GuardaCaptura(d_, "tconfig-1-formal");
  }
};

QTEST_MAIN(TConfigTest)
#include "tconfig_test.moc"
