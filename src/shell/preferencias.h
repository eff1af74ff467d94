#pragma once
// What the program remembers between sessions, in the user's settings: the
// animation speed and the configuration files opened or saved last.
#include <QString>
#include <QStringList>

namespace vadro::preferencias {

inline constexpr int kMaxRecientes = 6;
inline constexpr int kVelocidadInicial = 3;

// 0..6; the window's design value until one is chosen.
int Velocidad();
void FijaVelocidad(int v);

// Newest first, kMaxRecientes at most, each once.
QStringList Recientes();
void AgregaReciente(const QString& ruta);
void QuitaReciente(const QString& ruta);

// Keeps the settings in this INI file instead (tests: a file of their own).
void FijaArchivo(const QString& ruta);

}  // namespace vadro::preferencias
