#include "dialogs/dialogos.h"

#include <QPointer>

#include "common/archivos.h"
#include "common/fallo.h"
#include "dialogs/tcalibrar.h"
#include "dialogs/tconfig.h"
#include "dialogs/tdefecto.h"
#include "dialogs/tminimos.h"
#include "dialogs/tparam.h"
#include "model/configfile.h"
#include "model/valores.h"
#include "text/interfaz.h"

namespace vadro {

void ColocaSobrePrincipal(QWidget* dialogo, QWidget* principal) {
  if (!principal) return;
  const QRect m = principal->frameGeometry();
  // Never smaller than the dialog needs to show its fields.
  const QSize minimo = dialogo->minimumSizeHint();
  dialogo->resize(std::max(m.width() - 8, minimo.width()), std::max(m.height() - 72, minimo.height()));
  dialogo->move(m.left() + 4, m.top() + 42);
}

namespace {

// The dialog window-modal over the disabled main window; the main window
// comes back when the dialog is released, however it closes.
void Muestra(QDialog* d, QWidget* principal) {
  ColocaSobrePrincipal(d, principal);
  if (principal) {
    QPointer<QWidget> p(principal);
    QObject::connect(d, &QObject::destroyed, [p] {
      if (!p) return;
      p->setEnabled(true);
      p->show();
    });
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
  d->CargarTextos();
  llena(*d);
  Muestra(d, principal);
  return d;
}

}  // namespace

QDialog* AbreConfigNueva(QWidget* principal, Configuracion& cfg, Interfaz& ui) {
  auto* d = new TConfig(principal, cfg, ui);
  d->CargarTextos();
  Muestra(d, principal);
  IniciarValores(cfg, ui, RutaLectura("VADRO.DEF"));
  LlenarNueva(*d, cfg);
  return d;
}

QDialog* AbreConfigArchivo(QWidget* principal, Configuracion& cfg, Interfaz& ui, const std::string& archivo) {
  auto* d = new TConfig(principal, cfg, ui);
  d->CargarTextos();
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

QDialog* AbreCalibrar(QWidget* principal, Configuracion& cfg, Interfaz& ui,
                      std::function<std::optional<QString>(QWidget*)> elegir) {
  auto* d = new TCalibrar(principal, cfg, ui, std::move(elegir));
  Muestra(d, principal);
  return d;
}

}  // namespace vadro
