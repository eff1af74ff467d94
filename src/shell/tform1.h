#pragma once
// The main window: the menus through which every task starts, the status line
// with the current hint, the repetitions panel and the run monitor. It owns
// the run control and decides from ConfigValida which commands may run.
#include <QAction>
#include <QActionGroup>
#include <QFrame>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <memory>

#include "animation/monitor.h"
#include "controls/componentesqt.h"
#include "engine/motor.h"
#include "engine/vista.h"
#include "model/datosparadero.h"
#include "results/exportar.h"
#include "run/ejecutar.h"
#include "shell/elegirarchivo.h"
#include "shell/panelactual.h"
#include "text/interfaz.h"

class QDialog;

namespace vadro {

class InterfazQt;
class VistaQt;
class TAboutBox;
class TForm3;

class TForm1 : public QMainWindow {
  Q_OBJECT
 public:
  // `respuestas`, when given, shows the messages and failures instead of
  // message boxes (tests answer them from a script); everything else the
  // run shows still goes to these windows.
  explicit TForm1(Configuracion& cfg, Interfaz* respuestas = nullptr);
  ~TForm1() override;

  Interfaz& Ui();
  VistaQt& Vista();
  Configuracion& Cfg() { return cfg_; }
  ControlCorrida& Control() { return ctl_; }
  ComponentesQt& Componentes() { return comps_; }
  TForm3* Form3() { return form3_.get(); }
  TAboutBox* Acerca();  // the open About box, or nullptr
  // A configuration named on the command line (a file manager's "open
  // with"): opened as Datos > Abrir would, once the About box has closed.
  void AbreAlEmpezar(const QString& archivo);
  bool AcercaMostrado() const { return acercaMostrado_; }
  bool EnCorrida() const { return enCorrida_; }
  // The name OpenResult holds: the last one chosen or offered by the run.
  const QString& NombreOpenResult() const { return nombreOpenResult_; }
  // The results of the last run that wrote its report, or nullptr.
  const CorridaExportable* UltimaCorrida() const { return ultimaCorrida_.get(); }
  void FijaElegirArchivo(ElegirArchivo f) { elegir_ = std::move(f); }

  // What the run and the commands show on this window.
  void Estado(const QString& texto);
  // Brings the display of what is current up to date (the configuration,
  // results file, repetitions, animation and the last run's seed).
  void MuestraActual();
  void HabilitarMenus(bool si);
  void MarcaAnimacion(bool si);
  void FijaRepeticiones(int n);
  void PonCursor(Cursor c);

  // Components, in the order of the hint and caption files.
  QFrame* Panel1;
  QLabel* Label1;
  QSpinBox* SNrep;
  QPushButton* Button1;
  QLabel* StatusLine;
  PantallaRep* Pantalla_rep;
  QMenuBar* MainMenu1;
  QAction *Entrada1, *Nuevo1, *Modificar1, *Abrir1, *Guardar1, *N1, *Salir1;
  QAction *Parmetros1, *Temporales1, *N3, *Pordefecto1, *Minmax;
  QAction *Correr1, *Abrirsalida1, *SimAnimM, *Repeticiones1, *Correr2;
  QAction* Semilla1;
  QAction* Estudio1 = nullptr;  // not in the hint and caption files' list either
  QAction* Sitios1 = nullptr;   // nor this
  QAction* AbrirEstudio1 = nullptr;
  QAction* Comparar1 = nullptr;  // nor this
  QAction *Resultados1, *Leersalida1, *ltimaejecucin1;
  QAction* Exportar1;
  QAction* Graficos1;  // not in the component list either
  QAction *N2, *AcercadeVADRO1;
  QAction* Calibrar1 = nullptr;  // not in the hint and caption files' list
  // Not among the numbered components either (the hint and caption files
  // keep their numbers): the recent files under Datos, the speed under
  // Ejecutar, and the display of what is current.
  QMenu* Recientes1 = nullptr;
  QMenu* Velocidad1 = nullptr;
  PanelActual* Actual = nullptr;

 protected:
  bool event(QEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void changeEvent(QEvent* e) override;

 private:
  void CreaPanelRepeticiones(QWidget* area);
  void CreaMenus();
  void CreaTeclas();
  void CreaMenuVelocidad(QMenu* correr);
  void ActualizaRecientes();
  // Open with the file already chosen (the dialog's, or a recent one).
  void AbreArchivoConfig(const QString& nombre);
  void AbreReciente(const QString& nombre);

  // Runs a command; a failure abandons it with its standard wording.
  template <class F>
  void Comando(F&& f);

  void Nuevo1Click();
  void Modificar1Click();
  void Abrir1Click();
  void Guardar1Click();
  void Salir1Click();
  void Temporales1Click();
  void Pordefecto1Click();
  void MinmaxClick();
  void Calibrar1Click();
  void Abrirsalida1Click();
  void SimAnimMClick(bool marcado);
  void Repeticiones1Click();
  void Button1Click();
  void Correr2Click();
  void Semilla1Click();
  void Leersalida1Click();
  void ltimaejecucin1Click();
  void Exportar1Click();
  void Graficos1Click();
  void Estudio1Click();
  void Sitios1Click();
  void AbrirEstudio1Click();
  void Comparar1Click();
  void AcercadeVADRO1Click();

  void EjecutaCorrida(const std::string& archivo, bool anexar);
  // The results file offered when one is chosen: the one in use, else one
  // named after the configuration (its file, else its identification).
  QString ResultadosSugeridos() const;
  // Another configuration comes in: a results file chosen for the one before
  // is not carried over to it.
  // A data dialog cancelled leaves the status line as it was before it
  // opened (`antes`): the notices its fields gave went with their values.
  void EstadoSiCancela(QDialog* d, const QString& antes);
  void OlvidaResultadosAjenos();
  // The results file in use was chosen (or written) for this configuration.
  void ResultadosParaEstaConfig();
  void VerResultados(const QString& ruta, bool alUltimo = false);
  void MuestraAcerca();
  void SinAnimacion();
  std::optional<QString> Elige(const DialogoArchivo& d, const QString& inicial);
  // A save dialog over `padre` that asks 00060 before it takes an existing file.
  std::optional<QString> EligeParaGuardar(QWidget* padre, DialogoArchivo d, const QString& inicial);
  // The same for a file of a format: pdf, png, svg, csv or json.
  std::optional<QString> EligeArchivoDe(QWidget* padre, const QString& formato, const QString& inicial);

  Configuracion& cfg_;
  std::unique_ptr<InterfazQt> ui_;
  std::unique_ptr<VistaQt> vista_;
  ControlCorrida ctl_;
  ComponentesQt comps_;
  std::unique_ptr<TForm3> form3_;
  QPointer<TAboutBox> acerca_;
  QString alEmpezar_;  // the command line's configuration, not opened yet
  ElegirArchivo elegir_;
  QString nombreOpenResult_;
  std::unique_ptr<CorridaExportable> ultimaCorrida_;
  bool acercaMostrado_ = false;
  bool enCorrida_ = false;
  bool salirConfirmado_ = false;           // Datos > Salir asked already
  bool huboCorrida_ = false;               // a run has started: it has taken its seed
  std::optional<uint32_t> ultimaSemilla_;  // the seed of the last run
  bool resultadosDeConfig_ = false;        // ArchRes was chosen with a configuration in use
};

// What the status line says once a run is over.
QString TextoFinCorrida(FinEjecucion fin, const QString& archivo, uint32_t semilla);

// A path as the file functions take it (the system's 8-bit file names).
std::string RutaLocal(const QString& ruta);

}  // namespace vadro
