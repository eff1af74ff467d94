/*
 * Copies the given font and swaps its family, keeping its size.
 */
#include "dialogs/simbolos.h"

#include <QStringList>

namespace vadro {

QFont FuenteSimbolos(const QFont& base) {
  QFont f = base;
  f.setFamilies(QStringList{QStringLiteral("DejaVu Sans")});
  return f;
}

}  // namespace vadro
