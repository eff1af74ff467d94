#pragma once
// The animation window, which doubles as the results viewer. Created hidden at
// program start. During an animated run the main window's user interface
// forwards the drawing operations here; the buttons write their requests into
// the run control given with FijaControl.
//
// The picture is drawn into a backing image that the window shows, so every
// drawing step appears at once and a repaint brings back the whole picture.
#include <QImage>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

#include "animation/lienzo.h"
#include "controls/componentesqt.h"
#include "engine/motor.h"
#include "text/interfaz.h"

class QLabel;
class QPrinter;
class QPushButton;
class QSpinBox;

namespace vadro {

class TBigText;

class TForm3 : public QWidget {
  Q_OBJECT
 public:
  // `principal` is the main window: it places this window and is disabled
  // while it shows. It is not this window's Qt parent, since disabling a
  // parent disables its windows too.
  explicit TForm3(QWidget* principal);
  ~TForm3() override;

  // The run whose requests the buttons set (nullptr outside a run).
  void FijaControl(ControlCorrida* ctl);
  // Where a failure to write the hint dump is shown.
  void FijaInterfaz(Interfaz* ui) { ui_ = ui; }
  // The components of window 5, in design order, for the hint file.
  ComponentesQt& Componentes() { return *comps_; }

  // Results viewer: shows the CP437 file in the big text view. A file that
  // cannot be read hides the window again, enables the main window and
  // throws FalloEstandar. With `alUltimo` the view opens at the last report
  // of the file (runs append theirs), else at its top.
  void VerResultados(const QString& ruta, bool alUltimo = false);

  // The viewer's file as a PDF, or on a printer, laid out as printed pages
  // are (impresion.h). `elegir` names the PDF file (nothing: cancelled),
  // having asked before it offers an existing one; `inicial` is the name
  // offered.
  using ElegirPdf = std::function<std::optional<QString>(QWidget* padre, const QString& inicial)>;
  void FijaElegirPdf(ElegirPdf elegir) { elegirPdf_ = std::move(elegir); }
  // The lines shown, as they are written to the PDF or the printer.
  QStringList LineasVisor() const;
  // False when it could not be written (the failure has been shown).
  bool GuardaPdf(const QString& ruta);
  bool Imprime(QPrinter& impresora);

  // The animation operations, with the signatures of the user interface.
  void ModoBotones(std::string_view modo);
  void DibujaParadero(const Motor& m);
  void CierraAnimacion();
  void DibujaSemaforos(const Motor& m, double t);
  void RelojAnim(int x, int y, long segundos);
  void ResumenAnim(const Motor& m);
  void DibujaSitios(const Motor& m);
  void DibujaSalida(const Motor& m);
  void DibujaCola(const Motor& m);
  void BorraCola(const Motor& m);
  void MueveBus(const Motor& m, int bus, int k, char carril, int modo);
  void BorraBus(const Motor& m, int k, char carril, bool desplazado);
  void RotuloSitio(const Motor& m, int k, Rotulo r);
  void MuestraPuertas(const Motor& m, int k, int tipo);
  void SaleBus(const Motor& m, int bus, int k, char carril);

  // Shows what was drawn and waits in proportion to 6 - v (v = 6: no wait),
  // in slices with the window's events handled between them, so a click on
  // Detener is seen at once. A request made meanwhile ends this pause and
  // skips the next ones, so the event's drawing ends quickly and the run's
  // poll takes the request.
  void Pausa(int v);
  static constexpr int kMsPorPaso = 55;
  static constexpr int kMsRebanada = 10;
  // The run's poll clears the requests before it looks at the window's events:
  // those made during a pause are set again here, from the poll.
  void ReponPedidos();

  // The speed, also as the main window sets it before a run.
  void FijaVelocidad(int v);

  // Set while an animated repetition runs. The backing image already restores
  // the whole picture on every repaint, so the flag asks for nothing more.
  bool RepintaAnim() const;
  void FijaRepintaAnim(bool si);
  int Velocidad() const { return velocidad_; }

  TBigText* Memo1() const { return memo1_; }
  QPushButton* BotonCerrar() const { return BCerrar; }
  QPushButton* BotonPdf() const { return BPdf; }
  QPushButton* BotonImprimir() const { return BImprimir; }
  // The picture as drawn so far.
  const QImage& Imagen() const { return lienzo_.Imagen(); }

 signals:
  // Sin Animación was pressed: the main window unticks its animation item
  // and shows the run monitor.
  void sinAnimacion();
  // The window was closed (the main window is enabled again).
  void cerrada();
  // The speed changed (by its spin edit or FijaVelocidad).
  void velocidadCambiada(int v);

 protected:
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void keyReleaseEvent(QKeyEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void CreaControles();
  void ColocaControles();
  void ColocaSobrePrincipal(int menosAlto);
  void ColocaVisor();
  void DevuelvePrincipal();
  void FijaBotonCerrar(bool si);
  void Muestra();

  // The parts of the picture.
  void Geometria(const Motor& m);
  void DibujaEscena(const Motor& m);
  void DibujaBus(int x, char carril, int bus, int linic);
  void AnimaPuerta(int desde, int hasta, int paso, int k, int dx);
  bool SitioValido(int k) const { return k >= 0 && k <= nSitios_; }

  void BDetenerClick();
  void BContinuarClick();
  void BTerminarClick();
  void BInterrumpirClick();
  void BSinAnimacionClick();
  void CierraVisor();
  void BPdfClick();
  void BImprimirClick();

  QPointer<QWidget> principal_;
  ControlCorrida* ctl_ = nullptr;
  const Motor* motor_ = nullptr;  // the animated repetition, between DibujaParadero and CierraAnimacion
  Interfaz* ui_ = nullptr;
  std::unique_ptr<ComponentesQt> comps_;

  QPushButton* BDetener = nullptr;
  QPushButton* BTerminar = nullptr;
  QPushButton* BContinuar = nullptr;
  QPushButton* BInterrumpir = nullptr;
  QPushButton* BSinAnimacion = nullptr;
  QLabel* LVelocidad = nullptr;
  QSpinBox* SEVelocidad = nullptr;
  TBigText* memo1_ = nullptr;
  // The results viewer's.
  QPushButton* BCerrar = nullptr;
  QPushButton* BPdf = nullptr;
  QPushButton* BImprimir = nullptr;
  QString rutaVisor_;
  ElegirPdf elegirPdf_;

  Lienzo lienzo_;
  int velocidad_ = 3;
  // Requests made while a pause handled the window's events, for ReponPedidos.
  struct Pedidos {
    bool detener = false, terminar = false, interrumpir = false, sinAnim = false;
    bool Alguno() const { return detener || terminar || interrumpir || sinAnim; }
  };
  Pedidos enPausa_;
  bool pausando_ = false;
  bool repintaAnim_ = false;
  bool animando_ = false;
  bool visor_ = false;

  // PosSitio[0..6] and XSalida of the stop being drawn.
  int nSitios_ = 1;
  int PosSitio[kMaxSitios + 1] = {};
  int XSalida = 216;
};

// The first line of the last report in the view (0 when there is one).
int InicioUltimoInforme(const TBigText& t);

}  // namespace vadro
