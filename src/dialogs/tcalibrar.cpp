/*
 * Runs the calibration dialog as a single cycle. Calibra reads a file into obs_, Reajusta fits
 * those rows and stores the outcome in resultado_, and Muestra redraws the widgets from cfg_.par,
 * obs_ and resultado_. Changing the door setting or the loss re-enters the cycle at Reajusta
 * without reading the file again. An empty ruta_ means that nothing has been read yet, and an
 * empty resultado_ that nothing has been fitted. The configuration is shared with the caller and
 * stays untouched until AlAplicar has had a yes to its question.
 */
#include "dialogs/tcalibrar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QtCharts/QAbstractAxis>
#include <QtCharts/QChartView>
#include <algorithm>

#include "calibration/graficocalibracion.h"
#include "calibration/parametros.h"
#include "charts/qtcharts.h"
#include "common/fallo.h"
#include "common/numeros.h"
#include "dialogs/textoqt.h"
#include "model/datosparadero.h"
#include "text/interfaz.h"

namespace vadro {

namespace {

QChartView* Vista(QWidget* padre) {
  auto* v = new QChartView(padre);
  v->setRenderHint(QPainter::Antialiasing);
  v->setMinimumSize(420, 300);
  return v;
}

// Tall enough that the vertical axis's title runs beside the plot whole:
// the chart's title, the horizontal axis and the legend take the rest.
constexpr int kAlturaSinPlano = 200;

// Installs a new chart and sizes the view to it. The vertical axis's title is drawn rotated, so
// its text width is the height it needs: a title 180 pixels wide asks for 180 + 200 = 380, while
// one of 80 would need 280 and leaves the minimum at 300.
void PonGrafico(QChartView* v, const Grafico& g) {
  QChart* c = CreaQChart(g);
  CambiaQChart(v, c);
  int alto = 300;
  for (const QAbstractAxis* eje : c->axes(Qt::Vertical))
    alto =
        std::max(alto, QFontMetrics(eje->titleFont()).horizontalAdvance(eje->titleText()) + kAlturaSinPlano);
  v->setMinimumHeight(alto);
}

}  // namespace

// Keeps references to cfg and ui, so both must outlive the dialog. Every widget is created before
// the closing call to Muestra, which writes to nearly all of them.
TCalibrar::TCalibrar(QWidget* parent, Configuracion& cfg, Interfaz& ui, ElegirObservaciones elegir)
    : QDialog(parent), cfg_(cfg), ui_(ui), elegir_(std::move(elegir)) {
  setObjectName(QStringLiteral("TCalibrar"));
  setWindowTitle(QStringLiteral("Calibrar el modelo de duración de detenciones"));
  auto* v = new QVBoxLayout(this);

  auto* g = new QGridLayout;
  v->addLayout(g);
  g->addWidget(new QLabel(QStringLiteral("Observaciones (.csv) :"), this), 0, 0);
  Archivo = new QLineEdit(this);
  Archivo->setReadOnly(true);
  // Only Examinar... chooses the file: the field shows it without looking editable.
  Archivo->setFrame(false);
  Archivo->setFocusPolicy(Qt::NoFocus);
  {
    QPalette pal = Archivo->palette();
    pal.setColor(QPalette::Base, pal.color(QPalette::Window));
    Archivo->setPalette(pal);
  }
  Archivo->setPlaceholderText(
      QStringLiteral("suben, bajan, tiempo [s] y, si las hay, lleno y congestion (0/1)"));
  g->addWidget(Archivo, 0, 1);
  Examinar = new QPushButton(QStringLiteral("&Examinar..."), this);
  g->addWidget(Examinar, 0, 2);
  g->addWidget(new QLabel(QStringLiteral("Puertas de los buses :"), this), 1, 0);
  Puertas = new QComboBox(this);
  Puertas->addItems({QStringLiteral("1 puerta"), QStringLiteral("2 puertas"),
                     QStringLiteral("2 puertas especializadas (una sube, otra baja)")});
  const Parametros& p = cfg_.par;
  // One door gives index 0; with two doors, dp.modelo picks 2 (specialised) over 1. Reajusta
  // translates the index back, so the order of the items must agree in both places.
  Puertas->setCurrentIndex(p.NPuertas == 1 ? 0 : cfg_.dp.modelo ? 2 : 1);
  g->addWidget(Puertas, 1, 1);
  Robusto = new QCheckBox(
      QStringLiteral("Ajuste &robusto (pérdida de Huber: las filas atípicas pesan menos)"), this);
  g->addWidget(Robusto, 2, 1);
  g->setColumnStretch(1, 1);
  auto* nota = new QLabel(
      QStringLiteral(
          "El ajuste parte de los parámetros actuales y usa sus coeficientes de uso de puertas γ1..γ4; "
          "un parámetro que las observaciones no identifican conserva su valor actual."),
      this);
  nota->setWordWrap(true);
  v->addWidget(nota);

  Tabla = new QTableWidget(kParametrosDetencion, 5, this);
  Tabla->setHorizontalHeaderLabels({QStringLiteral("Parámetro"), QStringLiteral("Valor"),
                                    QStringLiteral("Error estándar"), QStringLiteral("Actual"),
                                    QStringLiteral("Observación")});
  Tabla->verticalHeader()->hide();
  Tabla->horizontalHeader()->setStretchLastSection(true);
  Tabla->setEditTriggers(QAbstractItemView::NoEditTriggers);
  Tabla->setSelectionMode(QAbstractItemView::NoSelection);
  // Room for the header and one row per parameter, so the table needs no vertical scrolling. The
  // hidden vertical header still supplies the row height.
  Tabla->setMinimumHeight(Tabla->horizontalHeader()->sizeHint().height() +
                          kParametrosDetencion * Tabla->verticalHeader()->defaultSectionSize() + 4);
  v->addWidget(Tabla);
  Resumen = new QLabel(this);
  v->addWidget(Resumen);
  Omitidas = new QPlainTextEdit(this);
  Omitidas->setReadOnly(true);
  Omitidas->setMaximumHeight(70);
  Omitidas->hide();
  v->addWidget(Omitidas);
  Atipicas = new QLabel(this);
  Atipicas->setWordWrap(true);
  Atipicas->setTextInteractionFlags(Qt::TextSelectableByMouse);
  Atipicas->hide();
  v->addWidget(Atipicas);

  auto* graficos = new QHBoxLayout;
  VistaObservado = Vista(this);
  VistaResiduos = Vista(this);
  graficos->addWidget(VistaObservado);
  graficos->addWidget(VistaResiduos);
  SinGraficos = new QLabel(
      QStringLiteral("Los gráficos del ajuste (observado contra ajustado y residuos) aparecen al elegir las "
                     "observaciones."),
      this);
  SinGraficos->setAlignment(Qt::AlignCenter);
  SinGraficos->setWordWrap(true);
  SinGraficos->setMinimumHeight(300);
  graficos->addWidget(SinGraficos);
  v->addLayout(graficos, 1);

  auto* botones = new QHBoxLayout;
  botones->addStretch(1);
  Aplicar = new QPushButton(QStringLiteral("&Aplicar"), this);
  Aplicar->setEnabled(false);
  Cerrar = new QPushButton(QStringLiteral("&Cerrar"), this);
  botones->addWidget(Aplicar);
  botones->addWidget(Cerrar);
  v->addLayout(botones);

  // Connected after the initial index is set, so that building the dialog does not set off a fit.
  // The index and the checked state that the signals carry are dropped: Reajusta reads the widgets
  // themselves.
  connect(Examinar, &QPushButton::clicked, this, &TCalibrar::AlElegir);
  connect(Puertas, &QComboBox::currentIndexChanged, this, &TCalibrar::Reajusta);
  connect(Robusto, &QCheckBox::toggled, this, &TCalibrar::Reajusta);
  connect(Aplicar, &QPushButton::clicked, this, &TCalibrar::AlAplicar);
  connect(Cerrar, &QPushButton::clicked, this, &QDialog::reject);
  // The dialog deletes itself on closing, so it has to be created with new, and a pointer to it is
  // no longer valid after that.
  setAttribute(Qt::WA_DeleteOnClose);
  Muestra();
}

// An empty chooser makes the button do nothing, since calling an empty std::function would throw.
// Calibra's result can be ignored here because it has already shown any failure.
void TCalibrar::AlElegir() {
  if (!elegir_) return;
  if (std::optional<QString> r = elegir_(this)) Calibra(*r);
}

bool TCalibrar::Calibra(const QString& ruta) {
  try {
    // The assignment happens only if the reading returns. When it throws, obs_, ruta_ and
    // resultado_ still belong together to the previous file, and the dialog keeps showing that
    // fit.
    obs_ = LeeObservaciones(QFile::encodeName(ruta).toStdString());
  } catch (const FalloEstandar& f) {
    ui_.ErrorEstandar(f.what());
    return false;
  } catch (const FalloObservaciones& f) {
    ui_.ErrorSimple(QFile::encodeName(ruta).toStdString() + ", " + f.what());
    return false;
  }
  ruta_ = ruta;
  Archivo->setText(ruta);
  // A path longer than the field shows its beginning instead of its end.
  Archivo->setCursorPosition(0);
  Reajusta();
  return true;
}

// Does nothing until a file has been read, so the door box and the check box can be changed freely
// before that. The fit starts from cfg_.par as it is now, not from the previous fit.
void TCalibrar::Reajusta() {
  if (ruta_.isEmpty()) return;
  const int i = Puertas->currentIndex();
  // Index 0 becomes one door, 1 two doors, and 2 two doors with the specialised flag: (1, false),
  // (2, false), (2, true).
  EntradaAjuste e = EntradaDesdeActuales(cfg_.par, i == 0 ? 1 : 2, i == 2);
  e.robusto = Robusto->isChecked();
  resultado_ = Ajusta(obs_.filas, e);
  Muestra();
}

// Redraws from scratch, with or without a fit. Row i, tabla[i], parametros[i] and
// NombreParametro(i) must all refer to the same parameter, for nothing but the index links them.
void TCalibrar::Muestra() {
  const auto tabla = ParametrosDetencion(cfg_.par);
  for (int i = 0; i < kParametrosDetencion; ++i) {
    const auto k = static_cast<size_t>(i);
    QStringList fila{QString::fromLatin1(NombreParametro(i)), {}, {}, Q(General5(tabla[k]->actual)), {}};
    if (resultado_) {
      const ParametroAjustado& p = resultado_->parametros[k];
      fila[1] = Q(General5(p.valor));
      fila[2] = p.errorEstandar ? Q(General5(*p.errorEstandar)) : QStringLiteral("-");
      // A row has space for one remark, so the order of the tests is a priority: not identified,
      // then stopped at a search limit, then outside the permitted range.
      if (!p.identificado)
        fila[4] = QStringLiteral("no identificado: ") + Q(p.motivo);
      else if (p.enLimite)
        fila[4] = QStringLiteral("en el límite %1 de su búsqueda (%2): sin error estándar")
                      .arg(*p.enLimite == Limite::Inferior ? QStringLiteral("inferior")
                                                           : QStringLiteral("superior"))
                      .arg(Q(General5(*p.enLimite == Limite::Inferior ? cfg_.par.BETA2P.min
                                                                      : cfg_.par.BETA2P.max)));
      else if (!DentroDelRango(*tabla[k], p.valor))
        fila[4] = QStringLiteral("fuera del rango ") + Q(General5(tabla[k]->min)) + QStringLiteral(" .. ") +
                  Q(General5(tabla[k]->max));
    }
    for (int c = 0; c < fila.size(); ++c) {
      auto* item = new QTableWidgetItem(fila[c]);
      if (c >= 1 && c <= 3) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      // The table takes ownership of the item and deletes the one it replaces, so repeated redraws
      // do not pile up items.
      Tabla->setItem(i, c, item);
    }
  }
  Tabla->resizeColumnsToContents();

  // The default result stands in when there is no fit, so that the code below can read r without
  // testing resultado_ at each use. It must be declared first, because r may refer to it.
  const ResultadoAjuste vacio;
  const ResultadoAjuste& r = resultado_ ? *resultado_ : vacio;
  if (resultado_) {
    QString s = QStringLiteral("Filas usadas: %1;  omitidas: %2     R² = %3     RMSE = %4")
                    .arg(r.filasUsadas)
                    .arg(obs_.omitidas.size())
                    .arg(r.r2 ? Q(FmtReal(*r.r2, 0, 4)) : QStringLiteral("-"))
                    .arg(r.rmse ? Q(FmtReal(*r.rmse, 0, 3)) + QStringLiteral(" s") : QStringLiteral("-"));
    if (!r.HayAjuste()) s += QStringLiteral("     No se pudo ajustar ningún parámetro.");
    Resumen->setText(s);
  } else {
    Resumen->setText(QStringLiteral("Elija un archivo de observaciones."));
  }
  QString omitidas;
  for (const FilaOmitida& f : obs_.omitidas)
    omitidas += QStringLiteral("línea %1: %2\n").arg(f.linea).arg(Q(f.motivo));
  // Trimming removes the newline left after the last row, which would show as an empty line.
  Omitidas->setPlainText(omitidas.trimmed());
  Omitidas->setVisible(resultado_ && !obs_.omitidas.empty());
  QString atipicas;
  if (!r.atipicas.empty()) {
    atipicas = QStringLiteral("Filas atípicas (|residuo estandarizado| > 3,5):");
    for (const FilaAtipica& f : r.atipicas)
      atipicas += QStringLiteral(" línea %1 (%2 s);").arg(f.linea).arg(Q(FmtReal(f.residuo, 0, 2)));
    // Drops the semicolon after the last row, so that the full stop of the sentence added next
    // follows the parenthesis directly.
    atipicas.chop(1);
    if (!r.robusto) atipicas += QStringLiteral(". Pesan en el ajuste: el ajuste robusto las pondera menos.");
  }
  Atipicas->setText(atipicas);
  Atipicas->setVisible(!atipicas.isEmpty());
  // No empty axes before there is something to draw.
  const bool graficos = resultado_ && !r.observado.empty();
  VistaObservado->setVisible(graficos);
  VistaResiduos->setVisible(graficos);
  SinGraficos->setVisible(!graficos);
  if (graficos) {
    PonGrafico(VistaObservado, GraficoObservadoAjustado(r));
    PonGrafico(VistaResiduos, GraficoResiduos(r));
  }
  // A result is not enough: when no parameter could be fitted there is nothing to apply, and the
  // button stays disabled.
  Aplicar->setEnabled(resultado_ && r.HayAjuste());
}

// Repeats the condition that enables the button, so that resultado_ can be dereferenced below
// whatever the path that led here.
void TCalibrar::AlAplicar() {
  if (!resultado_ || !resultado_->HayAjuste()) return;
  // The current values are replaced: asked first, naming what would leave its range.
  std::string pregunta =
      "¿Reemplazar los parámetros actuales del modelo de duración (BETA0 ... BETA2PP) por los "
      "valores ajustados?";
  const auto tabla = ParametrosDetencion(cfg_.par);
  for (size_t i = 0; i < tabla.size(); ++i) {
    const ParametroAjustado& p = resultado_->parametros[i];
    // Unidentified parameters are passed over, as the dialog's note says that they keep their
    // current value. The others are listed with the limits they exceed, but this warns and does
    // not prevent applying.
    if (p.identificado && !DentroDelRango(*tabla[i], p.valor))
      pregunta += "\n" + std::string(NombreParametro(static_cast<int>(i))) + " = " + General5(p.valor) +
                  " queda fuera de su rango " + General5(tabla[i]->min) + " .. " + General5(tabla[i]->max) +
                  ".";
  }
  // Any answer but yes leaves both the configuration and the dialog as they were.
  if (ui_.Caja(pregunta, 'C') != Boton::Si) return;
  AplicaAjuste(cfg_.par, *resultado_);
  ui_.Estado("Parámetros del modelo de duración ajustados a " + QFile::encodeName(ruta_).toStdString());
  accept();
}

}  // namespace vadro
