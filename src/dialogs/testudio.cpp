/*
 * Runs a study that varies one or two fields of a base configuration, and shows, saves or reopens
 * its results. The inputs are turned into a plan by Plan, which AlCambiar calls on changes to
 * refresh the equivalent command, the marks and the buttons, and which Ejecuta calls again before
 * starting. Termina copies the finished run into the members holding table, columns, rows and
 * varied fields; AbreTabla fills the same members from a file, and MuestraResultados draws from
 * them. Those members describe one study and must be replaced together, and mostrado_ ties the
 * chart to the inputs that produced it.
 */
#include "dialogs/testudio.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QSettings>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QtCharts/QChartView>
#include <cmath>

#include "charts/escritor.h"
#include "charts/qtcharts.h"
#include "common/archivos.h"
#include "common/fallo.h"
#include "common/motivos.h"
#include "common/numeros.h"
#include "dialogs/ajustes.h"
#include "dialogs/corridaestudio.h"
#include "dialogs/textoqt.h"
#include "model/configfile.h"
#include "model/formconfig.h"
#include "model/valores.h"
#include "run/carga.h"
#include "study/estudio.h"
#include "study/figuras.h"
#include "study/grafico.h"
#include "study/tabla.h"
#include "study/variar.h"
#include "text/interfaz.h"

