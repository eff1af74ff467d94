/*
 * Builds a two-page dialog for editing default parameter values: one page with a single field per
 * parameter and one with three fields per parameter, one for each type of stop. Both pages are
 * driven by tables of names, ranges and starting texts, and each page builder returns its fields
 * in creation order. The constructor keeps the two lists until pages, buttons and keys exist, then
 * passes them to Asocia. Nothing here reads or writes the stored values; the code creates, labels
 * and registers the widgets.
 */
#include "dialogs/tdefecto.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "controls/tnumedit.h"
#include "dialogs/simbolos.h"

namespace vadro {

TDefecto::TDefecto(QWidget* parent, Configuracion& cfg, Interfaz& ui)
    : DialogoDefectos(parent, cfg, ui, 2, QStringLiteral("defecto.hnt"), QStringLiteral("defecto.cap")) {
  setObjectName(QStringLiteral("TDefecto"));
  setWindowTitle(QStringLiteral("Parámetros por defecto"));
  CreaLibreta("TabbedNotebook1");
  // The lists are kept instead of being registered inside the builders because the pages are
  // created in one order and registered in the other.
  const std::vector<TNumEdit*> generales = CreaPaginaGenerales();
  const std::vector<TNumEdit*> tipos = CreaPaginaTipos();
  CreaBotones();
  PreparaTeclas();
  // OK takes the second page first.
  Asocia(tipos);
  Asocia(generales);
}

// Creates one label and one field per row of the table and returns the fields in table order. A
// new general parameter is a new row in defs; its label takes the field's name with an L in front,
// so NMaxPax gets LNMaxPax.
std::vector<TNumEdit*> TDefecto::CreaPaginaGenerales() {
  std::vector<TNumEdit*> campos;
  QVBoxLayout* v = PaginaConTitulo(QStringLiteral("Parámetros generales"), "Label1",
                                   QStringLiteral("Modificación de parámetros por defecto"));
  QWidget* p = v->parentWidget();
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
  };
  // The columns are name, label, minimum, maximum, length, whether the field takes reals, and
  // starting text. An empty text leaves the field blank at creation. The labels hold accents and
  // Greek letters, so they must go through fromUtf8, not fromLatin1.
  const Def defs[] = {
      {"NMaxPax", "· Capacidad disponible del bus (pax) :", 1, 200, 3, false, "1"},
      {"Nf_bus", "· Factor de equivalencia bus (ADE/bus) :", 1, 99, 6, true, "1"},
      {"Nfsbas", "· Flujo de saturación básico (ADE/h) :", 0, 9999, 4, false, "1000"},
      {"NVbus", "· Velocidad crucero (km/h) :", 0, 99, 6, true, ""},
      {"Nfb", "· Tasa de frenado en detenciones de bajada (m/s²) :", 0, 99, 6, true, ""},
      {"Nfo", "· Tasa de frenado en las demás detenciones (m/s²) :", 0, 99, 6, true, ""},
      {"NMU", "· Razón frenado / aceleración (MU) :", 0, 99, 6, true, ""},
      {"NTAU2", "· τp  distribución poligonal :", 0, 99, 6, true, ""},
      {"NTAU1", "· τg  distribución geométrica truncada :", 0, 99, 6, true, ""},
      {"Nfsbus", "· Flujo de saturación del paradero (bus/h) :", 0, 9999, 4, false, "1000"},
      {"NLbus", "· Longitud media del bus (m) :", 1, 99, 2, false, "1"},
  };
  int f = 0;
  for (const Def& d : defs) {
    const std::string ln = std::string("L") + d.nombre;
    QLabel* l = Etiqueta(p, ln.c_str(), QString::fromUtf8(d.etiqueta));
    l->setFont(FuenteSimbolos(l->font()));
    TNumEdit* e = Numero(p, d.nombre, d.min, d.max, d.largo, d.real, QString::fromUtf8(d.texto));
    Rotula(l, e);
    campos.push_back(e);
    g->addWidget(l, f, 0);
    g->addWidget(e, f++, 1);
  }
  return campos;
}

// Appends one row below whatever the grid already holds and adds its three fields to campos from
// left to right. The grid must already belong to a page's layout, because the parent of the new
// widgets comes from g->parentWidget(), which is null for a layout not yet installed.
void TDefecto::FilaTres(QGridLayout* g, const QString& simbolo, const std::array<std::string, 3>& nombres,
                        long minimo, long maximo, bool real, const std::array<QString, 3>& textos,
                        std::vector<TNumEdit*>& campos) {
  QWidget* p = g->parentWidget();
  // The three fields share one label, named after the middle one: NSBETA-style names do not occur,
  // and for the row of β0 the label is LNBETA0.
  const std::string ln = "L" + nombres[1];
  QLabel* l = Etiqueta(p, ln.c_str(), simbolo);
  l->setFont(FuenteSimbolos(l->font()));
  // Read before the label is added, since adding it makes the grid grow. With headings in rows 0
  // and 1 the count is 2, so the first parameter lands in row 2.
  const int f = g->rowCount();
  g->addWidget(l, f, 0);
  const char* columnas[3] = {"formal segregado", "formal no segregado", "informal"};
  for (size_t i = 0; i < 3; ++i) {
    campos.push_back(Numero(p, nombres[i].c_str(), minimo, maximo, real ? 6 : 3, real, textos[i]));
    Rotula(l, campos.back(), QString::fromLatin1(columnas[i]));
    g->addWidget(campos.back(), f, static_cast<int>(i) + 1);
  }
}

