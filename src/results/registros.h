#pragma once
// The records the JSON lists and the CSV tables flatten, built once so that
// both files carry the same numbers written the same way.
#include <string>
#include <vector>

#include "results/escritorjson.h"
#include "results/exportar.h"
#include "results/modelo.h"

namespace vadro {

// A CSV cell (RFC 4180): quoted when it holds a separator, a quote or a line end.
std::string CeldaCsv(const std::string& s);
// A value as a cell: as the JSON writes it (numbers round-trip), a text as it
// is, null an empty cell.
std::string TextoCelda(const Json& v);

// A figure, or null where it is missing; a count without decimals.
Json ValorJson(const Cifra& v, bool entera = false);
// {"media", "de", "ic95": [bajo, alto], "n"}; null for a missing figure.
void EscribePromedio(EscritorJson& e, const Promedio& p);
void EscribePromedio(EscritorJson& e, const CifraPromedio& p);

// Repetition `numero` (1..) of a run of the stop `c` describes: its figures
// by name, then its berth figures as arrays over the berths. The CSV table
// flattens the tree; the JSON writes the same object with EscribeRepeticion,
// without the tree.
Json RegistroRepeticion(const ResultadoCorrida& r, int numero, const ContextoFiguras& c);
void EscribeRepeticion(EscritorJson& e, const ResultadoCorrida& r, int numero, const ContextoFiguras& c);

// The records made as the run went, one per repetition in order.
struct RepeticionesExportadas::Registros {
  std::vector<Json> lista;
};

// The records of every repetition of the model, in order: those of `hechas`
// when it has them all, else made now.
std::vector<Json>& RegistrosDe(const ModeloResultados& mod, RepeticionesExportadas* hechas,
                               std::vector<Json>& propios);

// The results object TextoJson writes, written with `e` where it stands
// (the whole file, or a study's design); each repetition's record with its
// queue series when the model's context or `serieCola` asks for it.
void EscribeResultados(EscritorJson& e, const ModeloResultados& mod, const DatosCorrida& datos,
                       bool serieCola);

// One bus of the detail, its berths 1..N: the CSV row and, written whole,
// the JSON object (one repetition's buses, a small tree at a time).
Json RegistroBus(const BusDetalle& b, int N);

}  // namespace vadro
