// The big text view: loading files (tabs, long lines, code pages), the line
// limit with its purge, the failures, scrolling by keys and scroll bars, and
// what it paints.
#include "controls/tbigtext.h"

#include <QScrollBar>
#include <QtTest>
#include <fstream>
#include <functional>
#include <string>

#include "common/fallo.h"
#include "support/grabadora.h"

using vadro::FalloEstandar;
using vadro::TBigText;

namespace {

// The folder is asked for once and shared by later calls, so a repeated name replaces the earlier
// file. The stream is a temporary that closes at the end of its statement, which puts the bytes on
// disk before the path is returned.
std::string Escribe(const std::string& nombre, const std::string& bytes) {
  static const std::string carpeta = vadro::prueba::CarpetaTemporal();
  std::string ruta = carpeta + "/" + nombre;
  std::ofstream(ruta, std::ios::binary) << bytes;
  return ruta;
}

// The text of the failure `f` throws, or an empty text when it throws none.
QString Falla(const std::function<void()>& f) {
  // Another type of exception is not caught here and fails the test by itself.
  try {
    f();
  } catch (const FalloEstandar& e) {
    return QString::fromUtf8(e.what());
  }
  return {};
}

// Lines added without redrawing; the ranges follow once, as after a load.
// Lines numbered from 0, padded to `ancho` characters (a file's can be 255,
// and the view then scrolls over all of them).
void Llena(TBigText& v, int n, int ancho = 0) {
  // Each text is its own index, so after a purge the first line tells how many were dropped. If
  // AddLine throws, the loop ends there and the ranges are not recalculated.
  for (int i = 0; i < n; ++i)
    v.AddLine(QString::number(i).leftJustified(ancho, QLatin1Char('.')), Qt::black, Qt::white, false);
  v.RecalcRange();
}

}  // namespace

// Qt Test runs the private slots as tests. A slot ending in _data fills the table for the slot of
// the same name, which then runs once per row. The tests build their own view, so none depends on
// what another left behind.
class TBigTextTest : public QObject {
  Q_OBJECT

