/*
 * Shows the charts of one run in a modeless-capable dialog, one tab per chart, and saves the one
 * in view as an image. The constructor computes the charts once from the results and builds a view
 * for each, so a chart, its tab and its view share one index. That index is what the save buttons
 * pass on, and saving draws again from the stored chart data, not from the widget. The queue's
 * chart comes first and has two variants; switching them replaces both the stored data and the
 * view.
 */
#include "dialogs/tgraficos.h"

#include <QCheckBox>
#include <QFile>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QtCharts/QChartView>

#include "charts/escritor.h"
#include "charts/qtcharts.h"
#include "common/fallo.h"
#include "text/interfaz.h"

namespace vadro {

namespace {

// The tabs' names, in the order of the charts.
const char* const kPestanas[] = {"&Cola", "Ca&pacidad", "&Demora total", "&Sitios", "Co&mponentes"};

// A chart saved alone is drawn this size.
constexpr int kAncho = 1000;
constexpr int kAlto = 600;

}  // namespace

TGraficos::TGraficos(QWidget* parent, const ModeloResultados& mod, Interfaz& ui, ElegirImagen elegir,
                     QString base)
    : QDialog(parent),
      ui_(ui),
      elegir_(std::move(elegir)),
      base_(std::move(base)),
      graficos_(GraficosCorrida(mod)),
      colas_{graficos_.front().grafico, GraficoCola(mod, true)} {
  setObjectName(QStringLiteral("TGraficos"));
  setWindowTitle(QStringLiteral("Gráficos de la última ejecución"));
  auto* v = new QVBoxLayout(this);
  Pestanas = new QTabWidget(this);
  v->addWidget(Pestanas, 1);
  // The tab names are matched by position: a chart added to the run needs its name in kPestanas,
  // at the same place.
  for (size_t i = 0; i < graficos_.size(); ++i) {
    auto* vista = new QChartView(CreaQChart(graficos_[i].grafico), Pestanas);
    vista->setRenderHint(QPainter::Antialiasing);
    vista->setMinimumSize(560, 360);
    Pestanas->addTab(vista, QString::fromUtf8(kPestanas[i]));
    Vistas.push_back(vista);
  }
  auto* botones = new QHBoxLayout;
  DespuesDelPeriodo = new QCheckBox(QStringLiteral("Cola d&espués del período"), this);
  DespuesDelPeriodo->setStatusTip(QStringLiteral(
      "Seguir la cola tras el fin del período, mientras las repeticiones la despejan, con cuántas "
      "siguen en curso"));
  botones->addWidget(DespuesDelPeriodo);
  connect(DespuesDelPeriodo, &QCheckBox::toggled, this, &TGraficos::RedibujaCola);
  // Tab 0 is the queue's. The box starts enabled because that tab is the first one shown.
  connect(Pestanas, &QTabWidget::currentChanged, this,
          [this](int i) { DespuesDelPeriodo->setEnabled(i == 0); });
  GuardarPng = new QPushButton(QStringLiteral("Guardar P&NG..."), this);
  GuardarSvg = new QPushButton(QStringLiteral("Guardar S&VG..."), this);
  Cerrar = new QPushButton(QStringLiteral("Ce&rrar"), this);
  GuardarPng->setStatusTip(QStringLiteral("Guardar el gráfico a la vista como imagen PNG"));
  GuardarSvg->setStatusTip(QStringLiteral("Guardar el gráfico a la vista como dibujo SVG"));
  botones->addStretch(1);
  for (QPushButton* b : {GuardarPng, GuardarSvg, Cerrar}) {
    b->setAutoDefault(true);
    botones->addWidget(b);
  }
  v->addLayout(botones);
  connect(GuardarPng, &QPushButton::clicked, this, [this] { AlGuardar(QStringLiteral("png")); });
  connect(GuardarSvg, &QPushButton::clicked, this, [this] { AlGuardar(QStringLiteral("svg")); });
  connect(Cerrar, &QPushButton::clicked, this, &QDialog::reject);
  // Closing destroys the dialog, so it must be created with new and not used afterwards.
  setAttribute(Qt::WA_DeleteOnClose);
  Pestanas->setFocus();
}

void TGraficos::RedibujaCola(bool despues) {
  // The stored chart changes too, so that saving writes the variant on screen.
  graficos_.front().grafico = colas_[despues ? 1 : 0];
  QChart* viejo = Vistas.front()->chart();
  Vistas.front()->setChart(CreaQChart(graficos_.front().grafico));
  // setChart hands the old chart back to the caller, so it is deleted here, once the view no
  // longer uses it.
  delete viejo;
}

void TGraficos::AlGuardar(const QString& formato) {
  if (!elegir_) return;
  const int i = Pestanas->currentIndex();
  const QString inicial = base_ + QLatin1Char('-') +
                          QString::fromLatin1(graficos_[static_cast<size_t>(i)].nombre) + '.' + formato;
  if (std::optional<QString> ruta = elegir_(this, formato, inicial)) Guarda(i, *ruta);
}

bool TGraficos::Guarda(int i, const QString& ruta) {
  Figura f;
  // An index out of range throws from at(), outside the try below, and reaches the caller.
  f.graficos = {graficos_.at(static_cast<size_t>(i)).grafico};
  f.ancho = kAncho;
  f.alto = kAlto;
  try {
    EscribeFigura(f, QFile::encodeName(ruta).toStdString());
  } catch (const FalloEstandar& e) {
    ui_.ErrorEstandar(e.what());
    return false;
  } catch (const std::invalid_argument& e) {
    ui_.ErrorSimple(e.what());
    return false;
  }
  ui_.Estado("Gráfico guardado en " + ruta.toStdString());
  return true;
}

}  // namespace vadro
