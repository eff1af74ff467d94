#pragma once
// What the study windows share to run a study of the configuration in use:
// whether it can be the base, whether a field's values can be studied, the
// plan a request makes, and the study on its own thread on the study
// runner's pool (progress and Cancelar), its table kept in memory.
#include <QString>
#include <QWidget>
#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "model/datosparadero.h"
#include "study/estudio.h"
#include "study/plan.h"

class QComboBox;

namespace vadro {

// Why the configuration in use cannot be a study's base, or an empty text:
// the study reads its file, so the file must give this very configuration.
QString ProblemaBase(const Configuracion& cfg, const std::string& defectos);

// Why a field's values (as the dialog takes them) cannot be studied, naming
// the field as the dialog titles it (`titulo`), the value and the field's
// limits; empty when each value is one the configuration dialog takes in
// that field. Each value is read in the base's file as a design reads it.
QString ProblemaValores(const Configuracion& base, const std::string& defectos, const std::string& campo,
                        const std::string& valores, const QString& titulo);

// The fields a study may vary, added to `lista` with their titles as the
// dialogs give them (their data: the file's name), all but `salvo`.
void AgregaCamposEstudio(QComboBox* lista, const std::string& salvo = {});
// A value of a field as the dialogs show and take it, and as its file line
// holds it: they differ where the file keeps another unit (the bus speed,
// m/s in the file, km/h in the dialogs). A value that is not a number
// stays as it is, for the file's reader to refuse. The speed is shown in
// whole km/h, as the parameters dialog shows it.
std::string ValorEnDialogo(const std::string& campo, const std::string& valor);
std::string ValorEnArchivo(const std::string& campo, const std::string& valor);

// Marks a values field as wrong (its tooltip says why) or clears the mark.
void MarcaValores(QWidget* campo, const QString& problema);

// A study as the windows ask for it.
struct PedidoEstudio {
  std::string semilla;  // empty: a new one
  int repeticiones = 1;
  std::string precision;  // FIGURE=HALF-WIDTH, or empty
  // A varied field, the first varied first: its values as typed (in the
  // dialog's unit) and its title in the dialog (empty: a field the dialog
  // sets itself, its values as the file holds them, not checked against its
  // limits).
  struct Campo {
    std::string campo, valores;
    QString titulo;
  };
  std::vector<Campo> campos;
  std::string defectos, mensajes, base;  // the data files and the base file
  bool conJson = false;                  // the designs' JSON kept too
};

// The study it asks for, run on every core; nothing, with the reason in
// `problema`, when it asks for none. `cfg` is the base, each value of a
// titled field read in its file as a design reads it.
std::optional<PlanEstudio> PlanDelPedido(const PedidoEstudio& p, const Configuracion& cfg, QString* problema);

// The study on its own thread on the study runner's pool; the windows look
// at its progress on a timer and ask it to stop.
class CorridaEstudio : public ObservadorEstudio {
 public:
  explicit CorridaEstudio(PlanEstudio plan);
  ~CorridaEstudio() override;  // cancels and waits
  CorridaEstudio(const CorridaEstudio&) = delete;
  CorridaEstudio& operator=(const CorridaEstudio&) = delete;

  void Avance(long hechas, long total, int disenos, int deDisenos) override;
  bool Cancelado() override { return cancelar_; }

  void Cancela() { cancelar_ = true; }
  bool Hecho() const { return hecho_; }
  // Once it is done: what it came to.
  const ResultadoEstudio& Fin();
  std::string Dicho() const { return mensajes_.str(); }
  const PlanEstudio& Opciones() const { return op_; }
  // Repetitions done of those expected (nothing before the first count), in
  // thousandths, and the line that says where it is.
  std::optional<int> Milesimas() const;
  QString TextoAvance() const;

 private:
  std::atomic<long> hechas_{0}, total_{0};
  std::atomic<int> disenos_{0}, deDisenos_{0};
  const std::chrono::steady_clock::time_point inicio_ = std::chrono::steady_clock::now();
  const PlanEstudio op_;
  std::ostringstream mensajes_;  // written by the study's thread only, read after it
  ResultadoEstudio res_;
  std::atomic<bool> cancelar_{false}, hecho_{false};
  std::thread hilo_;  // last: it starts once everything it uses is there
};

// What a finished study said, without the line about its table (kept in
// memory by the window).
QString DichoDelEstudio(const CorridaEstudio& c);

}  // namespace vadro
