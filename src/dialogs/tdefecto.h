#pragma once
// The defaults dialog: the stored defaults of the model parameters (one per
// operating mode where the parameter depends on it), saved in VADRO.DEF.
// The current values do not change.
#include <QString>
#include <array>
#include <map>
#include <string>
#include <utility>

#include "dialogs/dialogodatos.h"
#include "model/defectos.h"

class QGridLayout;

namespace vadro {

struct Configuracion;

class TDefecto : public DialogoDatos, public FuenteDefectos {
  Q_OBJECT

 public:
  TDefecto(QWidget* parent, Configuracion& cfg, Interfaz& ui);

  void LlenarDefectos();
  // The defaults file written on OK (VADRO.DEF in the working directory).
  void FijaArchivo(std::string ruta) { archivo_ = std::move(ruta); }

  // FuenteDefectos
  void Almacenar(Parametros& par) const override;
  std::optional<std::string> TextoCampo(int linea, int campo) const override;

  TNumEdit* Campo(const std::string& nombre) const { return campos_.at(nombre); }
  QString TextoAyuda(int pagina) const override;

 protected:
  void AlAceptar() override;

 private:
  void CreaPaginaGenerales();
  void CreaPaginaTipos();
  TNumEdit* Nuevo(QWidget* p, const char* nombre, long minimo, long maximo, int largo, bool real,
                  const QString& texto, int linea, int campo);
  // One row of the second page: the symbol and the segregated, formal and
  // informal fields.
  void FilaTres(QGridLayout* g, const QString& simbolo, const std::array<std::string, 3>& nombres, long minimo,
                long maximo, bool real, const std::array<QString, 3>& textos, int linea);

  Configuracion& cfg_;
  std::string archivo_ = "VADRO.DEF";
  std::map<std::string, TNumEdit*> campos_;
  std::map<std::pair<int, int>, TNumEdit*> porLinea_;
};

}  // namespace vadro
