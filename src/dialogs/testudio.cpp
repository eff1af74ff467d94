#include "dialogs/testudio.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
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
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QtCharts/QChartView>
#include <atomic>
#include <chrono>
#include <cmath>
#include <sstream>
#include <thread>

#include "common/archivos.h"
#include "common/fallo.h"
#include "common/numeros.h"
#include "corrida/carga.h"
#include "estudio/estudio.h"
#include "estudio/figuras.h"
#include "estudio/grafico.h"
#include "estudio/variar.h"
#include "graficos/escritor.h"
#include "graficos/qtcharts.h"
#include "model/configfile.h"
#include "model/formconfig.h"
#include "model/valores.h"
#include "text/interfaz.h"

namespace vadro {

namespace {

QString Q(const std::string& s) {
  return QString::fromStdString(s);
}
std::string S(const QString& s) {
  return s.trimmed().toStdString();
}

// Why the configuration in use cannot be a study's base, or nothing: the
// study reads its file, so the file must give this very configuration once
// accepted (the repetitions and the animation tick aside, which the study
// does not take from the window).
QString ProblemaBase(const Configuracion& cfg, const std::string& defectos) {
  if (cfg.ArchDat.empty() || !ExisteArchivo(cfg.ArchDat))
    return QStringLiteral(
        "La configuración en uso no está en un archivo: guárdela (Datos > Guardar...) para "
        "estudiarla.");
  Configuracion leida;
  InterfazMuda ui;
  FormularioConfigMemoria f;
  try {
    IniciarValores(leida, ui, defectos);
    LeerConfig(leida, cfg.ArchDat, f, ui);
  } catch (const FalloEstandar& e) {
    return QStringLiteral("No se puede leer %1: %2").arg(Q(cfg.ArchDat), Q(e.what()));
  }
  Configuracion enUso = cfg;
  enUso.NRep = leida.NRep;
  enUso.SimAnim = leida.SimAnim;
  if (!AceptarDialogoConfig(f, leida, ui) || TextoConfig(leida) != TextoConfig(enUso))
    return QStringLiteral(
        "La configuración en uso tiene cambios que su archivo no tiene: guárdela (Datos > "
        "Guardar...) para estudiarla.");
  return {};
}

// The value a field has in the base, as the file holds it.
QString ValorEnLaBase(const Configuracion& cfg, const std::string& campo) {
  const int linea = LineaConfig(campo);
  const std::vector<std::string> lineas = PartirLineas(TextoConfig(cfg));
  return linea >= 1 && static_cast<size_t>(linea) <= lineas.size()
             ? QStringLiteral("en la base: %1").arg(Q(lineas[static_cast<size_t>(linea - 1)]))
             : QString();
}

std::string Tiempo(double segundos) {
  const long s = std::lround(segundos);
  return FmtEnt(s / 60) + ":" + (s % 60 < 10 ? "0" : "") + FmtEnt(s % 60);
}

}  // namespace

// The study on its own thread, on the study runner's pool; the dialog looks
// at its progress on a timer and asks it to stop.
class TEstudio::Corrida : public ObservadorEstudio {
 public:
  explicit Corrida(PlanEstudio op)
      : op_(std::move(op)), hilo_([this] {
          res_ = CorreEstudio(op_, mensajes_, this);
          hecho_ = true;
        }) {}
  ~Corrida() override {
    cancelar_ = true;
    if (hilo_.joinable()) hilo_.join();
  }
  Corrida(const Corrida&) = delete;
  Corrida& operator=(const Corrida&) = delete;

  void Avance(long hechas, long total, int disenos, int deDisenos) override {
    hechas_ = hechas;
    total_ = total;
    disenos_ = disenos;
    deDisenos_ = deDisenos;
  }
  bool Cancelado() override { return cancelar_; }

  void Cancela() { cancelar_ = true; }
  bool Hecho() const { return hecho_; }
  // Once it is done: what it came to and what it said.
  const ResultadoEstudio& Fin() {
    if (hilo_.joinable()) hilo_.join();
    return res_;
  }
  std::string Dicho() const { return mensajes_.str(); }
  const PlanEstudio& Opciones() const { return op_; }

