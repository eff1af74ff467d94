#pragma once
// The desktop program's run view: the main window's menus and cursor during
// a run, the run monitor, the animation window, and the poll that lets the
// window system in between the events of a run.
#include <QElapsedTimer>

#include "engine/vista.h"

namespace vadro {

class TForm1;
class TForm3;

class VistaQt : public MonitorCorrida, public SondeoCorrida, public AnimacionCorrida {
 public:
  explicit VistaQt(TForm1& principal);
  void FijaAnimacion(TForm3* f3) { form3_ = f3; }

  void HabilitarMenus(bool si) override;
  void PonCursor(Cursor c) override;

  void AbrePanelCorrida() override;
  void CierraPanelCorrida() override;
  void RepintaPanelCorrida() override;
  void MuestraCorrida(int n) override;
  void MuestraTiempo(long segundos) override;

  void ProcesaEventos() override;
  void AtiendeUsuario() override;
  void EsperaEventos() override;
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
  TForm3* form3_ = nullptr;
  QElapsedTimer desdeSondeo_;
  unsigned llamadas_ = 0;
  int msEntreSondeos_ = kMsEntreSondeos;
};

}  // namespace vadro
