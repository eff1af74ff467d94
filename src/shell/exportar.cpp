// Resultados > Exportar...: the last run's results as data files, the same
// the batch runner writes with --json, --csv and --csv-buses.
#include <QFileInfo>
#include <cstring>

#include "common/archivos.h"
#include "shell/interfazqt.h"
#include "shell/tform1.h"
#include "text/codigos.h"

namespace vadro {

namespace {

DialogoArchivo DialogoExportar() {
  return {QStringLiteral("Exportar resultados"),
          QStringLiteral("json"),
          {QStringLiteral("Resultados como datos (*.json *.csv)"), QStringLiteral("Todos los archivos (*)")},
          true,
          false,
          // The command asks its own question, for every file the name gives.
          {}};
}

// NOMBRE.json, NOMBRE.csv and, with the detail, NOMBRE-buses.csv, from the
// name chosen with or without one of those extensions.
struct ArchivosExportados {
  QString json, csv, buses;
};

ArchivosExportados Archivos(const QString& elegido, bool conDetalle) {
  QString base = elegido;
  for (const char* ext : {".json", ".csv"})
    if (base.endsWith(QLatin1String(ext), Qt::CaseInsensitive)) base.chop(static_cast<int>(std::strlen(ext)));
  return {base + QStringLiteral(".json"), base + QStringLiteral(".csv"),
          conDetalle ? base + QStringLiteral("-buses.csv") : QString()};
}

}  // namespace

void TForm1::Exportar1Click() {
  if (!ultimaCorrida_) return;  // the item is disabled until a run writes its report
  const CorridaExportable& c = *ultimaCorrida_;
  Estado(QString());
  QString inicial = nombreOpenResult_;
  if (inicial.endsWith(QLatin1String(".res"), Qt::CaseInsensitive)) inicial.chop(4);
  if (!inicial.isEmpty()) inicial += QStringLiteral(".json");
  for (;;) {
    const std::optional<QString> nombre = Elige(DialogoExportar(), inicial);
    if (!nombre) return;
    const ArchivosExportados a = Archivos(*nombre, c.modelo.conDetalle);
    // One question for all the files the choice would replace.
    QString existentes;
    for (const QString& f : {a.json, a.csv, a.buses})
      if (!f.isEmpty() && QFileInfo::exists(f)) existentes += (existentes.isEmpty() ? "" : "\n") + f;
    if (!existentes.isEmpty() &&
        ui_->Mensaje(kMsgReemplazarExportacion, 'C', existentes.toUtf8().toStdString()) != Boton::Si) {
      inicial = *nombre;
      continue;
    }
    EscribeArchivoJson(RutaLocal(a.json), c.modelo, c.datos, false);
    EscribeArchivo(RutaLocal(a.csv), TextoCsvRepeticiones(c.modelo));
    if (!a.buses.isEmpty()) EscribeArchivo(RutaLocal(a.buses), TextoCsvBuses(c.modelo));
    Estado(QStringLiteral("Resultados exportados en %1 y %2%3")
               .arg(a.json, a.csv,
                    a.buses.isEmpty() ? QString() : QStringLiteral(" (buses en %1)").arg(a.buses)));
    return;
  }
}

}  // namespace vadro
