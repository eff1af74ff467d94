#pragma once
// The user interface of the desktop program: message boxes, the main window's
// status line, menus and run monitor, the animation window, and the poll that
// lets the window system in between the events of a run.
#include <QElapsedTimer>

#include "text/interfaz.h"

namespace vadro {

class TForm1;
class TForm3;

class InterfazQt : public Interfaz {
 public:
  // `respuestas`: see TForm1.
  InterfazQt(TForm1& principal, Interfaz* respuestas);
  void FijaAnimacion(TForm3* f3) { form3_ = f3; }

  Boton Mensaje(std::string_view codigo, char tipo, std::string_view detalle = {}) override;
  Boton Caja(std::string_view texto, char tipo) override;
  void ErrorSimple(std::string_view texto) override;
  void ErrorEstandar(std::string_view texto) override;
  void Estado(std::string_view texto) override;

  void TituloPrincipal(std::string_view texto) override;
  void HabilitarMenus(bool si) override;
  void MarcaAnimacion(bool si) override;
  void FijaRepeticiones(int n) override;

  void AbrePanelCorrida() override;
  void CierraPanelCorrida() override;
  void RepintaPanelCorrida() override;
  void MuestraCorrida(int n) override;
  void MuestraTiempo(long segundos) override;
  void PonCursor(Cursor c) override;

  void ProcesarEventos() override;
  void EsperarEventos() override;
  bool HayUsuario() const override { return true; }

  void ModoBotones(std::string_view modo) override;
  void DibujaParadero(const Motor& m) override;
  void CierraAnimacion() override;
  void FijaRepintaAnim(bool si) override;
  void DibujaSemaforos(const Motor& m, double t) override;
  void RelojAnim(int x, int y, long segundos) override;
  void ResumenAnim(const Motor& m) override;
  void DibujaSitios(const Motor& m) override;
  void DibujaSalida(const Motor& m) override;
  void DibujaCola(const Motor& m) override;
  void BorraCola(const Motor& m) override;
  void MueveBus(const Motor& m, int bus, int k, char carril, int modo) override;
  void BorraBus(const Motor& m, int k, char carril, bool desplazado) override;
  void RotuloSitio(const Motor& m, int k, Rotulo r) override;
  void MuestraPuertas(const Motor& m, int k, int tipo) override;
  void SaleBus(const Motor& m, int bus, int k, char carril) override;

  // How long the poll lets a run go before it hands control to the window
  // system (a click takes effect at most this late); tests shorten it so
  // that even a short run sees their clicks.
  static constexpr int kMsEntreSondeos = 10;
  void FijaMsEntreSondeos(int ms) { msEntreSondeos_ = ms; }

 private:
  TForm1& principal_;
  Interfaz* respuestas_;
  TForm3* form3_ = nullptr;
  QElapsedTimer desdeSondeo_;
  unsigned llamadas_ = 0;
  int msEntreSondeos_ = kMsEntreSondeos;
};

}  // namespace vadro
