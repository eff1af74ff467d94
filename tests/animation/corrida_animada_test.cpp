// Whole animated runs of the example stop with both signals, drawn in the
// animation window at speed 6: frames taken along the run, and the window's
// run-control buttons pressed in the middle of it.
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QtTest>
#include <functional>
#include <map>

#include "animation/lienzo.h"
#include "animation/tform3.h"
#include "common/archivos.h"
#include "common/numeros.h"
#include "guisupport/capturas.h"
#include "model/configfile.h"
#include "model/formconfig.h"
#include "model/valores.h"
#include "results/estadisticas.h"
#include "run/ejecutar.h"
#include "support/grabadora.h"

using vadro::Boton;
using vadro::FinEjecucion;
using vadro::Motor;
using vadro::TForm3;

namespace {

const QColor kAzul(0, 0, 255);
const QColor kAqua(0, 255, 255);
const QColor kAmarillo(255, 255, 0);
// The same value as Qt::darkGreen; Qt::green is (0, 255, 0) and would not match a lit lamp.
const QColor kVerde(0, 128, 0);
const QColor kRojo(255, 0, 0);

// The windows' side of a run, as the main window gives it: the drawing goes
// to the animation window and the poll handles its buttons. Every drawing
// call is counted; `alSondear` and `enPausa` act as the user.
class InterfazAnimada : public vadro::prueba::InterfazGrabadora,
                        public vadro::MonitorCorrida,
                        public vadro::SondeoCorrida,
                        public vadro::AnimacionCorrida {
 public:
  explicit InterfazAnimada(TForm3& f) : f_(f) {}

  // Calls by method name. A name that was not called reads as 0 through operator[], so the tests
  // can ask for it without a lookup first.
  std::map<std::string, int> dibujos;
  int sondeos = 0;
  std::function<void(const Motor&)> alSondear;
  std::function<void()> enPausa;
  // Called after the lamps that close an event's drawing (the picture is complete).
  std::function<void(const Motor&, double)> finDeEvento;
  const Motor* motor = nullptr;  // valid only while the run lasts
  // The engine state at the last poll.
  int salidos = 0, buses = 0;
  double reloj = 0;

  int Dibujos() const {
    int n = 0;
    for (const auto& [op, c] : dibujos) n += c;
    return n;
  }

  // Answers for the user: OK to plain messages, No to question 00570 and Yes to the other
  // questions. The base class gets the call first, without the detail.
  Boton Mensaje(std::string_view codigo, char tipo, std::string_view = {}) override {
    InterfazGrabadora::Mensaje(codigo, tipo);
    if (tipo != 'C' && tipo != 'Q') return Boton::OK;
    return codigo == "00570" ? Boton::No : Boton::Si;
  }
  bool HayUsuario() const override { return true; }
  // Copies the engine's figures before the hook and the window's events run, so a button pressed
  // there is judged against the state of this poll. The copies also outlive the engine, which the
  // checks after the run depend on. Until DibujaParadero has set `motor`, a poll is just counted
  // and the events handled.
  void ProcesaEventos() override {
    ++sondeos;
    if (motor) {
      salidos = motor->nSalidos;
      buses = motor->nBusObj;
      reloj = motor->reloj;
    }
    if (alSondear && motor) alSondear(*motor);
    QCoreApplication::processEvents();
  }
  // The user's part is played first and the events are handled after it, so whatever a click in
  // `enPausa` queues is dealt with in the same wait.
  void EsperaEventos() override {
    if (enPausa) enPausa();
    QCoreApplication::processEvents();
  }

  void ModoBotones(std::string_view modo) override { f_.ModoBotones(modo); }
  void DibujaParadero(const Motor& m) override {
    motor = &m;
    Cuenta("DibujaParadero");
    f_.DibujaParadero(m);
  }
  void CierraAnimacion() override { f_.CierraAnimacion(); }
  void FijaRepintaAnim(bool si) override { f_.FijaRepintaAnim(si); }
  void DibujaSemaforos(const Motor& m, double t) override {
    // Read before Cuenta overwrites `ultimo_`: lamps close an event when the berths were the
    // drawing call just before them.
    const bool fin = ultimo_ == "DibujaSitios";
    Cuenta("DibujaSemaforos");
    f_.DibujaSemaforos(m, t);
    if (fin && finDeEvento) finDeEvento(m, t);
  }
  void RelojAnim(int x, int y, long s) override {
    Cuenta("RelojAnim");
    f_.RelojAnim(x, y, s);
  }
  void ResumenAnim(const Motor& m) override {
    Cuenta("ResumenAnim");
    f_.ResumenAnim(m);
  }
  void DibujaSitios(const Motor& m) override {
    Cuenta("DibujaSitios");
    f_.DibujaSitios(m);
  }
  void DibujaSalida(const Motor& m) override {
    Cuenta("DibujaSalida");
    f_.DibujaSalida(m);
  }
  void DibujaCola(const Motor& m) override {
    Cuenta("DibujaCola");
    f_.DibujaCola(m);
  }
  void BorraCola(const Motor& m) override {
    Cuenta("BorraCola");
    f_.BorraCola(m);
  }
  void MueveBus(const Motor& m, int bus, int k, char carril, int modo) override {
    Cuenta("MueveBus");
    f_.MueveBus(m, bus, k, carril, modo);
  }
  void BorraBus(const Motor& m, int k, char carril, bool desplazado) override {
    Cuenta("BorraBus");
    f_.BorraBus(m, k, carril, desplazado);
  }
  void RotuloSitio(const Motor& m, int k, vadro::Rotulo r) override {
    Cuenta("RotuloSitio");
    f_.RotuloSitio(m, k, r);
  }
  void MuestraPuertas(const Motor& m, int k, int tipo) override {
    Cuenta("MuestraPuertas");
    f_.MuestraPuertas(m, k, tipo);
  }
  void SaleBus(const Motor& m, int bus, int k, char carril) override {
    Cuenta("SaleBus");
    f_.SaleBus(m, bus, k, carril);
  }

 private:
  void Cuenta(const char* op) {
    ++dibujos[op];
    ultimo_ = op;
  }
  TForm3& f_;
  std::string ultimo_;
};

// Renders the text on a Lienzo of its own and compares pixel by pixel, so the check does not
// depend on which font is installed. One differing pixel fails it: glyphs, position and background
// must all agree.
bool HayTexto(const QImage& img, int x, int y, const QString& texto, QColor fondo) {
  vadro::Lienzo ref;
  ref.Ajusta(vadro::Lienzo::kAnchoCelda * static_cast<int>(texto.size()), vadro::Lienzo::kAltoCelda, fondo);
  ref.brocha = fondo;
  ref.Texto(0, 0, texto);
  for (int j = 0; j < ref.Imagen().height(); ++j)
    for (int i = 0; i < ref.Imagen().width(); ++i)
      if (ref.Imagen().pixel(i, j) != img.pixel(x + i, y + j)) return false;
  return true;
}

// Hours are not padded, minutes and seconds take two digits: 3725 s leaves 125 s after 1 hour,
// which gives 1:02:05.
QString Reloj(long s) {
  return QStringLiteral("%1:%2:%3")
      .arg(s / 3600)
      .arg(s % 3600 / 60, 2, 10, QLatin1Char('0'))
      .arg(s % 60, 2, 10, QLatin1Char('0'));
}

// A frame and what the engine held when it was taken.
struct Foto {
  QImage img;
  double t = 0;
  int LCola = 0;
  int nSalMed = 0;
  // Formatted while the engine is alive, because the frames are checked after the run.
  QString filaPax;
};

}  // namespace

