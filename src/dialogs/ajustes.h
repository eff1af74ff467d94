#pragma once
// The user's settings, where the windows remember things between sessions;
// tests keep them in a file of their own so that they never touch the user's.
#include <QSettings>
#include <QString>
#include <memory>

namespace vadro {

std::unique_ptr<QSettings> Ajustes();
// Keeps the settings in this INI file instead (empty: the user's again).
void FijaArchivoDeAjustes(const QString& ruta);

}  // namespace vadro
