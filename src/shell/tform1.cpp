/*
 * Builds the main window and holds what its commands share: the configuration, the run control,
 * the message interface and the animation window. The constructor makes the panels and the status
 * line, then the menus, and then loads hints and captions onto the components registered so far;
 * the animation window comes last. Commands connected by conecta run through Comando, which shows
 * failures and refreshes the summary panel. The About box disables this window, and enabling it
 * again triggers both a refresh and the opening of a file given at start. File choices go through
 * the function held in elegir_.
 */
#include "shell/tform1.h"

#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QKeySequence>
#include <QMenu>
#include <QShortcut>
#include <QStatusTipEvent>
#include <QTimer>
#include <QVBoxLayout>
#include <utility>

#include "animation/tform3.h"
#include "common/archivos.h"
#include "common/fallo.h"
#include "model/valores.h"
#include "shell/activacion.h"
#include "shell/focovisible.h"
#include "shell/interfazqt.h"
#include "shell/preferencias.h"
#include "shell/taboutbox.h"
#include "shell/vistaqt.h"
#include "text/codigos.h"
#include "text/componentes.h"

namespace vadro {

// Gives the path as bytes in the system's file name encoding, the form the file functions and the
// configuration work with.
std::string RutaLocal(const QString& ruta) {
  return QFile::encodeName(ruta).toStdString();
}

TForm1::TForm1(Configuracion& cfg, Interfaz* respuestas)
    : cfg_(cfg),
      ui_(std::make_unique<InterfazQt>(*this, respuestas)),
      vista_(std::make_unique<VistaQt>(*this)),
      comps_(this,
             {ComponentesQt::Tipo::Etiqueta, ComponentesQt::Tipo::Boton, ComponentesQt::Tipo::ItemMenu}),
      elegir_(EligeConDialogo) {
  using T = ComponentesQt::Tipo;
  MuestraSiempreElFoco();
  DevuelveLaActivacion();
  // Comes before the loads below, which report their failures through ui_.
  ui_->FijaArchivoMensajes(RutaLectura("VADRO.MSG"));
  setWindowTitle(QStringLiteral("VADRO  versión 4.2"));
  resize(691, 532);

  auto* central = new QWidget(this);
  auto* columna = new QVBoxLayout(central);
  columna->setContentsMargins(0, 0, 0, 0);
  columna->setSpacing(0);
  // The panels sit at fixed places on the client area, above the status line.
  auto* area = new QWidget(central);
  columna->addWidget(area, 1);
  setCentralWidget(central);

  // What is current, above the places of the panels that appear on demand.
  Actual = new PanelActual(area);
  Actual->setGeometry(16, 12, 659, 136);
  CreaPanelRepeticiones(area);
  comps_.Agrega(Panel1, T::Panel);
  comps_.Agrega(Label1, T::Etiqueta);
  comps_.Agrega(SNrep, T::Edicion);
  comps_.Agrega(Button1, T::Boton);

  // InterfazQt::Estado writes to this label without a test, so it must exist before anything that
  // may set the status.
  StatusLine = new QLabel(central);
  StatusLine->setObjectName(QStringLiteral("StatusLine"));
  StatusLine->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  StatusLine->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  StatusLine->setTextFormat(Qt::PlainText);
  StatusLine->setMargin(2);
  QFont times(QStringLiteral("Times New Roman"));
  times.setStyleHint(QFont::Serif);
  times.setPixelSize(14);
  StatusLine->setFont(times);
  StatusLine->setMinimumHeight(22);
  // A long hint must not widen the window, nor be cut: it wraps, and the
  // line grows to hold it.
  StatusLine->setWordWrap(true);
  StatusLine->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Minimum);
  columna->addWidget(StatusLine);
  comps_.Agrega(StatusLine, T::Panel);

  Pantalla_rep = new PantallaRep(area);
  // Goes through ui_ and not straight to the label, so that an interface given as `respuestas`
  // receives the text too.
  Pantalla_rep->FijaEstado([this](const QString& t) { ui_->Estado(t.toStdString()); });
  // The same control object is given to the animation window below, so both work on one run's
  // state.
  Pantalla_rep->FijaControl(&ctl_);
  Pantalla_rep->AgregaComponentes(comps_);

