/*
 * Builds the six-page form where the current model parameters are edited, and moves them between
 * cfg_ and the fields. The constructor creates and registers each numeric field by name through
 * Fila, with provisional limits; LlenarTemporales must then run to put in the current values, the
 * real limits and the visibility that cfg_.dp calls for. On OK, AlAceptar runs ValidarTemporales,
 * then AceptarTemporales, and closes the dialog when neither stops it. Hidden and disabled fields
 * stay registered and are still read when storing, so their texts have to remain valid numbers.
 */
#include "dialogs/tparam.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

#include "common/fallo.h"
#include "common/numeros.h"
#include "controls/tnumedit.h"
#include "dialogs/simbolos.h"
#include "dialogs/unidades.h"
#include "model/datosparadero.h"
#include "model/valores.h"
#include "text/codigos.h"
#include "text/interfaz.h"

namespace vadro {

using Tipo = ComponentesQt::Tipo;

namespace {

QString G5(double x) {
  return QString::fromStdString(General5(x));
}

// The boxed panel that holds a page's explanatory texts.
QFrame* Panel(QWidget* pagina) {
  // The layout is installed here because callers add their texts through panel->layout(), which
  // would be null without it.
  auto* f = new QFrame(pagina);
  f->setFrameShape(QFrame::StyledPanel);
  f->setFrameShadow(QFrame::Sunken);
  new QVBoxLayout(f);
  return f;
}

// Column 2 holds no widget and takes the spare width, so labels (column 0) and fields (column 1)
// stay together at the left. Adding the grid to `v`, which already belongs to the page, is what
// makes g->parentWidget() return the page in Fila.
QGridLayout* Rejilla(QVBoxLayout* v) {
  auto* g = new QGridLayout;
  g->setColumnStretch(2, 1);
  v->addLayout(g);
  return g;
}

}  // namespace

// The order in which the pages are created has to match the page numbers in TextoAyuda: a page
// moved here needs its help text moved there. Nothing is read from cfg_ yet, so the dialog shows
// the initial texts until LlenarTemporales is called.
TParam::TParam(QWidget* parent, Configuracion& cfg, Interfaz& ui)
    : DialogoDatos(parent, ui, 4, QStringLiteral("param.hnt"), QStringLiteral("param.cap"),
                   {Tipo::Etiqueta, Tipo::Boton, Tipo::Casilla}),
      cfg_(cfg) {
  setObjectName(QStringLiteral("TParam"));
  setWindowTitle(QStringLiteral("Parámetros temporales"));
  CreaLibreta("TabbedNotebook1");
  CreaPaginaModelo();
  CreaPaginaBuses();
  CreaPaginaTasas();
  CreaPaginaRangos();
  CreaPaginaPuertas();
  CreaPaginaPorcentajes();
  CreaBotones();
  PreparaTeclas();
}

// The texts are stacked in the panel in list order. The stretch goes in after the grid, so rows
// that callers add to the grid later still stay packed at the top of the page.
QGridLayout* TParam::PaginaConPanel(const QString& titulo,
                                    std::initializer_list<std::pair<const char*, QString>> textos) {
  QWidget* p = CreaPagina(titulo);
  auto* v = new QVBoxLayout(p);
  QFrame* panel = Panel(p);
  v->addWidget(panel);
  for (const auto& [nombre, texto] : textos) panel->layout()->addWidget(Formula(panel, nombre, texto));
  QGridLayout* g = Rejilla(v);
  v->addStretch(1);
  return g;
}

// Word wrap lets a long formula break inside the panel instead of forcing the whole dialog to its
// width.
QLabel* TParam::Formula(QWidget* padre, const char* nombre, const QString& texto) {
  QLabel* l = Etiqueta(padre, nombre, texto);
  l->setFont(FuenteSimbolos(l->font()));
  l->setWordWrap(true);
  return l;
}

// Names the label "L" plus the field's name, so BETA0 gets LBETA0, and gives both the page as
// parent. The limits 0 to 100 are placeholders that LlenarTemporales replaces. An explicit `fila`
// lets two fields share one row, as the percentages page does; otherwise the row comes from
// rowCount(), which is already 1 for an empty grid, so the first field lands on row 1.
TNumEdit* TParam::Fila(QGridLayout* g, const char* nombre, const QString& etiqueta, bool real, int largo,
                       const QString& texto, int fila) {
  QWidget* p = g->parentWidget();
  const std::string n(nombre);
  const std::string ln = "L" + n;
  QLabel* l = Etiqueta(p, ln.c_str(), etiqueta);
  l->setFont(FuenteSimbolos(l->font()));
  TNumEdit* e = Numero(p, nombre, 0, 100, largo, real, texto);
  Rotula(l, e);
  const int f = fila >= 0 ? fila : g->rowCount();
  g->addWidget(l, f, 0);
  g->addWidget(e, f, 1);
  // Both maps are read with at(), so a misspelt name throws std::out_of_range instead of giving a
  // null pointer, and AlAceptar does not catch that type. The field and its label must be entered
  // under the same name for MuestraCampo to find both.
  campos_[n] = e;
  etiquetas_[n] = l;
  return e;
}

// Builds the page by hand instead of through PaginaConPanel because the formula exists in two
// versions, each in its own container. LlenarTemporales shows one of the two according to D_BETA,
// while the list of variables below them serves both.
void TParam::CreaPaginaModelo() {
  QWidget* p = CreaPagina(QStringLiteral("Modelo duración"));
  auto* v = new QVBoxLayout(p);
  QFrame* panel = Panel(p);
  v->addWidget(panel);
  formulaCon_ = new QWidget(panel);
  auto* vc = new QVBoxLayout(formulaCon_);
  // Without margins the nested formula lines start at the same left edge as Lvariables, which sits
  // directly in the panel.
  vc->setContentsMargins(0, 0, 0, 0);
  formulaSin_ = new QWidget(panel);
  auto* vs = new QVBoxLayout(formulaSin_);
  vs->setContentsMargins(0, 0, 0, 0);
  vc->addWidget(Formula(formulaCon_, "Lformulacond1",
                        QStringLiteral("TD = β0 + β0'·d1 + máx i { (β1 + β1'·d1 + β1''·d2)·PSi +")));
  vc->addWidget(Formula(formulaCon_, "Lformulacond2",
                        QStringLiteral("               (β2·e^(−β2'·PBi) + β2''·d3)·PBi }")));
  vs->addWidget(
      Formula(formulaSin_, "Lformulasind1",
              QStringLiteral("TD = β0 + máx i { (β1 + β1''·d2)·PSi + (β2·e^(−β2'·PBi) + β2''·d3)·PBi }")));
  panel->layout()->addWidget(formulaCon_);
  panel->layout()->addWidget(formulaSin_);
  panel->layout()->addWidget(
      Formula(panel, "Lvariables",
              QStringLiteral(
                  "PSi, PBi: pasajeros que suben y bajan por la puerta i;  d1 = 1 con congestión en andén;  "
                  "d2 = 1 si suben más de 3 pasajeros;  d3 = 1 si el bus va lleno")));
  QGridLayout* g = Rejilla(v);
  // The texts given here and on the other pages are initial ones: LlenarTemporales overwrites them
  // all with the values in cfg_.par.
  Fila(g, "BETA0", QStringLiteral("β0  tiempo muerto (s) :"), true, 6, QStringLiteral("0"));
  Fila(g, "BETA0P", QStringLiteral("β0'  tiempo muerto adicional con congestión (s) :"), true, 6,
       QStringLiteral("2.36"));
  Fila(g, "BETA1", QStringLiteral("β1  tiempo de subida (s/pax) :"), true, 6, QStringLiteral("2.99"));
  Fila(g, "BETA1P", QStringLiteral("β1'  subida adicional con congestión (s/pax) :"), true, 6,
       QStringLiteral("0.4"));
  Fila(g, "BETA1PP", QStringLiteral("β1''  subida adicional con alta demanda (s/pax) :"), true, 6,
       QStringLiteral("0.43"));
  Fila(g, "BETA2", QStringLiteral("β2  tiempo de bajada (s/pax) :"), true, 6, QStringLiteral("2"));
  Fila(g, "BETA2P", QStringLiteral("β2'  efecto del número que baja (1/pax) :"), true, 6,
       QStringLiteral("0.035"));
  Fila(g, "BETA2PP", QStringLiteral("β2''  bajada adicional con alta ocupación (s/pax) :"), true, 6,
       QStringLiteral("1.14"));
  v->addStretch(1);
}

void TParam::CreaPaginaBuses() {
  QWidget* p = CreaPagina(QStringLiteral("Caract. de buses"));
  auto* v = new QVBoxLayout(p);
  QGridLayout* g = Rejilla(v);
  Fila(g, "Lbus", QStringLiteral("Longitud media del bus (m) :"), false, 2, QStringLiteral("10"));
  Fila(g, "NPuertas", QStringLiteral("Número de puertas :"), false, 1, QStringLiteral("2"));
  Fila(g, "fb", QStringLiteral("Tasa de frenado en detenciones sólo de bajada (m/s²) :"), true, 6,
       QStringLiteral("1.2"));
  Fila(g, "fo", QStringLiteral("Tasa de frenado en las demás detenciones (m/s²) :"), true, 6,
       QStringLiteral("0.9"));
  Fila(g, "MU", QStringLiteral("Razón frenado / aceleración (MU) :"), true, 6, QStringLiteral("1.3"));
  // Edited in whole km/h but stored in m/s; LlenarTemporales converts one way and
  // AceptarTemporales the other.
  Fila(g, "Vbus", QStringLiteral("Velocidad crucero (km/h) :"), false, 3, QString());
  Fila(g, "MaxPax", QStringLiteral("Capacidad disponible B (pax) :"), false, 3, QString());
  Fila(g, "f_bus", QStringLiteral("Factor de equivalencia bus (ADE/bus) :"), true, 6, QStringLiteral("1.8"));
  // Hidden for good, yet kept as a field so that its value makes the same trip through
  // LlenarTemporales and AceptarTemporales as the visible ones.
  MuestraCampo("f_bus", false);
  v->addStretch(1);
}

// The last two rows, Ws and Wb, concern the second and later stops, so LlenarTemporales hides them
// when Det_Unica is set. The other four stay visible in either case.
void TParam::CreaPaginaTasas() {
  QGridLayout* g = PaginaConPanel(
      QStringLiteral("Tasas medias pax"),
      {{"Lnotacion1",
        QStringLiteral("Pijk : tasa media de la operación i en una detención de tipo j, número k")},
       {"Lnotacion2", QStringLiteral("i, j :  S subida,  B bajada,  SB subida y bajada")},
       {"Lnotacion3", QStringLiteral("k :  1 detención principal,  n segunda y siguientes detenciones")}});
  Fila(g, "Es1", QStringLiteral("εs1 = PSSB1 / PSS1 :"), true, 6, QStringLiteral("1.0"));
  Fila(g, "Esn", QStringLiteral("εsn = PSSBn / PSSn :"), true, 6, QStringLiteral("1.0"));
  Fila(g, "Eb1", QStringLiteral("εb1 = PBSB1 / PBB1 :"), true, 6, QStringLiteral("1.0"));
  Fila(g, "Ebn", QStringLiteral("εbn = PBSBn / PBBn :"), true, 6, QStringLiteral("1.0"));
  Fila(g, "Ws", QStringLiteral("ωs = PSSn / PSS1 :"), true, 6, QStringLiteral("1.0"));
  Fila(g, "Wb", QStringLiteral("ωb = PBBn / PBB1 :"), true, 6, QStringLiteral("0.4"));
}

void TParam::CreaPaginaRangos() {
  QGridLayout* g = PaginaConPanel(
      QStringLiteral("Rangos distribs."),
      {{"Lrangos1", QStringLiteral("Pasajeros que suben en una detención:  [ 1 , mín(τ·Xs , B) ]")},
       {"Lrangos2", QStringLiteral("Pasajeros que bajan en una detención:  [ 1 , τ·Xb ]")},
       {"Lrangos3",
        QStringLiteral(
            "τ = τg en la distribución geométrica truncada,  τ = τp en la poligonal;  X: tasa media;  "
            "B: capacidad disponible del bus")}});
  Fila(g, "TAU1", QStringLiteral("τg  distribución geométrica truncada :"), true, 6, QStringLiteral("4.2"));
  Fila(g, "TAU2", QStringLiteral("τp  distribución poligonal :"), true, 6, QStringLiteral("2.5"));
}

// The four coefficients start with no text and get one from LlenarTemporales, which also disables
// them when dp.modelo is set. Disabled fields are still converted and stored on OK.
void TParam::CreaPaginaPuertas() {
  QGridLayout* g = PaginaConPanel(
      QStringLiteral("Uso de puertas"),
      {{"Lpuertas1", QStringLiteral("Pbd = γ1·B + γ2·d2·B + γ3·d3 + γ4")},
       {"Lpuertas2",
        QStringLiteral(
            "Pbd: pasajeros que bajan por la puerta de subida;  B: pasajeros que bajan en esa detención;  "
            "d2 = 1 si suben más de 3 pasajeros;  d3 = 1 si el bus va lleno")}});
  Fila(g, "C1", QStringLiteral("γ1 :"), true, 6, QString());
  Fila(g, "C2", QStringLiteral("γ2 :"), true, 6, QString());
  Fila(g, "C3", QStringLiteral("γ3 :"), true, 6, QString());
  Fila(g, "C4", QStringLiteral("γ4 :"), true, 6, QString());
}

void TParam::CreaPaginaPorcentajes() {
  QGridLayout* g = PaginaConPanel(
      QStringLiteral("% unifuncionales"),
      {{"Lporcentaje1", QStringLiteral("SS1 = (1 − e^(−αs·DS/DB))·100")},
       {"Lporcentaje2", QStringLiteral("BB1 = (1 − e^(−αb·DB/DS))·100")},
       {"Lporcentaje3",
        QStringLiteral(
            "SS1, BB1: % de detenciones principales sólo de subida y sólo de bajada;  "
            "SSn, BBn: lo mismo en las detenciones secundarias;  DS, DB: demandas de subida y bajada")}});
  QWidget* p = g->parentWidget();
  // The tick sits above the two rows it switches, each holding a coefficient
  // or its share in turn, so ticking it moves nothing under the pointer.
  const int r = g->rowCount();
  // AlfaS and PDSS share row r + 1, AlfaB and PDBB row r + 2. The grid is empty at this point, so
  // r is 1: the tick takes row 1, the pairs rows 2 and 3, and PDSS2 and PDBB2 follow on rows 4 and
  // 5.
  TNumEdit* alfaS = Fila(g, "AlfaS", QStringLiteral("αs :"), true, 6, QStringLiteral("0.157"), r + 1);
  TNumEdit* alfaB = Fila(g, "AlfaB", QStringLiteral("αb :"), true, 6, QStringLiteral("0.288"), r + 2);
  valorExplicito_ = new QCheckBox(QStringLiteral("Valor explícito de porcentajes"), p);
  valorExplicito_->setObjectName(QStringLiteral("ValorExplicito"));
  Componentes().Agrega(valorExplicito_, Tipo::Casilla);
  g->addWidget(valorExplicito_, r, 0, 1, 2);
  TNumEdit* pdss = Fila(g, "PDSS", QStringLiteral("SS1 (%) :"), false, 3, QStringLiteral("0"), r + 1);
  TNumEdit* pdbb = Fila(g, "PDBB", QStringLiteral("BB1 (%) :"), false, 3, QStringLiteral("0"), r + 2);
  TNumEdit* pdss2 = Fila(g, "PDSS2", QStringLiteral("SSn (%) :"), false, 3, QStringLiteral("90"));
  Fila(g, "PDBB2", QStringLiteral("BBn (%) :"), false, 3, QStringLiteral("5"));
  // A hidden one of a pair keeps its size, so the columns keep their widths.
  for (const char* n : {"AlfaS", "AlfaB", "PDSS", "PDBB"})
    for (QWidget* w : {static_cast<QWidget*>(campos_.at(n)), etiquetas_.at(n)}) {
      // sizePolicy() returns a copy, so the changed policy has to be set back on the widget to
      // take effect.
      QSizePolicy sp = w->sizePolicy();
      sp.setRetainSizeWhenHidden(true);
      w->setSizePolicy(sp);
    }
  // Matches the box, which starts unticked: the coefficients show and the explicit shares wait
  // behind them.
  MuestraCampo("PDSS", false);
  MuestraCampo("PDBB", false);
  // Tab order follows creation by default, which would reach both coefficients before the tick.
  // The chain becomes tick, AlfaS, PDSS, AlfaB, PDBB, PDSS2, with PDBB2 still after it; Tab skips
  // the hidden one of each pair, so the focus goes down the page in either mode.
  QWidget* antes = valorExplicito_;
  for (QWidget* w : {alfaS, pdss, alfaB, pdbb, pdss2}) {
    setTabOrder(antes, w);
    antes = w;
  }
  // clicked is emitted when the box is clicked, not by setChecked, so code that sets the tick has
  // to call AlClicValorExplicito itself, as LlenarTemporales does.
  connect(valorExplicito_, &QCheckBox::clicked, this, [this] { AlClicValorExplicito(); });
}

// Changes visibility alone: a hidden field keeps its text and limits, and AceptarTemporales may
// still read it.
void TParam::MuestraCampo(const std::string& nombre, bool si) {
  campos_.at(nombre)->setVisible(si);
  etiquetas_.at(nombre)->setVisible(si);
}

// Shows exactly one field of each pair. No text is converted from one mode to the other, so going
// back and forth brings back what was typed before.
void TParam::AlClicValorExplicito() {
  const bool si = valorExplicito_->isChecked();
  MuestraCampo("AlfaS", !si);
  MuestraCampo("AlfaB", !si);
  MuestraCampo("PDSS", si);
  MuestraCampo("PDBB", si);
}

// Each field gets its text and its limits together, the limits coming from the stored range of the
// same parameter. Visibility and enabling follow at the end from cfg_.dp, so this has to be called
// again if the configuration changes while the dialog lives.
void TParam::LlenarTemporales() {
  const Parametros& p = cfg_.par;
  const DatosParadero& d = cfg_.dp;
  auto real = [this](const char* n, double actual, double min, double max) {
    TNumEdit* e = campos_.at(n);
    e->setText(G5(actual));
    const Limites l = LimitesDesdeRangos(min, max);
    e->FijaLimites(l.min, l.max);
  };
  // ParTres and ParUno are distinct types that both offer actual, min and max; the two small
  // lambdas let them share `real`.
  auto tres = [&](const char* n, const ParTres<double>& t) { real(n, t.actual, t.min, t.max); };
  auto uno = [&](const char* n, const ParUno<double>& t) { real(n, t.actual, t.min, t.max); };
  auto entero = [this](const char* n, long long v, long min, long max) {
    TNumEdit* e = campos_.at(n);
    e->setText(QString::number(v));
    e->FijaLimites(min, max);
  };

  tres("BETA0", p.BETA0);
  tres("BETA0P", p.BETA0P);
  tres("BETA1", p.BETA1);
  tres("BETA1P", p.BETA1P);
  tres("BETA1PP", p.BETA1PP);
  tres("BETA2", p.BETA2);
  tres("BETA2P", p.BETA2P);
  tres("BETA2PP", p.BETA2PP);
  uno("TAU1", p.TAU1);
  uno("TAU2", p.TAU2);
  uno("MU", p.MU);
  tres("Ws", p.Ws);
  tres("Wb", p.Wb);
  tres("Es1", p.Es1);
  tres("Esn", p.Esn);
  tres("Eb1", p.Eb1);
  tres("Ebn", p.Ebn);
  uno("fo", p.fo);
  uno("fb", p.fb);
  uno("f_bus", p.f_bus);
  tres("C1", p.C1);
  tres("C2", p.C2);
  tres("C3", p.C3);
  tres("C4", p.C4);
  tres("AlfaS", p.AlfaS);
  tres("AlfaB", p.AlfaB);
  // The field holds whole km/h, so the stored speed is rounded for display, and accepting it
  // unedited stores the rounded one: 12.6 m/s is 45.36 km/h, shows as 45 and goes back as 12.5
  // m/s.
  const Limites lv = LimitesVbus(p.Vbus.min, p.Vbus.max);
  entero("Vbus", Round(KmhDesdeMs(p.Vbus.actual)), lv.min, lv.max);
  entero("MaxPax", p.MaxPax.actual, p.MaxPax.min, p.MaxPax.max);
  // The limits of these two are fixed here instead of coming from a stored range. The help text of
  // the page quotes the same numbers, so both places have to change together.
  entero("Lbus", p.Lbus, 6, 25);
  entero("NPuertas", p.NPuertas, 1, 2);
  // PDSS and PDBB are plain numbers without a range of their own, so they borrow those of the
  // secondary shares PDSS2 and PDBB2.
  entero("PDSS", p.PDSS, p.PDSS2.min, p.PDSS2.max);
  entero("PDSS2", p.PDSS2.actual, p.PDSS2.min, p.PDSS2.max);
  entero("PDBB", p.PDBB, p.PDBB2.min, p.PDBB2.max);
  entero("PDBB2", p.PDBB2.actual, p.PDBB2.min, p.PDBB2.max);

  // The two congestion terms and the formula that mentions them appear together, and the shorter
  // formula takes its place when D_BETA is false.
  MuestraCampo("BETA0P", d.D_BETA);
  MuestraCampo("BETA1P", d.D_BETA);
  formulaCon_->setVisible(d.D_BETA);
  formulaSin_->setVisible(!d.D_BETA);
  MuestraCampo("Ws", !d.Det_Unica);
  MuestraCampo("Wb", !d.Det_Unica);
  // Unlike the congestion terms, these stay visible and are just disabled: with dp.modelo set the
  // coefficients are not used.
  for (const char* c : {"C1", "C2", "C3", "C4"}) campos_.at(c)->setEnabled(!d.modelo);
  valorExplicito_->setChecked(p.ValorExplicito);
  // Needed because setChecked does not emit clicked; without it the visible fields could disagree
  // with the tick.
  AlClicValorExplicito();
  // With one demand 0 the configuration dialog has already fixed the shares.
  const bool libres = d.DdaS != 0 && d.DdaB != 0;
  valorExplicito_->setEnabled(libres);
  for (const char* c : {"PDSS", "PDBB", "PDSS2", "PDBB2"}) campos_.at(c)->setEnabled(libres);
}

namespace {
// These two wrappers add no check of their own: an exception from the field passes through to
// AlAceptar.
double Real(const TNumEdit* e) {
  return e->Real();
}
long long Entero(const TNumEdit* e) {
  return e->Entero();
}
}  // namespace

// Works on the field texts, not on cfg_.par, so it has to run before AceptarTemporales. The tests
// form one chain: the first that fails gives the message and the rest are not tried.
bool TParam::ValidarTemporales() {
  const DatosParadero& d = cfg_.dp;
  long long ss1 = 0, bb1 = 0;
  if (valorExplicito_->isChecked()) {
    ss1 = Entero(Campo("PDSS"));
    bb1 = Entero(Campo("PDBB"));
  } else {
    // The same calculation AceptarTemporales stores, so what is checked is what is kept. The
    // demands swap places between the two calls because SS1 depends on DS/DB and BB1 on DB/DS.
    // With equal demands, the page's formulas give about 14.5 for αs = 0.157 and about 25.0 for αb
    // = 0.288.
    ss1 = PorcentajePrincipal(Real(Campo("AlfaS")), d.DdaS, d.DdaB);
    bb1 = PorcentajePrincipal(Real(Campo("AlfaB")), d.DdaB, d.DdaS);
  }
  const long long ssn = Entero(Campo("PDSS2"));
  const long long bbn = Entero(Campo("PDBB2"));
  const long long lbus = Entero(Campo("Lbus"));
  const long long puertas = Entero(Campo("NPuertas"));
  // Each pair of shares may reach 100 but not pass it, since the remainder is stored as the mixed
  // share: 60 and 40 pass and leave 0, 60 and 41 fail. One share alone at 100 is refused while the
  // opposite demand is positive, because no main stop would be left to serve those passengers.
  std::string_view falla;
  // The site has to be at least 2 m longer than the bus: a 10 m bus passes with a 12 m site and
  // fails with 11.
  if (lbus + 2 > d.Long)
    falla = kMsgLongitudSitio;
  else if (ss1 + bb1 > 100 || ssn + bbn > 100)
    falla = kMsgPorcentajesTipos;
  else if (ss1 == 100 && d.DdaB > 0)
    falla = kMsgSS1Total;
  else if (bb1 == 100 && d.DdaS > 0)
    falla = kMsgBB1Total;
  else if (d.modelo && puertas == 1)
    falla = kMsgEspecializadasPuertas;
  if (falla.empty()) return true;
  ui_.Mensaje(falla, 'E');
  return false;
}

// Does not repeat the cross checks of ValidarTemporales, so callers are expected to have run it
// first.
void TParam::AceptarTemporales() {
  // Everything is converted into a copy first, so a text that is not a
  // number leaves the stored values as they were.
  Parametros p = cfg_.par;
  const DatosParadero& d = cfg_.dp;
  auto r = [this](const char* n) { return Real(Campo(n)); };
  p.BETA0.actual = r("BETA0");
  p.BETA0P.actual = r("BETA0P");
  p.BETA1.actual = r("BETA1");
  p.BETA1P.actual = r("BETA1P");
  p.BETA1PP.actual = r("BETA1PP");
  p.BETA2.actual = r("BETA2");
  p.BETA2P.actual = r("BETA2P");
  p.BETA2PP.actual = r("BETA2PP");
  p.TAU1.actual = r("TAU1");
  p.TAU2.actual = r("TAU2");
  p.MU.actual = r("MU");
  p.Ws.actual = r("Ws");
  p.Wb.actual = r("Wb");
  p.Es1.actual = r("Es1");
  p.Esn.actual = r("Esn");
  p.Eb1.actual = r("Eb1");
  p.Ebn.actual = r("Ebn");
  p.fo.actual = r("fo");
  p.fb.actual = r("fb");
  // Back to the m/s in which the speed is stored.
  p.Vbus.actual = MsDesdeKmh(r("Vbus"));
  p.f_bus.actual = r("f_bus");
  // A zero factor is replaced by 1.0, so zero is never stored as the current value.
  if (p.f_bus.actual == 0) p.f_bus.actual = 1.0;
  p.MaxPax.actual = AByte(Entero(Campo("MaxPax")));
  p.Lbus = AByte(Entero(Campo("Lbus")));
  p.NPuertas = AByte(Entero(Campo("NPuertas")));
  p.C1.actual = r("C1");
  p.C2.actual = r("C2");
  p.C3.actual = r("C3");
  p.C4.actual = r("C4");
  // In explicit mode the stored coefficients stay as they were. In the other mode the coefficients
  // are stored and the shares worked out from them, so PDSS and PDBB hold the shares in force
  // whichever way they were given.
  if (valorExplicito_->isChecked()) {
    p.ValorExplicito = true;
    p.PDSS = AInt16(Entero(Campo("PDSS")));
    p.PDBB = AInt16(Entero(Campo("PDBB")));
  } else {
    p.ValorExplicito = false;
    p.AlfaS.actual = r("AlfaS");
    p.AlfaB.actual = r("AlfaB");
    p.PDSS = PorcentajePrincipal(p.AlfaS.actual, d.DdaS, d.DdaB);
    p.PDBB = PorcentajePrincipal(p.AlfaB.actual, d.DdaB, d.DdaS);
  }
  // The mixed stops take what is left, so the three shares add up to 100: 15 and 25 leave 60. The
  // sum check in ValidarTemporales is what keeps this from going negative.
  p.PDSB = AInt16(100 - p.PDSS - p.PDBB);
  p.PDSS2.actual = AInt16(Entero(Campo("PDSS2")));
  p.PDBB2.actual = AInt16(Entero(Campo("PDBB2")));
  p.PDSB2 = AInt16(100 - p.PDSS2.actual - p.PDBB2.actual);
  // The single write to the stored parameters, placed after the last conversion that can throw.
  cfg_.par = p;
  // Refreshed from fsbus on every accepted OK; a failed conversion leaves it untouched too.
  cfg_.dp.fsbusEf = cfg_.dp.fsbus;
}

// Either kind of failure returns before CierraAceptado, so the dialog stays open with the texts as
// typed. A failed check has already shown its own message; an unreadable number arrives here as
// FalloEstandar and is shown now.
void TParam::AlAceptar() {
  try {
    if (!ValidarTemporales()) return;
    AceptarTemporales();
  } catch (const FalloEstandar& f) {
    MuestraFallo(f);
    return;
  }
  CierraAceptado();
}

// The numbers follow the order of the pages in the constructor. The percentages page, the sixth,
// has no case of its own and falls to the default, as would a number outside the range.
QString TParam::TextoAyuda(int pagina) const {
  switch (pagina) {
    case 0:
      return QStringLiteral(
          "Modelo duración\n\n"
          "Parámetros del modelo de duración de las detenciones TD. Los términos con congestión en andén "
          "(β0' y β1') sólo se muestran si el paradero tiene congestión en andén. Cada valor queda limitado "
          "al rango guardado en los valores mínimos y máximos.");
    case 1:
      return QStringLiteral(
          "Características de los buses\n\n"
          "Longitud media del bus (6 a 25 m; el sitio debe medir al menos 2 m más), número de puertas "
          "(1 ó 2; las puertas especializadas requieren 2), tasas de frenado, razón entre frenado y "
          "aceleración, velocidad crucero en km/h y capacidad disponible del bus en pasajeros.");
    case 2:
      return QStringLiteral(
          "Tasas medias de pasajeros\n\n"
          "Razones entre las tasas medias de subida y bajada de los distintos tipos de detención. ωs y ωb "
          "se refieren a las detenciones secundarias y no se usan con detención única.");
    case 3:
      return QStringLiteral(
          "Rangos de las distribuciones\n\n"
          "Factores que fijan el máximo de pasajeros por detención en la distribución geométrica truncada "
          "(τg) y en la poligonal (τp).");
    case 4:
      return QStringLiteral(
          "Uso de puertas\n\n"
          "Coeficientes γ1 a γ4 del modelo que reparte los pasajeros que bajan entre las dos puertas. Con "
          "puertas especializadas no se usan.");
    default:
      return QStringLiteral(
          "Porcentajes de detenciones unifuncionales\n\n"
          "Los porcentajes de detenciones principales sólo de subida (SS1) y sólo de bajada (BB1) se "
          "calculan con los coeficientes αs y αb, o se dan explícitamente marcando \"Valor explícito de "
          "porcentajes\". SS1 + BB1 y SSn + BBn no pueden superar 100. Si una de las demandas es nula, los "
          "porcentajes quedan fijados por la configuración.");
  }
}

}  // namespace vadro
