/*
 * Ties numeric fields to entries of the defaults table and carries values between them and
 * cfg_.par. LlenaCampos, Almacena and TextoCampo walk campos_, which Asocia fills, so a derived
 * dialog must create its fields and call Asocia before LlenaCampos. On Aceptar, GuardarDefectos
 * gets the dialog itself as its source of values and texts.
 */
#include "dialogs/dialogodefectos.h"

#include <QLabel>
#include <QVBoxLayout>
#include <stdexcept>

#include "common/fallo.h"
#include "common/numeros.h"
#include "controls/tnumedit.h"
#include "dialogs/unidades.h"
#include "model/numerosdefectos.h"
#include "model/valores.h"
#include "text/interfaz.h"

namespace vadro {

using Tipo = ComponentesQt::Tipo;

DialogoDefectos::DialogoDefectos(QWidget* parent, Configuracion& cfg, Interfaz& ui, int digito, QString hnt,
                                 QString cap)
    : DialogoDatos(parent, ui, digito, std::move(hnt), std::move(cap), {Tipo::Etiqueta, Tipo::Boton}),
      cfg_(cfg) {}

QVBoxLayout* DialogoDefectos::PaginaConTitulo(const QString& pagina, const char* etiqueta,
                                              const QString& titulo) {
  QWidget* p = CreaPagina(pagina);
  auto* v = new QVBoxLayout(p);
  QLabel* t = Titulo(p, etiqueta, titulo);
  t->setAlignment(Qt::AlignHCenter);
  v->addWidget(t);
  return v;
}

// The object name is the key, so it must be set beforehand; an unknown one throws. A second call
// adds to campos_ and does not replace it.
void DialogoDefectos::Asocia(const std::vector<TNumEdit*>& campos) {
  for (TNumEdit* e : campos) {
    const NumeroDefectos* n = BuscaNumero(e->objectName().toStdString());
    if (!n) throw std::logic_error("sin número en el archivo de defectos: " + e->objectName().toStdString());
    campos_.push_back({e, n});
  }
}

TNumEdit* DialogoDefectos::Campo(const std::string& nombre) const {
  for (const Asociado& a : campos_)
    if (a.numero->nombre == nombre) return a.campo;
  throw std::out_of_range("sin campo " + nombre);
}

void DialogoDefectos::LlenaCampos() {
  const Parametros& p = cfg_.par;
  for (const Asociado& a : campos_) {
    const NumeroDefectos& n = *a.numero;
    const double v = Valor(p, n);
    a.campo->setText(n.real ? QString::fromStdString(General5(n.kmh ? KmhDesdeMs(v) : v))
                            : QString::number(static_cast<long long>(v)));
    double min = 0, max = 0;
    // Range ends and numbers without a range keep the limits their field already has.
    if (n.rango || !RangoDe(p, n, min, max)) continue;
    Limites l{static_cast<long>(min), static_cast<long>(max)};
    if (n.kmh)
      l = LimitesVbus(min, max);
    else if (n.real)
      l = LimitesDesdeRangos(min, max);
    a.campo->FijaLimites(l.min, l.max);
  }
}

void DialogoDefectos::Almacena(Parametros& p) const {
  for (const Asociado& a : campos_) {
    const NumeroDefectos& n = *a.numero;
    const TNumEdit* e = a.campo;
    // A whole number can live in a real place, so entero is tested before kmh. The byte is written
    // when the other two pointers are null.
    const LugarNumero l = Lugar(p, n);
    if (l.real)
      *l.real = n.entero ? static_cast<double>(e->Entero()) : n.kmh ? MsDesdeKmh(e->Real()) : e->Real();
    else if (l.entero)
      *l.entero = AInt16(e->Entero());
    else
      *l.byte = AByte(e->Entero());
  }
}

std::optional<std::string> DialogoDefectos::TextoCampo(int linea, int campo) const {
  // A speed yields nothing, since its text is in km/h and the stored value in m/s.
  for (const Asociado& a : campos_)
    if (a.numero->linea == linea && a.numero->campo == campo && !a.numero->kmh)
      return a.campo->text().toStdString();
  return std::nullopt;
}

void DialogoDefectos::AlAceptar() {
  try {
    GuardarDefectos(cfg_, ui_, archivo_, *this);
  } catch (const FalloEstandar& f) {
    // The dialog stays open with the typed texts, so the user can correct the field and accept
    // again.
    MuestraFallo(f);
    return;
  }
  CierraAceptado();
}

}  // namespace vadro
