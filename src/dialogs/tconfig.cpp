/*
 * Builds the four-page configuration dialog and exposes its controls to form logic that knows
 * nothing of Qt. Each field is created with a CtlConfig value and filed under it in ctl_; the
 * handlers and the acceptance then read and change fields by that value through Texto, FijaTexto,
 * Marcado, FijaVisible and their kin. User actions reach those handlers through the connections of
 * ConectaDependientes, wrapped in Ejecuta so that failures end in a message box. On OK,
 * AceptaDialogoConfig works on the form and cfg_; if it refuses, the code of its last message
 * decides which field is shown.
 */
#include "dialogs/tconfig.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>
#include <cstdlib>
#include <utility>
#include <vector>

#include "common/codificacion.h"
#include "common/fallo.h"
#include "common/numeros.h"
#include "controls/tnumedit.h"
#include "dialogs/textoqt.h"
#include "text/codigos.h"
#include "text/interfaz.h"

namespace vadro {

using Tipo = ComponentesQt::Tipo;

namespace {

void Centrado(QLabel* l) {
  Negrita(l);
  l->setAlignment(Qt::AlignHCenter);
}

// Indents a widget by placing it in a box with a 20 pixel left margin. Showing or hiding the
// control acts on the widget itself, not on the box, so the box keeps its place in the grid.
QWidget* Sangria(QWidget* w) {
  auto* caja = new QWidget(w->parentWidget());
  auto* h = new QHBoxLayout(caja);
  h->setContentsMargins(20, 0, 0, 0);
  h->addWidget(w);
  return caja;
}

// A signal page under its centred heading: bold section titles across both
// columns, each followed by its rows of an indented label and its field.
struct Seccion {
  QLabel* titulo;
  std::vector<std::pair<QLabel*, QWidget*>> filas;
};
// Lays out a page from its list of sections with one running row number. A first section of two
// fields takes row 0 for its title and rows 1 and 2 for the fields; row 3 is then the gap and row
// 4 the next title.
void PaginaSemaforo(QWidget* pagina, QLabel* encabezado, const std::vector<Seccion>& secciones) {
  Centrado(encabezado);
  auto* v = new QVBoxLayout(pagina);
  v->addWidget(encabezado);
  auto* g = new QGridLayout;
  int f = 0;
  for (const Seccion& s : secciones) {
    Negrita(s.titulo);
    // The gap separates sections, so the first one has none above it.
    if (f > 0) g->setRowMinimumHeight(f++, 8);
    g->addWidget(s.titulo, f++, 0, 1, 2);
    for (auto [l, campo] : s.filas) {
      DialogoDatos::Rotula(l, campo);
      l->setIndent(20);
      g->addWidget(l, f, 0);
      g->addWidget(campo, f++, 1);
    }
  }
  // The empty third column absorbs the spare width, which keeps the fields close to their labels.
  g->setColumnStretch(2, 1);
  v->addLayout(g);
  v->addStretch(1);
}

// The messages of the acceptance as the dialog's own, with the code of the
// last one noted: the dialog then shows the field it speaks of.
class AnotaCodigo : public Interfaz {
 public:
  // Takes over the message file of the wrapped interface, so that messages looked up through
  // either one come from the same source.
  explicit AnotaCodigo(Interfaz& base) : base_(base) { FijaArchivoMensajes(base.ArchivoMensajes()); }
  // Notes the code before passing the message on, and returns the user's answer unchanged. The
  // other members carry no code and leave the noted one as it was.
  Boton Mensaje(std::string_view codigo, char tipo, std::string_view detalle) override {
    ultimo = std::string(codigo);
    return base_.Mensaje(codigo, tipo, detalle);
  }
  Boton Caja(std::string_view texto, char tipo) override { return base_.Caja(texto, tipo); }
  void ErrorSimple(std::string_view texto) override { base_.ErrorSimple(texto); }
  void ErrorEstandar(std::string_view texto) override { base_.ErrorEstandar(texto); }
  void Estado(std::string_view texto) override { base_.Estado(texto); }
  void TituloPrincipal(std::string_view texto) override { base_.TituloPrincipal(texto); }
  void MarcaAnimacion(bool si) override { base_.MarcaAnimacion(si); }
  void FijaRepeticiones(int n) override { base_.FijaRepeticiones(n); }

  // Empty as long as no coded message has been shown; CampoDelMensaje then finds no field.
  std::string ultimo;