namespace vadro {

namespace {

// The value a field has in the base, as the file holds it.
QString ValorEnLaBase(const Configuracion& cfg, const std::string& campo) {
  const int linea = LineaConfig(campo);
  const std::vector<std::string> lineas = ParteLineas(TextoConfig(cfg));
  return linea >= 1 && static_cast<size_t>(linea) <= lineas.size()
             ? QStringLiteral("en la base: %1")
                   .arg(Q(ValorEnDialogo(campo, lineas[static_cast<size_t>(linea - 1)])))
             : QString();
}

// A column of the study's table as the window titles it: in Spanish, with
// its unit, the qualifier of a figure's column on a second line.
QString TituloColumna(const std::string& columna) {
  // Names are tried in three steps: the fixed ones, then figure plus suffix, and last the title of
  // a configuration field. The comparison is on the whole name, so capacidad cannot capture
  // capacidad_tcqsm_media. For example, cola_media_media becomes "Cola media" over "media
  // [buses]", while capacidad_n becomes "Capacidad" over "n", since a count has no unit.
  static const std::pair<const char*, const char*> kFijas[] = {
      {"diseno", "Diseño"},
      {"estado", "Estado"},
      {"codigo", "Código"},
      {"mensaje", "Mensaje"},
      {"repeticiones", "Repeticiones"},
      {"semilla", "Semilla"},
      {"precision_alcanzada", "Precisión alcanzada"}};
  for (const auto& [c, t] : kFijas)
    if (columna == c) return QString::fromUtf8(t);
  struct Cifra {
    const char* nombre;
    const char* titulo;
    const char* unidad;
  };
  static const Cifra kCifras[] = {
      {"capacidad_analitica", "Capacidad analítica", "bus/h"},
      {"capacidad_tcqsm", "Capacidad TCQSM", "bus/h"},
      {"capacidad", "Capacidad", "bus/h"},
      {"grado_saturacion", "Grado de saturación", "%"},
      {"demora_pasajeros", "Transferencia de pasajeros", "s/bus"},
      {"espera_interna", "Espera interna", "s/bus"},
      {"espera_cola", "Espera en cola", "s/bus"},
      {"demora_total", "Demora total", "s/bus"},
      {"demora_aguas_abajo", "Demora aguas abajo", "s/bus"},
      {"cola_media", "Cola media", "buses"},
      {"cola_final", "Cola final", "buses"},
      {"pct_critica", "Tiempo sobre la cola crítica", "%"},
  };
  static const std::pair<const char*, const char*> kPartes[] = {{"_media", "media"},
                                                                {"_de", "d. e."},
                                                                {"_n", "n"},
                                                                {"_ic95_bajo", "IC 95 % bajo"},
                                                                {"_ic95_alto", "IC 95 % alto"}};
  for (const Cifra& c : kCifras)
    for (const auto& [sufijo, parte] : kPartes)
      if (columna == std::string(c.nombre) + sufijo)
        return QStringLiteral("%1\n%2").arg(
            QString::fromUtf8(c.titulo),
            std::string(sufijo) == "_n"
                ? QString::fromUtf8(parte)
                : QStringLiteral("%1 [%2]").arg(QString::fromUtf8(parte), QString::fromUtf8(c.unidad)));
  return Q(TituloCampo(columna));
}

// A cell as the window shows it: a fraction with two decimals (the files
// keep every digit), anything else as it is.
QString TextoCelda(const std::string& celda) {
  // A cell needs a point or an exponent letter and must also parse as a finite number: 3.14159
  // shows as 3.14 and 1e3 as 1000.00, but 12 stays 12. A word containing an e passes the first
  // test and is stopped by the parse.
  double x = 0;
  if (celda.find_first_of(".eE") != std::string::npos && TryStrToFloat(celda, x) && std::isfinite(x))
    return QString::number(x, 'f', 2);
  return Q(celda);
}

}  // namespace

TEstudio::TEstudio(QWidget* parent, const Configuracion& cfg, Interfaz& ui, ElegirArchivo elegir,
                   std::string defectos, std::string mensajes)
    : DialogoEstudio(parent, cfg, ui, std::move(elegir), std::move(defectos), std::move(mensajes)) {
  setObjectName(QStringLiteral("TEstudio"));
  setWindowTitle(QStringLiteral("Estudio de la configuración"));
  // The controls must exist before Restaura fills them. Their signals are already connected by
  // then, so restoring may call AlCambiar several times; the explicit call covers the case where
  // nothing stored differs from the initial state.
  CreaControles();
  Restaura();
  AlCambiar();
  Campo[0]->setFocus();
}

// Loads the inputs of the last study started. Missing or unusable entries leave the control as
// CreaControles set it: an unknown field name gives findData -1, and an absent repetition count
// reads as 0, which fails the range test and keeps the number taken from the configuration.
void TEstudio::Restaura() {
  const std::unique_ptr<QSettings> a = Ajustes();
  a->beginGroup(QStringLiteral("estudio"));
  for (int i = 0; i < 2; ++i) {
    const int c = Campo[i]->findData(a->value(QStringLiteral("campo%1").arg(i + 1)).toString());
    if (c >= 0) Campo[i]->setCurrentIndex(c);
    Valores[i]->setText(a->value(QStringLiteral("valores%1").arg(i + 1)).toString());
  }
  if (const int r = a->value(QStringLiteral("repeticiones")).toInt(); r >= 1 && r <= 999)
    Repeticiones->setValue(r);
  ConPrecision->setChecked(a->value(QStringLiteral("precision")).toBool());
  if (const int f = FiguraPrecision->findText(a->value(QStringLiteral("figura")).toString()); f >= 0)
    FiguraPrecision->setCurrentIndex(f);
  // Tested for presence because an absent key would read as an empty string and wipe the initial
  // "2".
  if (a->contains(QStringLiteral("semiamplitud")))
    SemiAmplitud->setText(a->value(QStringLiteral("semiamplitud")).toString());
  ConJson->setChecked(a->value(QStringLiteral("json")).toBool());
}

// Keys and group must match those in Restaura. The seed is left out, so a new dialog starts with
// it blank.
void TEstudio::Recuerda() const {
  const std::unique_ptr<QSettings> a = Ajustes();
  a->beginGroup(QStringLiteral("estudio"));
  for (int i = 0; i < 2; ++i) {
    a->setValue(QStringLiteral("campo%1").arg(i + 1), Campo[i]->currentData().toString());
    a->setValue(QStringLiteral("valores%1").arg(i + 1), Valores[i]->text());
  }
  a->setValue(QStringLiteral("repeticiones"), Repeticiones->value());
  a->setValue(QStringLiteral("precision"), ConPrecision->isChecked());
  a->setValue(QStringLiteral("figura"), FiguraPrecision->currentText());
  a->setValue(QStringLiteral("semiamplitud"), SemiAmplitud->text());
  a->setValue(QStringLiteral("json"), ConJson->isChecked());
}

TEstudio::~TEstudio() = default;

void TEstudio::CreaControles() {
  auto* v = new QVBoxLayout(this);
  Base = new QLabel(this);
  Base->setWordWrap(true);
  // The problem text is escaped because it is placed inside markup, where a "<" in it would be
  // taken for a tag.
  Base->setText(problemaBase_.isEmpty() ? QStringLiteral("Configuración base: %1").arg(Q(base_))
                                        : QStringLiteral("<b>%1</b>").arg(problemaBase_.toHtmlEscaped()));
  v->addWidget(Base);

  auto* disenos =
      new QGroupBox(QStringLiteral("Campos que varían (hasta dos; el segundo cambia más rápido)"), this);
  auto* g = new QGridLayout(disenos);
  for (int i = 0; i < 2; ++i) {
    auto* etiqueta = new QLabel(QStringLiteral("Campo &%1:").arg(i + 1), disenos);
    Campo[i] = new QComboBox(disenos);
    // The second field alone can be absent. Its empty data is what Plan and AlCambiar test for,
    // and being added first makes it the initial choice.
    if (i == 1) Campo[i]->addItem(QStringLiteral("(ninguno)"), QString());
    AgregaCamposEstudio(Campo[i]);
    etiqueta->setBuddy(Campo[i]);
    auto* ev = new QLabel(QStringLiteral("Valores:"), disenos);
    Valores[i] = new QLineEdit(disenos);
    Valores[i]->setPlaceholderText(QStringLiteral("desde:hasta:paso (ambos incluidos) o a,b,c"));
    ev->setBuddy(Valores[i]);
    EnLaBase[i] = new QLabel(disenos);
    g->addWidget(etiqueta, i, 0);
    g->addWidget(Campo[i], i, 1);
    g->addWidget(ev, i, 2);
    g->addWidget(Valores[i], i, 3);
    g->addWidget(EnLaBase[i], i, 4);
  }
  g->setColumnStretch(3, 1);
  v->addWidget(disenos);

  auto* reps = new QGroupBox(QStringLiteral("Repeticiones y semilla"), this);
  auto* h = new QGridLayout(reps);
  auto* er = new QLabel(QStringLiteral("&Repeticiones por diseño:"), reps);
  Repeticiones = new QSpinBox(reps);
  Repeticiones->setRange(1, 999);
  Repeticiones->setValue(std::clamp<int>(cfg_.NRep, 1, 999));
  er->setBuddy(Repeticiones);
  ConPrecision =
      new QCheckBox(QStringLiteral("&Añadirlas, de tantas en tantas, hasta que el IC 95 % de"), reps);
  FiguraPrecision = new QComboBox(reps);
  // The visible text is the figure's identifier itself: Plan puts it in the precision request and
  // Recuerda stores it. Translating these items would break both unless the name were kept as item
  // data.
  for (const FiguraFila& f : FigurasFila())
    if (std::string(f.nombre) != "grado_saturacion") FiguraPrecision->addItem(QString::fromLatin1(f.nombre));
  auto* ea = new QLabel(QStringLiteral("tenga semiamplitud ≤"), reps);
  SemiAmplitud = new QLineEdit(QStringLiteral("2"), reps);
  SemiAmplitud->setMaximumWidth(90);
  auto* es = new QLabel(QStringLiteral("&Semilla del estudio:"), reps);
  Semilla = new QLineEdit(reps);
  Semilla->setPlaceholderText(QStringLiteral("vacía: una nueva"));
  // Accepts up to ten digits or nothing at all, so a blank seed remains a valid entry.
  Semilla->setValidator(
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,10}")), Semilla));
  Semilla->setMinimumWidth(160);
  Semilla->setMaximumWidth(200);
  es->setBuddy(Semilla);
  h->addWidget(er, 0, 0);
  h->addWidget(Repeticiones, 0, 1);
  h->addWidget(ConPrecision, 0, 2);
  h->addWidget(FiguraPrecision, 0, 3);
  h->addWidget(ea, 0, 4);
  h->addWidget(SemiAmplitud, 0, 5);
  // Every design's whole results: as large as the repetitions make them, so
  // only when asked, as vadro-estudio --json.
  ConJson =
      new QCheckBox(QStringLiteral("Guardar también los resultados completos de cada diseño (&JSON)"), reps);
  h->addWidget(es, 1, 0);
  h->addWidget(Semilla, 1, 1);
  h->addWidget(ConJson, 1, 2, 1, 4);
  auto* eo = new QLabel(QStringLiteral("Orden equivalente:"), reps);
  Orden = new QLineEdit(reps);
  Orden->setReadOnly(true);
  h->addWidget(eo, 2, 0);
  h->addWidget(Orden, 2, 1, 1, 5);
  h->setColumnStretch(2, 1);
  v->addWidget(reps);

  CreaProgreso(v);

  Resultados = new QTabWidget(this);
  auto* graficos = new QWidget(Resultados);
  // The three panels one above the other on the same X axis, each tall
  // enough for its axis titles whole; the page scrolls.
  auto* hg = new QVBoxLayout(graficos);
  // The loop variable is a reference to the array element, so the new view is stored in Graficos
  // and not in a copy of the pointer.
  for (QChartView*& c : Graficos) {
    c = new QChartView(graficos);
    c->setRenderHint(QPainter::Antialiasing);
    c->setMinimumSize(600, 330);
    hg->addWidget(c);
  }
  auto* desliza = new QScrollArea(Resultados);
  desliza->setWidget(graficos);
  desliza->setWidgetResizable(true);
  Resultados->addTab(desliza, QStringLiteral("&Gráfico"));
  Tabla = new QTableWidget(Resultados);
  Tabla->setEditTriggers(QAbstractItemView::NoEditTriggers);
  Tabla->verticalHeader()->hide();
  Resultados->addTab(Tabla, QStringLiteral("&Tabla de diseños"));
  Mensajes = new QPlainTextEdit(Resultados);
  Mensajes->setReadOnly(true);
  Resultados->addTab(Mensajes, QStringLiteral("&Mensajes"));
  v->addWidget(Resultados, 1);

  auto* botones = new QHBoxLayout;
  BEjecutar = new QPushButton(QStringLiteral("&Ejecutar"), this);
  BCancelar = new QPushButton(QStringLiteral("Ca&ncelar"), this);
  BAbrir = new QPushButton(QStringLiteral("A&brir estudio..."), this);
  BGuardarTabla = new QPushButton(QStringLiteral("Guardar &CSV..."), this);
  BGuardarJson = new QPushButton(QStringLiteral("Guardar JS&ON..."), this);
  BGuardarPng = new QPushButton(QStringLiteral("Gráfico &PNG..."), this);
  BGuardarSvg = new QPushButton(QStringLiteral("Gráfico S&VG..."), this);
  // Escape closes it too; its letters are taken.
  BCerrar = new QPushButton(QStringLiteral("Cerrar"), this);
  BEjecutar->setStatusTip(QStringLiteral("Correr todos los diseños del estudio"));
  BCancelar->setStatusTip(QStringLiteral("Detener el estudio: se conservan los diseños ya completos"));
  BAbrir->setStatusTip(QStringLiteral("Ver de nuevo la tabla y el gráfico de un estudio guardado"));
  botones->addWidget(BEjecutar);
  botones->addWidget(BCancelar);
  botones->addWidget(BAbrir);
  botones->addStretch(1);
  for (QPushButton* b : {BGuardarTabla, BGuardarJson, BGuardarPng, BGuardarSvg, BCerrar})
    botones->addWidget(b);
  // An auto-default button responds to Enter while it has the focus, which serves the focus moves
  // in Ejecuta and Termina.
  for (QPushButton* b :
       {BEjecutar, BCancelar, BAbrir, BGuardarTabla, BGuardarJson, BGuardarPng, BGuardarSvg, BCerrar})
    b->setAutoDefault(true);
  v->addLayout(botones);

  connect(BEjecutar, &QPushButton::clicked, this, &TEstudio::Ejecuta);
  connect(BCancelar, &QPushButton::clicked, this, &TEstudio::Cancela);
  connect(BAbrir, &QPushButton::clicked, this, &TEstudio::Abre);
  connect(BGuardarTabla, &QPushButton::clicked, this, [this] { Guarda(QStringLiteral("csv")); });
  connect(BGuardarJson, &QPushButton::clicked, this, [this] { Guarda(QStringLiteral("json")); });
  connect(BGuardarPng, &QPushButton::clicked, this, [this] { Guarda(QStringLiteral("png")); });
  connect(BGuardarSvg, &QPushButton::clicked, this, [this] { Guarda(QStringLiteral("svg")); });
  connect(BCerrar, &QPushButton::clicked, this, &QDialog::reject);
  // Connected after all the widgets are created: AlCambiar touches the buttons and the chart
  // views, so a signal arriving earlier would use pointers not yet set.
  for (int i = 0; i < 2; ++i) {
    connect(Campo[i], &QComboBox::currentIndexChanged, this, &TEstudio::AlCambiar);
    connect(Valores[i], &QLineEdit::textChanged, this, &TEstudio::AlCambiar);
  }
  connect(Repeticiones, qOverload<int>(&QSpinBox::valueChanged), this, &TEstudio::AlCambiar);
  connect(ConPrecision, &QCheckBox::toggled, this, &TEstudio::AlCambiar);
  connect(FiguraPrecision, &QComboBox::currentIndexChanged, this, &TEstudio::AlCambiar);
  connect(SemiAmplitud, &QLineEdit::textChanged, this, &TEstudio::AlCambiar);
  connect(Semilla, &QLineEdit::textChanged, this, &TEstudio::AlCambiar);
}

// Builds the plan from the current state of the widgets, changing none of them. On failure it
// returns nothing and, if problema is not null, leaves the reason there; a problem with the base
// configuration comes before any other.
std::optional<PlanEstudio> TEstudio::Plan(QString* problema) const {
  if (!problemaBase_.isEmpty()) {
    if (problema) *problema = problemaBase_;
    return std::nullopt;
  }
  PedidoEstudio pedido = Pedido(Semilla->text(), Repeticiones->value());
  // The request takes the form figure=half-width: espera_cola with 2 gives "espera_cola=2".
  if (ConPrecision->isChecked())
    pedido.precision = Recortado(FiguraPrecision->currentText()) + "=" + Recortado(SemiAmplitud->text());
  // The first field goes in before the second, which is the one that changes faster. The visible
  // name travels along with the identifier, and AlCambiar looks for that name at the start of the
  // problem text to find the field at fault.
  for (int i = 0; i < 2; ++i) {
    const std::string campo = Recortado(Campo[i]->currentData().toString());
    if (!campo.empty())
      pedido.campos.push_back({campo, Recortado(Valores[i]->text()), Campo[i]->currentText()});
  }
  pedido.conJson = ConJson->isChecked();
  return PlanDelPedido(pedido, cfg_, problema);
}

// Recomputes from scratch whatever depends on the inputs or on a run being in progress, so it can
// be called at any time after CreaControles. Ejecuta, Termina and AbreTabla call it after changing
// state instead of setting the buttons themselves.
void TEstudio::AlCambiar() {
  for (int i = 0; i < 2; ++i) {
    const std::string campo = Recortado(Campo[i]->currentData().toString());
    EnLaBase[i]->setText(campo.empty() ? QString() : ValorEnLaBase(cfg_, campo));
    Valores[i]->setEnabled(!campo.empty() && !EnCurso());
  }
  FiguraPrecision->setEnabled(ConPrecision->isChecked() && !EnCurso());
  SemiAmplitud->setEnabled(ConPrecision->isChecked() && !EnCurso());
  QString problema;
  const std::optional<PlanEstudio> plan = Plan(&problema);
  Orden->setText(plan ? Q(OrdenDelEstudio(*plan, plan->lote.semilla)) : problema);
  // A long command would otherwise show its end; this brings its beginning into view.
  Orden->setCursorPosition(0);
  // The values field at fault marked at once, the reason in its tooltip.
  for (int i = 0; i < 2; ++i) {
    // An empty values field is not marked, so choosing a field does not raise a mark before its
    // values have been typed.
    const bool culpable = !plan && Valores[i]->isEnabled() && !Recortado(Valores[i]->text()).empty() &&
                          problema.startsWith(Campo[i]->currentText());
    MarcaValores(Valores[i], culpable ? problema : QString());
  }
  const bool libre = !EnCurso();
  // The chart of a study whose inputs have since changed is not this one's.
  const std::string orden = plan ? OrdenDelEstudio(*plan, plan->lote.semilla) : std::string();
  // The commands are compared as text. A plan that fails gives an empty one, which differs from a
  // non-empty mostrado_ and clears the chart too. The rows and the table are kept, so the earlier
  // results can still be saved.
  if (libre && (abierta_ || (!mostrado_.empty() && orden != mostrado_))) {
    mostrado_.clear();
    abierta_ = false;
    LimpiaGraficos("Los datos cambiaron: ejecute el estudio para ver su gráfico");
  }
  BEjecutar->setEnabled(libre && plan.has_value());
  BCancelar->setEnabled(!libre);
  BAbrir->setEnabled(libre);
  const bool hay = libre && !filas_.empty();
  for (QPushButton* b : {BGuardarTabla, BGuardarPng, BGuardarSvg}) b->setEnabled(hay);
  // AbreTabla empties json_, so a study read from its table offers CSV and pictures but not JSON.
  BGuardarJson->setEnabled(hay && !json_.empty());
}

// Starts the run and returns true, or returns false without touching the previous results if a run
// is in progress or the inputs give no plan. In the latter case the reason is shown in the
// messages tab.
bool TEstudio::Ejecuta() {
  if (EnCurso()) return false;
  QString problema;
  std::optional<PlanEstudio> plan = Plan(&problema);
  if (!plan) {
    Mensajes->setPlainText(problema);
    Resultados->setCurrentWidget(Mensajes);
    return false;
  }
  tabla_.clear();
  json_.clear();
  columnas_.clear();
  filas_.clear();
  estado_ = -1;
  guardado_ = false;
  // clear() removes items and headings but keeps the dimensions, so rows and columns are set to
  // zero separately.
  Tabla->clear();
  Tabla->setRowCount(0);
  Tabla->setColumnCount(0);
  Mensajes->clear();
  LimpiaGraficos({});
  mostrado_.clear();
  // The list type is written out because the pointers are of different widget classes and no
  // common type would be deduced from them.
  for (QWidget* w :
       std::initializer_list<QWidget*>{Campo[0], Campo[1], Valores[0], Valores[1], Repeticiones, ConPrecision,
                                       FiguraPrecision, SemiAmplitud, Semilla, ConJson})
    w->setEnabled(false);
  abierta_ = false;
  // The plan is moved from here and must not be used afterwards; AlCambiar builds its own.
  Empieza(std::move(*plan));
  Recuerda();
  AlCambiar();
  // A disabled button cannot take the focus, so this has to follow AlCambiar, which enables it
  // once the run is in progress.
  BCancelar->setFocus();
  return true;
}

// Takes over the outcome of a run, whether complete, cancelled or failed. The results are copied
// into the members, so that showing and saving them later does not go through corrida_.
void TEstudio::Termina() {
  const ResultadoEstudio& r = corrida_->Fin();
  estado_ = r.estado;
  Mensajes->setPlainText(DichoDelEstudio(*corrida_));
  campos_ = corrida_->Opciones().campos;
  // No table: the study stopped before its first row; its messages say why.
  tabla_ = r.tabla;
  json_ = r.json;
  columnas_ = r.columnas;
  filas_ = r.filas;
  if (!tabla_.empty()) {
    // Writes the seed used into its field, so that the command shown repeats this study. The
    // signal is blocked because AlCambiar must not run until the results are in place; it is
    // called once at the end.
    const QSignalBlocker quieto(Semilla);
    Semilla->setText(QString::number(r.semilla));
  }
  // The two values fields, the figure and the half-width are missing here on purpose: whether they
  // are enabled depends on other controls, and AlCambiar decides it below.
  for (QWidget* w :
       std::initializer_list<QWidget*>{Campo[0], Campo[1], Repeticiones, ConPrecision, Semilla, ConJson})
    w->setEnabled(true);
  Barra->setRange(0, 1000);
  // A study that never ran shows none of its work done.
  Barra->setValue(estado_ == kSalidaCancelada                 ? Barra->value()
                  : filas_.empty() && estado_ == kSalidaError ? 0
                                                              : 1000);
  Avance->setText(estado_ == kSalidaCancelada
                      ? QStringLiteral("Estudio cancelado: %1 diseños completos").arg(filas_.size())
                  : estado_ == kSalidaError ? QStringLiteral("El estudio no se pudo correr (vea Mensajes)")
                  : estado_ == kSalidaCorta
                      ? QStringLiteral("Estudio terminado: %1 diseños, alguno con menos repeticiones o menos "
                                       "precisión que las pedidas (vea su mensaje en la tabla)")
                            .arg(filas_.size())
                      : QStringLiteral("Estudio terminado: %1 diseños").arg(filas_.size()));
  MuestraResultados();
  // Tab indices follow the order of creation: 0 is the chart, 1 the table and 2 the messages,
  // shown when there are no rows.
  Resultados->setCurrentIndex(filas_.empty() ? 2 : 0);
  AlCambiar();
  BEjecutar->setFocus();
}

// Fills the table and the charts from the members. With no rows or no varied fields it returns
// before the charts, leaving them and mostrado_ as they were, so the caller must have cleared
// them.
void TEstudio::MuestraResultados() {
  Tabla->setColumnCount(static_cast<int>(columnas_.size()));
  Tabla->setRowCount(static_cast<int>(filas_.size()));
  QStringList titulos;
  for (const std::string& c : columnas_) titulos << TituloColumna(c);
  Tabla->setHorizontalHeaderLabels(titulos);
  // Both limits are needed: a row may have fewer cells than there are columns, or more.
  for (size_t i = 0; i < filas_.size(); ++i)
    for (size_t j = 0; j < filas_[i].size() && j < columnas_.size(); ++j) {
      auto* item = new QTableWidgetItem(TextoCelda(filas_[i][j]));
      // The tooltip keeps the digits that TextoCelda rounds away.
      item->setToolTip(Q(filas_[i][j]));
      if (double x = 0; TryStrToFloat(filas_[i][j], x))
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      Tabla->setItem(static_cast<int>(i), static_cast<int>(j), item);
    }
  Tabla->resizeColumnsToContents();
  Tabla->resizeRowsToContents();
  // A message may be long: its column stays readable and its cells tell it whole.
  for (int c = 0; c < Tabla->columnCount(); ++c)
    Tabla->setColumnWidth(c, std::min(Tabla->columnWidth(c), 260));
  if (filas_.empty() || campos_.empty()) return;
  const Figura f = GraficoEstudio(campos_, columnas_, filas_);
  std::vector<QChart*> columna;
  for (size_t i = 0; i < std::size(Graficos) && i < f.graficos.size(); ++i) {
    CambiaQChart(Graficos[i], CreaQChart(f.graficos[i]));
    columna.push_back(Graficos[i]->chart());
  }
  AlineaGraficos(columna);
  const std::optional<PlanEstudio> plan = Plan();
  // Termina has already put the seed in its field, so the AlCambiar that follows obtains this same
  // command and keeps the chart.
  mostrado_ = plan ? OrdenDelEstudio(*plan, plan->lote.semilla) : std::string();
}

// An empty notice leaves bare charts; otherwise each view shows the notice, without a legend.
void TEstudio::LimpiaGraficos(const std::string& aviso) {
  Grafico vacio;
  vacio.aviso = aviso;
  vacio.leyenda = false;
  for (QChartView* c : Graficos) {
    CambiaQChart(c, aviso.empty() ? new QChart : CreaQChart(vacio));
  }
}

// Pictures are drawn again from the stored rows and not taken from the screen, so they can be
// saved even after a change of inputs has cleared the charts. No path from the chooser means
// nothing is written.
void TEstudio::Guarda(const QString& formato) {
  if (!elegir_ || filas_.empty()) return;
  const std::optional<QString> ruta =
      elegir_(this, formato, ArchivoInicial(QStringLiteral("-estudio"), formato));
  if (!ruta) return;
  // The file functions take the name in the system's file encoding, while the status message uses
  // the text of the path.
  const std::string destino = QFile::encodeName(*ruta).toStdString();
  try {
    if (formato == QLatin1String("png") || formato == QLatin1String("svg"))
      EscribeFigura(GraficoEstudio(campos_, columnas_, filas_), destino);
    else
      EscribeArchivo(destino, formato == QLatin1String("csv") ? tabla_ : json_);
  } catch (const FalloEstandar& e) {
    ui_.ErrorEstandar(e.what());
    return;
  } catch (const std::invalid_argument& e) {
    ui_.ErrorSimple(e.what());
    return;
  }
  // A picture does not hold the study's data, so saving one does not count as saving the study.
  if (formato == QLatin1String("csv") || formato == QLatin1String("json")) guardado_ = true;
  ui_.Estado("Estudio guardado en " + ruta->toStdString());
}

void TEstudio::Abre() {
  // The order matters: PuedeSoltar is consulted last, when there is a chooser and no run in
  // progress.
  if (!elegir_ || EnCurso() || !PuedeSoltar("abrir otro")) return;
  if (const std::optional<QString> ruta = elegir_(
          this, QStringLiteral("abrir"), ArchivoInicial(QStringLiteral("-estudio"), QStringLiteral("csv"))))
    AbreTabla(*ruta);
}

// Reads into local variables first and replaces the members once the whole file has been
// understood. A failure is reported and returns false with the current study still intact.
bool TEstudio::AbreTabla(const QString& ruta) {
  if (EnCurso()) return false;
  const std::string archivo = QFile::encodeName(ruta).toStdString();
  TablaLeida t;
  std::vector<std::string> columnas;
  std::vector<Variacion> campos;
  std::vector<std::vector<std::string>> filas;
  try {
    t = LeeTabla(archivo);
    if (t.vacia)
      throw FalloEstandar(archivo + ": no es la tabla de un estudio (no tiene filas ni una cabecera entera)");
    // The header may carry one variar entry per varied field, and each adds an element to campos
    // in the order read.
    for (const auto& [clave, valor] : ItemsCabecera(t.cabecera)) {
      if (clave == "columnas") CeldasCsv(valor, columnas);
      if (clave == "variar") campos.push_back(LeeVariacion(valor));
    }
    for (const auto& [d, linea] : t.filas) {
      // Works on a copy: the line ends are stripped for splitting into cells, "1,2\r\n" becoming
      // "1,2", while the original line is needed to rebuild the table text.
      std::string l = linea;
      while (!l.empty() && (l.back() == '\n' || l.back() == '\r')) l.pop_back();
      filas.emplace_back();
      CeldasCsv(l, filas.back());
    }
  } catch (const std::exception& e) {
    ui_.ErrorSimple("No se puede abrir el estudio: " + FalloDeArchivo(archivo, e, false));
    return false;
  }
  // The text is rebuilt from the header and the rows read, so saving it again as CSV writes those
  // rows and not a copy of the file.
  tabla_ = t.cabecera;
  for (const auto& [d, linea] : t.filas) tabla_ += linea;
  json_.clear();
  columnas_ = std::move(columnas);
  filas_ = std::move(filas);
  campos_ = std::move(campos);
  estado_ = -1;
  guardado_ = true;  // it is in its file
  QString dicho = QStringLiteral("Tabla del estudio leída de '%1': %2 de sus %3 diseños.")
                      .arg(ruta)
                      .arg(filas_.size())
                      .arg(t.disenos);
  if (t.parcial) dicho += QStringLiteral("\nSe descartó su última línea, incompleta.");
  for (const auto& [clave, valor] : ItemsCabecera(t.cabecera))
    if (clave == "orden") dicho += QStringLiteral("\nOrden del estudio: %1").arg(Q(valor));
  Mensajes->setPlainText(dicho);
  Barra->setRange(0, 1000);
  // The share of designs present, in thousandths: 5 rows of 20 give 250. A count of zero is set
  // apart to avoid dividing by it.
  Barra->setValue(t.disenos > 0 ? static_cast<int>(1000 * filas_.size() / static_cast<size_t>(t.disenos))
                                : 0);
  Avance->setText(
      QStringLiteral("Estudio abierto: %1 diseños de %2").arg(filas_.size()).arg(QFileInfo(ruta).fileName()));
  // Resizing alone keeps the items that still fit, and a short row would then show cells of the
  // previous study.
  Tabla->clear();
  MuestraResultados();
  // MuestraResultados returns before the charts in these cases, and those of the previous study
  // would otherwise remain.
  if (campos_.empty() || filas_.empty()) LimpiaGraficos("La tabla no tiene diseños que mostrar");
  Resultados->setCurrentIndex(0);
  AlCambiar();
  // Its chart is not the dialog's inputs': any change clears it.
  mostrado_.clear();
  abierta_ = true;
  return true;
}

}  // namespace vadro
