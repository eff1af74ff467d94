#pragma once
// A study's table while the study runs. One study writes a table at a time:
// it holds an exclusive lock on the table's work file, a hidden file beside
// it (.NOMBRE.csv.parcial) where the header and the rows go as the designs
// complete, in any order. The table itself is left as it was until the end,
// when the rows are put in design order and the whole table replaces it;
// a study interrupted before that leaves the old table whole and its work
// file to resume from. Memory holds where each row is, not the rows.
//
// A table on standard output, a FIFO or a device has no work file: its rows
// are kept and written once, at the end. Without a file (an empty name) the
// rows are kept and only handed out at the end.
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace vadro {

class ArchivoTabla {
 public:
  explicit ArchivoTabla(std::string ruta);
  ~ArchivoTabla();
  ArchivoTabla(const ArchivoTabla&) = delete;
  ArchivoTabla& operator=(const ArchivoTabla&) = delete;

  // The work file beside `ruta`.
  static std::string Oculto(const std::string& ruta);

  // Takes the lock. Throws FalloEstandar, naming the table, when another
  // study holds it or the work file cannot be made.
  void Bloquea();
  // The file to resume from: the work file when an interrupted study left
  // rows in it, else the table.
  std::string Reanudable() const;

  // Starts the work file: with `cabecera` and the rows kept; or, when
  // `sigueOculto`, goes on after the whole lines of the work file as it is.
  // Throws FalloEstandar.
  void Empieza(const std::string& cabecera, const std::map<int, std::string>& guardadas, bool sigueOculto);
  // A design's row, with its line end; written within a moment.
  void Agrega(int diseno, const std::string& fila);
  void Vacia();
  // Writes the table, its rows in design order (each passed to `cadaFila`
  // as written), and removes the work file. Throws FalloEstandar.
  void Termina(int disenos, const std::function<void(const std::string&)>& cadaFila);

 private:
  void EscribeOculto(const std::string& datos);

  std::string ruta_, oculto_, cabecera_;
  bool pocoAPoco_ = true;
  int fd_ = -1;                       // the work file, locked
  std::map<int, std::string> filas_;  // without a work file only
  std::string pendiente_;
  long long ultima_ = 0;  // ms of the last write
};

}  // namespace vadro