 private:
  Interfaz& base_;
};

}  // namespace

// The order of the calls matters. The connections and the tab order fetch controls with Control,
// so the pages have to exist before them, and the tab order also needs the buttons that
// CreaBotones makes.
TConfig::TConfig(QWidget* parent, Configuracion& cfg, Interfaz& ui)
    : DialogoDatos(parent, ui, 1, QStringLiteral("config.hnt"), QStringLiteral("config.cap"),
                   {Tipo::Etiqueta, Tipo::Boton, Tipo::Casilla}),
      cfg_(cfg) {
  setObjectName(QStringLiteral("TConfig"));
  setWindowTitle(QStringLiteral("Nueva Configuración"));
  CreaLibreta("TabbedNotebookDialog");
  CreaPaginaParadero();
  CreaPaginaDemanda();
  CreaPaginaArriba();
  CreaPaginaAbajo();
  CreaBotones();
  ConectaDependientes();
  OrdenTabulacion();
  PreparaTeclas();
}

// Creates a check box and enters it both in Componentes and in ctl_. The object name is not just a
// label for debugging: NombreCampo returns it.
QCheckBox* TConfig::Casilla(QWidget* padre, CtlConfig c, const char* nombre, const QString& texto) {
  auto* b = new QCheckBox(texto, padre);
  b->setObjectName(QString::fromLatin1(nombre));
  Componentes().Agrega(b, Tipo::Casilla);
  ctl_[static_cast<size_t>(c)] = b;
  return b;
}

// Creates a spin box and registers it as Casilla does. The range goes in before the value because
// a QSpinBox forces a value into the range it has at that moment, which by default ends at 99.
QSpinBox* TConfig::Giro(QWidget* padre, CtlConfig c, const char* nombre, int minimo, int maximo, int valor) {
  auto* s = new QSpinBox(padre);
  s->setObjectName(QString::fromLatin1(nombre));
  s->setRange(minimo, maximo);
  s->setValue(valor);
  // Two digits plus room for the arrows.
  s->setFixedWidth(AnchoCampo(s, 2) + 24);
  Componentes().Agrega(s, Tipo::Edicion);
  ctl_[static_cast<size_t>(c)] = s;
  return s;
}

// Adds to Numero the entry in ctl_, without which the form logic could not reach the field by its
// CtlConfig value.
TNumEdit* TConfig::Num(QWidget* padre, CtlConfig c, const char* nombre, long minimo, long maximo, int largo,
                       bool real, const QString& texto) {
  TNumEdit* e = Numero(padre, nombre, minimo, maximo, largo, real, texto);
  ctl_[static_cast<size_t>(c)] = e;
  return e;
}

// Creates the controls first and arranges them afterwards. The order of creation therefore says
// nothing about the position on the page, nor about the tab order, which OrdenTabulacion sets.
void TConfig::CreaPaginaParadero() {
  QWidget* p = CreaPagina(QStringLiteral("&Paradero"));
  QLabel* l1 = Etiqueta(p, "Label1", QStringLiteral("CARACTERÍSTICAS  DEL  PARADERO"));
  QLabel* l2 = Etiqueta(p, "Label2", QStringLiteral("Identificación :"));
  QLabel* l3 = Etiqueta(p, "Label3", QStringLiteral("Datos Físicos"));
  QLabel* l4 = Etiqueta(p, "Label4", QStringLiteral("Número de sitios :"));
  QLabel* l5 = Etiqueta(p, "Label5", QStringLiteral("Longitud de cada sitio  (m) :"));
  QLabel* l6 = Etiqueta(p, "Label6", QStringLiteral("Extensión cola crítica (buses) :"));
  QLabel* l7 = Etiqueta(p, "Label7", QStringLiteral("Modalidad de Operación"));
  QLabel* l46 = Etiqueta(p, "Label46", QStringLiteral("Paradero"));
  QLabel* l47 = Etiqueta(p, "Label47", QStringLiteral("Buses"));
  QLabel* l21 = Etiqueta(p, "Label21", QStringLiteral("Flujo de saturación  (bus/h):"));
  QCheckBox* modelo = Casilla(p, CtlConfig::modelo, "modelo", QStringLiteral("Puertas especializadas"));
  QCheckBox* hay2 = Casilla(p, CtlConfig::hay2Pistas, "hay2Pistas",
                            QStringLiteral("No se permite salir por pista adyacente"));
  QCheckBox* us = Casilla(p, CtlConfig::HaySemUS, "HaySemUS", QStringLiteral("Hay semáforo aguas arriba"));
  QCheckBox* ds = Casilla(p, CtlConfig::HaySemDS, "HaySemDS", QStringLiteral("Hay semáforo aguas abajo"));
  QSpinBox* n = Giro(p, CtlConfig::N, "N", 1, 6, 1);
  QSpinBox* lon = Giro(p, CtlConfig::Long, "Long", 3, 99, 12);
  QSpinBox* lcrit = Giro(p, CtlConfig::Lcrit, "Lcrit", 0, 99, 0);
  // A free text field fits none of the helpers above, so it is named, registered and entered in
  // ctl_ by hand. Leaving out the last step would cut it off from Texto and FijaTexto.
  auto* fileId = new QLineEdit(p);
  fileId->setObjectName(QStringLiteral("FileId"));
  LimitaTecleo(fileId, 100);
  Componentes().Agrega(fileId, Tipo::Edicion);
  ctl_[static_cast<size_t>(CtlConfig::FileId)] = fileId;
  QCheckBox* alta =
      Casilla(p, CtlConfig::AltaFormalidad, "AltaFormalidad", QStringLiteral("Está formalizado"));
  QCheckBox* dbeta = Casilla(p, CtlConfig::D_BETA, "D_BETA", QStringLiteral("Existe congestión en andén"));
  QCheckBox* unica =
      Casilla(p, CtlConfig::Det_Unica, "Det_Unica", QStringLiteral("Detención única para transferencia"));
  QCheckBox* prox =
      Casilla(p, CtlConfig::ProxSal, "ProxSal", QStringLiteral("Detención en sitio más próximo a la salida"));
  QCheckBox* unif =
      Casilla(p, CtlConfig::uniforme, "uniforme", QStringLiteral("Intervalo de llegadas es constante"));
  QCheckBox* pasan =
      Casilla(p, CtlConfig::Pasan, "Pasan", QStringLiteral("Todos deben pasar por área de parada"));
  QCheckBox* segr = Casilla(p, CtlConfig::Segregado, "Segregado", QStringLiteral("Andén segregado"));
  TNumEdit* fsbus = Num(p, CtlConfig::fsbus, "fsbus", 0, 9999, 4, false, QStringLiteral("1111"));
  // Each depends on the option placed just above it, a single stop for prox and a formalised stop
  // for segr. Those boxes start unticked, so these start hidden.
  prox->setVisible(false);
  segr->setVisible(false);
  for (auto [l, campo] :
       {std::pair<QLabel*, QWidget*>{l2, fileId}, {l4, n}, {l21, fsbus}, {l5, lon}, {l6, lcrit}})
    Rotula(l, campo);

  Centrado(l1);
  Negrita(l3);
  Negrita(l7);
  Negrita(l46);
  Negrita(l47);

  auto* v = new QVBoxLayout(p);
  v->addWidget(l1);
  auto* id = new QHBoxLayout;
  id->addWidget(l2);
  id->addWidget(fileId, 1);
  v->addLayout(id);
  v->addSpacing(6);
  v->addWidget(l3);
  auto* g = new QGridLayout;
  g->setContentsMargins(20, 0, 0, 0);
  g->addWidget(l4, 0, 0);
  g->addWidget(n, 0, 1);
  g->addWidget(l21, 0, 3);
  g->addWidget(fsbus, 0, 4);
  g->addWidget(l5, 1, 0);
  g->addWidget(lon, 1, 1);
  g->addWidget(l6, 2, 0);
  g->addWidget(lcrit, 2, 1);
  // Column 2 is an empty gutter between the two groups of fields, and column 5 takes the spare
  // width.
  g->setColumnMinimumWidth(2, 24);
  g->setColumnStretch(5, 1);
  v->addLayout(g);
  v->addSpacing(6);
  v->addWidget(l7);
  auto* m = new QGridLayout;
  m->setContentsMargins(20, 0, 0, 0);
  m->addWidget(l46, 0, 0);
  m->addWidget(alta, 1, 0);
  m->addWidget(Sangria(segr), 2, 0);
  m->addWidget(dbeta, 3, 0);
  m->addWidget(us, 4, 0);
  m->addWidget(ds, 5, 0);
  m->addWidget(l47, 0, 1);
  m->addWidget(unica, 1, 1);
  m->addWidget(Sangria(prox), 2, 1);
  m->addWidget(unif, 3, 1);
  m->addWidget(pasan, 4, 1);
  m->addWidget(hay2, 5, 1);
  m->addWidget(modelo, 6, 1);
  m->setColumnStretch(0, 1);
  m->setColumnStretch(1, 1);
  v->addLayout(m);
  v->addStretch(1);
}

// Builds the demand page. Several fields here are alternatives or depend on others, so their
// initial visibility must agree with the initial values: passengers per hour selected, and both
// modes at 1.
void TConfig::CreaPaginaDemanda() {
  QWidget* p = CreaPagina(QStringLiteral("&Demanda"));
  QLabel* l12 = Etiqueta(p, "Label12", QStringLiteral("USO  DEL  PARADERO"));
  QLabel* l13 = Etiqueta(p, "Label13", QStringLiteral("Duración (min) :"));
  QLabel* l14 = Etiqueta(p, "Label14", QStringLiteral("Long. cola inicial (bus) :"));
  QLabel* l15 = Etiqueta(p, "Label15", QStringLiteral("Demanda subida :"));
  QLabel* l16 = Etiqueta(p, "Label16", QStringLiteral("Demanda bajada :"));
  QLabel* l17 = Etiqueta(p, "Label17", QStringLiteral("Flujo total (bus/h) :"));
  QLabel* l18 = Etiqueta(p, "Label18", QStringLiteral("% que transfiere pax :"));
  QLabel* l19 = Etiqueta(p, "Label19", QStringLiteral("Detenciones por transferencia"));
  QLabel* l20 = Etiqueta(p, "Label20", QStringLiteral("Número medio por bus :"));
  QLabel* l23 = Etiqueta(p, "Label23", QStringLiteral("Detención principal bifuncional"));
  QLabel* l24 = Etiqueta(p, "Label24", QStringLiteral("Moda pax. que suben :"));
  QLabel* l25 = Etiqueta(p, "Label25", QStringLiteral("Moda pax. que bajan  :"));
  QLabel* lp2sb1 = Etiqueta(p, "Lp2_sb1", QStringLiteral("Probabilidad moda subida :"));
  QLabel* lp2bs1 = Etiqueta(p, "Lp2_bs1", QStringLiteral("Probabilidad moda bajada :"));
  QLabel* l8 = Etiqueta(p, "Label8", QStringLiteral("% que va lleno :"));
  QLabel* l9 = Etiqueta(p, "Label9", QStringLiteral("Período de simulación"));
  QLabel* l11 = Etiqueta(p, "Label11", QStringLiteral("Buses"));
  // These two labels are in ctl_ although they hold no data, so that FijaVisible can hide and show
  // them together with their probability fields.
  ctl_[static_cast<size_t>(CtlConfig::Lp2_sb1)] = lp2sb1;
  ctl_[static_cast<size_t>(CtlConfig::Lp2_bs1)] = lp2bs1;
  TNumEdit* tsim = Num(p, CtlConfig::tsim, "tsim", 15, 90, 2, false);
  TNumEdit* linic = Num(p, CtlConfig::Linic, "Linic", 0, 30, 2, false);
  TNumEdit* ddas = Num(p, CtlConfig::DdaS, "DdaS", 0, 9999, 4, false);
  TNumEdit* ddab = Num(p, CtlConfig::DdaB, "DdaB", 0, 9999, 4, false);
  TNumEdit* q = Num(p, CtlConfig::q, "q", 10, 999, 3, false);
  TNumEdit* ppara = Num(p, CtlConfig::PPara, "PPara", 10, 100, 3, false);
  TNumEdit* detxb = Num(p, CtlConfig::Detxb, "Detxb", 1, 6, 5, true);
  TNumEdit* edsb1 = Num(p, CtlConfig::ed_sb1, "ed_sb1", 1, 99, 2, false, QStringLiteral("1"));
  TNumEdit* edbs1 = Num(p, CtlConfig::ed_bs1, "ed_bs1", 1, 99, 2, false, QStringLiteral("1"));
  TNumEdit* p2sb1 = Num(p, CtlConfig::p2_sb1, "p2_sb1", 0, 1, 6, true);
  TNumEdit* p2bs1 = Num(p, CtlConfig::p2_bs1, "p2_bs1", 0, 1, 6, true);
  TNumEdit* pbll = Num(p, CtlConfig::PBLL, "PBLL", 0, 100, 3, false);

  cajaRGPax_ = new QGroupBox(QStringLiteral("Pasajeros"), p);
  cajaRGPax_->setObjectName(QStringLiteral("RGPax"));
  porBus_ = new QRadioButton(QStringLiteral("media por bus"), cajaRGPax_);
  porHora_ = new QRadioButton(QStringLiteral("por hora"), cajaRGPax_);
  rgpax_ = new QButtonGroup(this);
  rgpax_->addButton(porBus_, 0);
  rgpax_->addButton(porHora_, 1);
  // Goes with the hidden state set below: DdaS and DdaB are in view, DdaSbus and DdaBbus are not.
  // Changing this default means swapping those as well.
  porHora_->setChecked(true);
  auto* hr = new QHBoxLayout(cajaRGPax_);
  hr->addWidget(porBus_);
  hr->addWidget(porHora_);
  Componentes().Agrega(cajaRGPax_, Tipo::Panel);

  TNumEdit* ddasbus = Num(p, CtlConfig::DdaSbus, "DdaSbus", 0, 100, 5, true);
  TNumEdit* ddabbus = Num(p, CtlConfig::DdaBbus, "DdaBbus", 0, 100, 5, true);
  // The probabilities are asked for only when the mode is greater than 1, and both modes start at
  // 1. The per-bus demands wait for the other radio button.
  for (QWidget* w :
       {static_cast<QWidget*>(lp2sb1), static_cast<QWidget*>(lp2bs1), static_cast<QWidget*>(p2sb1),
        static_cast<QWidget*>(p2bs1), static_cast<QWidget*>(ddasbus), static_cast<QWidget*>(ddabbus)})
    w->setVisible(false);

  Centrado(l12);
  for (QLabel* l : {l9, l11, l19, l23}) Negrita(l);
  // Each per-bus demand field sits in the place of its per-hour one, under the same label.
  for (auto [l, campo] : {std::pair<QLabel*, QWidget*>{l13, tsim},
                          {l14, linic},
                          {l17, q},
                          {l18, ppara},
                          {l8, pbll},
                          {l15, ddas},
                          {l15, ddasbus},
                          {l16, ddab},
                          {l16, ddabbus},
                          {l20, detxb},
                          {l24, edsb1},
                          {lp2sb1, p2sb1},
                          {l25, edbs1},
                          {lp2bs1, p2bs1}})
    Rotula(l, campo);

  auto* v = new QVBoxLayout(p);
  v->addWidget(l12);
  auto* cols = new QHBoxLayout;
  v->addLayout(cols);
  v->addStretch(1);

  // Left: the period and the buses with their passengers.
  auto* izq = new QGridLayout;
  // f is the current row. The label is placed with f and the last widget of the row with f++, so a
  // line inserted here moves the following ones down by itself.
  int f = 0;
  izq->addWidget(l9, f++, 0, 1, 2);
  izq->addWidget(l13, f, 0);
  izq->addWidget(tsim, f++, 1);
  izq->addWidget(l14, f, 0);
  izq->addWidget(linic, f++, 1);
  izq->setRowMinimumHeight(f++, 8);
  izq->addWidget(l11, f++, 0, 1, 2);
  izq->addWidget(l17, f, 0);
  izq->addWidget(q, f++, 1);
  izq->addWidget(l18, f, 0);
  izq->addWidget(ppara, f++, 1);
  izq->addWidget(l8, f, 0);
  izq->addWidget(pbll, f++, 1);
  izq->addWidget(cajaRGPax_, f++, 0, 1, 2);
  izq->addWidget(l15, f, 0);
  // Both demand fields go into the same cell, so f advances only after the second. They would
  // overlap if both were visible, hence one of the pair must be hidden at any time; the next row
  // does the same for passengers alighting.
  izq->addWidget(ddas, f, 1);
  izq->addWidget(ddasbus, f++, 1);
  izq->addWidget(l16, f, 0);
  izq->addWidget(ddab, f, 1);
  izq->addWidget(ddabbus, f++, 1);
  izq->setColumnStretch(2, 1);
  cols->addLayout(izq, 1);
  cols->addSpacing(16);

  // Right: the transfer stops.
  auto* der = new QGridLayout;
  // The right column is a grid of its own, so its rows start again at 0.
  f = 0;
  der->addWidget(l19, f++, 0, 1, 2);
  der->addWidget(l20, f, 0);
  der->addWidget(detxb, f++, 1);
  der->setRowMinimumHeight(f++, 8);
  der->addWidget(l23, f++, 0, 1, 2);
  der->addWidget(l24, f, 0);
  der->addWidget(edsb1, f++, 1);
  der->addWidget(lp2sb1, f, 0);
  der->addWidget(p2sb1, f++, 1);
  der->addWidget(l25, f, 0);
  der->addWidget(edbs1, f++, 1);
  der->addWidget(lp2bs1, f, 0);
  der->addWidget(p2bs1, f++, 1);
  // f is now the row after the last one; stretching it pushes the fields to the top, level with
  // the left column.
  der->setRowStretch(f, 1);
  der->setColumnStretch(2, 1);
  cols->addLayout(der, 1);
}

void TConfig::CreaPaginaArriba() {
  QWidget* p = CreaPagina(QStringLiteral("Semáforo A&rriba"));
  QLabel* l28 = Etiqueta(p, "Label28", QStringLiteral("SEMÁFORO  AGUAS  ARRIBA"));
  QLabel* l29 = Etiqueta(p, "Label29", QStringLiteral("Tiempo de ciclo (s) :"));
  QLabel* l30 = Etiqueta(p, "Label30", QStringLiteral("Verde efectivo para pista (s) :"));
  QLabel* l31 = Etiqueta(p, "Label31", QStringLiteral("Distancia a entrada paradero (m) :"));
  QLabel* l32 = Etiqueta(p, "Label32", QStringLiteral("Flujo de automóviles   (veh/hora) :"));
  QLabel* l33 = Etiqueta(p, "Label33", QStringLiteral("% de automóviles que viran :"));
  QLabel* l34 = Etiqueta(p, "Label34", QStringLiteral("· bus   (ADE/bus) :"));
  QLabel* l35 = Etiqueta(p, "Label35", QStringLiteral("· auto que vira (ADE/veh) :"));
  QLabel* l36 = Etiqueta(p, "Label36", QStringLiteral("Demora media paradero intermedio (s) :"));
  QLabel* l37 = Etiqueta(p, "Label37", QStringLiteral("Flujo de saturación básico  (ADE/h) :"));
  QLabel* l22 = Etiqueta(p, "Label22", QStringLiteral("Características Línea de Detención :"));
  QLabel* l26 = Etiqueta(p, "Label26", QStringLiteral("Factores de equivalencia :"));
  QLabel* l27 = Etiqueta(p, "Label27", QStringLiteral("Programación semáforo :"));
  // The limits of cycle and green overlap: a cycle of 30 with a green of 40 passes both fields.
  // Their relation can therefore not be left to the field limits, and has its own message,
  // kMsgVerdeCiclo.
  TNumEdit* tc = Num(p, CtlConfig::tc, "tc", 30, 999, 3, false);
  TNumEdit* tv = Num(p, CtlConfig::tv, "tv", 15, 999, 3, false);
  TNumEdit* dpar = Num(p, CtlConfig::dpar, "dpar", 0, 300, 3, false);
  TNumEdit* qa = Num(p, CtlConfig::qa, "qa", 0, 999, 3, false);
  TNumEdit* pctv = Num(p, CtlConfig::pctv, "pctv", 0, 100, 3, false);
  TNumEdit* ufbus = Num(p, CtlConfig::Uf_bus, "Uf_bus", 1, 9, 6, true);
  TNumEdit* fvira = Num(p, CtlConfig::f_vira, "f_vira", 1, 9, 6, true);
  TNumEdit* dprom = Num(p, CtlConfig::d_prom, "d_prom", 0, 999, 3, false);
  TNumEdit* ufsbas = Num(p, CtlConfig::Ufsbas, "Ufsbas", 0, 9999, 4, false);
  // The share of turning cars has no meaning without a flow of cars, so the field starts disabled.
  // Leaving qa runs AlSalirQa.
  pctv->setEnabled(false);

  PaginaSemaforo(p, l28,
                 {{l27, {{l29, tc}, {l30, tv}}},
                  {l22, {{l31, dpar}, {l32, qa}, {l33, pctv}, {l36, dprom}, {l37, ufsbas}}},
                  {l26, {{l34, ufbus}, {l35, fvira}}}});
}

// Builds the downstream page with the same layout as the upstream one. The controls carry their
// own names and CtlConfig values (tc2 and tv2 beside tc and tv), because both pages share the one
// table.
void TConfig::CreaPaginaAbajo() {
  QWidget* p = CreaPagina(QStringLiteral("Semáforo Aba&jo"));
  QLabel* l38 = Etiqueta(p, "Label38", QStringLiteral("SEMÁFORO  AGUAS  ABAJO"));
  QLabel* l39 = Etiqueta(p, "Label39", QStringLiteral("Tiempo de ciclo   (s) :"));
  QLabel* l40 = Etiqueta(p, "Label40", QStringLiteral("Verde efectivo para pista (s) :"));
  QLabel* l41 = Etiqueta(p, "Label41", QStringLiteral("Desfase relativo del rojo (s) :"));
  QLabel* l42 = Etiqueta(p, "Label42", QStringLiteral("Distancia a salida paradero (m):"));
  QLabel* l43 = Etiqueta(p, "Label43", QStringLiteral("Factor cola adicional pista adyac.  :"));
  QLabel* l44 = Etiqueta(p, "Label44", QStringLiteral("Factor equivalencia bus  (ADE/bus) :"));
  QLabel* l45 = Etiqueta(p, "Label45", QStringLiteral("Flujo de saturación básico  (ADE/h) :"));
  QLabel* l48 = Etiqueta(p, "Label48", QStringLiteral("Características Línea de Detención :"));
  QLabel* l49 = Etiqueta(p, "Label49", QStringLiteral("Programación semáforo :"));
  TNumEdit* tc2 = Num(p, CtlConfig::tc2, "tc2", 30, 999, 3, false);
  TNumEdit* tv2 = Num(p, CtlConfig::tv2, "tv2", 15, 999, 3, false);
  TNumEdit* dds = Num(p, CtlConfig::D_DS, "D_DS", 0, 999, 3, false);
  TNumEdit* lpi = Num(p, CtlConfig::Lpi, "Lpi", 0, 150, 3, false);
  TNumEdit* dpa = Num(p, CtlConfig::D_PA, "D_PA", 0, 4, 6, true);
  TNumEdit* dfbus = Num(p, CtlConfig::Df_bus, "Df_bus", 1, 9, 6, true);
  TNumEdit* dfsbas = Num(p, CtlConfig::Dfsbas, "Dfsbas", 0, 9999, 6, true);

  PaginaSemaforo(p, l38,
                 {{l49, {{l39, tc2}, {l40, tv2}, {l41, dds}}},
                  {l48, {{l42, lpi}, {l43, dpa}, {l44, dfbus}, {l45, dfsbas}}}});
}

// Runs a handler and turns a FalloEstandar into an error box, since an exception must not travel
// out through Qt's event loop. The rest of the handler is skipped, and the caller carries on as if
// it had returned. Exceptions of other types are not caught here.
template <class F>
void TConfig::Ejecuta(F f) {
  try {
    f();
  } catch (const FalloEstandar& e) {
    ui_.ErrorEstandar(e.what());
  }
}

// Ties the user's actions to the handlers that adjust dependent fields. The check boxes use
// clicked, which a change made by the program does not emit, so a handler that ticks a box does
// not start another handler.
void TConfig::ConectaDependientes() {
  // The casts are unchecked: they rely on the page builders having made these controls with
  // Casilla and Num. Changing a field's widget type means changing its connection too.
  auto casilla = [this](CtlConfig c) { return static_cast<QCheckBox*>(Control(c)); };
  auto num = [this](CtlConfig c) { return static_cast<TNumEdit*>(Control(c)); };
  connect(casilla(CtlConfig::AltaFormalidad), &QCheckBox::clicked, this,
          [this] { Ejecuta([this] { AlClicAltaFormalidad(*this); }); });
  connect(casilla(CtlConfig::Det_Unica), &QCheckBox::clicked, this,
          [this] { Ejecuta([this] { AlClicDetUnica(*this); }); });
  // Entering the mean number of stops runs the same rule as clicking the single-stop box, since
  // the two fields constrain each other.
  connect(num(CtlConfig::Detxb), &TNumEdit::Entrada, this,
          [this] { Ejecuta([this] { AlClicDetUnica(*this); }); });
  connect(casilla(CtlConfig::modelo), &QCheckBox::clicked, this,
          [this] { Ejecuta([this] { AlClicModelo(*this, cfg_, ui_); }); });
  connect(num(CtlConfig::ed_sb1), &TNumEdit::Salida, this,
          [this] { Ejecuta([this] { AlSalirEdSb1(*this); }); });
  connect(num(CtlConfig::ed_bs1), &TNumEdit::Salida, this,
          [this] { Ejecuta([this] { AlSalirEdBs1(*this); }); });
  // While typing, a text that is not yet a number (a lone minus) changes nothing.
  connect(num(CtlConfig::ed_bs1), &QLineEdit::textChanged, this, [this](const QString& t) {
    double v = 0;
    // Runs at each change, so typing "12" calls the handler for "1" and again for "12". Text set
    // through FijaTexto also arrives here when it differs from what was there.
    if (!t.isEmpty() && TryStrToFloat(S(t), v)) Ejecuta([this] { AlCambiarEdBs1(*this); });
  });
  connect(num(CtlConfig::qa), &TNumEdit::Salida, this, [this] { Ejecuta([this] { AlSalirQa(*this); }); });
  connect(rgpax_, &QButtonGroup::buttonClicked, this, [this] { Ejecuta([this] { AlClicRGPax(*this); }); });
}

// The focus moves through each page top to bottom, left column first.
void TConfig::OrdenTabulacion() {
  using C = CtlConfig;
  // Hidden and disabled controls are listed too. Qt passes over them while they cannot take the
  // focus, and they take up their place here once they can. A new field has to be added to this
  // list, or it keeps the position that its creation gave it.
  const std::vector<QWidget*> orden = {
      Control(C::FileId), Control(C::N), Control(C::Long), Control(C::Lcrit), Control(C::fsbus),
      Control(C::AltaFormalidad), Control(C::Segregado), Control(C::D_BETA), Control(C::HaySemUS),
      Control(C::HaySemDS), Control(C::Det_Unica), Control(C::ProxSal), Control(C::uniforme),
      Control(C::Pasan), Control(C::hay2Pistas), Control(C::modelo),
      // Demanda
      Control(C::tsim), Control(C::Linic), Control(C::q), Control(C::PPara), Control(C::PBLL),
      static_cast<QWidget*>(porBus_), static_cast<QWidget*>(porHora_), Control(C::DdaS), Control(C::DdaSbus),
      Control(C::DdaB), Control(C::DdaBbus), Control(C::Detxb), Control(C::ed_sb1), Control(C::p2_sb1),
      Control(C::ed_bs1), Control(C::p2_bs1),
      // Semáforo Arriba
      Control(C::tc), Control(C::tv), Control(C::dpar), Control(C::qa), Control(C::pctv), Control(C::d_prom),
      Control(C::Ufsbas), Control(C::Uf_bus), Control(C::f_vira),
      // Semáforo Abajo
      Control(C::tc2), Control(C::tv2), Control(C::D_DS), Control(C::Lpi), Control(C::D_PA),
      Control(C::Df_bus), Control(C::Dfsbas), static_cast<QWidget*>(OKBtn()),
      static_cast<QWidget*>(CancelBtn()), static_cast<QWidget*>(HelpBtn())};
  QWidget* antes = nullptr;
  for (QWidget* w : orden) {
    // Each call links one pair, so the chain must be built from front to back: with A, B, C the
    // calls are (A, B) and then (B, C).
    if (antes) setTabOrder(antes, w);
    antes = w;
  }
}

// Treats the loss of focus by the number of sites as the end of its editing. The event goes on to
// the base class in every case, so its own handling is not lost.
bool TConfig::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() == QEvent::FocusOut && objeto == Control(CtlConfig::N)) {
    auto r = static_cast<QFocusEvent*>(evento)->reason();
    // Switching to another window or opening a menu takes the focus away without the user having
    // left the field, so those cases do not run the handler.
    if (r != Qt::ActiveWindowFocusReason && r != Qt::PopupFocusReason) {
      // The filter sees the event before the spin box does, so typed text may not yet be its
      // value. Without this step AlSalirN would read the previous number through Texto.
      static_cast<QSpinBox*>(objeto)->interpretText();
      Ejecuta([this] { AlSalirN(*this); });
    }
  }
  return DialogoDatos::eventFilter(objeto, evento);
}

