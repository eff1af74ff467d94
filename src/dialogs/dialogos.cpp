#include "dialogs/dialogos.h"

#include <QPointer>
#include <QScreen>
#include <algorithm>

#include "common/archivos.h"
#include "common/fallo.h"
#include "dialogs/dialogodatos.h"
#include "dialogs/tcalibrar.h"
#include "dialogs/tcomparar.h"
#include "dialogs/tconfig.h"
#include "dialogs/tdefecto.h"
#include "dialogs/testudio.h"
#include "dialogs/tgraficos.h"
#include "dialogs/tminimos.h"
#include "dialogs/tparam.h"
#include "dialogs/tsitios.h"
#include "model/configfile.h"
#include "model/valores.h"
#include "text/interfaz.h"

namespace vadro {

void ColocaSobrePrincipal(QWidget* dialogo, QWidget* principal) {
  if (!principal) return;
  const QRect m = principal->frameGeometry();
  // Large enough to show every field without scrolling, but never beyond the
  // main window's screen: there the pages scroll instead.
  const QSize lleno = dialogo->sizeHint().expandedTo(dialogo->minimumSizeHint());
  QSize tam(std::max(m.width() - 8, lleno.width()), std::max(m.height() - 72, lleno.height()));
  const QSize marco = principal->frameGeometry().size() - principal->size();
  // A dialog taller than the design's rises rather than cover the main
  // window's status line, which tells what leaving a field changed: its
  // bottom stays where the design's would be.
  QPoint donde(m.left() + 4, std::min(m.top() + 42, m.bottom() + 1 - 30 - tam.height()));
  if (const QScreen* pantalla = principal->screen()) {
    // The room the screen leaves for the window's client area.
    const QRect libre = pantalla->availableGeometry();
    tam = tam.boundedTo(libre.size() - marco);
    donde.setX(std::clamp(donde.x(), libre.left(), libre.right() + 1 - tam.width() - marco.width()));
    donde.setY(std::clamp(donde.y(), libre.top(), libre.bottom() + 1 - tam.height() - marco.height()));
  }
  dialogo->resize(tam);
  dialogo->move(donde);
}

namespace {

// The dialog window-modal over the disabled main window; the main window
// comes back when the dialog closes, however it closes. (Not when it is
// destroyed: the main window's own destruction destroys an open dialog, and
// must not be asked to show itself then.)
void Muestra(QDialog* d, QWidget* principal) {
  ColocaSobrePrincipal(d, principal);
  if (principal) {
    auto vuelve = [principal] {
      principal->setEnabled(true);
      principal->show();
      // With the keyboard, which no window manager may be there to give back.
      principal->activateWindow();
    };
    // A data-entry dialog closes itself; the others finish by accept or reject.
    QObject::connect(d, &QDialog::finished, principal, vuelve);
    if (auto* datos = qobject_cast<DialogoDatos*>(d))
      QObject::connect(datos, &DialogoDatos::cerrado, principal, vuelve);
    principal->setEnabled(false);
    // A window is not disabled with its parent once it is enabled itself.
    d->setEnabled(true);
  }
  d->setWindowModality(Qt::WindowModal);
  d->show();
}

// Created, given the window's hints and captions, filled by `llena`, then shown.
template <class D, class F>
QDialog* Abre(QWidget* principal, Configuracion& cfg, Interfaz& ui, F llena) {
  auto* d = new D(principal, cfg, ui);
  d->CargaTextos();
  llena(*d);
  Muestra(d, principal);
  return d;
}

}  // namespace

QDialog* AbreConfigNueva(QWidget* principal, Configuracion& cfg, Interfaz& ui) {
  auto* d = new TConfig(principal, cfg, ui);
  d->CargaTextos();
  Muestra(d, principal);
  IniciarValores(cfg, ui, RutaLectura("VADRO.DEF"));
  LlenaNueva(*d, cfg);
  return d;
}

QDialog* AbreConfigArchivo(QWidget* principal, Configuracion& cfg, Interfaz& ui, const std::string& archivo) {
  auto* d = new TConfig(principal, cfg, ui);
  d->CargaTextos();
  try {
    LeerConfig(cfg, archivo, *d, ui);
  } catch (const FalloEstandar& f) {
    ui.ErrorEstandar(f.what());
    delete d;
    return nullptr;
  }
  Muestra(d, principal);
  return d;
}

QDialog* AbreConfigModificar(QWidget* principal, Configuracion& cfg, Interfaz& ui) {
  return Abre<TConfig>(principal, cfg, ui, [&](TConfig& d) { LlenarConfig(d, cfg, ui); });
}

QDialog* AbreTemporales(QWidget* principal, Configuracion& cfg, Interfaz& ui) {
  return Abre<TParam>(principal, cfg, ui, [](TParam& d) { d.LlenarTemporales(); });
}

QDialog* AbreDefectos(QWidget* principal, Configuracion& cfg, Interfaz& ui) {
  return Abre<TDefecto>(principal, cfg, ui, [](TDefecto& d) { d.LlenarDefectos(); });
}

QDialog* AbreRangos(QWidget* principal, Configuracion& cfg, Interfaz& ui) {
  return Abre<TMinimos>(principal, cfg, ui, [](TMinimos& d) { d.LlenarRangos(); });
}

QDialog* AbreGraficos(QWidget* principal, const ModeloResultados& mod, Interfaz& ui,
                      std::function<std::optional<QString>(QWidget*, const QString&, const QString&)> elegir,
                      const QString& base) {
  auto* d = new TGraficos(principal, mod, ui, std::move(elegir), base);
  Muestra(d, principal);
  return d;
}

QDialog* AbreEstudio(QWidget* principal, const Configuracion& cfg, Interfaz& ui,
                     std::function<std::optional<QString>(QWidget*, const QString&, const QString&)> elegir,
                     const std::string& defectos, const std::string& mensajes, bool conTabla) {
  auto* d = new TEstudio(principal, cfg, ui, std::move(elegir), defectos, mensajes);
  Muestra(d, principal);
  if (conTabla) d->Abre();
  return d;
}

QDialog* AbreSitios(QWidget* principal, const Configuracion& cfg, Interfaz& ui,
                    std::function<std::optional<QString>(QWidget*, const QString&, const QString&)> elegir,
                    const std::string& defectos, const std::string& mensajes) {
  auto* d = new TSitios(principal, cfg, ui, std::move(elegir), defectos, mensajes);
  Muestra(d, principal);
  return d;
}

QDialog* AbreComparar(QWidget* principal, Interfaz& ui,
                      std::function<std::optional<QString>(QWidget*, const QString&, const QString&)> elegir,
                      std::string ultima) {
  auto* d = new TComparar(principal, ui, std::move(elegir), std::move(ultima));
  Muestra(d, principal);
  return d;
}

QDialog* AbreCalibrar(QWidget* principal, Configuracion& cfg, Interfaz& ui,
                      std::function<std::optional<QString>(QWidget*)> elegir) {
  auto* d = new TCalibrar(principal, cfg, ui, std::move(elegir));
  Muestra(d, principal);
  return d;
}

}  // namespace vadro
