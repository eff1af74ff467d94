// The shipped hint and caption files against the four dialogs' component
// lists: a line that points at the wrong component shows up here.
#include <QLineEdit>
#include <functional>
#include <memory>

#include "common/codificacion.h"
#include "dialogs/dialogodatos.h"
#include "dialogs/dialogos.h"
#include "dialogs/fixtures.h"
#include "model/valores.h"
#include "study/diseno.h"

using namespace vadro;
using namespace vadro::prueba;
using Tipo = ComponentesQt::Tipo;

namespace {

struct Linea {
  int numero;
  std::string texto;
};

// The lines of one window digit of a shipped file, as UTF-8.
std::vector<Linea> Lineas(const char* archivo, int digito) {
  std::vector<Linea> v;
  for (const std::string& l : ParteLineas(LeeArchivo(RutaFuente(std::string("data/") + archivo)))) {
    if (l.size() < 6 || l[0] != '0' + digito) continue;
    v.push_back({std::stoi(l.substr(1, 5)), Win1252AUtf8(l.substr(6))});
  }
  return v;
}

using Abridor = std::function<QDialog*(QWidget*, Configuracion&, Interfaz&)>;

}  // namespace

Q_DECLARE_METATYPE(Abridor)

namespace {}  // namespace

class TextosTest : public QObject {
  Q_OBJECT

 private slots:
  void archivos_data() {
    QTest::addColumn<int>("digito");
    QTest::addColumn<Abridor>("abre");
    QTest::newRow("configuración") << 1 << Abridor(AbreConfigNueva);
    QTest::newRow("defectos") << 2 << Abridor(AbreDefectos);
    QTest::newRow("rangos") << 3 << Abridor(AbreRangos);
    QTest::newRow("temporales") << 4 << Abridor(AbreTemporales);
  }

  void archivos() {
    QFETCH(int, digito);
    QFETCH(Abridor, abre);
    CarpetaConDefectos();
    QWidget principal;
    principal.setGeometry(40, 40, 900, 640);
    InterfazGrabadora ui;
    Configuracion cfg;
    IniciarValores(cfg, ui, "VADRO.DEF");
    cfg.ConfigValida = true;

    // Without the files in the folder the dialog keeps its built-in texts.
    std::unique_ptr<QDialog> d(abre(&principal, cfg, ui));
    ComponentesQt& c = static_cast<DialogoDatos*>(d.get())->Componentes();
    const std::vector<Linea> caps = Lineas("VADRO.CAP", digito);
    bool titulo = false;
    for (const Linea& l : caps) {
      // Units as written everywhere else: km/h, not Km/h.
      const QString texto = QString::fromStdString(l.texto);
      QVERIFY2(
          texto.count(QStringLiteral("km/h"), Qt::CaseInsensitive) == texto.count(QStringLiteral("km/h")),
          qPrintable(texto));
      if (l.numero >= c.Cuenta()) {
        QCOMPARE(QString::fromStdString(l.texto), d->windowTitle());
        titulo = true;
        continue;
      }
      QVERIFY2(c.AceptaCaption(l.numero), qPrintable(QString("caption %1").arg(l.numero)));
      QCOMPARE(QString::fromStdString(l.texto), QString::fromStdString(c.Caption(l.numero)));
    }
    QVERIFY(titulo);

    // Every control has a hint, and no hint goes to a label.
    std::vector<bool> conHint(static_cast<size_t>(c.Cuenta()));
    for (const Linea& l : Lineas("VADRO.HNT", digito)) {
      QVERIFY(l.numero < c.Cuenta());
      QVERIFY2(c.TipoDe(l.numero) != Tipo::Etiqueta, qPrintable(QString("hint %1").arg(l.numero)));
      conHint[static_cast<size_t>(l.numero)] = true;
    }
    for (int i = 0; i < c.Cuenta(); ++i)
      if (c.TipoDe(i) != Tipo::Etiqueta)
        QVERIFY2(conHint[static_cast<size_t>(i)], qPrintable(c.Objeto(i)->objectName() + " sin hint"));

    // With the files, the hints become the controls' tooltips.
    d.reset();
    for (const char* f : {"VADRO.HNT", "VADRO.CAP"})
      QVERIFY(
          QFile::copy(QString::fromStdString(RutaFuente(std::string("data/") + f)), QString::fromLatin1(f)));
    ui.mensajes.clear();
    d.reset(abre(&principal, cfg, ui));
    QVERIFY(ui.Codigos().empty());
    ComponentesQt& c2 = static_cast<DialogoDatos*>(d.get())->Componentes();
    for (int i = 0; i < c2.Cuenta(); ++i)
      if (c2.TipoDe(i) == Tipo::Edicion) QVERIFY(!qobject_cast<QWidget*>(c2.Objeto(i))->toolTip().isEmpty());
  }

  // A study design's message in one line: its values after the text, the
  // first after the colon that announces them, the others after a semicolon.
  void mensajeDeUnDiseno() {
    InterfazDiseno ui;
    ui.FijaArchivoMensajes(RutaFuente("data/VADRO.MSG"));
    ui.Mensaje("00205", 'I', "q (línea 3) = 900, límites 0..800\nN (línea 2) = 9, límites 1..6");
    const QString e = QString::fromStdString(ui.Explicacion());
    QVERIFY2(!e.contains(QStringLiteral(":;")), qPrintable(e));
    QVERIFY2(
        e.endsWith(QStringLiteral("): q (línea 3) = 900, límites 0..800; N (línea 2) = 9, límites 1..6")),
        qPrintable(e));
  }
};

QTEST_MAIN(TextosTest)
#include "textos_test.moc"