// --- FormularioConfig -------------------------------------------------------

std::string TConfig::Texto(CtlConfig c) const {
  // Returns a spin box's number in decimal and a line edit's text as typed, which includes
  // TNumEdit because it is a QLineEdit. Other controls, such as check boxes and labels, give an
  // empty string.
  QWidget* w = Control(c);
  if (auto* s = qobject_cast<QSpinBox*>(w)) return std::to_string(s->value());
  if (auto* e = qobject_cast<QLineEdit*>(w)) return S(e->text());
  return {};
}

void TConfig::FijaTexto(CtlConfig c, std::string_view texto) {
  QWidget* w = Control(c);
  if (auto* s = qobject_cast<QSpinBox*>(w)) {
    double v = 0;
    // Text that is not a number leaves the spin box as it was. A number outside the range is moved
    // to the nearest limit by setValue: "8" for the sites, with a range of 1 to 6, shows 6.
    if (TryStrToFloat(texto, v)) s->setValue(static_cast<int>(Round(v)));
  } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
    e->setText(Q(texto));
  }
}

bool TConfig::Marcado(CtlConfig c) const {
  auto* b = qobject_cast<QCheckBox*>(Control(c));
  // A control that is not a check box counts as unmarked.
  return b && b->isChecked();
}

void TConfig::FijaMarcado(CtlConfig c, bool si) {
  if (auto* b = qobject_cast<QCheckBox*>(Control(c))) {
    // The box emits nothing while the program sets it, so filling in the form is not mistaken for
    // a choice made by the user.
    QSignalBlocker bloqueo(b);
    b->setChecked(si);
  }
}

