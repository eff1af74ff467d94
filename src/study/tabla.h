#pragma once
// A study's table: a few lines that say which study it is (the program, the
// seed, the command line that reruns it, the number of designs, the grid, the
// repetitions and the fingerprints of the files it read), the column names,
// then one line per design. Each line ends in CR LF and holds a whole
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
  std::string orden;                   // the command line that reruns the study
  int disenos = 0;                     // of the whole grid, whatever part runs
  std::vector<std::string> variar;     // each field's CAMPO=VALORES, in order
  std::string repeticiones;            // "3", or "las del archivo"
  std::vector<std::string> precision;  // each FIG=OBJ
  // The SHA-256 of the base, the defaults and the messages (HuellaArchivo);
  // "ninguno" for a file that was not there.
  std::string base, defectos, mensajes;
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
  bool vacia = false;                // no whole header and no row: nothing to keep
};
// Throws FalloEstandar when the file cannot be read, or is not a study's
// table: a header that does not describe its grid, a row that does not fit
// its design (cells against the columns, the design number, the varied
// values, the status, repetitions and seed, figure cells that are not
// numbers), or a design twice with different rows, naming the line. A file
// with neither a whole header nor a row is `vacia`.
TablaLeida LeeTabla(const std::string& ruta);

// The header's items ("# clave: valor"), the program's line as "programa"
// and the column names as "columnas", in order.
std::vector<std::pair<std::string, std::string>> ItemsCabecera(const std::string& cabecera);

// Where two headers differ: the first item that is not the same, as
// "semilla: 6 en 'a.csv', 5 en 'b.csv'"; nothing when they are the same study.
std::optional<std::string> DiferenciaCabeceras(const std::string& a, const std::string& deA,
                                               const std::string& b, const std::string& deB);

// The seed a table's header names; nothing when it names none.
std::optional<uint32_t> SemillaDeCabecera(const std::string& cabecera);

// The cells of one line of a table (RFC 4180); false when it is not one.
bool CeldasCsv(const std::string& linea, std::vector<std::string>& celdas);

}  // namespace vadro
