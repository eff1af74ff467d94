#pragma once
// How the main window opens the four data-entry dialogs. Each function
// creates its dialog over `principal` (placed as the main window's commands
// say), applies the window's hints and captions, fills it, disables the main
// window and shows the dialog window-modally without blocking. Closing the
// dialog by any button or its close box deletes it and enables and shows the
// main window again. The returned pointer is for tests (nullptr when the
// dialog was not shown).
#include <QDialog>
#include <QWidget>
#include <functional>
#include <optional>
#include <string>

#include "model/datosparadero.h"
#include "results/modelo.h"

namespace vadro {

class Interfaz;

// New configuration: IniciarValores, the design values and the defaults.
QDialog* AbreConfigNueva(QWidget* principal, Configuracion& cfg, Interfaz& ui);
// Open: reads `archivo` into the dialog (LeerConfig); on a failure shows the
// standard wording and shows no dialog.
QDialog* AbreConfigArchivo(QWidget* principal, Configuracion& cfg, Interfaz& ui, const std::string& archivo);
// Modify: the dialog filled from the stored configuration.
QDialog* AbreConfigModificar(QWidget* principal, Configuracion& cfg, Interfaz& ui);
// Temporary parameters, defaults and ranges.
QDialog* AbreTemporales(QWidget* principal, Configuracion& cfg, Interfaz& ui);
QDialog* AbreDefectos(QWidget* principal, Configuracion& cfg, Interfaz& ui);
QDialog* AbreRangos(QWidget* principal, Configuracion& cfg, Interfaz& ui);

// Parámetros > Calibrar...: the fit of the dwell model to observed dwell
// times; `elegir` chooses the observation file.
QDialog* AbreCalibrar(QWidget* principal, Configuracion& cfg, Interfaz& ui,
                      std::function<std::optional<QString>(QWidget*)> elegir);

// Resultados > Gráficos...: the charts of the run `mod` describes; `elegir`
// names the image files, offered as BASE-chart.png or .svg.
QDialog* AbreGraficos(QWidget* principal, const ModeloResultados& mod, Interfaz& ui,
                      std::function<std::optional<QString>(QWidget*, const QString&, const QString&)> elegir,
                      const QString& base);

// Ejecutar > Estudio...: a study of the configuration in use; `elegir`
// names the files of its outputs by their format (csv, json, png, svg) and
// the study table to open ("abrir"); `defectos` and `mensajes` are the data
// files the study reads. With `conTabla` (Ejecutar > Abrir estudio...) it
// first asks for a saved table to show.
QDialog* AbreEstudio(QWidget* principal, const Configuracion& cfg, Interfaz& ui,
                     std::function<std::optional<QString>(QWidget*, const QString&, const QString&)> elegir,
                     const std::string& defectos, const std::string& mensajes, bool conTabla = false);

// Ejecutar > ¿Cuántos sitios?...: the configuration in use for 1 to 6
// berths and the smallest that meets a target; `elegir` names its outputs'
// files by their format (csv, png, pdf).
QDialog* AbreSitios(QWidget* principal, const Configuracion& cfg, Interfaz& ui,
                    std::function<std::optional<QString>(QWidget*, const QString&, const QString&)> elegir,
                    const std::string& defectos, const std::string& mensajes);

// Resultados > Comparar...: two runs side by side; `elegir` names a results
// file to open ("json") or an output to save ("csv", "png"); `ultima` is the
// last run's results as JSON (empty: none yet).
QDialog* AbreComparar(QWidget* principal, Interfaz& ui,
                      std::function<std::optional<QString>(QWidget*, const QString&, const QString&)> elegir,
                      std::string ultima);

// Placement of a dialog over the main window.
void ColocaSobrePrincipal(QWidget* dialogo, QWidget* principal);

}  // namespace vadro