void TConfig::FijaVisible(CtlConfig c, bool si) {
  Control(c)->setVisible(si);
}
bool TConfig::Visible(CtlConfig c) const {
  // isVisible would not do here: it is false for every control on a page that is not in front, and
  // before the dialog is shown. isHidden tells whether the control itself was hidden, which is
  // what the form logic needs to know.
  return !Control(c)->isHidden();
}
void TConfig::FijaHabilitado(CtlConfig c, bool si) {
  Control(c)->setEnabled(si);
}

void TConfig::FijaLimites(CtlConfig c, long minimo, long maximo) {
  QWidget* w = Control(c);
  if (auto* e = qobject_cast<TNumEdit*>(w)) {
    e->FijaLimites(minimo, maximo);
  } else if (auto* s = qobject_cast<QSpinBox*>(w)) {
    // A spin box whose value falls outside the new range is moved to the nearest limit at once: 5
    // becomes 3 when the maximum drops to 3.
    s->setRange(static_cast<int>(minimo), static_cast<int>(maximo));
  }
}

bool TConfig::PorBus() const {
  return porBus_->isChecked();
}

void TConfig::FijaPorBus(bool si) {
  // Checking one radio button clears the other, as they belong to the same group. The group's
  // signals are held back meanwhile.
  QSignalBlocker bloqueo(rgpax_);
  (si ? porBus_ : porHora_)->setChecked(true);
}