class CorridaAnimadaTest : public QObject {
  Q_OBJECT

  struct Corrida {
    vadro::prueba::InterfazGrabadora carga;
    vadro::Configuracion cfg;
    vadro::ControlCorrida ctl;
    // Declared before its child `f`: members are destroyed in reverse, so `f` detaches from its
    // parent first. In the other order the parent would try to delete a member object.
    QWidget principal;
    TForm3 f{&principal};
    InterfazAnimada ui{f};
    std::string resultados;

    Corrida() {
      vadro::IniciarValores(cfg, carga, vadro::prueba::RutaFuente("data/VADRO.DEF"));
      vadro::FormularioConfigMemoria form;
      vadro::LeerConfig(cfg, vadro::prueba::RutaFuente("examples/paradero-con-semaforos.dat"), form, carga);
      if (!vadro::AceptaDialogoConfig(form, cfg, carga)) throw std::runtime_error("configuración rechazada");
      cfg.NRep = 1;
      cfg.SimAnim = true;
      ctl.NRep = 1;
      ctl.SimAnim = true;
      ctl.semillaCorrida = 12345;
      ctl.semillaFijada = true;
      f.FijaControl(&ctl);
      f.findChild<QSpinBox*>("SEVelocidad")->setValue(6);
      principal.setGeometry(100, 50, 700, 530);
      principal.show();
      resultados = vadro::prueba::CarpetaTemporal() + "/corrida.res";
    }
    // `ui` goes in twice because the one object fills two of the roles a run asks for.
    FinEjecucion Ejecuta() { return vadro::Ejecutar(cfg, ctl, ui, ui, resultados, false); }
  };

