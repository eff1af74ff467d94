#include "dialogs/tdefecto.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

#include "common/fallo.h"
#include "common/numeros.h"
#include "controls/tnumedit.h"
#include "dialogs/simbolos.h"
#include "model/datosparadero.h"
#include "model/valores.h"
#include "text/interfaz.h"

namespace vadro {

using Tipo = ComponentesQt::Tipo;

namespace {
QString G5(double x) { return QString::fromStdString(General5(x)); }
}  // namespace

TDefecto::TDefecto(QWidget* parent, Configuracion& cfg, Interfaz& ui)
    : DialogoDatos(parent, ui, 2, QStringLiteral("defecto.hnt"), QStringLiteral("defecto.cap"),
                   {Tipo::Etiqueta, Tipo::Boton}),
      cfg_(cfg) {
  setObjectName(QStringLiteral("TDefecto"));
  setWindowTitle(QStringLiteral("Parámetros por defecto"));
  CreaLibreta("TabbedNotebook1");
  CreaPaginaGenerales();
  CreaPaginaTipos();
  CreaBotones();
  PreparaTeclas();
}

TNumEdit* TDefecto::Nuevo(QWidget* p, const char* nombre, long minimo, long maximo, int largo, bool real,
                          const QString& texto, int linea, int campo) {
  TNumEdit* e = Numero(p, nombre, minimo, maximo, largo, real, texto);
  campos_[nombre] = e;
  if (linea != 0) porLinea_[{linea, campo}] = e;
  return e;
}

void TDefecto::CreaPaginaGenerales() {
  QWidget* p = CreaPagina(QStringLiteral("Parámetros generales"));
  auto* v = new QVBoxLayout(p);
  QLabel* t = Titulo(p, "Label1", QStringLiteral("Modificación de parámetros por defecto"));
  t->setAlignment(Qt::AlignHCenter);
  v->addWidget(t);
  auto* g = new QGridLayout;
  g->setColumnStretch(2, 1);
  v->addLayout(g);
  v->addStretch(1);
  struct Def {
    const char* nombre;
    const char* etiqueta;
    long min, max;
    int largo;
    bool real;
    const char* texto;
    int linea;
  };
  // Line 20 (the speed) is written from the stored m/s values, never from its km/h text.
  const Def defs[] = {
      {"NMaxPax", "· Capacidad disponible del bus (pax) :", 1, 200, 3, false, "1", 24},
      {"Nf_bus", "· Factor de equivalencia bus (ADE/bus) :", 1, 99, 6, true, "1", 21},
      {"Nfsbas", "· Flujo de saturación básico (ADE/h) :", 0, 9999, 4, false, "1000", 22},
      {"NVbus", "· Velocidad crucero (Km/h) :", 0, 99, 6, true, "", 0},
      {"Nfb", "· Tasa de frenado en detenciones de bajada (m/s²) :", 0, 99, 6, true, "", 19},
      {"Nfo", "· Tasa de frenado en las demás detenciones (m/s²) :", 0, 99, 6, true, "", 18},
      {"NMU", "· Razón frenado / aceleración (MU) :", 0, 99, 6, true, "", 11},
      {"NTAU2", "· τp  distribución poligonal :", 0, 99, 6, true, "", 10},
      {"NTAU1", "· τg  distribución geométrica truncada :", 0, 99, 6, true, "", 9},
      {"Nfsbus", "· Flujo de saturación del paradero (bus/h) :", 0, 9999, 4, false, "1000", 23},
      {"NLbus", "· Longitud media del bus (m) :", 1, 99, 2, false, "1", 25},
  };
  int f = 0;
  for (const Def& d : defs) {
    const std::string ln = std::string("L") + d.nombre;
    QLabel* l = Etiqueta(p, ln.c_str(), QString::fromUtf8(d.etiqueta));
    l->setFont(FuenteSimbolos(l->font()));
    TNumEdit* e = Nuevo(p, d.nombre, d.min, d.max, d.largo, d.real, QString::fromUtf8(d.texto), d.linea, 0);
    g->addWidget(l, f, 0);
    g->addWidget(e, f++, 1);
  }
}

void TDefecto::FilaTres(QGridLayout* g, const QString& simbolo, const std::array<std::string, 3>& nombres,
                        long minimo, long maximo, bool real, const std::array<QString, 3>& textos, int linea) {
  QWidget* p = g->parentWidget();
  const std::string ln = "L" + nombres[1];
  QLabel* l = Etiqueta(p, ln.c_str(), simbolo);
  l->setFont(FuenteSimbolos(l->font()));
  const int f = g->rowCount();
  g->addWidget(l, f, 0);
  for (int i = 0; i < 3; ++i)
    g->addWidget(Nuevo(p, nombres[static_cast<size_t>(i)].c_str(), minimo, maximo, real ? 6 : 3, real,
                       textos[static_cast<size_t>(i)], linea, i),
                 f, i + 1);
}

void TDefecto::CreaPaginaTipos() {
  QWidget* p = CreaPagina(QStringLiteral("Según tipo paradero"));
  auto* v = new QVBoxLayout(p);
  QLabel* t = Titulo(p, "Label2", QStringLiteral("Modificación de parámetros por defecto"));
  t->setAlignment(Qt::AlignHCenter);
  v->addWidget(t);
  auto* cols = new QHBoxLayout;
  v->addLayout(cols);
  v->addStretch(1);

  // Column headings of one group: segregated, formal, informal.
  int grupo = 0;
  auto encabezados = [&](QGridLayout* g) {
    QWidget* pg = g->parentWidget();
    ++grupo;
    const char* textos[5] = {"Formal", "Segreg.", "Formal", "No Seg.", "Informal"};
    const int col[5] = {1, 1, 2, 2, 3};
    const int fila[5] = {0, 1, 0, 1, 0};
    for (int i = 0; i < 5; ++i) {
      const std::string n = "LCol" + std::to_string(grupo) + "_" + std::to_string(i + 1);
      QLabel* l = Etiqueta(pg, n.c_str(), QString::fromLatin1(textos[i]));
      Negrita(l);
      l->setAlignment(Qt::AlignHCenter);
      g->addWidget(l, fila[i], col[i]);
    }
  };
  auto betas = [](const char* b) {
    return std::array<std::string, 3>{std::string("S") + b, std::string("N") + b, std::string("I") + b};
  };
  auto otros = [](const char* b) {
    return std::array<std::string, 3>{std::string("Ns") + b, std::string("Nf") + b, std::string("Ni") + b};
  };
  const std::array<QString, 3> cero = {QStringLiteral("0"), QString(), QString()};

  auto* g1 = new QGridLayout;
  cols->addLayout(g1);
  cols->addSpacing(24);
  auto* g2 = new QGridLayout;
  cols->addLayout(g2);
  cols->addStretch(1);

  encabezados(g1);
  const char* nb[8] = {"BETA0", "BETA0P", "BETA1", "BETA1P", "BETA1PP", "BETA2", "BETA2P", "BETA2PP"};
  const char* sb[8] = {"β0", "β0'", "β1", "β1'", "β1''", "β2", "β2'", "β2''"};
  for (int i = 0; i < 8; ++i) FilaTres(g1, QString::fromUtf8(sb[i]), betas(nb[i]), 0, 99, true, cero, i + 1);
  for (int i = 0; i < 4; ++i) {
    const std::string c = "C" + std::to_string(i + 1);
    FilaTres(g1, QStringLiteral("γ%1").arg(i + 1), otros(c.c_str()), -10, 10, true, cero, 26 + i);
  }

  encabezados(g2);
  struct Fila {
    const char* base;
    const char* simbolo;
    long min, max;
    bool real;
    const char* textos[3];
    int linea;
  };
  const Fila filas[] = {
      {"Ws", "ωs", 0, 1, true, {"0.59", "0.59", "0.81"}, 12},
      {"Wb", "ωb", 0, 1, true, {"0.5", "0.5", "0.83"}, 13},
      {"Es1", "εs1", 1, 99, true, {"1.09", "1.09", "1"}, 14},
      {"Esn", "εsn", 1, 99, true, {"1.48", "1.48", "1"}, 15},
      {"Eb1", "εb1", 1, 99, true, {"1", "1", "1"}, 16},
      {"Ebn", "εbn", 1, 99, true, {"1.13", "1.13", "1"}, 17},
      {"AlfaS", "αs", 0, 99, true, {"0.157", "0.157", "0.157"}, 30},
      {"AlfaB", "αb", 0, 99, true, {"0.288", "0.288", "0.288"}, 31},
      {"PDSS2", "SSn (%)", 0, 100, false, {"90", "90", "90"}, 32},
      {"PDBB2", "BBn (%)", 0, 100, false, {"5", "5", "5"}, 33},
  };
  for (const Fila& f : filas)
    FilaTres(g2, QString::fromUtf8(f.simbolo), otros(f.base), f.min, f.max, f.real,
             {QString::fromLatin1(f.textos[0]), QString::fromLatin1(f.textos[1]), QString::fromLatin1(f.textos[2])},
             f.linea);
  g2->setRowStretch(g2->rowCount(), 1);
}

void TDefecto::LlenarDefectos() {
  const Parametros& p = cfg_.par;
  auto real = [this](const std::string& n, double v, double min, double max) {
    TNumEdit* e = campos_.at(n);
    e->setText(G5(v));
    const Limites l = LimitesDesdeRangos(min, max);
    e->FijaLimites(l.min, l.max);
  };
  auto tres = [&](const std::string& s, const std::string& n, const std::string& i, const ParTres<double>& t) {
    real(s, t.segregado, t.min, t.max);
    real(n, t.formal, t.min, t.max);
    real(i, t.informal, t.min, t.max);
  };
  auto beta = [&](const char* b, const ParTres<double>& t) {
    tres(std::string("S") + b, std::string("N") + b, std::string("I") + b, t);
  };
  auto otro = [&](const char* b, const ParTres<double>& t) {
    tres(std::string("Ns") + b, std::string("Nf") + b, std::string("Ni") + b, t);
  };
  auto entero = [this](const std::string& n, long long v, long min, long max) {
    TNumEdit* e = campos_.at(n);
    e->setText(QString::number(v));
    e->FijaLimites(min, max);
  };

  beta("BETA0", p.BETA0);
  beta("BETA0P", p.BETA0P);
  beta("BETA1", p.BETA1);
  beta("BETA1P", p.BETA1P);
  beta("BETA1PP", p.BETA1PP);
  beta("BETA2", p.BETA2);
  beta("BETA2P", p.BETA2P);
  beta("BETA2PP", p.BETA2PP);
  otro("C1", p.C1);
  otro("C2", p.C2);
  otro("C3", p.C3);
  otro("C4", p.C4);
  otro("Ws", p.Ws);
  otro("Wb", p.Wb);
  otro("Es1", p.Es1);
  otro("Esn", p.Esn);
  otro("Eb1", p.Eb1);
  otro("Ebn", p.Ebn);
  otro("AlfaS", p.AlfaS);
  otro("AlfaB", p.AlfaB);
  for (auto [b, t] : {std::pair<const char*, const ParTres<int16_t>*>{"PDSS2", &p.PDSS2}, {"PDBB2", &p.PDBB2}}) {
    entero(std::string("Ns") + b, t->segregado, t->min, t->max);
    entero(std::string("Nf") + b, t->formal, t->min, t->max);
    entero(std::string("Ni") + b, t->informal, t->min, t->max);
  }
  real("NTAU1", p.TAU1.defecto, p.TAU1.min, p.TAU1.max);
  real("NTAU2", p.TAU2.defecto, p.TAU2.min, p.TAU2.max);
  real("NMU", p.MU.defecto, p.MU.min, p.MU.max);
  real("Nfo", p.fo.defecto, p.fo.min, p.fo.max);
  real("Nfb", p.fb.defecto, p.fb.min, p.fb.max);
  real("Nf_bus", p.f_bus.defecto, p.f_bus.min, p.f_bus.max);
  real("Nfsbas", p.fsbas.defecto, p.fsbas.min, p.fsbas.max);
  real("Nfsbus", p.fsbus.defecto, p.fsbus.min, p.fsbus.max);
  campos_.at("NVbus")->setText(G5(p.Vbus.defecto * 3.6));
  const Limites lv = LimitesVbus(p.Vbus.min, p.Vbus.max);
  campos_.at("NVbus")->FijaLimites(lv.min, lv.max);
  entero("NMaxPax", p.MaxPax.defecto, p.MaxPax.min, p.MaxPax.max);
  // The bus length keeps its design limits.
  campos_.at("NLbus")->setText(QString::number(p.NLbus));
}

void TDefecto::Almacenar(Parametros& p) const {
  auto r = [this](const std::string& n) { return StrToFloat(campos_.at(n)->text().toStdString()); };
  auto e = [this](const std::string& n) { return StrToInt(campos_.at(n)->text().toStdString()); };
  auto tres = [&](const std::string& s, const std::string& n, const std::string& i, ParTres<double>& t) {
    t.segregado = r(s);
    t.formal = r(n);
    t.informal = r(i);
  };
  auto beta = [&](const char* b, ParTres<double>& t) {
    tres(std::string("S") + b, std::string("N") + b, std::string("I") + b, t);
  };
  auto otro = [&](const char* b, ParTres<double>& t) {
    tres(std::string("Ns") + b, std::string("Nf") + b, std::string("Ni") + b, t);
  };
  beta("BETA0", p.BETA0);
  beta("BETA0P", p.BETA0P);
  beta("BETA1", p.BETA1);
  beta("BETA1P", p.BETA1P);
  beta("BETA1PP", p.BETA1PP);
  beta("BETA2", p.BETA2);
  beta("BETA2P", p.BETA2P);
  beta("BETA2PP", p.BETA2PP);
  otro("C1", p.C1);
  otro("C2", p.C2);
  otro("C3", p.C3);
  otro("C4", p.C4);
  otro("Ws", p.Ws);
  otro("Wb", p.Wb);
  otro("Es1", p.Es1);
  otro("Esn", p.Esn);
  otro("Eb1", p.Eb1);
  otro("Ebn", p.Ebn);
  otro("AlfaS", p.AlfaS);
  otro("AlfaB", p.AlfaB);
  for (auto [b, t] : {std::pair<const char*, ParTres<int16_t>*>{"PDSS2", &p.PDSS2}, {"PDBB2", &p.PDBB2}}) {
    t->segregado = AInt16(e(std::string("Ns") + b));
    t->formal = AInt16(e(std::string("Nf") + b));
    t->informal = AInt16(e(std::string("Ni") + b));
  }
  p.MaxPax.defecto = AByte(e("NMaxPax"));
  p.f_bus.defecto = r("Nf_bus");
  p.fsbas.defecto = static_cast<double>(e("Nfsbas"));
  p.Vbus.defecto = r("NVbus") / 3.6;
  p.fb.defecto = r("Nfb");
  p.fo.defecto = r("Nfo");
  p.MU.defecto = r("NMU");
  p.TAU2.defecto = r("NTAU2");
  p.TAU1.defecto = r("NTAU1");
  p.fsbus.defecto = static_cast<double>(e("Nfsbus"));
  p.NLbus = AByte(e("NLbus"));
}

std::optional<std::string> TDefecto::TextoCampo(int linea, int campo) const {
  auto i = porLinea_.find({linea, campo});
  if (i == porLinea_.end()) return std::nullopt;
  return i->second->text().toStdString();
}

void TDefecto::AlAceptar() {
  try {
    GuardarDefectos(cfg_, ui_, archivo_, *this);
  } catch (const FalloEstandar& f) {
    ui_.ErrorEstandar(f.what());
    return;
  }
  CierraPorBoton();
}

QString TDefecto::TextoAyuda(int pagina) const {
  if (pagina == 0)
    return QStringLiteral(
        "Parámetros generales\n\n"
        "Valores por defecto de los parámetros que no dependen del tipo de paradero. Al aceptar se "
        "reescribe el archivo VADRO.DEF; los valores en uso no cambian: los nuevos valores rigen desde la "
        "próxima configuración nueva o al iniciar el programa. Cada valor queda limitado a su rango "
        "(menú Rangos por defecto).");
  return QStringLiteral(
      "Según tipo de paradero\n\n"
      "Valores por defecto de los parámetros que dependen del tipo de paradero, en tres columnas: "
      "formal con andén segregado, formal no segregado e informal. Al aceptar una configuración se toman "
      "los de su tipo de paradero.");
}

}  // namespace vadro