void TConfig::FijaTitulo(std::string_view titulo) {
  // The title arrives in the encoding of the data files, so it is converted to UTF-8 before Qt
  // gets it.
  setWindowTitle(Q(TextoArchivoAUtf8(titulo)));
}

std::string TConfig::NombreCampo(CtlConfig c) const {
  // A numeric field gives its own Nombre, and any other control its object name.
  if (auto* e = qobject_cast<TNumEdit*>(Control(c))) return S(e->Nombre());
  return S(Control(c)->objectName());
}

void TConfig::SenalaCampo(CtlConfig c) const {
  // The form interface declares this as const, while moving to a field alters the dialog, so the
  // constness is removed here.
  const_cast<TConfig*>(this)->Senala(Control(c));
}

// --- Buttons ------------------------------------------------------------------

void TConfig::AlAceptar() {
  // Stays false if the acceptance throws, because Ejecuta catches the failure and returns
  // normally. The dialog then remains open, just as after a refusal.
  bool ok = false;
  // The wrapper goes to the acceptance in place of ui_, so that the code of its last message is
  // still known when the call ends.
  AnotaCodigo ui(ui_);
  Ejecuta([&] { ok = AceptaDialogoConfig(*this, cfg_, ui); });
  if (!ok) {
    // A refusal whose message has no field of its own, or that showed no coded message, leaves the
    // focus where it was.
    if (QWidget* campo = CampoDelMensaje(ui.ultimo)) Senala(campo);
    return;
  }
  // Announced before closing and through ui_ itself, as the status line belongs to the main
  // program and not to this dialog.
  ui_.Estado(TextoAceptada(cfg_));
  CierraAceptado();
}