  // The menus register their items in comps_, so they must be built before the hints and captions
  // are loaded.
  CreaMenus();
  CreaTeclas();

  // A file that cannot be read shows its failure; the window still opens.
  Comando([this] { IniciarValores(cfg_, *ui_, RutaLectura("VADRO.DEF")); });
  Comando([this] { CargarHints(comps_, 0, RutaLectura("VADRO.HNT"), *ui_); });
  Comando([this] { CargarCaps(comps_, 0, RutaLectura("VADRO.CAP")); });
  move(100, 50);

  form3_ = std::make_unique<TForm3>(this);
  form3_->hide();
  form3_->FijaControl(&ctl_);
  form3_->FijaInterfaz(ui_.get());
  vista_->FijaAnimacion(form3_.get());
  connect(form3_.get(), &TForm3::sinAnimacion, this, &TForm1::SinAnimacion);
  form3_->FijaElegirPdf([this](QWidget* padre, const QString& inicial) {
    return EligeParaGuardar(padre,
                            DialogoGuardarComo(QStringLiteral("Guardar el informe como PDF"),
                                               QStringLiteral("Documentos PDF"), QStringLiteral("pdf")),
                            inicial);
  });
  // Enabling the window also reaches changeEvent, which refreshes the summary panel.
  connect(form3_.get(), &TForm3::cerrada, this, [this] {
    setEnabled(true);
    show();
  });
  // The speed chosen last, here or in the animation window, stays chosen.
  form3_->FijaVelocidad(preferencias::Velocidad());
  // Connected after the stored speed has been set, so restoring it does not write it back to the
  // settings. For the same reason the ticks are set by hand just below. Later changes, from the
  // menu or from the animation window, arrive here, and the setting, the ticks and the panel
  // follow together.
  connect(form3_.get(), &TForm3::velocidadCambiada, this, [this](int v) {
    preferencias::FijaVelocidad(v);
    for (QAction* a : Velocidad1->actions()) a->setChecked(a->data().toInt() == v);
    MuestraActual();
  });
  for (QAction* a : Velocidad1->actions()) a->setChecked(a->data().toInt() == form3_->Velocidad());
  ActualizaRecientes();
  MuestraActual();
}

TForm1::~TForm1() {
  // The box has no parent to delete it, and it holds a reference to *ui_, so it must go before the
  // members do. The pointer is already null if the box was closed and deleted itself.
  if (acerca_) delete acerca_.data();
}

Interfaz& TForm1::Ui() {
  return *ui_;
}
VistaQt& TForm1::Vista() {
  return *vista_;
}
TAboutBox* TForm1::Acerca() {
  return acerca_.data();
}

void TForm1::CreaPanelRepeticiones(QWidget* area) {
  Panel1 = new QFrame(area);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setGeometry(208, 160, 265, 89);
  Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
  Panel1->setLineWidth(2);
  Panel1->setAutoFillBackground(true);

  Label1 = new QLabel(QStringLiteral("Número de repeticiones  :"), Panel1);
  Label1->move(16, 18);
  Label1->adjustSize();
  SNrep = new QSpinBox(Panel1);
  SNrep->setGeometry(180, 14, 60, 24);
  // FijaRepeticiones relies on this range to limit what it is given.
  SNrep->setRange(1, 999);
  SNrep->setValue(1);
  Button1 = new QPushButton(QStringLiteral("Aceptar"), Panel1);
  Button1->setGeometry(95, 52, 75, 25);
  connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);

  // Button1 is both the default and the cancel button while the panel is open.
  for (const QKeySequence& k :
       {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter), QKeySequence(Qt::Key_Escape)}) {
    auto* s = new QShortcut(k, Panel1);
    // Limits the keys to the time when the focus is inside the panel; elsewhere in the window
    // Enter and Escape keep their own meaning.
    s->setContext(Qt::WidgetWithChildrenShortcut);
    connect(s, &QShortcut::activated, Button1, &QPushButton::click);
  }
  Panel1->hide();
}

