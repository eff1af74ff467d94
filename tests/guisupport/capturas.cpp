/*
 * Saves a rendered widget as a PNG, creating the screenshot directory first because QPixmap::save
 * makes none.
 */
#include "guisupport/capturas.h"

#include <QDir>
#include <QPixmap>

namespace vadro::prueba {

QString GuardaCaptura(QWidget* w, const QString& nombre) {
  QDir().mkpath(QStringLiteral(VADRO_SHOTS_DIR));
  QString ruta = QStringLiteral(VADRO_SHOTS_DIR) + QLatin1Char('/') + nombre + QStringLiteral(".png");
  w->grab().save(ruta);
  return ruta;
}

}  // namespace vadro::prueba