 private slots:
  void cargaArchivo_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("cp437");
    QTest::addColumn<QStringList>("lineas");
    // Positions count from 1, and a tab fills with spaces up to position 7, so the next character
    // lands on 8. At position 1 it adds seven spaces, after "ab" five, and at position 8 none,
    // which is why a second tab in a row changes nothing.
    QTest::newRow("tab en la posición 1") << QByteArray("\tX\r\n") << true << QStringList{"       X"};
    QTest::newRow("tab en la posición 8") << QByteArray("1234567\tX\r\n") << true << QStringList{"1234567X"};
    QTest::newRow("tab en la posición 3") << QByteArray("ab\tc") << true << QStringList{"ab     c"};
    QTest::newRow("dos tabs seguidos") << QByteArray("\t\tX") << true << QStringList{"       X"};
    QTest::newRow("línea de 300 caracteres")
        << QByteArray(300, 'a') << true << QStringList{QString(255, 'a')};
    // The next stop after 250 characters would be 256, but a line ends at 255: the tab becomes
    // five spaces and the b is dropped.
    QTest::newRow("tab que lleva más allá de 255")
        << QByteArray(250, 'a') + "\tb" << true << QStringList{QString(250, 'a') + "     "};
    // An empty line between two ends is kept, and a last line without an end still counts.
    QTest::newRow("fines CR LF y LF, última sin fin")
        << QByteArray("a\r\n\r\nb\nc") << true << QStringList{"a", "", "b", "c"};
    QTest::newRow("página 437 con recuadros")
        << QByteArray("\xC9\xCD\xBB Versi\xA2n\r\n\xC8\xCD\xBC") << true
        << QStringList{QString::fromUtf8("╔═╗ Versión"), QString::fromUtf8("╚═╝")};
    // This row and the UTF-8 one load with the same setting, Juego::Texto, so the bytes themselves
    // must decide the encoding.
    QTest::newRow("Windows-1252") << QByteArray("Animaci\xF3n") << false
                                  << QStringList{QString::fromUtf8("Animación")};
    QTest::newRow("UTF-8") << QByteArray("Animación ═") << false
                           << QStringList{QString::fromUtf8("Animación ═")};
    QTest::newRow("archivo vacío") << QByteArray() << true << QStringList{};
  }
  void cargaArchivo() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, cp437);
    QFETCH(QStringList, lineas);
    TBigText v;
    Llena(v, 5);  // replaced by the file
    v.LoadFromFile(QString::fromStdString(Escribe("carga.txt", bytes.toStdString())),
                   cp437 ? TBigText::Juego::Cp437 : TBigText::Juego::Texto);
    QCOMPARE(v.LineCount(), lineas.size());
    for (int i = 0; i < lineas.size(); ++i) {
      QCOMPARE(v.Linea(i), lineas[i]);
      // A load is given no colours, so its lines must take the palette's text and base colours.
      QCOMPARE(QColor(v.Atributos(i).Fore), v.palette().color(QPalette::Text));
      QCOMPARE(QColor(v.Atributos(i).Back), v.palette().color(QPalette::Base));
    }
    // The viewport is a separate widget with a cursor of its own, so both are checked for a wait
    // cursor left behind.
    QVERIFY(v.cursor().shape() != Qt::WaitCursor && v.viewport()->cursor().shape() != Qt::WaitCursor);
  }

  void archivoInexistente() {
    TBigText v;
    Llena(v, 5);
    QCOMPARE(Falla([&] { v.LoadFromFile(QStringLiteral("/no/existe/informe.res")); }),
             QStringLiteral("File not found"));
    // The five earlier lines are gone even though the load failed: the view ends up empty, not
    // with its old content.
    QCOMPARE(v.LineCount(), 0);
    QVERIFY(v.viewport()->cursor().shape() != Qt::WaitCursor);
  }

  void lineasMaximas_data() {
    QTest::addColumn<int>("maxLines");
    QTest::addColumn<int>("purgeLines");
    QTest::addColumn<int>("agregadas");
    QTest::addColumn<int>("quedan");
    QTest::addColumn<QString>("primera");
    QTest::addColumn<QString>("fallo");
    QTest::newRow("sin límite, ni el de 32000") << 0 << 0 << 33000 << 33000 << "0"
                                                << "";
    QTest::newRow("la 11.ª de 10 purga las 3 primeras") << 10 << 3 << 11 << 8 << "3"
                                                        << "";
    QTest::newRow("purga repetida") << 10 << 3 << 25 << 10 << "15"
                                    << "";
    QTest::newRow("lleno y sin purga") << 10 << 0 << 11 << 10 << "0"
                                       << "Maximum line count at line 10";
    QTest::newRow("más de 32000 aunque el límite sea mayor") << 32767 << 100 << 32002 << 31902 << "100"
                                                             << "";
  }
  void lineasMaximas() {
    QFETCH(int, maxLines);
    QFETCH(int, purgeLines);
    QFETCH(int, agregadas);
    QFETCH(int, quedan);
    QFETCH(QString, primera);
    QFETCH(QString, fallo);
    TBigText v;
    // The setters take 16-bit values, so a limit in the table can be at most 32767.
    v.FijaMaxLines(static_cast<int16_t>(maxLines));
    v.FijaPurgeLines(static_cast<int16_t>(purgeLines));
    QCOMPARE(Falla([&] { Llena(v, agregadas); }), fallo);
    QCOMPARE(v.LineCount(), quedan);
    QCOMPARE(v.Linea(0), primera);
    // A refused line is not stored, so after a failure the last text is that of the last line
    // kept, "9" in the full view.
    QCOMPARE(v.Linea(quedan - 1), QString::number(fallo.isEmpty() ? agregadas - 1 : quedan - 1));
  }

  void indiceFueraDeRango_data() {
    QTest::addColumn<QString>("operacion");
    QTest::addColumn<int>("indice");
    // Three lines have indices 0 to 2, so 3 is the first one past the end.
    QTest::newRow("SetLineColors con Count") << "colores" << 3;
    QTest::newRow("SetLineColors negativo") << "colores" << -1;
    QTest::newRow("leer la línea Count") << "leer" << 3;
    QTest::newRow("leer en una vista vacía") << "vacia" << 0;
  }
  void indiceFueraDeRango() {
    QFETCH(QString, operacion);
    QFETCH(int, indice);
    TBigText v;
    // The "vacia" row leaves the view empty, so even index 0 is out of range; it then takes the
    // reading branch below.
    if (operacion != "vacia") Llena(v, 3);
    int antes = v.LineCount();
    QCOMPARE(Falla([&] {
               if (operacion == "colores")
                 v.SetLineColors(indice, Qt::red, Qt::blue);
               else
                 (void)v.Linea(indice);
             }),
             QStringLiteral("TBigList Index out of bounds"));
    QCOMPARE(v.LineCount(), antes);
  }

  void setLineColorsCambiaSoloEsaLinea() {
    TBigText v;
    Llena(v, 3);
    v.SetLineColors(1, Qt::red, Qt::blue);
    QCOMPARE(QColor(v.Atributos(1).Fore), QColor(Qt::red));
    QCOMPARE(QColor(v.Atributos(1).Back), QColor(Qt::blue));
    QCOMPARE(QColor(v.Atributos(0).Back), QColor(Qt::white));
  }

  void redimensionarHastaQueTodoQuepa() {
    TBigText v;
    v.resize(320, 100);
    v.show();
    Llena(v, 20);
    // A top line of 1000 is far past the end and must be cut to MaxTop. The check that MaxTop is
    // above 0 keeps the comparison from passing on a view that has nothing to scroll.
    v.ScrollTo(0, 1000);
    QVERIFY(v.MaxTop() > 0);
    QCOMPARE(v.TopLine(), v.MaxTop());
    // The bar may appear or hide only once events are processed, so QTRY_VERIFY runs the event
    // loop until the condition holds or time runs out.
    QTRY_VERIFY(v.verticalScrollBar()->isVisible());
    // Room for 22 lines plus both frame edges holds all 20, so the top line must return to 0
    // instead of leaving blank rows below the text.
    v.resize(320, 22 * v.AltoLinea() + 2 * v.frameWidth());
    QCOMPARE(v.MaxTop(), 0);
    QCOMPARE(v.TopLine(), 0);
    QCOMPARE(v.verticalScrollBar()->maximum(), 0);
    QTRY_VERIFY(!v.verticalScrollBar()->isVisible());
  }

  void agregarConRedibujoVaAlFinal() {
    TBigText v;
    v.resize(320, 100);
    v.show();
    Llena(v, 30);
    v.ScrollTo(7, 0);
    v.AddLine(QStringLiteral("última"), Qt::black, Qt::white, true);
    QCOMPARE(v.LeftCol(), 0);
    QVERIFY(v.MaxTop() > 0);
    QCOMPARE(v.TopLine(), v.MaxTop());
    // The last page is full: the line after the bottom row would be index Count, one past the
    // last.
    QCOMPARE(v.TopLine() + v.VisibleLines(), v.Count());
  }

  // Expected positions are text because m, p, MaxCol and MaxTop depend on the font and the size of
  // the view, which are known only in the test itself.
  void teclas_data() {
    QTest::addColumn<int>("tecla");
    QTest::addColumn<int>("mods");
    QTest::addColumn<QString>("col");
    QTest::addColumn<QString>("linea");
    // From column 10, line 20. m is half a page of columns, p a page of lines.
    const int ctrl = Qt::ControlModifier;
    QTest::newRow("Left") << int(Qt::Key_Left) << 0 << "9"
                          << "20";
    QTest::newRow("Shift+Left") << int(Qt::Key_Left) << int(Qt::ShiftModifier) << "9"
                                << "20";
    // Half a page is more than the 10 columns to the left, so the move stops at 0 instead of going
    // negative.
    QTest::newRow("Ctrl+Left hasta el borde") << int(Qt::Key_Left) << ctrl << "0"
                                              << "20";
    QTest::newRow("Right") << int(Qt::Key_Right) << 0 << "11"
                           << "20";
    QTest::newRow("Ctrl+Right") << int(Qt::Key_Right) << ctrl << "10+m"
                                << "20";
    QTest::newRow("Home") << int(Qt::Key_Home) << 0 << "0"
                          << "20";
    QTest::newRow("End") << int(Qt::Key_End) << 0 << "MaxCol"
                         << "20";
    // Ctrl turns Home and End from columns to lines, so here the column stays at 10.
    QTest::newRow("Ctrl+Home") << int(Qt::Key_Home) << ctrl << "10"
                               << "0";
    QTest::newRow("Ctrl+End") << int(Qt::Key_End) << ctrl << "10"
                              << "MaxTop";
    QTest::newRow("Up") << int(Qt::Key_Up) << 0 << "10"
                        << "19";
    QTest::newRow("Down") << int(Qt::Key_Down) << 0 << "10"
                          << "21";
    QTest::newRow("Ctrl+Down no hace nada") << int(Qt::Key_Down) << ctrl << "10"
                                            << "20";
    QTest::newRow("PgUp") << int(Qt::Key_PageUp) << 0 << "10"
                          << "20-p";
    QTest::newRow("F2") << int(Qt::Key_F2) << 0 << "10"
                        << "20-p";
    QTest::newRow("PgDn") << int(Qt::Key_PageDown) << 0 << "10"
                          << "20+p";
    QTest::newRow("F1") << int(Qt::Key_F1) << 0 << "10"
                        << "20+p";
    // Shift and Alt do not stop the function keys, while Ctrl does, as the Ctrl+F4 row shows.
    QTest::newRow("Shift+Alt+F1") << int(Qt::Key_F1) << int(Qt::ShiftModifier | Qt::AltModifier) << "10"
                                  << "20+p";
    QTest::newRow("F3") << int(Qt::Key_F3) << 0 << "10"
                        << "0";
    QTest::newRow("F4") << int(Qt::Key_F4) << 0 << "10"
                        << "MaxTop";
    QTest::newRow("Ctrl+F4 no hace nada") << int(Qt::Key_F4) << ctrl << "10"
                                          << "20";
    QTest::newRow("otra tecla") << int(Qt::Key_A) << 0 << "10"
                                << "20";
  }
  void teclas() {
    QFETCH(int, tecla);
    QFETCH(int, mods);
    QFETCH(QString, col);
    QFETCH(QString, linea);
    TBigText v;
    v.resize(320, 200);
    v.show();
    // Lines padded to kColumnas give a sideways range; with bare numbers there would be no column
    // 10 to start from.
    Llena(v, 200, TBigText::kColumnas);
    v.ScrollTo(10, 20);
    // The start is checked first, since a clamped start would make the rows where nothing moves
    // meaningless.
    QCOMPARE(v.LeftCol(), 10);
    QCOMPARE(v.TopLine(), 20);
    const int m = v.VisibleCols() / 2;
    const int p = v.VisibleLines();
    // With m above 10 Ctrl+Left has to reach the edge, and with p above 1 a page step cannot be
    // mistaken for a line step.
    QVERIFY(m > 10 && p > 1);
    // Text that is none of these names is read as a number. A new name in the table needs its own
    // line here, or toInt turns it into 0.
    auto valor = [&](const QString& s) {
      if (s == "MaxCol") return v.MaxCol();
      if (s == "MaxTop") return v.MaxTop();
      if (s == "10+m") return 10 + m;
      if (s == "20-p") return 20 - p;
      if (s == "20+p") return 20 + p;
      return s.toInt();
    };
    QTest::keyClick(&v, static_cast<Qt::Key>(tecla), Qt::KeyboardModifiers(mods));
    QCOMPARE(v.LeftCol(), valor(col));
    QCOMPARE(v.TopLine(), valor(linea));
    // The keys move the view, and the bars must follow, or the next drag would start from an old
    // position.
    QCOMPARE(v.horizontalScrollBar()->value(), v.LeftCol());
    QCOMPARE(v.verticalScrollBar()->value(), v.TopLine());
  }

  void barrasDeDesplazamiento_data() {
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<int>("accion");
    QTest::addColumn<QString>("esperado");
    QTest::newRow("línea abajo") << true << int(QAbstractSlider::SliderSingleStepAdd) << "21";
    QTest::newRow("página arriba") << true << int(QAbstractSlider::SliderPageStepSub) << "20-p";
    QTest::newRow("al final") << true << int(QAbstractSlider::SliderToMaximum) << "MaxTop";
    QTest::newRow("al principio") << true << int(QAbstractSlider::SliderToMinimum) << "0";
    QTest::newRow("columna a la derecha") << false << int(QAbstractSlider::SliderSingleStepAdd) << "11";
    // A page sideways is half the visible columns, the same step as Ctrl+Right, while a page of
    // lines is a whole one.
    QTest::newRow("media página a la derecha") << false << int(QAbstractSlider::SliderPageStepAdd) << "10+m";
  }
  void barrasDeDesplazamiento() {
    QFETCH(bool, vertical);
    QFETCH(int, accion);
    QFETCH(QString, esperado);
    TBigText v;
    v.FijaScrollBars(TBigText::Barras::Ambas);
    v.resize(320, 200);
    v.show();
    Llena(v, 200, TBigText::kColumnas);
    v.ScrollTo(10, 20);
    QMap<QString, int> valores{
        {"20-p", 20 - v.VisibleLines()}, {"10+m", 10 + v.VisibleCols() / 2}, {"MaxTop", v.MaxTop()}};
    // Names are found in the map; plain numbers are not, and fall back to their own value.
    int e = valores.value(esperado, esperado.toInt());
    QScrollBar* b = vertical ? v.verticalScrollBar() : v.horizontalScrollBar();
    // triggerAction does what a user's click on the bar does, without needing to know where its
    // arrows are drawn.
    b->triggerAction(static_cast<QAbstractSlider::SliderAction>(accion));
    QCOMPARE(vertical ? v.TopLine() : v.LeftCol(), e);
    // The other axis must stay where ScrollTo put it.
    QCOMPARE(vertical ? v.LeftCol() : v.TopLine(), vertical ? 10 : 20);
  }

  // The sideways range is the widest line's: the bar shows only when a line
  // is wider than the view, and End goes no further than that line's end.
  void anchoDesplazable() {
    TBigText v;
    v.FijaScrollBars(TBigText::Barras::Ambas);
    v.resize(320, 200);
    v.show();
    for (int i = 0; i < 3; ++i) v.AddLine(QStringLiteral("corta"), Qt::black, Qt::white, false);
    v.RecalcRange();
    QCOMPARE(v.MaxCol(), 0);
    QVERIFY(!v.horizontalScrollBar()->isVisible());
    QTest::keyClick(&v, Qt::Key_End);
    QCOMPARE(v.LeftCol(), 0);
    v.AddLine(QString(100, QLatin1Char('x')), Qt::black, Qt::white, true);
    // One line of 100 characters sets the range for the whole view, past the three short ones.
    QCOMPARE(v.MaxCol(), 100 - v.VisibleCols());
    QTRY_VERIFY(v.horizontalScrollBar()->isVisible());
    QTest::keyClick(&v, Qt::Key_End);
    QCOMPARE(v.LeftCol(), v.MaxCol());
    // Clearing must forget the widest line too, or the empty view could still be scrolled
    // sideways.
    v.Clear();
    QCOMPARE(v.MaxCol(), 0);
    QCOMPARE(v.LeftCol(), 0);
  }

  // Each line's background fills its row across the whole width it can scroll
  // over; a right-aligned line ends where the widest line does.
  void pintaFondosYAlineacion() {
    TBigText v;
    v.FijaScrollBars(TBigText::Barras::Ninguna);
    v.FijaFillBack(true);
    v.FijaColor(Qt::cyan);
    v.resize(320, 200);
    v.show();
    // Both lines have little or no ink at x 300: the first is padded with spaces to 100 characters
    // and the second is a single X, so its colour there can come only from the filled row.
    v.AddLine(QStringLiteral("roja").leftJustified(100), Qt::black, Qt::red, false);
    v.AddLine(QStringLiteral("X"), Qt::black, Qt::green, false);
    v.RecalcRange();
    v.FijaAlineacion(1, 2);
    const int h = v.AltoLinea();
    const int w = v.AnchoCaracter();
    const int f = v.frameWidth();
    // grab draws the whole widget, frame included, so the frame width is added to reach viewport
    // coordinates. Each call paints again and so sees the current scroll position.
    auto pixel = [&](int x, int y) { return v.grab().toImage().pixelColor(x + f, y + f); };
    QCOMPARE(pixel(300, h / 2), QColor(Qt::red));
    QCOMPARE(pixel(300, h + h / 2), QColor(Qt::green));
    // Three line heights down lies below both lines, where the view's own colour shows.
    QCOMPARE(pixel(300, 3 * h), QColor(Qt::cyan));
    // Looks through one character cell of the second row for a dark pixel. Pure green has a
    // lightness of about 127, so with a bound of 100 only the black letter counts.
    auto tinta = [&](int x0) {
      QImage img = v.grab().toImage();
      for (int x = x0; x < x0 + w; ++x)
        for (int y = h; y < 2 * h; ++y)
          if (img.pixelColor(x + f, y + f).lightness() < 100) return true;
      return false;
    };
    // The X belongs in column 99, the end of the widest line. At the start that is out of sight;
    // once scrolled by 100 minus the visible columns, it falls in the last visible one.
    const int ultima = (v.VisibleCols() - 1) * w;
    QVERIFY(!tinta(ultima));
    v.ScrollTo(v.MaxCol(), 0);
    QCOMPARE(v.LeftCol(), 100 - v.VisibleCols());
    QVERIFY(tinta(ultima));
    // The row's colour must still reach the left edge after scrolling.
    QCOMPARE(pixel(2, h / 2), QColor(Qt::red));
  }
};

// Widgets need a QApplication, which this macro creates before running the tests. The moc output
// is included after it because the Q_OBJECT class is defined in a source file, not a header.
QTEST_MAIN(TBigTextTest)
#include "tbigtext_test.moc"
