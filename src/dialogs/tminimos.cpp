#include "dialogs/tminimos.h"

#include <QGridLayout>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

#include "common/fallo.h"
#include "common/numeros.h"
#include "controls/tnumedit.h"
#include "dialogs/simbolos.h"
#include "model/datosparadero.h"
#include "text/interfaz.h"

namespace vadro {

using Tipo = ComponentesQt::Tipo;

namespace {

QString G5(double x) { return QString::fromStdString(General5(x)); }

struct Fila {
  const char* base;
  const char* simbolo;
  long min, max;
  int largo;
  int linea;  // of the defaults file; 0: never written from the field
  int campo;  // number of the minimum on that line; the maximum follows it
};

// The fields of each page, in the design's order.
const Fila kFilas[] = {
    {"BETA0", "β0", 0, 99, 2, 1, 3},       {"BETA0P", "β0'", 0, 99, 2, 2, 3},
    {"BETA1", "β1", 0, 99, 2, 3, 3},       {"BETA1P", "β1'", 0, 99, 2, 4, 3},
    {"BETA1PP", "β1''", 0, 99, 2, 5, 3},   {"BETA2", "β2", 0, 99, 2, 6, 3},
    {"BETA2P", "β2'", 0, 99, 2, 7, 3},     {"BETA2PP", "β2''", 0, 99, 2, 8, 3},
    {"C1", "γ1", -99, 99, 3, 26, 3},       {"C2", "γ2", -99, 99, 3, 27, 3},
    {"C3", "γ3", -99, 99, 3, 28, 3},       {"C4", "γ4", -99, 99, 3, 29, 3},
    {"TAU1", "τg", 0, 99, 2, 9, 1},        {"TAU2", "τp", 0, 99, 2, 10, 1},
    {"MU", "MU", 0, 99, 2, 11, 1},         {"Ws", "ωs", 0, 99, 2, 12, 3},
    {"Wb", "ωb", 0, 99, 2, 13, 3},         {"Es1", "εs1", 0, 99, 2, 14, 3},
    {"Esn", "εsn", 0, 99, 2, 15, 3},       {"Eb1", "εb1", 0, 99, 2, 16, 3},
    {"Ebn", "εbn", 0, 99, 2, 17, 3},       {"fo", "fo (m/s²)", 0, 99, 2, 18, 1},
    {"fb", "fb (m/s²)", 0, 99, 2, 19, 1},  {"Vbus", "Vbus (km/h)", 0, 99, 2, 0, 1},
    {"fsbas", "fsbas (ADE/h)", 0, 9999, 4, 22, 1},
    {"f_bus", "f_bus (ADE/bus)", 1, 99, 2, 21, 1},
    {"MaxPax", "B (pax)", 1, 200, 3, 24, 1},
    {"AlfaS", "αs", 0, 99, 2, 30, 3},      {"AlfaB", "αb", 0, 99, 2, 31, 3},
    {"PDSS2", "SSn (%)", 0, 100, 3, 32, 3},
    {"PDBB2", "BBn (%)", 0, 100, 3, 33, 3},
    {"fsbus", "fsbus (bus/h)", 0, 9999, 4, 23, 1},
};

std::string Nombre(const char* base, bool maximo) { return std::string("N") + base + (maximo ? "max" : "min"); }

}  // namespace

TMinimos::TMinimos(QWidget* parent, Configuracion& cfg, Interfaz& ui)
    : DialogoDatos(parent, ui, 3, QStringLiteral("minmax.hnt"), QStringLiteral("minmax.cap"),
                   {Tipo::Etiqueta, Tipo::Boton}),
      cfg_(cfg) {
  setObjectName(QStringLiteral("TMinimos"));
  setWindowTitle(QStringLiteral("Valores mínimos y máximos de parámetros"));
  CreaLibreta("TabbedNotebook1");
  CreaPaginaRango(false);
  CreaPaginaRango(true);
  CreaBotones();
  PreparaTeclas();
}

void TMinimos::CreaPaginaRango(bool maximos) {
  QWidget* p = CreaPagina(maximos ? QStringLiteral("Valores Máximos") : QStringLiteral("Valores Mínimos"));
  auto* v = new QVBoxLayout(p);
  QLabel* t = Titulo(p, maximos ? "Label2" : "Label1",
                     maximos ? QStringLiteral("Modificación de valores máximos de parámetros")
                             : QStringLiteral("Modificación de valores mínimos de parámetros"));
  t->setAlignment(Qt::AlignHCenter);
  v->addWidget(t);
  auto* g = new QGridLayout;
  v->addLayout(g);
  v->addStretch(1);
  // Two columns of sixteen fields.
  const int n = static_cast<int>(std::size(kFilas));
  for (int i = 0; i < n; ++i) {
    const Fila& f = kFilas[i];
    const std::string nombre = Nombre(f.base, maximos);
    const std::string ln = "L" + nombre;
    QLabel* l = Etiqueta(p, ln.c_str(), QString::fromUtf8(f.simbolo) + QStringLiteral(" :"));
    l->setFont(FuenteSimbolos(l->font()));
    long minimo = f.min;
    bool real = false;
    int largo = f.largo;
    if (maximos && std::string(f.base) == "f_bus") minimo = 0;
    if (maximos && std::string(f.base) == "BETA2PP") real = true, largo = 6;
    TNumEdit* e = Numero(p, nombre.c_str(), minimo, f.max, largo, real, QString());
    campos_[nombre] = e;
    if (f.linea != 0) porLinea_[{f.linea, f.campo + (maximos ? 1 : 0)}] = e;
    const int fila = i % 16, col = (i / 16) * 3;
    g->addWidget(l, fila, col);
    g->addWidget(e, fila, col + 1);
  }
  g->setColumnMinimumWidth(2, 32);
  g->setColumnStretch(5, 1);
}

void TMinimos::LlenarRangos() {
  const Parametros& p = cfg_.par;
  auto real = [this](const char* b, double mn, double mx) {
    campos_.at(Nombre(b, false))->setText(G5(mn));
    campos_.at(Nombre(b, true))->setText(G5(mx));
  };
  auto entero = [this](const char* b, long long mn, long long mx) {
    campos_.at(Nombre(b, false))->setText(QString::number(mn));
    campos_.at(Nombre(b, true))->setText(QString::number(mx));
  };
  real("BETA0", p.BETA0.min, p.BETA0.max);
  real("BETA0P", p.BETA0P.min, p.BETA0P.max);
  real("BETA1", p.BETA1.min, p.BETA1.max);
  real("BETA1P", p.BETA1P.min, p.BETA1P.max);
  real("BETA1PP", p.BETA1PP.min, p.BETA1PP.max);
  real("BETA2", p.BETA2.min, p.BETA2.max);
  real("BETA2P", p.BETA2P.min, p.BETA2P.max);
  real("BETA2PP", p.BETA2PP.min, p.BETA2PP.max);
  real("C1", p.C1.min, p.C1.max);
  real("C2", p.C2.min, p.C2.max);
  real("C3", p.C3.min, p.C3.max);
  real("C4", p.C4.min, p.C4.max);
  real("TAU1", p.TAU1.min, p.TAU1.max);
  real("TAU2", p.TAU2.min, p.TAU2.max);
  real("MU", p.MU.min, p.MU.max);
  real("Ws", p.Ws.min, p.Ws.max);
  real("Wb", p.Wb.min, p.Wb.max);
  real("Es1", p.Es1.min, p.Es1.max);
  real("Esn", p.Esn.min, p.Esn.max);
  real("Eb1", p.Eb1.min, p.Eb1.max);
  real("Ebn", p.Ebn.min, p.Ebn.max);
  real("fo", p.fo.min, p.fo.max);
  real("fb", p.fb.min, p.fb.max);
  real("Vbus", p.Vbus.min * 3.6, p.Vbus.max * 3.6);
  real("fsbas", p.fsbas.min, p.fsbas.max);
  real("f_bus", p.f_bus.min, p.f_bus.max);
  entero("MaxPax", p.MaxPax.min, p.MaxPax.max);
  real("AlfaS", p.AlfaS.min, p.AlfaS.max);
  real("AlfaB", p.AlfaB.min, p.AlfaB.max);
  entero("PDSS2", p.PDSS2.min, p.PDSS2.max);
  entero("PDBB2", p.PDBB2.min, p.PDBB2.max);
  real("fsbus", p.fsbus.min, p.fsbus.max);
}

void TMinimos::Almacenar(Parametros& p) const {
  auto texto = [this](const char* b, bool mx) { return campos_.at(Nombre(b, mx))->text().toStdString(); };
  auto real = [&](const char* b, double& mn, double& mx) {
    mn = StrToFloat(texto(b, false));
    mx = StrToFloat(texto(b, true));
  };
  auto tres = [&](const char* b, ParTres<double>& t) { real(b, t.min, t.max); };
  auto uno = [&](const char* b, ParUno<double>& t) { real(b, t.min, t.max); };
  auto entero = [&](const char* b, bool mx) { return StrToInt(texto(b, mx)); };
  tres("BETA0", p.BETA0);
  tres("BETA0P", p.BETA0P);
  tres("BETA1", p.BETA1);
  tres("BETA1P", p.BETA1P);
  tres("BETA1PP", p.BETA1PP);
  tres("BETA2", p.BETA2);
  tres("BETA2P", p.BETA2P);
  tres("BETA2PP", p.BETA2PP);
  tres("C1", p.C1);
  tres("C2", p.C2);
  tres("C3", p.C3);
  tres("C4", p.C4);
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
  uno("Vbus", p.Vbus);
  p.Vbus.min /= 3.6;
  p.Vbus.max /= 3.6;
  p.fsbas.min = static_cast<double>(entero("fsbas", false));
  p.fsbas.max = static_cast<double>(entero("fsbas", true));
  uno("f_bus", p.f_bus);
  p.MaxPax.min = AByte(entero("MaxPax", false));
  p.MaxPax.max = AByte(entero("MaxPax", true));
  tres("AlfaS", p.AlfaS);
  tres("AlfaB", p.AlfaB);
  p.PDSS2.min = AInt16(entero("PDSS2", false));
  p.PDSS2.max = AInt16(entero("PDSS2", true));
  p.PDBB2.min = AInt16(entero("PDBB2", false));
  p.PDBB2.max = AInt16(entero("PDBB2", true));
  p.fsbus.min = static_cast<double>(entero("fsbus", false));
  p.fsbus.max = static_cast<double>(entero("fsbus", true));
}

std::optional<std::string> TMinimos::TextoCampo(int linea, int campo) const {
  auto i = porLinea_.find({linea, campo});
  if (i == porLinea_.end()) return std::nullopt;
  return i->second->text().toStdString();
}

void TMinimos::AlAceptar() {
  try {
    GuardarDefectos(cfg_, ui_, archivo_, *this);
  } catch (const FalloEstandar& f) {
    ui_.ErrorEstandar(f.what());
    return;
  }
  CierraPorBoton();
}

QString TMinimos::TextoAyuda(int pagina) const {
  return QStringLiteral(
             "%1\n\n"
             "Extremos de los rangos de los parámetros del modelo. Los rangos limitan los valores que "
             "aceptan los diálogos de parámetros y de configuración la próxima vez que se abran; no se "
             "compara el mínimo con el máximo. La velocidad se ingresa en km/h. Al aceptar se reescribe "
             "el archivo VADRO.DEF.")
      .arg(pagina == 0 ? QStringLiteral("Valores mínimos") : QStringLiteral("Valores máximos"));
}

}  // namespace vadro