void TForm1::CreaMenus() {
  using T = ComponentesQt::Tipo;
  MainMenu1 = menuBar();
  comps_.Agrega(MainMenu1, T::NoVisual);

  // Gives an action its built-in hint and adds it to comps_. Items made without this helper stay
  // out of the list that the hint and caption files are applied to, so a new item must not use it
  // casually: it would enter the middle of that list.
  auto item = [this](QAction* a, const char* hint) {
    a->setStatusTip(QString::fromUtf8(hint));
    comps_.Agrega(a, T::ItemMenu);
    return a;
  };
  auto menu = [&](const char* texto, const char* hint) {
    QMenu* m = MainMenu1->addMenu(QString::fromUtf8(texto));
    // The menu's own action is registered before its items, so the list runs in the order of the
    // menus, top to bottom.
    item(m->menuAction(), hint);
    return m;
  };
  auto accion = [&](QMenu* m, const char* texto, const char* hint) {
    return item(m->addAction(QString::fromUtf8(texto)), hint);
  };
  // Separators are registered as well and take entries in the list like any other item.
  auto separador = [&](QMenu* m) { return item(m->addSeparator(), ""); };

  QMenu* datos = menu(
      "&Datos", "Dentro de esta opción  se ingresan todos los datos necesarios para configurar un paradero");
  Entrada1 = datos->menuAction();
  Nuevo1 = accion(datos, "&Nuevo...", "Crear  una nueva configuración de paradero a simular");
  Modificar1 = accion(datos, "&Modificar...", "Modificar la presente configuración de paradero a simular");
  Abrir1 =
      accion(datos, "&Abrir...", "Abrir un archivo de datos con una configuración de paradero ya existente");
  Guardar1 = accion(datos, "&Guardar...", "Guardar la presente configuración de paradero");
  // Made directly on the menu and not through accion, so this submenu has no entry in comps_.
  Recientes1 = datos->addMenu(QStringLiteral("Archivos &recientes"));
  Recientes1->setObjectName(QStringLiteral("Recientes1"));
  Recientes1->menuAction()->setStatusTip(
      QStringLiteral("Abrir una de las últimas configuraciones abiertas o guardadas"));
  N1 = separador(datos);
  Salir1 = accion(datos, "&Salir", "Salir de VADRO");

  QMenu* param =
      menu("&Parámetros", "Este menú permite modificar los parámetros que maneja el modelo de simulación");
  Parmetros1 = param->menuAction();
  Temporales1 = accion(param, "&Temporales",
                       "Permite alterar en forma transitoria los valores de parámetros del modelo");
  N3 = separador(param);
  Pordefecto1 = accion(param, "&Valores por defecto",
                       "Permite alterar el archivo de parámetros por defecto del programa ( VADRO.DEF )");
  Minmax = accion(param, "&Rangos por defecto", "Rangos por defecto");
  // Added after the items of the hint and caption files, outside their list.
  param->addSeparator();
  Calibrar1 = param->addAction(QStringLiteral("&Calibrar..."));
  Calibrar1->setStatusTip(
      QStringLiteral("Ajusta los parámetros del modelo de duración de detenciones a tiempos observados en un "
                     "paradero real"));

  QMenu* correr = menu("&Ejecutar", "Opciones de ejecución");
  Correr1 = correr->menuAction();
  Abrirsalida1 =
      accion(correr, "&Archivo de resultados...",
             "Permite especificar el archivo donde VADRO escribirá los resultados de la simulación");
  SimAnimM = accion(correr, "&Simulación animada       ",
                    "Al marcar esta opción se permite visualizar el comportamiento del paradero a simular");
  SimAnimM->setCheckable(true);
  CreaMenuVelocidad(correr);
  Repeticiones1 =
      accion(correr, "&Repeticiones...",
             "Indicar el número de veces que se correrá la simulación acumulando resultados. Si es "
             "mayor a 1, no puede haber animación");
  // Not in the component list of the hint and caption files: it has its own hint.
  Semilla1 = correr->addAction(QStringLiteral("Se&milla..."));
  Semilla1->setObjectName(QStringLiteral("Semilla1"));
  Semilla1->setStatusTip(QStringLiteral(
      "Fijar la semilla de las próximas corridas, o tomarla del reloj, para poder repetirlas"));
  Correr2 = accion(correr, "&Ejecutar", "Ejecutar la simulación");
  // Not in the component list either.
  Estudio1 = correr->addAction(QStringLiteral("Es&tudio..."));
  Estudio1->setObjectName(QStringLiteral("Estudio1"));
  Estudio1->setStatusTip(
      QStringLiteral("Correr la configuración con uno o dos campos variados y comparar la capacidad y la "
                     "demora de los diseños"));
  Sitios1 = correr->addAction(QStringLiteral("¿C&uántos sitios?..."));
  Sitios1->setObjectName(QStringLiteral("Sitios1"));
  Sitios1->setStatusTip(QStringLiteral(
      "Correr la configuración con 1 a 6 sitios y ver el menor número que cumple una meta de saturación o de "
      "demora"));
  AbrirEstudio1 = correr->addAction(QStringLiteral("A&brir estudio..."));
  AbrirEstudio1->setObjectName(QStringLiteral("AbrirEstudio1"));
  AbrirEstudio1->setStatusTip(
      QStringLiteral("Ver de nuevo la tabla y el gráfico de un estudio guardado (su tabla CSV)"));

  QMenu* result = menu("&Resultados", "Visualización de resultados de simulación");
  Resultados1 = result->menuAction();
  Leersalida1 = accion(result, "&Archivo...", "Especificar archivo con resultados de la simulación");
  ltimaejecucin1 = accion(result, "Última &ejecución", "Visualizar último archivo generado");
  // Not in the component list of the hint and caption files: it has its own hint.
  Exportar1 = result->addAction(QStringLiteral("E&xportar..."));
  Exportar1->setObjectName(QStringLiteral("Exportar1"));
  Exportar1->setStatusTip(QStringLiteral(
      "Guardar los resultados de la última ejecución como datos: JSON y CSV, para planillas, Python o R"));
  Exportar1->setEnabled(false);
  Graficos1 = result->addAction(QStringLiteral("&Gráficos..."));
  Graficos1->setObjectName(QStringLiteral("Graficos1"));
  Graficos1->setStatusTip(QStringLiteral(
      "Ver la cola en el tiempo, la capacidad y la demora de cada repetición, los sitios y las demoras de la "
      "última ejecución"));
  Graficos1->setEnabled(false);
  Comparar1 = result->addAction(QStringLiteral("&Comparar..."));
  Comparar1->setObjectName(QStringLiteral("Comparar1"));
  Comparar1->setStatusTip(QStringLiteral(
      "Poner lado a lado las cifras principales de dos corridas, con sus intervalos y su diferencia"));

  QMenu* ayuda = menu("&?", "?");
  N2 = ayuda->menuAction();
  AcercadeVADRO1 = accion(ayuda, "&Acerca de VADRO", "Acerca de VADRO");

  // Three entries with no object behind them; they hold their places at the end of the list.
  comps_.Agrega(nullptr, T::NoVisual);  // OpenInput
  comps_.Agrega(nullptr, T::NoVisual);  // SaveInput
  comps_.Agrega(nullptr, T::NoVisual);  // OpenResult

  // The method is called inside Comando, so an exception from a command ends in a message and not
  // in Qt's event loop. The bool that `triggered` carries is dropped.
  auto conecta = [this](QAction* a, void (TForm1::*f)()) {
    connect(a, &QAction::triggered, this, [this, f] { Comando([this, f] { (this->*f)(); }); });
  };
  conecta(Nuevo1, &TForm1::Nuevo1Click);
  conecta(Modificar1, &TForm1::Modificar1Click);
  conecta(Abrir1, &TForm1::Abrir1Click);
  conecta(Guardar1, &TForm1::Guardar1Click);
  conecta(Salir1, &TForm1::Salir1Click);
  conecta(Temporales1, &TForm1::Temporales1Click);
  conecta(Pordefecto1, &TForm1::Pordefecto1Click);
  conecta(Minmax, &TForm1::MinmaxClick);
  conecta(Calibrar1, &TForm1::Calibrar1Click);
  conecta(Abrirsalida1, &TForm1::Abrirsalida1Click);
  conecta(Repeticiones1, &TForm1::Repeticiones1Click);
  conecta(Correr2, &TForm1::Correr2Click);
  conecta(Semilla1, &TForm1::Semilla1Click);
  conecta(Leersalida1, &TForm1::Leersalida1Click);
  conecta(ltimaejecucin1, &TForm1::ltimaejecucin1Click);
  conecta(Exportar1, &TForm1::Exportar1Click);
  conecta(Graficos1, &TForm1::Graficos1Click);
  conecta(Estudio1, &TForm1::Estudio1Click);
  conecta(Sitios1, &TForm1::Sitios1Click);
  conecta(AbrirEstudio1, &TForm1::AbrirEstudio1Click);
  conecta(Comparar1, &TForm1::Comparar1Click);
  conecta(AcercadeVADRO1, &TForm1::AcercadeVADRO1Click);
  // `triggered` only: setting the tick from a configuration file runs no command.
  connect(SimAnimM, &QAction::triggered, this, &TForm1::SimAnimMClick);
}

