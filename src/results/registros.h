#pragma once
// The records the JSON lists and the CSV tables flatten, built once so that
// both files carry the same numbers written the same way.
#include <nlohmann/json.hpp>

#include "results/modelo.h"

namespace vadro {

using Json = nlohmann::ordered_json;

// A figure, or null where it is missing.
Json ValorJson(const Cifra& v);
// {"media", "de", "ic95": [bajo, alto], "n"}; null for a missing figure.
Json PromedioJson(const Promedio& p);
Json PromedioJson(const CifraPromedio& p);

// Repetition `numero` (1..) of the run: its figures by name, then its berths.
Json RegistroRepeticion(const ResultadoCorrida& r, int numero, const ModeloResultados& mod);
// One bus of the detail, its berths 1..N.
Json RegistroBus(const BusDetalle& b, int N);

}  // namespace vadro
