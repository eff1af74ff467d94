#pragma once
// The font of the texts with Greek letters, middle dots and exponents
// (formulas, parameter symbols): one that surely has those glyphs.
#include <QFont>

namespace vadro {

QFont FuenteSimbolos(const QFont& base);

}  // namespace vadro