// The animation's speed chosen before a run, as its spin edit chooses it during one.
void TForm1::CreaMenuVelocidad(QMenu* correr) {
  Velocidad1 = correr->addMenu(QStringLiteral("&Velocidad de animación"));
  Velocidad1->setObjectName(QStringLiteral("Velocidad1"));
  Velocidad1->menuAction()->setStatusTip(
      QStringLiteral("Velocidad de la simulación animada: 0 la más lenta, 6 la más rápida"));
  // The group is exclusive, so choosing one speed takes the tick off the one before.
  auto* grupo = new QActionGroup(Velocidad1);
  for (int v = 0; v <= 6; ++v) {
    // The texts are "&0  (mínima)", "&1" to "&5" and "&6  (máxima)", with the digit as the access
    // key.
    const QString texto = v == 0   ? QStringLiteral("&0  (mínima)")
                          : v == 6 ? QStringLiteral("&6  (máxima)")
                                   : QStringLiteral("&%1").arg(v);
    QAction* a = Velocidad1->addAction(texto);
    a->setCheckable(true);
    a->setData(v);
    grupo->addAction(a);
    // Sets the speed in the animation window and nothing else; storing and ticking are left to the
    // handler of velocidadCambiada. The window does not exist yet when the menu is built, but it
    // does by the time an item can be chosen.
    connect(a, &QAction::triggered, this, [this, v] { form3_->FijaVelocidad(v); });
  }
}

