#pragma once
// What the study windows share to run a study of the configuration in use:
// whether it can be the base, the vadro-estudio command line a request
// makes, the study on its own thread on the study runner's pool (progress
// and Cancelar), and its table read back.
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

#include "cli/estudio/estudio.h"
#include "model/datosparadero.h"

namespace vadro {

// Why the configuration in use cannot be a study's base, or an empty text:
// the study reads its file, so the file must give this very configuration.
QString ProblemaBase(const Configuracion& cfg, const std::string& defectos);

// Why a field's values cannot be studied, naming the field as the dialog
// titles it (`titulo`), the value and the field's limits; empty when each
// value is one the configuration dialog takes in that field. Each value is
// read in the base's file as a design reads it.
QString ProblemaValores(const Configuracion& base, const std::string& defectos, const std::string& campo,
                        const std::string& valores, const QString& titulo);

// Marks a values field as wrong (its tooltip says why) or clears the mark.
void MarcaValores(QWidget* campo, const QString& problema);

// A study as the windows ask for it.
struct PedidoEstudio {
  std::string semilla;  // empty: a new one
  int repeticiones = 1;
  std::string precision;                 // FIGURE=HALF-WIDTH, or empty
  std::vector<std::string> variar;       // FIELD=VALUES, the first varied first
  std::string defectos, mensajes, base;  // the data files and the base file
};

// The command line of vadro-estudio for it (the program's name first; no
// output options).
std::vector<std::string> OrdenEstudio(const PedidoEstudio& p);
// The same as one line a shell reads back.
QString TextoOrden(const std::vector<std::string>& argumentos);

class CorridaEstudio : public ObservadorEstudio {
 public:
  explicit CorridaEstudio(OpcionesEstudio op);
  ~CorridaEstudio() override;  // cancels and waits
  CorridaEstudio(const CorridaEstudio&) = delete;
  CorridaEstudio& operator=(const CorridaEstudio&) = delete;

  void Avance(long hechas, long total, int disenos, int deDisenos) override;
  bool Cancelado() override { return cancelar_; }

  void Cancela() { cancelar_ = true; }
  bool Hecho() const { return hecho_; }
  // Once it is done: its status and what it said.
  int Fin();
  std::string Dicho() const { return mensajes_.str(); }
  const OpcionesEstudio& Opciones() const { return op_; }
  // Repetitions done of those expected (0 of 0 before the first count), in
  // thousandths, and the line that says where it is.
  std::optional<int> Milesimas() const;
  QString TextoAvance() const;

 private:
  std::atomic<long> hechas_{0}, total_{0};
  std::atomic<int> disenos_{0}, deDisenos_{0};
  const std::chrono::steady_clock::time_point inicio_ = std::chrono::steady_clock::now();
  const OpcionesEstudio op_;
  std::ostringstream mensajes_;  // written by the study's thread only, read after it
  int estado_ = -1;
  std::atomic<bool> cancelar_{false}, hecho_{false};
  std::thread hilo_;  // last: it starts once everything it uses is there
};

// Starts the study a vadro-estudio command line describes (read as the
// program reads it), its table written to `tabla` and, when `json` is not
// empty, every design's results there. Nothing, with the reason in
// `problema`, when the line is not a study.
std::unique_ptr<CorridaEstudio> IniciaEstudio(const std::vector<std::string>& argumentos,
                                              const std::string& tabla, const std::string& json,
                                              QString& problema);

// A finished study's table: its columns, its rows' cells, the seed it
// names; false when there is none (the study stopped before its first row).
struct TablaEstudio {
  std::vector<std::string> columnas;
  std::vector<std::vector<std::string>> filas;
  std::optional<uint32_t> semilla;
};
bool LeeTablaEstudio(const std::string& ruta, TablaEstudio& t);

// What a finished study said, without the line that tells where its table
// went (a folder of the window's own).
QString DichoDelEstudio(const CorridaEstudio& c);

}  // namespace vadro
