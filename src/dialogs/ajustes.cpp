/*
 * Hands out a new QSettings per call, on a path shared by both functions, so a changed path
 * affects only later calls.
 */
#include "dialogs/ajustes.h"

namespace vadro {

namespace {

QString& Archivo() {
  static QString archivo;
  return archivo;
}

}  // namespace

std::unique_ptr<QSettings> Ajustes() {
  if (!Archivo().isEmpty()) return std::make_unique<QSettings>(Archivo(), QSettings::IniFormat);
  return std::make_unique<QSettings>(QStringLiteral("VADRO"), QStringLiteral("vadro"));
}

void FijaArchivoDeAjustes(const QString& ruta) {
  Archivo() = ruta;
}

}  // namespace vadro