// The list's items are made once and only relabelled, so the one being
// chosen is never deleted under its own signal.
void TForm1::ActualizaRecientes() {
  // Empty at the first call alone, so the signals are connected once.
  if (Recientes1->actions().isEmpty()) {
    for (int i = 0; i < preferencias::kMaxRecientes; ++i) {
      QAction* a = Recientes1->addAction(QString());
      connect(a, &QAction::triggered, this, [this, a] {
        // The path is copied out first, because opening a file may reorder the list and give this
        // item another path.
        const QString ruta = a->data().toString();
        Comando([&] { AbreReciente(ruta); });
      });
    }
  }
  const QStringList l = preferencias::Recientes();
  const QList<QAction*> items = Recientes1->actions();
  for (int i = 0; i < items.size(); ++i) {
    QAction* a = items[i];
    // Past the end of the list this gives an empty path, and the item is hidden below. With two
    // files remembered, items 3 to 6 are hidden.
    const QString ruta = l.value(i);
    a->setText(QStringLiteral("&%1  %2").arg(i + 1).arg(QFileInfo(ruta).fileName()));
    a->setStatusTip(ruta);
    a->setData(ruta);
    a->setVisible(i < l.size());
  }
  Recientes1->setEnabled(!l.isEmpty());
}

void TForm1::MuestraActual() {
  // The constructor's loads call this through Comando before the animation window exists, so the
  // initial speed stands in until then. The fixed seed is passed on just while semillaFijada is
  // set; otherwise the panel says that the clock will give it.
  Actual->Muestra(cfg_, form3_ ? form3_->Velocidad() : preferencias::kVelocidadInicial, ultimaSemilla_,
                  ctl_.semillaFijada ? std::optional<uint32_t>(ctl_.semillaCorrida) : std::nullopt);
}

void TForm1::CreaTeclas() {
  // Shift+F1 writes the hints of the registered components to form1.hnt, and Shift+F2 their
  // captions to form1.cap. Both run through Comando, so a file that cannot be written gives a
  // message.
  auto volcado = [this](const QKeySequence& k, bool hints) {
    auto* s = new QShortcut(k, this);
    s->setContext(Qt::WindowShortcut);
    connect(s, &QShortcut::activated, this, [this, hints] {
      Comando([&] {
        if (hints)
          VolcarHints(comps_, 0, "form1.hnt");
        else
          VolcarCaps(comps_, 0, "form1.cap");
      });
    });
  };
  volcado(QKeySequence(Qt::SHIFT | Qt::Key_F1), true);
  volcado(QKeySequence(Qt::SHIFT | Qt::Key_F2), false);
}

