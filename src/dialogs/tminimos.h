#pragma once
// The ranges dialog: the stored minimum and maximum of every model parameter
// that has a range, saved in VADRO.DEF. The ranges become the limits of the
// other dialogs' fields the next time they are opened; nothing compares a
// minimum with its maximum.
#include <QString>
#include <vector>

#include "dialogs/dialogodefectos.h"

namespace vadro {

class TMinimos : public DialogoDefectos {
  Q_OBJECT

 public:
  TMinimos(QWidget* parent, Configuracion& cfg, Interfaz& ui);

  void LlenarRangos() { LlenaCampos(); }

  QString TextoAyuda(int pagina) const override;

 private:
  std::vector<TNumEdit*> CreaPaginaRango(bool maximos);
};

}  // namespace vadro
