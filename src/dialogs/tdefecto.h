#pragma once
// The defaults dialog: the stored defaults of the model parameters (one per
// operating mode where the parameter depends on it), saved in VADRO.DEF.
// The current values do not change.
#include <QString>
#include <array>
#include <string>
#include <vector>

#include "dialogs/dialogodefectos.h"

class QGridLayout;

namespace vadro {

class TDefecto : public DialogoDefectos {
  Q_OBJECT

 public:
  TDefecto(QWidget* parent, Configuracion& cfg, Interfaz& ui);

  void LlenarDefectos() { LlenaCampos(); }

  QString TextoAyuda(int pagina) const override;

 private:
  std::vector<TNumEdit*> CreaPaginaGenerales();
  std::vector<TNumEdit*> CreaPaginaTipos();
  // One row of the second page: the symbol and the segregated, formal and
  // informal fields.
  void FilaTres(QGridLayout* g, const QString& simbolo, const std::array<std::string, 3>& nombres,
                long minimo, long maximo, bool real, const std::array<QString, 3>& textos,
                std::vector<TNumEdit*>& campos);
};

}  // namespace vadro
