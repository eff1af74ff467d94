/*
 * Passes what a run wants shown on to the windows: panel, cursor and menu calls go to the main
 * window and its repetitions panel, drawing calls to the animation form when one is set. Three
 * polling methods also let Qt deliver events while the run holds the thread, sharing one timer
 * that each restarts after delivery. Handlers run inside those polls, so window state can change
 * before they return.
 */
#include "shell/vistaqt.h"

#include <QCoreApplication>

#include "animation/tform3.h"
#include "shell/tform1.h"

namespace vadro {

VistaQt::VistaQt(TForm1& principal) : principal_(principal) {
  // The polls read elapsed(), which has no defined value until the timer is started. The window is
  // only stored here, so its widgets may be created later.
  desdeSondeo_.start();
}

void VistaQt::AbrePanelCorrida() {
  principal_.Pantalla_rep->AbrePanelCorrida();
}
void VistaQt::CierraPanelCorrida() {
  principal_.Pantalla_rep->CierraPanelCorrida();
}
void VistaQt::RepintaPanelCorrida() {
  principal_.Pantalla_rep->Refresca();
  // repaint() paints at once, without waiting for the event loop to get its turn.
  principal_.Pantalla_rep->repaint();
}
void VistaQt::MuestraCorrida(int n) {
  principal_.Pantalla_rep->MuestraCorrida(n);
}
void VistaQt::MuestraTiempo(long segundos) {
  principal_.Pantalla_rep->MuestraTiempo(segundos);
}
void VistaQt::PonCursor(Cursor c) {
  principal_.PonCursor(c);
}
void VistaQt::HabilitarMenus(bool si) {
  principal_.HabilitarMenus(si);
}

// Handing control to the window system costs far more than an event of the
// run, so it happens only every few milliseconds; without animation the clock
// is read only every 64 events.
void VistaQt::ProcesaEventos() {
  // Requests made during an animation step's pause, which the poll has just cleared.
  if (form3_) form3_->ReponPedidos();
  // While SimAnim is set the counter stands still and the clock is read on each call. Otherwise
  // calls 1 to 63 return here and the 64th goes on, since 64 & 63 is 0; unsigned wraparound keeps
  // that rhythm.
  if (!principal_.Control().SimAnim && (++llamadas_ & 63u) != 0) return;
  if (desdeSondeo_.elapsed() < msEntreSondeos_) return;
  principal_.Pantalla_rep->Refresca();
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  // Restarted after delivery, so time spent in handlers doesn't count towards the next interval.
  desdeSondeo_.restart();
}

// Same time limit as ProcesaEventos, but without the call counter or ReponPedidos.
void VistaQt::AtiendeUsuario() {
  if (desdeSondeo_.elapsed() < msEntreSondeos_) return;
  principal_.Pantalla_rep->Refresca();
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  desdeSondeo_.restart();
}

// No time limit here: with nothing pending, the call blocks until an event arrives, so the panel
// is refreshed first.
void VistaQt::EsperaEventos() {
  principal_.Pantalla_rep->Refresca();
  QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
  desdeSondeo_.restart();
}

void VistaQt::ModoBotones(std::string_view modo) {
  // form3_ is null until FijaAnimacion sets it, and until then the animation calls do nothing.
  if (form3_) form3_->ModoBotones(modo);
}
void VistaQt::DibujaParadero(const Motor& m) {
  if (form3_) form3_->DibujaParadero(m);
}
void VistaQt::CierraAnimacion() {
  if (form3_) form3_->CierraAnimacion();
}
void VistaQt::FijaRepintaAnim(bool si) {
  if (form3_) form3_->FijaRepintaAnim(si);
}
void VistaQt::DibujaSemaforos(const Motor& m, double t) {
  if (form3_) form3_->DibujaSemaforos(m, t);
}
void VistaQt::RelojAnim(int x, int y, long segundos) {
  if (form3_) form3_->RelojAnim(x, y, segundos);
}
void VistaQt::ResumenAnim(const Motor& m) {
  if (form3_) form3_->ResumenAnim(m);
}
void VistaQt::DibujaSitios(const Motor& m) {
  if (form3_) form3_->DibujaSitios(m);
}
void VistaQt::DibujaSalida(const Motor& m) {
  if (form3_) form3_->DibujaSalida(m);
}
void VistaQt::DibujaCola(const Motor& m) {
  if (form3_) form3_->DibujaCola(m);
}
void VistaQt::BorraCola(const Motor& m) {
  if (form3_) form3_->BorraCola(m);
}
void VistaQt::MueveBus(const Motor& m, int bus, int k, char carril, int modo) {
  if (form3_) form3_->MueveBus(m, bus, k, carril, modo);
}
void VistaQt::BorraBus(const Motor& m, int k, char carril, bool desplazado) {
  if (form3_) form3_->BorraBus(m, k, carril, desplazado);
}
void VistaQt::RotuloSitio(const Motor& m, int k, Rotulo r) {
  if (form3_) form3_->RotuloSitio(m, k, r);
}
void VistaQt::MuestraPuertas(const Motor& m, int k, int tipo) {
  if (form3_) form3_->MuestraPuertas(m, k, tipo);
}
void VistaQt::SaleBus(const Motor& m, int bus, int k, char carril) {
  if (form3_) form3_->SaleBus(m, bus, k, carril);
}

}  // namespace vadro