  std::atomic<long> hechas_{0}, total_{0};
  std::atomic<int> disenos_{0}, deDisenos_{0};
  const std::chrono::steady_clock::time_point inicio_ = std::chrono::steady_clock::now();

 private:
  const PlanEstudio op_;
  std::ostringstream mensajes_;  // written by the study's thread only, read after it
  ResultadoEstudio res_;
  std::atomic<bool> cancelar_{false}, hecho_{false};
  std::thread hilo_;  // last: it starts once everything it uses is there
};

TEstudio::TEstudio(QWidget* parent, const Configuracion& cfg, Interfaz& ui, ElegirArchivo elegir,
                   std::string defectos, std::string mensajes)
    : QDialog(parent),
      cfg_(cfg),
      ui_(ui),
      elegir_(std::move(elegir)),
      defectos_(std::move(defectos)),
      mensajes_(std::move(mensajes)),
      base_(cfg.ArchDat),
      problemaBase_(ProblemaBase(cfg, defectos_)) {
  setObjectName(QStringLiteral("TEstudio"));
  setWindowTitle(QStringLiteral("Estudio de la configuración"));
  CreaControles();
  reloj_ = new QTimer(this);
  reloj_->setInterval(100);
  connect(reloj_, &QTimer::timeout, this, &TEstudio::Mira);
  setAttribute(Qt::WA_DeleteOnClose);
  AlCambiar();
  Campo[0]->setFocus();
}

TEstudio::~TEstudio() = default;

void TEstudio::CreaControles() {
  auto* v = new QVBoxLayout(this);
  Base = new QLabel(this);
  Base->setWordWrap(true);
  Base->setText(problemaBase_.isEmpty() ? QStringLiteral("Configuración base: %1").arg(Q(base_))
                                        : QStringLiteral("<b>%1</b>").arg(problemaBase_.toHtmlEscaped()));
  v->addWidget(Base);

  auto* disenos =
      new QGroupBox(QStringLiteral("Campos que varían (hasta dos; el segundo cambia más rápido)"), this);
  auto* g = new QGridLayout(disenos);
  for (int i = 0; i < 2; ++i) {
    auto* etiqueta = new QLabel(QStringLiteral("Campo &%1:").arg(i + 1), disenos);
    Campo[i] = new QComboBox(disenos);
    if (i == 1) Campo[i]->addItem(QStringLiteral("(ninguno)"), QString());
    for (const CampoEstudio& c : CamposEstudio()) Campo[i]->addItem(QString::fromUtf8(c.titulo), Q(c.campo));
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
  for (const FiguraFila& f : FigurasFila())
    if (std::string(f.nombre) != "grado_saturacion") FiguraPrecision->addItem(QString::fromLatin1(f.nombre));
  auto* ea = new QLabel(QStringLiteral("tenga semiamplitud ≤"), reps);
  SemiAmplitud = new QLineEdit(QStringLiteral("2"), reps);
  SemiAmplitud->setMaximumWidth(90);
  auto* es = new QLabel(QStringLiteral("&Semilla del estudio:"), reps);
  Semilla = new QLineEdit(reps);
  Semilla->setPlaceholderText(QStringLiteral("vacía: una nueva"));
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

  auto* progreso = new QHBoxLayout;
  Barra = new QProgressBar(this);
  Barra->setRange(0, 1);
  Barra->setValue(0);
  Avance = new QLabel(this);
  progreso->addWidget(Barra, 1);
  progreso->addWidget(Avance);
  v->addLayout(progreso);

  Resultados = new QTabWidget(this);
  auto* graficos = new QWidget(Resultados);
  // The three panels one above the other on the same X axis, each tall
  // enough for its axis titles whole; the page scrolls.
  auto* hg = new QVBoxLayout(graficos);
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
  BGuardarTabla = new QPushButton(QStringLiteral("Guardar &CSV..."), this);
  BGuardarJson = new QPushButton(QStringLiteral("Guardar JS&ON..."), this);
  BGuardarPng = new QPushButton(QStringLiteral("Gráfico &PNG..."), this);
  BGuardarSvg = new QPushButton(QStringLiteral("Gráfico S&VG..."), this);
  // Escape closes it too; its letters are taken.
  BCerrar = new QPushButton(QStringLiteral("Cerrar"), this);
  BEjecutar->setStatusTip(QStringLiteral("Correr todos los diseños del estudio"));
  BCancelar->setStatusTip(QStringLiteral("Detener el estudio: se conservan los diseños ya completos"));
  botones->addWidget(BEjecutar);
  botones->addWidget(BCancelar);
  botones->addStretch(1);
  for (QPushButton* b : {BGuardarTabla, BGuardarJson, BGuardarPng, BGuardarSvg, BCerrar})
    botones->addWidget(b);
  for (QPushButton* b :
       {BEjecutar, BCancelar, BGuardarTabla, BGuardarJson, BGuardarPng, BGuardarSvg, BCerrar})
    b->setAutoDefault(true);
  v->addLayout(botones);

  connect(BEjecutar, &QPushButton::clicked, this, &TEstudio::Ejecuta);
  connect(BCancelar, &QPushButton::clicked, this, &TEstudio::Cancela);
  connect(BGuardarTabla, &QPushButton::clicked, this, [this] { Guarda(QStringLiteral("csv")); });
  connect(BGuardarJson, &QPushButton::clicked, this, [this] { Guarda(QStringLiteral("json")); });
  connect(BGuardarPng, &QPushButton::clicked, this, [this] { Guarda(QStringLiteral("png")); });
  connect(BGuardarSvg, &QPushButton::clicked, this, [this] { Guarda(QStringLiteral("svg")); });
  connect(BCerrar, &QPushButton::clicked, this, &QDialog::reject);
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

std::optional<PlanEstudio> TEstudio::Plan(QString* problema) const {
  auto falla = [&](const QString& p) -> std::optional<PlanEstudio> {
    if (problema) *problema = p;
    return std::nullopt;
  };
  if (!problemaBase_.isEmpty()) return falla(problemaBase_);
  PlanEstudio plan;
  plan.lote.programa = "vadro";
  const std::string semilla = S(Semilla->text());
  if (!semilla.empty()) {
    long long s = 0;
    if (!TryStrToInt(semilla, s) || s < 0 || s > 4294967295LL)
      return falla(QStringLiteral("La semilla debe ser un entero de 0 a 4294967295."));
    plan.lote.semilla = static_cast<uint32_t>(s);
  }
  plan.lote.repeticiones = Repeticiones->value();
  if (ConPrecision->isChecked()) {
    Objetivo o;
    if (LeeObjetivo(S(FiguraPrecision->currentText()) + "=" + S(SemiAmplitud->text()), o))
      return falla(QStringLiteral("La semiamplitud debe ser un número mayor que 0."));
    plan.precisionDada.push_back(o.dado);
    plan.precision.push_back(o);
  }
  for (int i = 0; i < 2; ++i) {
    const std::string campo = S(Campo[i]->currentData().toString());
    if (campo.empty()) continue;
    const std::string dado = campo + "=" + S(Valores[i]->text());
    if (S(Valores[i]->text()).empty())
      return falla(QStringLiteral("Escriba los valores de %1.").arg(Campo[i]->currentText()));
    try {
      plan.campos.push_back(LeeVariacion(dado));
      Rejilla{plan.campos};
    } catch (const VariacionInvalida& e) {
      return falla(Q(e.what()));
    }
    plan.variar.push_back(dado);
  }
  plan.lote.defectos = defectos_;
  plan.lote.mensajes = mensajes_;
  plan.lote.configuracion = base_;
  plan.lote.hilos = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  plan.conJson = ConJson->isChecked();
  return plan;
}

void TEstudio::AlCambiar() {
  for (int i = 0; i < 2; ++i) {
    const std::string campo = S(Campo[i]->currentData().toString());
    EnLaBase[i]->setText(campo.empty() ? QString() : ValorEnLaBase(cfg_, campo));
    Valores[i]->setEnabled(!campo.empty() && !EnCurso());
  }
  FiguraPrecision->setEnabled(ConPrecision->isChecked() && !EnCurso());
  SemiAmplitud->setEnabled(ConPrecision->isChecked() && !EnCurso());
  QString problema;
  const std::optional<PlanEstudio> plan = Plan(&problema);
  Orden->setText(plan ? Q(OrdenDelEstudio(*plan, plan->lote.semilla)) : problema);
  Orden->setCursorPosition(0);
  const bool libre = !EnCurso();
  // The chart of a study whose inputs have since changed is not this one's.
  const std::string orden = plan ? OrdenDelEstudio(*plan, plan->lote.semilla) : std::string();
  if (libre && !mostrado_.empty() && orden != mostrado_) {
    mostrado_.clear();
    LimpiaGraficos("Los datos cambiaron: ejecute el estudio para ver su gráfico");
  }
  BEjecutar->setEnabled(libre && plan.has_value());
  BCancelar->setEnabled(!libre);
  const bool hay = libre && !filas_.empty();
  for (QPushButton* b : {BGuardarTabla, BGuardarPng, BGuardarSvg}) b->setEnabled(hay);
  BGuardarJson->setEnabled(hay && !json_.empty());
}

bool TEstudio::EnCurso() const {
  return enCurso_;
}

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
  Tabla->clear();
  Tabla->setRowCount(0);
  Tabla->setColumnCount(0);
  Mensajes->clear();
  LimpiaGraficos({});
  mostrado_.clear();
  Barra->setRange(0, 0);  // busy until the first count
  Avance->setText(QStringLiteral("Preparando los diseños..."));
  for (QWidget* w :
       std::initializer_list<QWidget*>{Campo[0], Campo[1], Valores[0], Valores[1], Repeticiones, ConPrecision,
                                       FiguraPrecision, SemiAmplitud, Semilla, ConJson})
    w->setEnabled(false);
  corrida_ = std::make_unique<Corrida>(std::move(*plan));
  enCurso_ = true;
  reloj_->start();
  AlCambiar();
  BCancelar->setFocus();
  return true;
}

void TEstudio::Cancela() {
  if (!EnCurso()) return;
  corrida_->Cancela();
  Avance->setText(QStringLiteral("Cancelando..."));
}

void TEstudio::Mira() {
  if (!corrida_) return;
  const long hechas = corrida_->hechas_, total = corrida_->total_;
  if (total > 0) {
    // The bar counts in thousandths: repetitions may pass what an int holds.
    Barra->setRange(0, 1000);
    Barra->setValue(static_cast<int>(1000 * hechas / total));
    QString texto = QStringLiteral("Diseños %1 de %2, repeticiones %3 de %4")
                        .arg(corrida_->disenos_.load())
                        .arg(corrida_->deDisenos_.load())
                        .arg(hechas)
                        .arg(total);
    const double s =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - corrida_->inicio_).count();
    if (hechas > 0 && total > hechas)
      texto += QStringLiteral(", quedan ") + Q(Tiempo(s * static_cast<double>(total - hechas) / hechas));
    Avance->setText(texto);
  }
  if (corrida_->Hecho()) Termina();
}

void TEstudio::Termina() {
  reloj_->stop();
  const ResultadoEstudio& r = corrida_->Fin();
  estado_ = r.estado;
  enCurso_ = false;
  // What the study said, but the line of its table, which is the dialog's own.
  QString dicho;
  for (const std::string& l : PartirLineas(corrida_->Dicho()))
    if (l.rfind("Tabla del estudio: ", 0) != 0) dicho += Q(l) + '\n';
  Mensajes->setPlainText(dicho);
  variados_.clear();
  for (const Variacion& v : corrida_->Opciones().campos) variados_.push_back(v.campo);
  // No table: the study stopped before its first row; its messages say why.
  tabla_ = r.tabla;
  json_ = r.json;
  columnas_ = r.columnas;
  filas_ = r.filas;
  if (!tabla_.empty()) {
    const QSignalBlocker quieto(Semilla);
    Semilla->setText(QString::number(r.semilla));
  }
  for (QWidget* w :
       std::initializer_list<QWidget*>{Campo[0], Campo[1], Repeticiones, ConPrecision, Semilla, ConJson})
    w->setEnabled(true);
  Barra->setRange(0, 1000);
  Barra->setValue(estado_ == kSalidaCancelada ? Barra->value() : 1000);
  Avance->setText(estado_ == kSalidaCancelada
                      ? QStringLiteral("Estudio cancelado: %1 diseños completos").arg(filas_.size())
                  : estado_ == kSalidaError ? QStringLiteral("El estudio no se pudo correr (vea Mensajes)")
                  : estado_ == kSalidaCorta
                      ? QStringLiteral("Estudio terminado: %1 diseños, alguno con menos repeticiones o menos "
                                       "precisión que las pedidas (vea su mensaje en la tabla)")
                            .arg(filas_.size())
                      : QStringLiteral("Estudio terminado: %1 diseños").arg(filas_.size()));
  MuestraResultados();
  Resultados->setCurrentIndex(filas_.empty() ? 2 : 0);
  AlCambiar();
  BEjecutar->setFocus();
}

void TEstudio::MuestraResultados() {
  Tabla->setColumnCount(static_cast<int>(columnas_.size()));
  Tabla->setRowCount(static_cast<int>(filas_.size()));
  QStringList titulos;
  for (const std::string& c : columnas_) titulos << Q(c);
  Tabla->setHorizontalHeaderLabels(titulos);
  for (size_t i = 0; i < filas_.size(); ++i)
    for (size_t j = 0; j < filas_[i].size() && j < columnas_.size(); ++j) {
      auto* item = new QTableWidgetItem(Q(filas_[i][j]));
      item->setToolTip(item->text());
      Tabla->setItem(static_cast<int>(i), static_cast<int>(j), item);
    }
  Tabla->resizeColumnsToContents();
  // A message may be long: its column stays readable and its cells tell it whole.
  for (int c = 0; c < Tabla->columnCount(); ++c)
    Tabla->setColumnWidth(c, std::min(Tabla->columnWidth(c), 260));
  if (filas_.empty() || corrida_->Opciones().campos.empty()) return;
  const Figura f = GraficoEstudio(corrida_->Opciones().campos, columnas_, filas_);
  for (size_t i = 0; i < std::size(Graficos) && i < f.graficos.size(); ++i) {
    QChart* anterior = Graficos[i]->chart();
    Graficos[i]->setChart(CreaQChart(f.graficos[i]));
    delete anterior;
  }
  const std::optional<PlanEstudio> plan = Plan();
  mostrado_ = plan ? OrdenDelEstudio(*plan, plan->lote.semilla) : std::string();
}

void TEstudio::LimpiaGraficos(const std::string& aviso) {
  Grafico vacio;
  vacio.aviso = aviso;
  vacio.leyenda = false;
  for (QChartView* c : Graficos) {
    QChart* anterior = c->chart();
    c->setChart(aviso.empty() ? new QChart : CreaQChart(vacio));
    delete anterior;
  }
}

void TEstudio::Guarda(const QString& formato) {
  if (!elegir_ || filas_.empty()) return;
  QString inicial = Q(base_);
  if (inicial.endsWith(QLatin1String(".dat"), Qt::CaseInsensitive)) inicial.chop(4);
  inicial += QStringLiteral("-estudio.") + formato;
  const std::optional<QString> ruta = elegir_(this, formato, inicial);
  if (!ruta) return;
  const std::string destino = QFile::encodeName(*ruta).toStdString();
  try {
    if (formato == QLatin1String("png") || formato == QLatin1String("svg"))
      EscribeFigura(GraficoEstudio(corrida_->Opciones().campos, columnas_, filas_), destino);
    else
      EscribeArchivo(destino, formato == QLatin1String("csv") ? tabla_ : json_);
  } catch (const FalloEstandar& e) {
    ui_.ErrorEstandar(e.what());
    return;
  } catch (const std::invalid_argument& e) {
    ui_.ErrorSimple(e.what());
    return;
  }
  ui_.Estado("Estudio guardado en " + ruta->toStdString());
}

// Closing stops a study in progress first; it ends within its pieces of work in hand.
void TEstudio::reject() {
  Abandona();
  QDialog::reject();
}

void TEstudio::closeEvent(QCloseEvent* e) {
  Abandona();
  QDialog::closeEvent(e);
}

void TEstudio::Abandona() {
  reloj_->stop();
  corrida_.reset();  // cancels and waits
  enCurso_ = false;
}

}  // namespace vadro