// Runs f at once, before returning, so callers may capture their locals by reference. The panel is
// refreshed after a failure as well, since the command may have changed the configuration before
// it failed.
template <class F>
void TForm1::Comando(F&& f) {
  try {
    f();
  } catch (const FalloEstandar& e) {
    ui_->ErrorEstandar(e.what());
  } catch (const std::exception& e) {
    // Nothing may leave a command through the event loop; the window goes on.
    ui_->ErrorEstandar(e.what());
  }
  MuestraActual();
}

bool TForm1::event(QEvent* e) {
  switch (e->type()) {
    case QEvent::StatusTip:
      // The hint of the control under the pointer or of the highlighted menu item.
      StatusLine->setText(static_cast<QStatusTipEvent*>(e)->tip());
      // Stops here, so QMainWindow does not handle the hint itself. An empty tip clears the line.
      return true;
    case QEvent::WindowActivate:
      if (!acercaMostrado_) {
        // Set before the box is shown: closing the box activates this window again, which would
        // otherwise open it a second time.
        acercaMostrado_ = true;
        MuestraAcerca();
      }
      break;
    default:
      break;
  }
  return QMainWindow::event(e);
}

void TForm1::closeEvent(QCloseEvent* e) {
  // The run holds the thread below this window; it must end first
  // (Detener, then Terminar or Interrumpir).
  if (enCorrida_) {
    e->ignore();
    return;
  }
  // The close box asks as Datos > Salir does: an unsaved set-up is not lost
  // by one click.
  if (!salirConfirmado_) {
    // Starts as false, so if asking the question fails, the window stays open. salirConfirmado_
    // skips the question when the answer has already been given.
    bool si = false;
    Comando([&] { si = ui_->Mensaje(kMsgSalir, 'C') == Boton::Si; });
    if (!si) {
      e->ignore();
      return;
    }
  }
  // Reached once the close is certain; a refusal above leaves the animation window as it was.
  if (form3_) form3_->hide();
  QMainWindow::closeEvent(e);
}

// The window is enabled again when a dialog or the viewer closes: whatever
// it accepted shows at once.
void TForm1::changeEvent(QEvent* e) {
  QMainWindow::changeEvent(e);
  // Goes on just for the change from disabled to enabled.
  if (e->type() != QEvent::EnabledChange || !isEnabled()) return;
  if (Actual) MuestraActual();
  if (!alEmpezar_.isEmpty() && acercaMostrado_) {
    // Once the About box's own close has run to its end.
    QTimer::singleShot(0, this, [this] {
      // Checked again because things may have changed before the timer fires: the file may have
      // been opened already, or the window disabled by another dialog.
      if (alEmpezar_.isEmpty() || !isEnabled() || (acerca_ && acerca_->isVisible())) return;
      // Emptied before opening, because opening may disable and enable this window again, and the
      // file must be opened once.
      const QString archivo = std::exchange(alEmpezar_, QString());
      Comando([&] { AbreArchivoConfig(archivo); });
    });
  }
}

void TForm1::AbreAlEmpezar(const QString& archivo) {
  // Stores the name and opens nothing. changeEvent opens the file after the About box has closed,
  // so this must be called before that moment.
  alEmpezar_ = archivo;
}

void TForm1::Estado(const QString& texto) {
  StatusLine->setText(texto);
}

void TForm1::HabilitarMenus(bool si) {
  // Disabling the five top menus puts their items out of reach together, without touching the
  // items' own enabled state.
  for (QAction* a : {Entrada1, Parmetros1, Correr1, Resultados1, N2}) a->setEnabled(si);
  // A run disables the menus while it lasts; it has taken its seed by the end.
  if (!si && enCorrida_) huboCorrida_ = true;
  if (si) MuestraActual();
}

