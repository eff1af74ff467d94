/*
 * Reads and writes the remembered speed and recent files through Ajustes. Values are put in range
 * when read as well as when written, since the stored settings may hold anything.
 */
#include "shell/preferencias.h"

#include <QDir>
#include <QSettings>
#include <algorithm>

#include "dialogs/ajustes.h"

namespace vadro::preferencias {

namespace {

const QString kVelocidad = QStringLiteral("animacion/velocidad");
const QString kRecientes = QStringLiteral("archivos/recientes");

void GuardaRecientes(QStringList l) {
  while (l.size() > kMaxRecientes) l.removeLast();
  Ajustes()->setValue(kRecientes, l);
}

}  // namespace

int Velocidad() {
  bool ok = false;
  const int v = Ajustes()->value(kVelocidad, kVelocidadInicial).toInt(&ok);
  // A stored 9 gives 6; text that is no number gives the initial speed.
  return ok ? std::clamp(v, 0, 6) : kVelocidadInicial;
}

void FijaVelocidad(int v) {
  Ajustes()->setValue(kVelocidad, std::clamp(v, 0, 6));
}

QStringList Recientes() {
  QStringList l = Ajustes()->value(kRecientes).toStringList();
  l.removeAll(QString());
  l.removeDuplicates();
  return l.mid(0, kMaxRecientes);
}

void AgregaReciente(const QString& ruta) {
  // Cleaned, "a/./b.dat" and "a/b.dat" count as one entry; adding it again moves it to the front.
  const QString r = QDir::cleanPath(ruta);
  QStringList l = Recientes();
  l.removeAll(r);
  l.prepend(r);
  GuardaRecientes(l);
}

void QuitaReciente(const QString& ruta) {
  QStringList l = Recientes();
  l.removeAll(QDir::cleanPath(ruta));
  GuardaRecientes(l);
}

void FijaArchivo(const QString& ruta) {
  FijaArchivoDeAjustes(ruta);
}

}  // namespace vadro::preferencias