 private slots:
  void initTestCase() {
    // A skip raised in initTestCase skips the whole test class, so the tests below can count on
    // the example.
    if (!vadro::ExisteArchivo(vadro::prueba::RutaFuente("examples/paradero-con-semaforos.dat")))
      QSKIP("the example with both signals is not there");
  }

  void corridaCompletaConFotos() {
    Corrida c;
    QVERIFY(c.cfg.dp.HaySemUS && c.cfg.dp.HaySemDS);
    std::vector<Foto> fotos;
    // A frame is taken at the first completed event at or after each time, one per event. If
    // events came at 50, 250 and 260, the frame for 60 would be taken at 250 and the one for 240
    // at 260.
    std::vector<double> momentos{60, 240, 600};
    c.ui.finDeEvento = [&](const Motor& m, double t) {
      if (momentos.empty() || t < momentos.front()) return;
      momentos.erase(momentos.begin());
      Foto foto;
      foto.img = c.f.grab().toImage();
      foto.t = t;
      foto.LCola = m.LCola;
      foto.nSalMed = m.nSalMed;
      double pax, paxDE;
      vadro::MediaDesv(m.SumDemPax, m.SumDemPax2, m.nSalMed, pax, paxDE);
      foto.filaPax = QString::fromStdString(vadro::FmtReal(pax, 6, 2) + " " + vadro::FmtReal(paxDE, 6, 2));
      // The frame is not in the list yet, hence the + 1: the captures are named corrida-t1 to
      // corrida-t3.
      vadro::prueba::GuardaCaptura(&c.f,
                                   QStringLiteral("corrida-t%1").arg(static_cast<int>(fotos.size() + 1)));
      fotos.push_back(foto);
    };
    // Both flags stay set once a poll has seen the condition; they tell that it held at some time
    // in the run, not throughout.
    bool vistaDurante = false, principalDeshabilitada = false;
    c.ui.alSondear = [&](const Motor&) {
      vistaDurante = vistaDurante || c.f.isVisible();
      principalDeshabilitada = principalDeshabilitada || !c.principal.isEnabled();
    };
    QElapsedTimer reloj;
    reloj.start();
    QCOMPARE(c.Ejecuta(), FinEjecucion::ConInforme);
    qInfo("animated run at speed 6: %lld ms, %d drawing calls, %d polls",
          static_cast<long long>(reloj.elapsed()), c.ui.Dibujos(), c.ui.sondeos);
    QVERIFY(vistaDurante && principalDeshabilitada);
    QVERIFY(!c.f.isVisible());
    QVERIFY(c.principal.isEnabled());
    QVERIFY(!c.f.RepintaAnim());
    QCOMPARE(c.ui.dibujos["DibujaParadero"], 1);
    QVERIFY(c.ui.dibujos["SaleBus"] > 0);
    QVERIFY(c.ui.dibujos["MuestraPuertas"] > 0);
    QVERIFY(vadro::LeeArchivo(c.resultados).size() > 1000);

    // Checked before the loop, which would otherwise pass with no frames. Three frames also show
    // that the run got past 600 s.
    QCOMPARE(fotos.size(), size_t(3));
    // The posts stand 6 pixels per metre from the berths, which are 72 pixels wide, and are held
    // inside the picture. With N = 2 and Lpi = 10 the downstream one is at 144 + 144 + 60 + 2 =
    // 350; with dpar = 30 the upstream one would be at -38 and is held at 10.
    const int xDS = std::min(600, 144 + 72 * c.cfg.dp.N + 6 * c.cfg.dp.Lpi + 2);
    const int xUS = std::max(10, 142 - 6 * c.cfg.dp.dpar);
    for (const Foto& foto : fotos) {
      const QString cual = QStringLiteral("t=%1").arg(foto.t);
      QVERIFY2(HayTexto(foto.img, 16, 336, Reloj(static_cast<long>(vadro::Round(foto.t))), kAqua),
               qPrintable(cual));
      QVERIFY2(HayTexto(foto.img, 10, 224, "Sitios", c.f.palette().color(QPalette::Window)),
               qPrintable(cual));
      // The frame just has to show a lit lamp on both posts; which colour is due at a given time
      // is tested in the window's own test.
      for (int x : {xDS, xUS}) {
        QColor lampara = foto.img.pixelColor(x, 150);
        QVERIFY2(lampara == kVerde || lampara == kRojo, qPrintable(cual));
      }
      QCOMPARE(foto.img.pixelColor(11, 300), kAqua);
      // Compares two truth values, so it fails both when the queue box is missing and when it is
      // left over from an emptied queue.
      QCOMPARE(foto.img.pixelColor(64, 190) == kAmarillo, foto.LCola > 0);
      QVERIFY2(HayTexto(foto.img, 18, 288, QString::fromStdString(vadro::FmtEnt(foto.LCola, 3)), kAqua),
               qPrintable(cual));
      // With no measured departures the row holds dashes, not figures, so there is nothing to
      // compare.
      if (foto.nSalMed > 0) QVERIFY2(HayTexto(foto.img, 306, 288, foto.filaPax, kAqua), qPrintable(cual));
    }
  }

