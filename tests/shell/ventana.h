#pragma once
// A main window for tests: messages answered by a recorder, the choice of a
// file answered from a script, the shipped data files found as the program
// finds them, and the start-up About box out of the way.
#include <QtTest>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "common/archivos.h"
#include "model/configfile.h"
#include "model/formconfig.h"
#include "shell/preferencias.h"
#include "shell/taboutbox.h"
#include "shell/tform1.h"
#include "shell/vistaqt.h"
#include "support/grabadora.h"

namespace vadro::prueba {

struct Ventana {
  InterfazGrabadora g;
  Configuracion cfg;
  std::unique_ptr<TForm1> f;
  // Answers to the file dialogs (nothing = cancelled) and what was asked.
  std::deque<std::optional<QString>> archivos;
  std::vector<std::pair<DialogoArchivo, QString>> pedidos;

  explicit Ventana(bool mostrar = true) {
    FijaDirectorioDatos(VADRO_BIN_DIR);
    // Remembered settings of this window only: none at first.
    preferencias::FijaArchivo(QString::fromStdString(CarpetaTemporal()) + "/vadro.ini");
    f = std::make_unique<TForm1>(cfg, &g);
    // As the dialog does, a name of an existing file in a save dialog is
    // confirmed first; refused, the next answer is the next name typed.
    f->FijaElegirArchivo([this](QWidget*, const DialogoArchivo& d, const QString& inicial) {
      pedidos.emplace_back(d, inicial);
      while (!archivos.empty()) {
        std::optional<QString> r = archivos.front();
        archivos.pop_front();
        if (!r || !d.confirmaReemplazo || !QFileInfo::exists(*r) || d.confirmaReemplazo(*r)) return r;
      }
      return std::optional<QString>();
    });
    if (mostrar) Muestra();
  }

  // Shows the window and closes the About box of the first activation.
  void Muestra() {
    f->show();
    f->activateWindow();
    // The box takes the activation from the main window at once.
    QTRY_VERIFY(f->Acerca() != nullptr);
    f->Acerca()->close();
    QTRY_VERIFY(f->Acerca() == nullptr);
    QVERIFY(f->isEnabled());
    QVERIFY(QTest::qWaitForWindowActive(f.get()));
  }

  // Reads a configuration file and accepts it as the configuration dialog's
  // OK would.
  void Acepta(const std::string& archivo) {
    FormularioConfigMemoria dlg;
    LeerConfig(cfg, archivo, dlg, f->Ui());
    QVERIFY(AceptaDialogoConfig(dlg, cfg, f->Ui()));
    QVERIFY(cfg.ConfigValida);
  }

  // A configuration accepted for a run of `nrep` repetitions into the
  // results file `resultados`, the run's poll handing over at every event.
  void ParaCorrer(const std::string& archivo, int nrep, const QString& resultados) {
    Acepta(archivo);
    cfg.NRep = static_cast<int16_t>(nrep);
    cfg.ArchRes = resultados.toStdString();
    f->Vista().FijaMsEntreSondeos(0);
  }

  // The dialog of class D that the menu item opens, once it shows; nullptr
  // (a failure) when none opened.
  template <class D>
  D* Abre(QAction* item) {
    item->trigger();
    auto* d = f->findChild<D*>();
    [&] {
      QVERIFY(d);
      QVERIFY(QTest::qWaitForWindowExposed(d));
    }();
    return d;
  }

  // Runs what ParaCorrer prepared with the run seed fixed.
  void CorreConSemilla(uint32_t semilla) {
    f->Control().semillaFijada = true;
    f->Control().semillaCorrida = semilla;
    f->Correr2->trigger();
  }
};

// A fresh folder for one test, made the working folder: the files and dumps
// a test writes stay there.
inline QString CarpetaDeTrabajo() {
  const QString c = QString::fromStdString(CarpetaTemporal());
  QDir::setCurrent(c);
  return c;
}

// Closes every window a test left open and lets them go.
inline void CierraVentanas() {
  for (QWidget* w : QApplication::topLevelWidgets()) w->close();
  QTest::qWait(1);
}

// The visible top-level windows other than the main window.
inline QList<QWidget*> OtrasVentanas(QWidget* principal) {
  QList<QWidget*> r;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w != principal && w->isVisible()) r << w;
  return r;
}

inline QByteArray LeeBytes(const QString& ruta) {
  QFile f(ruta);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void EscribeBytes(const QString& ruta, const QByteArray& b) {
  QFile f(ruta);
  QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(b);
}

}  // namespace vadro::prueba