// Translates a message code into the field where the user can correct the matter, or nullptr when
// the code is unknown or empty. A new message of the acceptance needs an entry here to bring its
// field into view.
QWidget* TConfig::CampoDelMensaje(std::string_view codigo) const {
  using C = CtlConfig;
  if (codigo == kMsgLongitudSitio) return Control(C::Long);
  if (codigo == kMsgDetxbMenorQue1 || codigo == kMsgDetxbUno) return Control(C::Detxb);
  if (codigo == kMsgSaturacionArea) return Control(C::fsbus);
  if (codigo == kMsgVerdeCiclo) {
    // The upstream signal's green, unless it is the downstream one's that is too long.
    const auto entero = [this](C c) { return std::atol(Texto(c).c_str()); };
    // Both signals share one message code, so the upstream condition is tested again. With the
    // upstream signal marked, a cycle of 90 and a green of 95 point to tv; a green of 40 there
    // means that the fault lies in tv2.
    const bool arriba = Marcado(C::HaySemUS) && entero(C::tv) >= entero(C::tc);
    return Control(arriba ? C::tv : C::tv2);
  }
  if (codigo == kMsgUnSitioMultiple) return Control(C::N);
  if (codigo == kMsgProximoSinUnica || codigo == kMsgFormalUnicaProximo) return Control(C::ProxSal);
  if (codigo == kMsgPasanAdyacente) return Control(C::Pasan);
  // The field returned must be one in view, and that depends on how the demand is being entered.
  if (codigo == kMsgSinDemanda) return Control(PorBus() ? C::DdaSbus : C::DdaS);
  return nullptr;
}

