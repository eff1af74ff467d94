#pragma once
// What the two study windows share: the configuration in use as the base of
// their studies, the data files, the study on its own thread looked at on a
// timer (its bar and its line), the outputs' file names, and the questions
// before Escape, Cerrar or the close box lose a study in progress or a
// finished one not saved.
#include <QDialog>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "dialogs/corridaestudio.h"
#include "model/datosparadero.h"
#include "study/plan.h"

class QBoxLayout;
class QLabel;
class QProgressBar;
class QTimer;

namespace vadro {

class Interfaz;

class DialogoEstudio : public QDialog {
  Q_OBJECT

 public:
  // Names the file an output is saved to, by its format ("csv", "png"...;
  // nothing: cancelled), having asked before it offers an existing one.
  using ElegirArchivo =
      std::function<std::optional<QString>(QWidget* padre, const QString& formato, const QString& inicial)>;

  DialogoEstudio(QWidget* parent, const Configuracion& cfg, Interfaz& ui, ElegirArchivo elegir,
                 std::string defectos, std::string mensajes);
  ~DialogoEstudio() override;

  bool EnCurso() const { return corrida_ && !terminada_; }

  QProgressBar* Barra = nullptr;
  QLabel* Avance = nullptr;

 protected:
  void closeEvent(QCloseEvent* e) override;
  void reject() override;

  // The bar (at 0 %) and the line beside it, added to `v`.
  void CreaProgreso(QBoxLayout* v);
  // The request's data files, base and seed; the rest is the window's.
  PedidoEstudio Pedido(const QString& semilla, int repeticiones) const;
  // Starts the study of `plan`; Termina is called once it is done.
  void Empieza(PlanEstudio plan);
  // Asks the study in progress to stop; the designs done stay.
  void Cancela();
  // The study in progress stopped and waited for, its results dropped.
  void Abandona();
  // Asks before a finished study not saved is let go ("... antes de
  // `antes`?"), offering to save its table: true when it may go.
  bool PuedeSoltar(std::string_view antes);
  // The file an output is first offered in: the base's name with `sufijo`.
  QString ArchivoInicial(const QString& sufijo, const QString& formato) const;

  // The study is done (finished, cancelled or failed): the window shows it.
  virtual void Termina() = 0;
  // A finished study's table not yet saved anywhere; saving it.
  virtual bool SinGuardar() const = 0;
  virtual void GuardaTabla() = 0;
  // The window's fields kept for the next time it opens.
  virtual void Recuerda() const = 0;

  const Configuracion& cfg_;
  Interfaz& ui_;
  ElegirArchivo elegir_;
  std::string defectos_, mensajes_;
  std::string base_;      // the configuration file the study starts from
  QString problemaBase_;  // why the configuration in use cannot be the base
  std::unique_ptr<CorridaEstudio> corrida_;
  bool terminada_ = false;  // the study in corrida_ is done and shown

 private:
  void Mira();
  // True when the dialog may close (a study in progress already dropped).
  bool PuedeCerrar();

  QTimer* reloj_;
};

}  // namespace vadro
