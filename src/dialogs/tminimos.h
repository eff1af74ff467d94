#pragma once
// The ranges dialog: the stored minimum and maximum of every model parameter
// that has a range, saved in VADRO.DEF. The ranges become the limits of the
// other dialogs' fields the next time they are opened; nothing compares a
// minimum with its maximum.
#include <QString>
#include <map>
#include <string>
#include <utility>

#include "dialogs/dialogodatos.h"
#include "model/defectos.h"

namespace vadro {

struct Configuracion;

class TMinimos : public DialogoDatos, public FuenteDefectos {
  Q_OBJECT

 public:
  TMinimos(QWidget* parent, Configuracion& cfg, Interfaz& ui);

  void LlenarRangos();
  // The defaults file written on OK (VADRO.DEF in the working directory).
  void FijaArchivo(std::string ruta) { archivo_ = std::move(ruta); }

  // FuenteDefectos
  void Almacenar(Parametros& par) const override;
  std::optional<std::string> TextoCampo(int linea, int campo) const override;

  // A field by its name (NBETA0min, NVbusmax ...).
  TNumEdit* Campo(const std::string& nombre) const { return campos_.at(nombre); }
  QString TextoAyuda(int pagina) const override;

 protected:
  void AlAceptar() override;

 private:
  void CreaPaginaRango(bool maximos);

  Configuracion& cfg_;
  std::string archivo_ = "VADRO.DEF";
  std::map<std::string, TNumEdit*> campos_;
  std::map<std::pair<int, int>, TNumEdit*> porLinea_;
};

}  // namespace vadro