// Builds the status text, adding the identification and the file's name only when they are not
// empty. With FileId "Parada 3" and ArchDat "/datos/p3.dat" it reads: Configuración aceptada:
// «Parada 3» (p3.dat). Ejecútela con Ejecutar > Ejecutar.
std::string TextoAceptada(const Configuracion& cfg) {
  std::string t = "Configuración aceptada";
  const std::string id = TextoArchivoAUtf8(cfg.dp.FileId);
  if (!id.empty()) t += ": «" + id + "»";
  if (!cfg.ArchDat.empty())
    t += " (" + S(QFileInfo(QFile::decodeName(QByteArray::fromStdString(cfg.ArchDat))).fileName()) + ")";
  return t + ". Ejecútela con Ejecutar > Ejecutar.";
}

void TConfig::AlCerrarConCaja() {
  // Works on the shared configuration itself, not on the fields of the form.
  RestaurarConfig(cfg_);
}

// The page numbers follow the order in which the constructor creates the pages, so reordering
// those calls means reordering these cases; the last page is the default. The ranges quoted in the
// texts repeat the limits given to Giro and Num (1 to 6 sites, 15 to 90 minutes) and have to be
// changed along with them.
QString TConfig::TextoAyuda(int pagina) const {
  switch (pagina) {
    case 0:
      return QStringLiteral(
          "Paradero\n\n"
          "Identifique la configuración y describa el paradero: número de sitios (1 a 6), longitud de "
          "cada sitio (3 a 99 m, al menos el largo del bus más 2 m), extensión de la cola crítica y flujo "
          "de saturación del área de parada, que debe superar el flujo de buses.\n\n"
          "Modalidad de operación: un paradero formalizado puede tener andén segregado. Con detención "
          "única cada bus transfiere a todos sus pasajeros en una sola detención y puede hacerlo en el "
          "sitio más próximo a la salida; un paradero formalizado con detención única exige esta última "
          "opción. Las puertas especializadas requieren buses de dos puertas. Si todos los buses deben "
          "pasar por el área de parada, no se les permite salir por la pista adyacente.");
    case 1:
      return QStringLiteral(
          "Demanda\n\n"
          "Duración del período simulado (15 a 90 min) y buses en cola al comenzar (0 a 30).\n"
          "Flujo total de buses (bus/h), porcentaje que transfiere pasajeros y porcentaje de éstos que va "
          "lleno.\n"
          "La demanda de subida y bajada se ingresa en pasajeros por hora, o como media por bus que "
          "transfiere; no pueden ser ambas nulas.\n"
          "Número medio de detenciones por bus: 1 con detención única, hasta el número de sitios en otro "
          "caso.\n"
          "Moda de pasajeros que suben y bajan en la detención principal bifuncional: si es mayor que 1 "
          "se pide también su probabilidad (0 a 1).");
    case 2:
      return QStringLiteral(
          "Semáforo aguas arriba\n\n"
          "Sólo se usa si en la página Paradero se marcó \"Hay semáforo aguas arriba\".\n"
          "Tiempo de ciclo y verde efectivo de la pista (el verde debe ser menor que el ciclo), distancia "
          "de la línea de detención a la entrada del paradero, flujo de automóviles y porcentaje que vira "
          "(nulo si no hay automóviles), demora media en un paradero intermedio, flujo de saturación "
          "básico y factores de equivalencia de buses y de automóviles que viran.");
    default:
      return QStringLiteral(
          "Semáforo aguas abajo\n\n"
          "Sólo se usa si en la página Paradero se marcó \"Hay semáforo aguas abajo\".\n"
          "Tiempo de ciclo y verde efectivo (el verde debe ser menor que el ciclo), desfase del inicio del "
          "rojo respecto del semáforo aguas arriba, distancia de la salida del paradero a la línea de "
          "detención, factor de cola adicional en la pista adyacente, factor de equivalencia de buses y "
          "flujo de saturación básico.");
  }
}

}  // namespace vadro