std::vector<TNumEdit*> TDefecto::CreaPaginaTipos() {
  std::vector<TNumEdit*> campos;
  QVBoxLayout* v = PaginaConTitulo(QStringLiteral("Según tipo paradero"), "Label2",
                                   QStringLiteral("Modificación de parámetros por defecto"));
  auto* cols = new QHBoxLayout;
  v->addLayout(cols);
  v->addStretch(1);

  // Column headings of one group: segregated, formal, informal.
  int grupo = 0;
  // Heads a grid with five labels in two rows. The counter is captured by reference and raised on
  // each call, which keeps object names distinct: LCol1_1 to LCol1_5 for the first grid, LCol2_1
  // to LCol2_5 for the second.
  auto encabezados = [&](QGridLayout* g) {
    QWidget* pg = g->parentWidget();
    ++grupo;
    const char* textos[5] = {"Formal", "Segreg.", "Formal", "No Seg.", "Informal"};
    // Column and row of each text, index by index: "Formal" at row 0 and "Segreg." at row 1 share
    // column 1, while "Informal" stands alone in column 3. Column 0 is left for the symbols.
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
  // Two naming schemes coexist: BETA0 gives SBETA0, NBETA0, IBETA0 through betas, while C1 gives
  // NsC1, NfC1, NiC1 here. Both keep the column order that FilaTres relies on.
  auto otros = [](const char* b) {
    return std::array<std::string, 3>{std::string("Ns") + b, std::string("Nf") + b, std::string("Ni") + b};
  };
  const std::array<QString, 3> cero = {QStringLiteral("0"), QString(), QString()};

  // Each grid joins the page's layout before it is filled, as the headings and rows ask it for its
  // parent widget.
  auto* g1 = new QGridLayout;
  cols->addLayout(g1);
  cols->addSpacing(24);
  auto* g2 = new QGridLayout;
  cols->addLayout(g2);
  cols->addStretch(1);

  encabezados(g1);
  const char* nb[8] = {"BETA0", "BETA0P", "BETA1", "BETA1P", "BETA1PP", "BETA2", "BETA2P", "BETA2PP"};
  const char* sb[8] = {"β0", "β0'", "β1", "β1'", "β1''", "β2", "β2'", "β2''"};
  for (int i = 0; i < 8; ++i) FilaTres(g1, QString::fromUtf8(sb[i]), betas(nb[i]), 0, 99, true, cero, campos);
  // These four rows accept negative values, unlike the rest of the page.
  for (int i = 0; i < 4; ++i) {
    const std::string c = "C" + std::to_string(i + 1);
    FilaTres(g1, QStringLiteral("γ%1").arg(i + 1), otros(c.c_str()), -10, 10, true, cero, campos);
  }

  encabezados(g2);
  struct Fila {
    const char* base;
    const char* simbolo;
    long min, max;
    bool real;
    const char* textos[3];
  };
  const Fila filas[] = {
      {"Ws", "ωs", 0, 1, true, {"0.59", "0.59", "0.81"}},
      {"Wb", "ωb", 0, 1, true, {"0.5", "0.5", "0.83"}},
      {"Es1", "εs1", 1, 99, true, {"1.09", "1.09", "1"}},
      {"Esn", "εsn", 1, 99, true, {"1.48", "1.48", "1"}},
      {"Eb1", "εb1", 1, 99, true, {"1", "1", "1"}},
      {"Ebn", "εbn", 1, 99, true, {"1.13", "1.13", "1"}},
      {"AlfaS", "αs", 0, 99, true, {"0.157", "0.157", "0.157"}},
      {"AlfaB", "αb", 0, 99, true, {"0.288", "0.288", "0.288"}},
      {"PDSS2", "SSn (%)", 0, 100, false, {"90", "90", "90"}},
      {"PDBB2", "BBn (%)", 0, 100, false, {"5", "5", "5"}},
  };
  for (const Fila& f : filas)
    FilaTres(g2, QString::fromUtf8(f.simbolo), otros(f.base), f.min, f.max, f.real,
             {QString::fromLatin1(f.textos[0]), QString::fromLatin1(f.textos[1]),
              QString::fromLatin1(f.textos[2])},
             campos);
  // The ten parameters fill rows 2 to 11, so the stretch goes to the empty row 12 and takes up the
  // spare height; the grid beside it has two more rows.
  g2->setRowStretch(g2->rowCount(), 1);
  return campos;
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