void TForm1::MarcaAnimacion(bool si) {
  // The tick and cfg_.SimAnim are changed together, here and in SinAnimacion, so the menu shows
  // what the next run will do.
  SimAnimM->setChecked(si);
  cfg_.SimAnim = si;
  MuestraActual();
}

void TForm1::FijaRepeticiones(int n) {
  SNrep->setValue(n);
  // Read back from the spin box, which has brought n into 1 to 999: 1200 is stored as 999 and 0 as
  // 1. The result fits int16_t whatever n was.
  cfg_.NRep = static_cast<int16_t>(SNrep->value());
  MuestraActual();
}

void TForm1::PonCursor(Cursor c) {
  for (QWidget* w : {static_cast<QWidget*>(this), static_cast<QWidget*>(form3_.get()),
                     static_cast<QWidget*>(Pantalla_rep)}) {
    // The animation window may not have been made yet.
    if (!w) continue;
    if (c == Cursor::Reloj)
      w->setCursor(Qt::WaitCursor);
    else
      w->unsetCursor();
  }
}

void TForm1::MuestraAcerca() {
  // The window stays disabled until the box's closeEvent enables it, and that in turn starts the
  // opening of the file kept in alEmpezar_.
  setEnabled(false);
  acerca_ = new TAboutBox(this, *ui_);
  acerca_->show();
}

// Answers the animation window's signal. Animation is turned off in the menu and in the
// configuration, so it stays off for later runs too, and the number of the current run is shown on
// the run panel.
void TForm1::SinAnimacion() {
  SimAnimM->setChecked(false);
  cfg_.SimAnim = false;
  Pantalla_rep->AbrePanelCorrida();
  Pantalla_rep->MuestraCorrida(ctl_.NCorrida);
}

std::optional<QString> TForm1::Elige(const DialogoArchivo& d, const QString& inicial) {
  // With no chooser set, the answer is the same as when the user cancels.
  return elegir_ ? elegir_(this, d, inicial) : std::nullopt;
}

// Serves the chart and study windows, which name what they need by a short key. "abrir" asks for
// an existing study table; the keys in kClases ask for a name to save under and double as the file
// extension. With "png" the dialog is titled "Guardar el gráfico como PNG" and offers the
// extension png.
std::optional<QString> TForm1::EligeArchivoDe(QWidget* padre, const QString& formato,
                                              const QString& inicial) {
  struct Clase {
    const char* formato;
    const char* titulo;
    const char* nombre;
  };
  static const Clase kClases[] = {
      {"pdf", "Guardar el informe como PDF", "Documentos PDF"},
      {"png", "Guardar el gráfico como PNG", "Imágenes PNG"},
      {"svg", "Guardar el gráfico como SVG", "Dibujos SVG"},
      {"csv", "Guardar la tabla del estudio", "Tablas CSV"},
      {"json", "Guardar los resultados del estudio", "Resultados JSON"},
  };
  if (formato == QLatin1String("abrir")) {
    DialogoArchivo d;
    d.titulo = QStringLiteral("Abrir la tabla de un estudio");
    d.extension = QStringLiteral("csv");
    d.filtros = {QStringLiteral("Tablas CSV (*.csv)"), QStringLiteral("Todos los archivos (*)")};
    // Called directly and not through EligeParaGuardar, since opening replaces nothing and needs
    // no question.
    return elegir_ ? elegir_(padre, d, inicial) : std::nullopt;
  }
  for (const Clase& c : kClases)
    if (formato == QLatin1String(c.formato))
      return EligeParaGuardar(
          padre, DialogoGuardarComo(QString::fromUtf8(c.titulo), QString::fromUtf8(c.nombre), formato),
          inicial);
  // An unknown key looks to the caller like a cancelled dialog.
  return std::nullopt;
}

// Takes the description by value so that it can add the replacement question to its own copy. The
// question goes through ui_, like the program's other messages, and just a Sí lets the file be
// replaced.
std::optional<QString> TForm1::EligeParaGuardar(QWidget* padre, DialogoArchivo d, const QString& inicial) {
  d.confirmaReemplazo = [this](const QString& ruta) {
    return ui_->Mensaje(kMsgReemplazarArchivo, 'C', ruta.toUtf8().toStdString()) == Boton::Si;
  };
  return elegir_ ? elegir_(padre, d, inicial) : std::nullopt;
}

}  // namespace vadro
