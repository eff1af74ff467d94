// Resultados > Exportar...: the last run's data files through the save
// dialog, the question before replacing them, and the same data the batch
// runner writes for the same run.
#include <QtTest>
#include <sstream>

#include "cli/lote.h"
#include "shell/ventana.h"
#include "shell/vistaqt.h"

using namespace vadro;
using prueba::Ventana;

namespace {

const char* const kEjemplo = VADRO_SOURCE_DIR "/examples/paradero-aislado.dat";

QJsonObject LeeJson(const QString& ruta) {
  return QJsonDocument::fromJson(prueba::LeeBytes(ruta)).object();
}

// What does not depend on who ran the run, nor when, nor on how many threads.
QJsonObject SinQuienNiCuando(QJsonObject j) {
  j.remove(QStringLiteral("programa"));
  QJsonObject c = j[QStringLiteral("corrida")].toObject();
  c.remove(QStringLiteral("fecha"));
  c.remove(QStringLiteral("hilos"));
  j[QStringLiteral("corrida")] = c;
  return j;
}

}  // namespace

class ExportarTest : public QObject {
  Q_OBJECT
  QString carpeta_;

  // The example run from the window with a fixed seed.
  std::unique_ptr<Ventana> Corre(int nrep) {
    auto v = std::make_unique<Ventana>();
    v->ParaCorrer(kEjemplo, nrep, carpeta_ + "/salida.res");
    v->CorreConSemilla(5);
    v->g.mensajes.clear();
    return v;
  }

 private slots:
  void init() { carpeta_ = prueba::CarpetaDeTrabajo(); }
  void cleanup() { prueba::CierraVentanas(); }

  void soloTrasUnaCorridaConInforme() {
    Ventana v;
    QVERIFY(!v.f->Exportar1->isEnabled());
    QVERIFY(v.f->UltimaCorrida() == nullptr);
    v.f->Exportar1->trigger();
    QVERIFY(v.pedidos.empty());

    auto c = Corre(2);
    QVERIFY(c->f->Exportar1->isEnabled());
    QVERIFY(c->f->UltimaCorrida() != nullptr);
  }

  // The files of the run, named after the choice, and the same data vadro-lote
  // writes for the same configuration, seed and repetitions.
  void archivosDeLaUltimaCorrida() {
    auto v = Corre(3);
    v->archivos = {carpeta_ + "/datos.json"};
    v->f->Exportar1->trigger();
    QCOMPARE(v->pedidos.size(), size_t(1));
    QVERIFY(v->pedidos[0].first.guardar);
    QCOMPARE(v->pedidos[0].second, carpeta_ + "/salida.json");  // offered beside the report
    QVERIFY(v->g.Codigos().empty());                            // nothing to replace
    const QJsonObject j = LeeJson(carpeta_ + "/datos.json");
    QCOMPARE(j[QStringLiteral("programa")].toObject()[QStringLiteral("nombre")].toString(),
             QStringLiteral("vadro"));
    QCOMPARE(j[QStringLiteral("repeticiones")].toArray().size(), 3);
    QCOMPARE(prueba::LeeBytes(carpeta_ + "/datos.csv").count("\r\n"), 4);  // header and three rows
    QVERIFY(!QFile::exists(carpeta_ + "/datos-buses.csv"));
    QVERIFY(v->f->StatusLine->text().contains(carpeta_ + "/datos.json"));

    FijaDirectorioDatos(VADRO_BIN_DIR);
    OpcionesLote op;
    op.configuracion = kEjemplo;
    op.salida = (carpeta_ + "/lote.res").toStdString();
    op.semilla = 5;
    op.repeticiones = 3;
    op.hilos = 2;
    op.exportar.json = (carpeta_ + "/lote.json").toStdString();
    op.exportar.csv = (carpeta_ + "/lote.csv").toStdString();
    op.exportar.serieCola = true;  // the window's export carries the charts' data
    std::ostringstream err;
    QCOMPARE(EjecutaLote(op, err), kSalidaInforme);
    QCOMPARE(SinQuienNiCuando(j), SinQuienNiCuando(LeeJson(carpeta_ + "/lote.json")));
    QCOMPARE(prueba::LeeBytes(carpeta_ + "/datos.csv"), prueba::LeeBytes(carpeta_ + "/lote.csv"));
  }

  // Choosing names whose files exist asks once; No goes back to the dialog,
  // which then may be cancelled with the files left as they were.
  void preguntaAntesDeReemplazar_data() {
    QTest::addColumn<Boton>("respuesta");
    QTest::newRow("no") << Boton::No;
    QTest::newRow("si") << Boton::Si;
  }
  void preguntaAntesDeReemplazar() {
    QFETCH(Boton, respuesta);
    auto v = Corre(1);  // with the per-bus detail (00570 answered Yes)
    const QString csv = carpeta_ + "/datos.csv";
    prueba::EscribeBytes(csv, "anterior");
    v->archivos = {carpeta_ + "/datos.csv", std::nullopt};
    v->g.respuestas = {respuesta};
    v->f->Exportar1->trigger();
    QCOMPARE(v->g.Codigos(), std::vector<std::string>{"00070"});
    QCOMPARE(QString::fromStdString(v->g.mensajes[0].detalle), csv);
    if (respuesta == Boton::No) {
      QCOMPARE(v->pedidos.size(), size_t(2));
      QCOMPARE(v->pedidos[1].second, carpeta_ + "/datos.csv");
      QCOMPARE(prueba::LeeBytes(csv), QByteArray("anterior"));
      QVERIFY(!QFile::exists(carpeta_ + "/datos.json"));
    } else {
      QCOMPARE(v->pedidos.size(), size_t(1));
      QVERIFY(prueba::LeeBytes(csv).startsWith("repeticion,flujo,"));
      QVERIFY(LeeJson(carpeta_ + "/datos.json")[QStringLiteral("buses")].isArray());
      QVERIFY(prueba::LeeBytes(carpeta_ + "/datos-buses.csv").startsWith("bus,llegada,"));
    }
  }
};

QTEST_MAIN(ExportarTest)
#include "exportar_test.moc"
