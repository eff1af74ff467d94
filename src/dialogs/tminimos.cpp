/*
 * Builds the dialog that edits the lowest and highest values allowed for the model's parameters.
 * One table, kFilas, describes the fields, and CreaPaginaRango runs through it twice, for the page
 * of minimums and then for the page of maximums. Both passes return their fields in table order,
 * so equal indexes mean the same parameter, and the constructor relies on that to pair them.
 * Adding a row to the table therefore adds a field to both pages.
 */
#include "dialogs/tminimos.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <string>

#include "controls/tnumedit.h"
#include "dialogs/simbolos.h"

namespace vadro {

namespace {

// min and max bound what may be entered as a limit, and largo is the field's length: 2 holds 99, 3
// leaves room for the sign of -99.
struct Fila {
  const char* base;
  const char* simbolo;
  long min, max;
  int largo;
};

// The fields of each page, in the design's order.
const Fila kFilas[] = {
    {"BETA0", "β0", 0, 99, 2},
    {"BETA0P", "β0'", 0, 99, 2},
    {"BETA1", "β1", 0, 99, 2},
    {"BETA1P", "β1'", 0, 99, 2},
    {"BETA1PP", "β1''", 0, 99, 2},
    {"BETA2", "β2", 0, 99, 2},
    {"BETA2P", "β2'", 0, 99, 2},
    {"BETA2PP", "β2''", 0, 99, 2},
    {"C1", "γ1", -99, 99, 3},
    {"C2", "γ2", -99, 99, 3},
    {"C3", "γ3", -99, 99, 3},
    {"C4", "γ4", -99, 99, 3},
    {"TAU1", "τg", 0, 99, 2},
    {"TAU2", "τp", 0, 99, 2},
    {"MU", "MU", 0, 99, 2},
    {"Ws", "ωs", 0, 99, 2},
    {"Wb", "ωb", 0, 99, 2},
    {"Es1", "εs1", 0, 99, 2},
    {"Esn", "εsn", 0, 99, 2},
    {"Eb1", "εb1", 0, 99, 2},
    {"Ebn", "εbn", 0, 99, 2},
    {"fo", "fo (m/s²)", 0, 99, 2},
    {"fb", "fb (m/s²)", 0, 99, 2},
    {"Vbus", "Vbus (km/h)", 0, 99, 2},
    {"fsbas", "fsbas (ADE/h)", 0, 9999, 4},
    {"f_bus", "f_bus (ADE/bus)", 1, 99, 2},
    {"MaxPax", "B (pax)", 1, 200, 3},
    {"AlfaS", "αs", 0, 99, 2},
    {"AlfaB", "αb", 0, 99, 2},
    {"PDSS2", "SSn (%)", 0, 100, 3},
    {"PDBB2", "BBn (%)", 0, 100, 3},
    {"fsbus", "fsbus (bus/h)", 0, 9999, 4},
};

// Makes the control's name from the table's: BETA0 gives NBETA0min on one page and NBETA0max on
// the other; the label puts an L before it.
std::string Nombre(const char* base, bool maximo) {
  return std::string("N") + base + (maximo ? "max" : "min");
}

}  // namespace

TMinimos::TMinimos(QWidget* parent, Configuracion& cfg, Interfaz& ui)
    : DialogoDefectos(parent, cfg, ui, 3, QStringLiteral("minmax.hnt"), QStringLiteral("minmax.cap")) {
  setObjectName(QStringLiteral("TMinimos"));
  setWindowTitle(QStringLiteral("Valores mínimos y máximos de parámetros"));
  CreaLibreta("TabbedNotebook1");
  const std::vector<TNumEdit*> minimos = CreaPaginaRango(false);
  const std::vector<TNumEdit*> maximos = CreaPaginaRango(true);
  CreaBotones();
  PreparaTeclas();
  // OK takes the parameters one by one, minimum first.
  for (size_t i = 0; i < minimos.size(); ++i) Asocia({minimos[i], maximos[i]});
}

// The returned order must stay that of kFilas, whatever the layout does.
std::vector<TNumEdit*> TMinimos::CreaPaginaRango(bool maximos) {
  std::vector<TNumEdit*> campos;
  QVBoxLayout* v =
      PaginaConTitulo(maximos ? QStringLiteral("Valores Máximos") : QStringLiteral("Valores Mínimos"),
                      maximos ? "Label2" : "Label1",
                      maximos ? QStringLiteral("Modificación de valores máximos de parámetros")
                              : QStringLiteral("Modificación de valores mínimos de parámetros"));
  QWidget* p = v->parentWidget();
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
    // An upper limit of 0 is accepted for f_bus, though its lower limit starts at 1.
    if (maximos && std::string(f.base) == "f_bus") minimo = 0;
    // Only this maximum takes decimals, hence the longer field; the other limits are whole
    // numbers.
    if (maximos && std::string(f.base) == "BETA2PP") real = true, largo = 6;
    TNumEdit* e = Numero(p, nombre.c_str(), minimo, f.max, largo, real, QString());
    Rotula(l, e);
    campos.push_back(e);
    // Each block takes three grid columns: label, field, gap. Es1, at index 17, falls in row 1
    // with its label in column 3 and its field in column 4.
    const int fila = i % 16, col = (i / 16) * 3;
    g->addWidget(l, fila, col);
    g->addWidget(e, fila, col + 1);
  }
  // Column 2 is the gap between the blocks; column 5, left empty, takes the spare width.
  g->setColumnMinimumWidth(2, 32);
  g->setColumnStretch(5, 1);
  return campos;
}

// Page 0 is the minimums because the constructor creates that page first.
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
