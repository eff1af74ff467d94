/*
 * Runs a study that varies the number of sites N, and optionally a second field, then answers in
 * one sentence and four charts which designs meet a target. Ejecuta turns the inputs into a plan
 * and starts it; Termina collects the results in tabla_ and campos_, and Muestra draws them. A new
 * target just draws again from the same table, while any other changed input goes to AlCambiar,
 * which clears the panels if they no longer match. mostrado_ holds the order of the study on
 * display and is empty when there is none.
 */
#include "dialogs/tsitios.h"

#include <QBuffer>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPdfWriter>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSettings>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QtCharts/QChartView>

#include "charts/qtcharts.h"
#include "common/archivos.h"
#include "common/fallo.h"
#include "common/numeros.h"
#include "dialogs/ajustes.h"
#include "dialogs/textoqt.h"
#include "study/grafico.h"
#include "study/variar.h"
#include "text/interfaz.h"

namespace vadro {

// The controls have to exist before Restaura fills them. The closing AlCambiar sets the buttons
// and messages even when no restored value differed from the initial one and so no signal was
// sent.
TSitios::TSitios(QWidget* parent, const Configuracion& cfg, Interfaz& ui, ElegirArchivo elegir,
                 std::string defectos, std::string mensajes)
    : DialogoEstudio(parent, cfg, ui, std::move(elegir), std::move(defectos), std::move(mensajes)) {
  setObjectName(QStringLiteral("TSitios"));
  setWindowTitle(QStringLiteral("¿Cuántos sitios?"));
  CreaControles();
  Restaura();
  AlCambiar();
  BEjecutar->setFocus();
}

// Settings may be absent or out of date, so the list positions and the repetitions are checked
// before use, and a bad one leaves the control's initial value. The seed is not restored.
void TSitios::Restaura() {
  const std::unique_ptr<QSettings> a = Ajustes();
  a->beginGroup(QStringLiteral("sitios"));
  // findData gives -1 for a stored field that the list does not offer, and the choice then stays
  // as it is.
  if (const int c = Campo->findData(a->value(QStringLiteral("campo")).toString()); c >= 0)
    Campo->setCurrentIndex(c);
  Valores->setText(a->value(QStringLiteral("valores")).toString());
  if (const int r = a->value(QStringLiteral("repeticiones")).toInt(); r >= 1 && r <= 999)
    Repeticiones->setValue(r);
  // The target's kind first: choosing it sets its usual value.
  if (const int m = a->value(QStringLiteral("meta"), -1).toInt(); m >= 0 && m < FiguraMeta->count())
    FiguraMeta->setCurrentIndex(m);
  // Tested with contains because a missing value would read as 0, which the box would raise to its
  // minimum of 0.1, losing the usual target.
  if (a->contains(QStringLiteral("valor_meta")))
    ValorMeta->setValue(a->value(QStringLiteral("valor_meta")).toDouble());
}

// Called by Ejecuta once a study has started, so inputs that never formed a plan are not
// remembered. The keys must match those in Restaura.
void TSitios::Recuerda() const {
  const std::unique_ptr<QSettings> a = Ajustes();
  a->beginGroup(QStringLiteral("sitios"));
  a->setValue(QStringLiteral("campo"), Campo->currentData().toString());
  a->setValue(QStringLiteral("valores"), Valores->text());
  a->setValue(QStringLiteral("repeticiones"), Repeticiones->value());
  a->setValue(QStringLiteral("meta"), FiguraMeta->currentIndex());
  a->setValue(QStringLiteral("valor_meta"), ValorMeta->value());
}

TSitios::~TSitios() = default;

void TSitios::CreaControles() {
  auto* v = new QVBoxLayout(this);
  Base = new QLabel(this);
  Base->setWordWrap(true);
  // The label shows either the configuration in use or the reason it cannot be studied. The reason
  // is escaped because it is set inside HTML, where a < would be read as a tag.
  Base->setText(problemaBase_.isEmpty()
                    ? QStringLiteral("Configuración: %1, con N = %2 a %3 sitios a su demanda (q = %4 bus/h).")
                          .arg(Q(base_))
                          .arg(kDesde)
                          .arg(kHasta)
                          .arg(cfg_.dp.q)
                    : QStringLiteral("<b>%1</b>").arg(problemaBase_.toHtmlEscaped()));
  v->addWidget(Base);

  auto* pedido = new QGroupBox(QStringLiteral("Estudio"), this);
  auto* g = new QGridLayout(pedido);
  auto* ec = new QLabel(QStringLiteral("&Otro campo que varía:"), pedido);
  Campo = new QComboBox(pedido);
  Campo->addItem(QStringLiteral("(ninguno)"), QString());
  AgregaCamposEstudio(Campo, "N");
  ec->setBuddy(Campo);
  auto* ev = new QLabel(QStringLiteral("&Valores:"), pedido);
  Valores = new QLineEdit(pedido);
  Valores->setPlaceholderText(QStringLiteral("desde:hasta:paso (ambos incluidos) o a,b,c"));
  ev->setBuddy(Valores);
  auto* er = new QLabel(QStringLiteral("&Repeticiones por diseño:"), pedido);
  Repeticiones = new QSpinBox(pedido);
  Repeticiones->setRange(1, 999);
  // Proposes the configuration's own number of repetitions, but at least 10: 3 becomes 10 and 25
  // stays 25. The box itself accepts less, down to 1.
  Repeticiones->setValue(std::clamp<int>(cfg_.NRep, 10, 999));
  er->setBuddy(Repeticiones);
  auto* es = new QLabel(QStringLiteral("&Semilla:"), pedido);
  Semilla = new QLineEdit(pedido);
  Semilla->setPlaceholderText(QStringLiteral("vacía: una nueva"));
  Semilla->setValidator(
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,10}")), Semilla));
  es->setBuddy(Semilla);
  auto* em = new QLabel(QStringLiteral("&Meta:"), pedido);
  FiguraMeta = new QComboBox(pedido);
  FiguraMeta->addItem(QStringLiteral("Grado de saturación ≤ [%]"));
  FiguraMeta->addItem(QStringLiteral("Demora total ≤ [s/bus]"));
  em->setBuddy(FiguraMeta);
  ValorMeta = new QDoubleSpinBox(pedido);
  ValorMeta->setRange(0.1, 100000);
  ValorMeta->setDecimals(1);
  // The usual value for saturation, the first kind in the list; changing the kind sets 85 or 30.
  ValorMeta->setValue(85);
  g->addWidget(ec, 0, 0);
  g->addWidget(Campo, 0, 1);
  g->addWidget(ev, 0, 2);
  g->addWidget(Valores, 0, 3, 1, 3);
  g->addWidget(er, 1, 0);
  g->addWidget(Repeticiones, 1, 1);
  g->addWidget(es, 1, 2);
  g->addWidget(Semilla, 1, 3);
  g->addWidget(em, 1, 4);
  g->addWidget(FiguraMeta, 1, 5);
  g->addWidget(ValorMeta, 1, 6);
  g->setColumnStretch(3, 1);
  v->addWidget(pedido);

  CreaProgreso(v);

  // The answer above its panels: what is shown is what is saved.
  Paneles = new QWidget(this);
  Paneles->setAutoFillBackground(true);
  auto* vp = new QVBoxLayout(Paneles);
  Frase = new QLabel(Paneles);
  Frase->setWordWrap(true);
  QFont f = Frase->font();
  f.setBold(true);
  f.setPointSizeF(f.pointSizeF() * 1.2);
  Frase->setFont(f);
  // Lets the user select and copy the answer with the mouse.
  Frase->setTextInteractionFlags(Qt::TextSelectableByMouse);
  vp->addWidget(Frase);
  // The key of the hollow points, the same on every panel: once, whole, where
  // a panel's legend would cut it short.
  Clave =
      new QLabel(QStringLiteral("<span style=\"color:#606060\">○</span> Hueco: medido en menos de ½ de las "
                                "repeticiones"),
                 Paneles);
  Clave->hide();
  vp->addWidget(Clave);
  auto* rejilla = new QGridLayout;
  // Charts 0 and 1 form the top row, 2 and 3 the bottom one. Muestra relies on this when it aligns
  // 0 with 2 and 1 with 3.
  for (int i = 0; i < 4; ++i) {
    Graficos[i] = new QChartView(Paneles);
    Graficos[i]->setRenderHint(QPainter::Antialiasing);
    Graficos[i]->setMinimumSize(420, 300);
    rejilla->addWidget(Graficos[i], i / 2, i % 2);
  }
  vp->addLayout(rejilla, 1);
  v->addWidget(Paneles, 1);

  auto* botones = new QHBoxLayout;
  BEjecutar = new QPushButton(QStringLiteral("&Ejecutar"), this);
  BCancelar = new QPushButton(QStringLiteral("Ca&ncelar"), this);
  BGuardarCsv = new QPushButton(QStringLiteral("Guardar &CSV..."), this);
  BGuardarPng = new QPushButton(QStringLiteral("Gráfico &PNG..."), this);
  BGuardarPdf = new QPushButton(QStringLiteral("Gráfico P&DF..."), this);
  BCerrar = new QPushButton(QStringLiteral("Cerrar"), this);
  botones->addWidget(BEjecutar);
  botones->addWidget(BCancelar);
  botones->addStretch(1);
  for (QPushButton* b : {BGuardarCsv, BGuardarPng, BGuardarPdf, BCerrar}) botones->addWidget(b);
  for (QPushButton* b : {BEjecutar, BCancelar, BGuardarCsv, BGuardarPng, BGuardarPdf, BCerrar})
    b->setAutoDefault(true);
  v->addLayout(botones);

  // The signals are connected last because AlCambiar touches the buttons, the panels and the
  // progress text; connected earlier, the initial values set above would run it before those
  // existed.
  connect(BEjecutar, &QPushButton::clicked, this, &TSitios::Ejecuta);
  connect(BCancelar, &QPushButton::clicked, this, &TSitios::Cancela);
  connect(BGuardarCsv, &QPushButton::clicked, this, [this] { Guarda(QStringLiteral("csv")); });
  connect(BGuardarPng, &QPushButton::clicked, this, [this] { Guarda(QStringLiteral("png")); });
  connect(BGuardarPdf, &QPushButton::clicked, this, [this] { Guarda(QStringLiteral("pdf")); });
  connect(BCerrar, &QPushButton::clicked, this, &QDialog::reject);
  connect(Campo, &QComboBox::currentIndexChanged, this, &TSitios::AlCambiar);
  for (QLineEdit* e : {Valores, Semilla}) connect(e, &QLineEdit::textChanged, this, &TSitios::AlCambiar);
  connect(Repeticiones, qOverload<int>(&QSpinBox::valueChanged), this, &TSitios::AlCambiar);
  // A new target answers again from the same designs.
  connect(FiguraMeta, &QComboBox::currentIndexChanged, this, [this](int i) {
    // Without the blocker the new value would call Muestra through its own signal, and the panels
    // would be drawn twice.
    const QSignalBlocker quieto(ValorMeta);
    ValorMeta->setValue(i == 0 ? 85 : 30);
    Muestra();
  });
  connect(ValorMeta, qOverload<double>(&QDoubleSpinBox::valueChanged), this, &TSitios::Muestra);
}

// Builds the plan from the controls without starting anything. When it returns nothing,
// `problema`, if given, receives the reason to show the user. AlCambiar calls it on each edit and
// Ejecuta again at the start, so both judge the inputs alike.
std::optional<PlanEstudio> TSitios::Plan(QString* problema) const {
  if (!problemaBase_.isEmpty()) {
    if (problema) *problema = problemaBase_;
    return std::nullopt;
  }
  PedidoEstudio p = Pedido(Semilla->text(), Repeticiones->value());
  // N goes in first and in every plan, from kDesde to kHasta in steps of 1; the user's own field,
  // if one is chosen, comes second.
  p.campos.push_back({"N", FmtEnt(kDesde) + ":" + FmtEnt(kHasta) + ":1", QString()});
  const std::string campo = Recortado(Campo->currentData().toString());
  if (!campo.empty()) p.campos.push_back({campo, Recortado(Valores->text()), Campo->currentText()});
  return PlanDelPedido(p, cfg_, problema);
}

// Brings every control into line with the inputs, the running state and the table, and can be
// called at any time. It serves edits as well as the start and end of a study.
void TSitios::AlCambiar() {
  const bool libre = !EnCurso();
  QString problema;
  const std::optional<PlanEstudio> plan = Plan(&problema);
  Valores->setEnabled(libre && !Recortado(Campo->currentData().toString()).empty());
  for (QWidget* w : std::initializer_list<QWidget*>{Campo, Repeticiones, Semilla}) w->setEnabled(libre);
  BEjecutar->setEnabled(libre && plan.has_value());
  BEjecutar->setToolTip(plan ? Q(OrdenDelEstudio(*plan, plan->lote.semilla)) : problema);
  // An empty values box is not marked as wrong, since the user may not have filled it in yet; the
  // reason still appears as the tooltip of the run button.
  MarcaValores(Valores, Valores->isEnabled() && !Recortado(Valores->text()).empty() ? problema : QString());
  // The panels of a study whose inputs have since changed are not this one's;
  // its table stays, to be saved.
  if (libre && !mostrado_.empty() && OrdenActual() != mostrado_) {
    // Emptying mostrado_ also makes Muestra return at once, so typing the old inputs back does not
    // bring the panels back: that takes a new run.
    mostrado_.clear();
    Frase->clear();
    Clave->hide();
    LimpiaPaneles("Los datos cambiaron: ejecute el estudio");
  }
  BCancelar->setEnabled(!libre);
  // The table can be saved as long as it has rows, but the pictures also need panels that still
  // belong to the current inputs.
  const bool hay = libre && !tabla_.filas.empty();
  BGuardarCsv->setEnabled(hay);
  for (QPushButton* b : {BGuardarPng, BGuardarPdf}) b->setEnabled(hay && !mostrado_.empty());
  // Written only while there is no table, so that an edit does not wipe the closing message of a
  // finished study.
  if (libre && tabla_.filas.empty()) Avance->setText(plan ? QString() : problema);
}

// Index 0 must remain the saturation item added first in CreaControles; anything else is read as
// delay.
MetaSitios TSitios::Meta() const {
  return {FiguraMeta->currentIndex() == 0 ? FiguraMeta::Saturacion : FiguraMeta::Demora, ValorMeta->value()};
}

QString TSitios::Respuesta() const {
  return Frase->text();
}

// Muestra and TextoRespuesta both take the flow from here, so the charts and the sentence are
// worked out for the same q.
std::optional<double> TSitios::Flujo() const {
  return static_cast<double>(cfg_.dp.q);
}

// Returns false, with nothing changed but the message, when a study is already running or the
// inputs give no plan. Otherwise the old results are dropped before the new study starts, so they
// cannot be saved as if they were its own.
bool TSitios::Ejecuta() {
  if (EnCurso()) return false;
  QString problema;
  std::optional<PlanEstudio> plan = Plan(&problema);
  if (!plan) {
    Avance->setText(problema);
    return false;
  }
  tabla_ = {};
  campos_.clear();
  Frase->clear();
  Clave->hide();
  LimpiaPaneles({});
  mostrado_.clear();
  guardado_ = false;
  Empieza(std::move(*plan));
  Recuerda();
  // Has to come before the focus moves: it enables the cancel button, and a disabled button cannot
  // take the focus.
  AlCambiar();
  BCancelar->setFocus();
  return true;
}

// A cancelled study goes through here as well, and the designs it completed are shown and can be
// saved like those of a finished one.
void TSitios::Termina() {
  tabla_ = corrida_->Fin();
  const int estado = tabla_.estado;
  campos_ = corrida_->Opciones().campos;
  if (!tabla_.tabla.empty()) {
    // Puts the seed actually used into the box, so that running again repeats the study. The
    // signal is blocked because AlCambiar would otherwise run halfway through, before mostrado_ is
    // set.
    const QSignalBlocker quieto(Semilla);
    Semilla->setText(QString::number(tabla_.semilla));
  }
  Barra->setRange(0, 1000);
  // A cancelled study leaves the bar short of full.
  if (estado != kSalidaCancelada) Barra->setValue(1000);
  const QString dicho = DichoDelEstudio(*corrida_).trimmed();
  Avance->setText(estado == kSalidaCancelada
                      ? QStringLiteral("Cancelado: %1 diseños completos").arg(tabla_.filas.size())
                  : tabla_.filas.empty() ? dicho
                                         : QStringLiteral("Terminado: %1 diseños").arg(tabla_.filas.size()));
  Avance->setToolTip(dicho);
  // Taken after the seed is in the box, because the order includes it; AlCambiar would otherwise
  // find a different order and clear the panels. Muestra needs it set too, since it draws nothing
  // while it is empty.
  mostrado_ = OrdenActual();
  Muestra();
  AlCambiar();
  BEjecutar->setFocus();
}

// Inputs that form no plan give an empty order, which differs from that of any study on display,
// so AlCambiar clears the panels for them too.
std::string TSitios::OrdenActual() const {
  const std::optional<PlanEstudio> plan = Plan();
  return plan ? OrdenDelEstudio(*plan, plan->lote.semilla) : std::string();
}

// Works the answer out afresh from the table and the present target instead of reading Frase, so
// the CSV has it even after the label was cleared.
std::string TSitios::TextoRespuesta() const {
  return FraseSitios(campos_, MenoresSitios(campos_, tabla_.columnas, tabla_.filas, Flujo(), Meta()), Meta());
}

// With a notice each panel shows it in an otherwise empty chart; without one, as at the start of a
// run, the panels are left blank.
void TSitios::LimpiaPaneles(const std::string& aviso) {
  Grafico vacio;
  vacio.aviso = aviso;
  for (QChartView* v : Graficos) CambiaQChart(v, aviso.empty() ? new QChart : CreaQChart(vacio));
}

// Redraws everything from the stored table without running any design, which is why a change of
// target is answered immediately. It returns early when there is no table or the panels have been
// cleared.
void TSitios::Muestra() {
  if (tabla_.filas.empty() || campos_.empty() || mostrado_.empty()) return;
  Figura f = GraficoSitios(campos_, tabla_.columnas, tabla_.filas, Flujo(), Meta());
  bool debiles = false;
  for (Grafico& g : f.graficos)
    for (SerieGrafico& s : g.series)
      if (s.huecos && s.x.empty() && s.enLeyenda) {
        s.enLeyenda = false;  // a key without points: Clave says it
        debiles = true;
      }
  Clave->setVisible(debiles);
  // Bounded by both the four views and the charts received, so a shorter figure leaves the
  // remaining views as they were.
  for (size_t i = 0; i < 4 && i < f.graficos.size(); ++i) {
    CambiaQChart(Graficos[i], CreaQChart(f.graficos[i]));
  }
  // Each column of the grid reads on one N axis.
  AlineaGraficos({Graficos[0]->chart(), Graficos[2]->chart()});
  AlineaGraficos({Graficos[1]->chart(), Graficos[3]->chart()});
  Frase->setText(Q(TextoRespuesta()));
}

// Does nothing without a file chooser or rows, and ends quietly if the user cancels the choice.
// The three formats share one path: the content is built in memory, then written in a single call,
// so a failed write is reported in one place.
void TSitios::Guarda(const QString& formato) {
  if (!elegir_ || tabla_.filas.empty()) return;
  const std::optional<QString> ruta =
      elegir_(this, formato, ArchivoInicial(QStringLiteral("-sitios"), formato));
  if (!ruta) return;
  // The path is converted to the encoding the system uses for file names; the status message below
  // uses UTF-8.
  const std::string destino = QFile::encodeName(*ruta).toStdString();
  try {
    std::string bytes;
    if (formato == QLatin1String("csv")) {
      // The answer first, as a line of the table's header, also when the
      // panels no longer show it.
      bytes = "# respuesta: " + TextoRespuesta() + "\r\n" + tabla_.tabla;
    } else {
      QByteArray datos;
      QBuffer buffer(&datos);
      buffer.open(QIODevice::WriteOnly);
      if (formato == QLatin1String("png")) {
        Paneles->grab().save(&buffer, "PNG");
      } else {
        // The painter is declared after the writer and so is destroyed before it, and both are
        // gone when this block ends. That completes the PDF in the buffer before the buffer is
        // closed and copied.
        QPdfWriter pdf(&buffer);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageOrientation(QPageLayout::Landscape);
        pdf.setResolution(150);
        pdf.setTitle(QStringLiteral("¿Cuántos sitios?"));
        QPainter p(&pdf);
        const QSize tam = Paneles->size();
        // The smaller ratio keeps the proportions and fits both sides: panels of 1000 by 800 on a
        // page of 1600 by 1100 give 1.6 and 1.375, so 1.375 is used.
        const double escala = std::min(pdf.width() / static_cast<double>(tam.width()),
                                       pdf.height() / static_cast<double>(tam.height()));
        p.scale(escala, escala);
        Paneles->render(&p);
      }
      buffer.close();
      bytes.assign(datos.constData(), static_cast<size_t>(datos.size()));
    }
    EscribeArchivo(destino, bytes);
  } catch (const FalloEstandar& e) {
    ui_.ErrorEstandar(e.what());
    return;
  }
  // Saving a picture does not count here, since it does not contain the table.
  if (formato == QLatin1String("csv")) guardado_ = true;
  ui_.Estado("Guardado en " + ruta->toStdString());
}

}  // namespace vadro
