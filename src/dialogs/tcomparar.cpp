/*
 * Compares two runs held as JSON text, one per side, in json_. Carga fills a side from a file and
 * UsaUltima from the last run, and both then call Compara, which recomputes filas_ and redraws the
 * table, the charts and the buttons. Guarda writes from the same filas_, so what is saved matches
 * what is on screen. An empty json_ entry marks a side not yet chosen, and an empty nombre_ beside
 * a filled json_ marks the last run.
 */
#include "dialogs/tcomparar.h"

#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QtCharts/QChartView>

#include "charts/escritor.h"
#include "charts/qtcharts.h"
#include "common/archivos.h"
#include "common/fallo.h"
#include "dialogs/textoqt.h"
#include "text/interfaz.h"

namespace vadro {

namespace {

// Writes the mean with two decimals, and the interval only when both its ends are known: a mean of
// 12.346 with ends 11.9 and 12.8 gives "12.35  [11.90; 12.80]". A missing figure is a dash, which
// keeps it apart from a zero.
QString Cifra(const std::optional<CifraLeida>& c) {
  if (!c) return QStringLiteral("—");
  QString t = QString::number(c->media, 'f', 2);
  if (c->bajo && c->alto)
    t += QStringLiteral("  [%1; %2]")
             .arg(QString::number(*c->bajo, 'f', 2), QString::number(*c->alto, 'f', 2));
  return t;
}

}  // namespace

TComparar::TComparar(QWidget* parent, Interfaz& ui, ElegirArchivo elegir, std::string ultima)
    : QDialog(parent), ui_(ui), elegir_(std::move(elegir)), ultima_(std::move(ultima)) {
  setObjectName(QStringLiteral("TComparar"));
  setWindowTitle(QStringLiteral("Comparar dos corridas"));
  setAttribute(Qt::WA_DeleteOnClose);
  auto* v = new QVBoxLayout(this);
  auto* g = new QGridLayout;
  for (int i = 0; i < 2; ++i) {
    g->addWidget(new QLabel(QStringLiteral("Corrida %1:").arg(i + 1), this), i, 0);
    Origen[i] = new QLabel(QStringLiteral("(ninguna)"), this);
    g->addWidget(Origen[i], i, 1);
    // The two sides use different shortcut letters, here and in the next button, because a letter
    // shared by two buttons would no longer press either of them directly.
    BArchivo[i] =
        new QPushButton(i == 0 ? QStringLiteral("&Archivo...") : QStringLiteral("A&rchivo..."), this);
    BUltima[i] = new QPushButton(
        i == 0 ? QStringLiteral("Última &ejecución") : QStringLiteral("Última e&jecución"), this);
    BUltima[i]->setEnabled(!ultima_.empty());
    g->addWidget(BArchivo[i], i, 2);
    g->addWidget(BUltima[i], i, 3);
    // The side is captured by value: the loop variable is gone by the time the button is clicked.
    connect(BArchivo[i], &QPushButton::clicked, this, [this, i] {
      if (!elegir_) return;
      // The side's present file is offered as the starting point; it is empty if the side is unset
      // or holds the last run.
      if (const std::optional<QString> r = elegir_(this, QStringLiteral("json"), nombre_[i])) Carga(i, *r);
    });
    connect(BUltima[i], &QPushButton::clicked, this, [this, i] { UsaUltima(i); });
  }
  g->setColumnStretch(1, 1);
  v->addLayout(g);
  Aviso = new QLabel(this);
  Aviso->setWordWrap(true);
  v->addWidget(Aviso);
  Tabla = new QTableWidget(this);
  Tabla->setEditTriggers(QAbstractItemView::NoEditTriggers);
  Tabla->verticalHeader()->hide();
  v->addWidget(Tabla, 1);
  auto* rejilla = new QGridLayout;
  for (int i = 0; i < 6; ++i) {
    Graficos[i] = new QChartView(this);
    Graficos[i]->setRenderHint(QPainter::Antialiasing);
    Graficos[i]->setMinimumSize(300, 220);
    // Two rows of three: chart 4 goes to row 1, column 1.
    rejilla->addWidget(Graficos[i], i / 3, i % 3);
  }
  v->addLayout(rejilla, 2);
  auto* botones = new QHBoxLayout;
  BGuardarCsv = new QPushButton(QStringLiteral("Guardar &CSV..."), this);
  BGuardarPng = new QPushButton(QStringLiteral("Gráfico &PNG..."), this);
  BCerrar = new QPushButton(QStringLiteral("Cerrar"), this);
  botones->addStretch(1);
  for (QPushButton* b : {BGuardarCsv, BGuardarPng, BCerrar}) {
    b->setAutoDefault(true);
    botones->addWidget(b);
  }
  v->addLayout(botones);
  connect(BGuardarCsv, &QPushButton::clicked, this, [this] { Guarda(QStringLiteral("csv")); });
  connect(BGuardarPng, &QPushButton::clicked, this, [this] { Guarda(QStringLiteral("png")); });
  connect(BCerrar, &QPushButton::clicked, this, &QDialog::reject);
  Compara();
}

// lado must be 0 or 1, as it indexes the arrays unchecked. The side is replaced only once the text
// has been read and validated, so a bad file leaves the earlier run and its comparison in place.
bool TComparar::Carga(int lado, const QString& ruta) {
  try {
    const std::string texto = LeeArchivo(QFile::encodeName(ruta).toStdString());
    ValidaResultadosJson(texto, ruta.toStdString());
    json_[lado] = texto;
  } catch (const FalloEstandar& e) {
    Aviso->setText(Q(e.what()));
    return false;
  }
  nombre_[lado] = ruta;
  Origen[lado]->setText(ruta);
  Compara();
  return true;
}

void TComparar::UsaUltima(int lado) {
  if (ultima_.empty()) return;
  json_[lado] = ultima_;
  // Clearing the name is what makes Nombre call this side the last run; a file name left from
  // before would be shown as its source.
  nombre_[lado].clear();
  Origen[lado]->setText(QStringLiteral("Última ejecución"));
  Compara();
}

// The file's name without its folder, "última ejecución", or "(ninguna)"
// before the side is chosen.
QString TComparar::Nombre(int lado) const {
  if (json_[lado].empty()) return QStringLiteral("(ninguna)");
  return nombre_[lado].isEmpty() ? QStringLiteral("última ejecución") : QFileInfo(nombre_[lado]).fileName();
}

void TComparar::Compara() {
  const bool listas = !json_[0].empty() && !json_[1].empty();
  // With a side missing the rows are emptied, which also clears the table and makes Guarda return
  // at once.
  filas_ = listas ? ComparaResultados(json_[0], json_[1]) : std::vector<FilaComparacion>{};
  if (listas) Aviso->clear();
  // A notice already there, such as why a file was refused, is kept while a side is missing. The
  // general hint appears only in an empty label.
  if (!listas && Aviso->text().isEmpty())
    Aviso->setText(
        QStringLiteral("Elija las dos corridas: un archivo de resultados (JSON) o la última ejecución."));
  const QStringList titulos = {
      QStringLiteral("Cifra"), QStringLiteral("1: %1\nmedia [IC 95 %]").arg(Nombre(0)),
      QStringLiteral("2: %1\nmedia [IC 95 %]").arg(Nombre(1)), QStringLiteral("Diferencia\n2 − 1"),
      QStringLiteral("¿Se solapan\nlos intervalos?")};
  Tabla->setColumnCount(static_cast<int>(titulos.size()));
  Tabla->setHorizontalHeaderLabels(titulos);
  Tabla->setRowCount(static_cast<int>(filas_.size()));
  for (size_t i = 0; i < filas_.size(); ++i) {
    const FilaComparacion& f = filas_[i];
    const QString celdas[] = {QString::fromUtf8(f.titulo.c_str()), Cifra(f.a), Cifra(f.b),
                              f.diferencia ? QString::number(*f.diferencia, 'f', 2) : QStringLiteral("—"),
                              f.solapan ? (*f.solapan ? QStringLiteral("sí") : QStringLiteral("no: difieren"))
                                        : QStringLiteral("—")};
    for (int j = 0; j < 5; ++j) {
      auto* item = new QTableWidgetItem(celdas[j]);
      if (j > 0) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      Tabla->setItem(static_cast<int>(i), j, item);
    }
  }
  Tabla->resizeColumnsToContents();
  // The charts on screen are drawn without run names, while Guarda passes them in for the saved
  // figure.
  const Figura fig = GraficoComparacion(filas_, {}, {});
  for (size_t i = 0; i < 6; ++i) {
    // Views beyond the figure's charts get an empty chart, so that none from an earlier comparison
    // remains.
    CambiaQChart(Graficos[i], i < fig.graficos.size() ? CreaQChart(fig.graficos[i]) : new QChart);
  }
  BGuardarCsv->setEnabled(listas);
  BGuardarPng->setEnabled(listas);
}

// formato serves as the chooser's kind, as the extension of the suggested name ("comparacion.csv")
// and as the choice of writer, where anything but "csv" is written as a figure.
void TComparar::Guarda(const QString& formato) {
  if (!elegir_ || filas_.empty()) return;
  const std::optional<QString> ruta = elegir_(this, formato, QStringLiteral("comparacion.") + formato);
  if (!ruta) return;
  const std::string destino = QFile::encodeName(*ruta).toStdString();
  const std::string a = Nombre(0).toStdString(), b = Nombre(1).toStdString();
  try {
    if (formato == QLatin1String("csv"))
      EscribeArchivo(destino, CsvComparacion(filas_, a, b));
    else
      EscribeFigura(GraficoComparacion(filas_, a, b), destino);
  } catch (const FalloEstandar& e) {
    ui_.ErrorEstandar(e.what());
    return;
  } catch (const std::invalid_argument& e) {
    ui_.ErrorSimple(e.what());
    return;
  }
  // Reached only when the writing did not throw, so the status line never announces a file that
  // failed.
  ui_.Estado("Comparación guardada en " + ruta->toStdString());
}

}  // namespace vadro
