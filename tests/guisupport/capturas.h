#pragma once
// Window tests: screenshots saved under the build tree, and answers to the
// message boxes so that no test hangs on one.
#include <QString>
#include <QWidget>

namespace vadro::prueba {

// Renders the widget to VADRO_SHOTS_DIR/<nombre>.png and returns the path.
QString GuardaCaptura(QWidget* w, const QString& nombre);

}  // namespace vadro::prueba
