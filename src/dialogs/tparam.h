#pragma once
// The temporary parameters dialog: the current values of the model
// parameters for the configuration in hand (the stored defaults stay).
#include <QString>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>

#include "dialogs/dialogodatos.h"

class QCheckBox;
class QGridLayout;
class QLabel;

namespace vadro {

struct Configuracion;

class TParam : public DialogoDatos {
  Q_OBJECT

 public:
  TParam(QWidget* parent, Configuracion& cfg, Interfaz& ui);

  // Fields, visibility and limits from the current values and the ranges.
  void LlenarTemporales();
  // The checks of OK on the fields' texts; each failure shows its message.
  // A text that is not a number throws FalloEstandar.
  bool ValidarTemporales();
  // Stores the fields into the current values (throws before storing
  // anything when a text is not a number).
  void AceptarTemporales();

  // A field by its name (BETA0, Vbus, PDSS ...), and the labels beside them
  // by the field's name with an "L" in front (LBETA0P); tests use them.
  TNumEdit* Campo(const std::string& nombre) const { return campos_.at(nombre); }
  QCheckBox* ValorExplicito() const { return valorExplicito_; }
  QWidget* FormulaConCongestion() const { return formulaCon_; }
  QWidget* FormulaSinCongestion() const { return formulaSin_; }

  QString TextoAyuda(int pagina) const override;

 protected:
  void AlAceptar() override;

 private:
  void CreaPaginaModelo();
  void CreaPaginaBuses();
  void CreaPaginaTasas();
  void CreaPaginaRangos();
  void CreaPaginaPuertas();
  void CreaPaginaPorcentajes();
  // A field with its label before it, both in the component list, on row
  // `fila` of the grid (the next one when negative).
  TNumEdit* Fila(QGridLayout* g, const char* nombre, const QString& etiqueta, bool real, int largo,
                 const QString& texto, int fila = -1);
  // A page whose boxed panel holds its explanatory texts (name and text, in
  // order) above the grid of its fields; the grid.
  QGridLayout* PaginaConPanel(const QString& titulo,
                              std::initializer_list<std::pair<const char*, QString>> textos);
  // An explanatory text in the symbol font.
  QLabel* Formula(QWidget* padre, const char* nombre, const QString& texto);
  void MuestraCampo(const std::string& nombre, bool si);
  void AlClicValorExplicito();

  Configuracion& cfg_;
  std::map<std::string, TNumEdit*> campos_;
  std::map<std::string, QWidget*> etiquetas_;
  QCheckBox* valorExplicito_ = nullptr;
  QWidget* formulaCon_ = nullptr;
  QWidget* formulaSin_ = nullptr;
};

}  // namespace vadro
