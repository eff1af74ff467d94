#pragma once
// What the defaults and the ranges dialogs share: every field edits one
// number of the defaults file, named as the file's table names it; the fields
// are filled from the stored numbers, and OK stores them and rewrites the file
// (GuardarDefectos with the dialog as the source).
#include <QString>
#include <string>
#include <utility>
#include <vector>

#include "dialogs/dialogodatos.h"
#include "model/defectos.h"

class QVBoxLayout;

namespace vadro {

struct Configuracion;
struct NumeroDefectos;

class DialogoDefectos : public DialogoDatos, public FuenteDefectos {
  Q_OBJECT

 public:
  // The defaults file written on OK (VADRO.DEF in the working directory).
  void FijaArchivo(std::string ruta) { archivo_ = std::move(ruta); }

  // A field by its name (NBETA0, NsWs, NBETA0min, NVbusmax ...).
  TNumEdit* Campo(const std::string& nombre) const;

  // FuenteDefectos
  void Almacena(Parametros& par) const override;
  std::optional<std::string> TextoCampo(int linea, int campo) const override;

 protected:
  DialogoDefectos(QWidget* parent, Configuracion& cfg, Interfaz& ui, int digito, QString hnt, QString cap);

  // A page of the notebook headed by its centred title; the page's layout.
  QVBoxLayout* PaginaConTitulo(const QString& pagina, const char* etiqueta, const QString& titulo);

  // Ties each field to the number of its name. OK converts the fields in
  // this order, so a text that is not a number is reported from the first.
  void Asocia(const std::vector<TNumEdit*>& campos);
  // Every field from its stored number, in the general format with 5
  // significant digits (integers as whole numbers, the speed in km/h); the
  // field of a default takes the range of its parameter as its limits.
  void LlenaCampos();

  void AlAceptar() override;

  Configuracion& cfg_;

 private:
  struct Asociado {
    TNumEdit* campo;
    const NumeroDefectos* numero;
  };
  std::vector<Asociado> campos_;
  std::string archivo_ = "VADRO.DEF";
};

}  // namespace vadro