  // A button of the stopped animation window, pressed once some bus has left.
  void botonesDuranteLaCorrida_data() {
    QTest::addColumn<QString>("boton");
    QTest::addColumn<int>("fin");
    QTest::addColumn<bool>("informe");
    QTest::addColumn<bool>("sigueAnimada");
    // The last two columns are separate facts: Sin Animación still ends with a report although no
    // drawing call follows the click, and Terminar leaves neither.
    QTest::newRow("Continuar") << "BContinuar" << int(FinEjecucion::ConInforme) << true << true;
    QTest::newRow("Interrumpir") << "BInterrumpir" << int(FinEjecucion::ConInforme) << true << false;
    QTest::newRow("Terminar") << "BTerminar" << int(FinEjecucion::SinInforme) << false << false;
    QTest::newRow("Sin Animación") << "BSinAnimacion" << int(FinEjecucion::ConInforme) << true << false;
  }
  void botonesDuranteLaCorrida() {
    QFETCH(QString, boton);
    QFETCH(int, fin);
    QFETCH(bool, informe);
    QFETCH(bool, sigueAnimada);
    Corrida c;
    QSignalSpy sinAnim(&c.f, &TForm3::sinAnimacion);
    bool detenida = false;
    int dibujosAlPulsar = -1, salidosAlPulsar = -1, pausas = 0;
    double relojAlPulsar = 0;
    c.ui.alSondear = [&](const Motor& m) {
      // Waits for departures because Interrumpir and Sin Animación are disabled until a bus has
      // left. The flag keeps later polls from pressing Detener again after Continuar.
      if (detenida || m.nSalidos < 2) return;
      detenida = true;
      QTest::mouseClick(c.f.findChild<QPushButton*>("BDetener"), Qt::LeftButton);
    };
    c.ui.enPausa = [&] {
      // A pause the button did not end: end the run so the test fails instead of hanging.
      if (++pausas > 1) {
        if (pausas > 100) c.ctl.PidTerminar = true;
        return;
      }
      QPushButton* b = c.f.findChild<QPushButton*>(boton);
      QVERIFY(b->isVisible() && b->isEnabled());
      // Noted before the click, so that the comparisons after the run measure just what the button
      // caused.
      dibujosAlPulsar = c.ui.Dibujos();
      salidosAlPulsar = c.ui.salidos;
      relojAlPulsar = c.ui.reloj;
      vadro::prueba::GuardaCaptura(&c.f, QStringLiteral("corrida-detenida"));
      QTest::mouseClick(b, Qt::LeftButton);
    };
    QCOMPARE(int(c.Ejecuta()), fin);
    QVERIFY(detenida);
    // One wait means the button ended the pause at the first try; 0 would mean that the run did
    // not stop and that the figures noted above are still -1.
    QCOMPARE(pausas, 1);
    QCOMPARE(vadro::ExisteArchivo(c.resultados), informe);
    QCOMPARE(c.ui.Dibujos() > dibujosAlPulsar, sigueAnimada);
    QVERIFY(!c.f.isVisible());
    QVERIFY(c.principal.isEnabled());
    if (boton == "BSinAnimacion") {
      QCOMPARE(sinAnim.count(), 1);
      QVERIFY(!c.ctl.SimAnim);
      // The run went on to the end without pictures.
      QVERIFY(c.ui.reloj > relojAlPulsar);
      // The polls go on reading the engine without the pictures, and the last one saw as many
      // departures as buses: nobody was left behind.
      QCOMPARE(c.ui.salidos, c.ui.buses);
    } else {
      QCOMPARE(sinAnim.count(), 0);
    }
    // These two end the run at the pause, so no further bus may have left since the click.
    if (boton == "BInterrumpir" || boton == "BTerminar") QCOMPARE(c.ui.salidos, salidosAlPulsar);
  }
};

// The class is defined in a .cpp with Q_OBJECT, so its moc output has to be included here, after
// the class.
QTEST_MAIN(CorridaAnimadaTest)
#include "corrida_animada_test.moc"
