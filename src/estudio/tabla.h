#pragma once
// A study's table: a few lines that say which study it is (the program, the
// seed, the command line that reruns it, the number of designs), the column
// names, then one line per design. Each line ends in CR LF and holds a whole
// row (no cell spans lines), so a table cut short by an interruption loses
// at most its last, partial line.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace vadro {

// The lines before the rows.
struct CabeceraEstudio {
  std::string programa;  // "vadro-estudio 4.2"
  uint32_t semilla = 0;
  std::string orden;  // the command line that reruns the study
  int disenos = 0;    // of the whole grid, whatever part runs
  std::vector<std::string> columnas;
};
std::string TextoCabecera(const CabeceraEstudio& c);

// One design's row. Texts are UTF-8; a cell's line ends become blanks.
struct FilaEstudio {
  int diseno = 0;
  std::vector<std::string> valores;  // of the varied fields, as written into the file
  int estado = 0;                    // the exit status a batch run of the design gives
  std::string codigo;                // of the message that explains it, when one does
  std::string mensaje;
  int repeticiones = 0;  // averaged in the figures
  uint32_t semilla = 0;
  // With precision targets, whether the figures reached every one ("1" or
  // "0"); empty without targets or without figures.
  std::string precision;
  std::vector<std::string> cifras;  // the figures' cells, as the columns name them
};
std::string TextoFila(const FilaEstudio& f);

// A table read back (to resume a study, or to merge its parts).
struct TablaLeida {
  std::string cabecera;              // its lines before the rows, as they are
  int disenos = 0;                   // of the whole study
  std::map<int, std::string> filas;  // each whole row's line by design number, with its end
  bool parcial = false;              // a last line without its end was left out
};
// Throws FalloEstandar when the file cannot be read, or is not a study's
// table: no header, a row whose cells do not match the columns, a design
// number out of range or twice with different rows (naming the line).
TablaLeida LeeTabla(const std::string& ruta);

// The seed a table's header names; nothing when it names none.
std::optional<uint32_t> SemillaDeCabecera(const std::string& cabecera);

// The cells of one line of a table (RFC 4180); false when it is not one.
bool CeldasCsv(const std::string& linea, std::vector<std::string>& celdas);

}  // namespace vadro
