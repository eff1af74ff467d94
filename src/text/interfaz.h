#pragma once
// How the core talks to the user. The engine, the generation, the report and
// the file readers ask questions, show progress, draw the animation and poll the
// user's requests through this one interface. Three programs implement it: the
// Qt windows, the batch runner's console and the tests' recorder.
//
// Every operation has a harmless default, so an implementation overrides only
// what it shows. The request flags themselves live in the engine state; the
// windows set them from their buttons.
#include <string>
#include <string_view>

namespace vadro {

struct Motor;

// The button a message box was answered with; Ninguno when nothing was shown
// (message file or code missing).
enum class Boton { Ninguno = 0, OK, Si, No, Cancelar };

enum class Cursor { Normal, Reloj };

// What RotuloSitio writes under a berth.
enum class Rotulo { Final, Espera, Blanco };

class Interfaz {
 public:
  virtual ~Interfaz() = default;

  // --- Messages ---------------------------------------------------------
  // Shows message `codigo` (five characters) of kind E, I, C or Q from the
  // message file, with `detalle` (the values it speaks of) on a line of its
  // own after the text. The default follows the lookup rules of the message
  // file and calls Caja / ErrorSimple; tests override it to answer from a script.
  virtual Boton Mensaje(std::string_view codigo, char tipo, std::string_view detalle = {});
  // A modal box of the kind (caption, icon and buttons of E/I/C/Q) with the
  // text; returns the button pressed.
  virtual Boton Caja(std::string_view texto, char tipo) {
    (void)texto, (void)tipo;
    return Boton::Ninguno;
  }
  // A simple error dialog with an OK button (texts that are not in the
  // message file: the two fixed texts of a missing file or code).
  virtual void ErrorSimple(std::string_view texto) { (void)texto; }
  // The box of a standard failure ("File not found", "Range check error" ...).
  virtual void ErrorEstandar(std::string_view texto) { ErrorSimple(texto); }
  // The main window's status line.
  virtual void Estado(std::string_view texto) { (void)texto; }

  // Where Mensaje reads the messages from (a resolved path of VADRO.MSG).
  void FijarArchivoMensajes(std::string ruta) { archivoMensajes_ = std::move(ruta); }
  const std::string& ArchivoMensajes() const { return archivoMensajes_; }

  // --- Main window --------------------------------------------------------
  virtual void TituloPrincipal(std::string_view texto) { (void)texto; }
  virtual void HabilitarMenus(bool si) { (void)si; }
  // The animation menu item's tick and the repetitions spin edit, set when a
  // configuration file is read.
  virtual void MarcaAnimacion(bool si) { (void)si; }
  virtual void FijaRepeticiones(int n) { (void)n; }

  // --- Run monitor --------------------------------------------------------
  virtual void AbrePanelCorrida() {}
  virtual void CierraPanelCorrida() {}
  virtual void RepintaPanelCorrida() {}
  virtual void MuestraCorrida(int n) { (void)n; }
  virtual void MuestraTiempo(long segundos) { (void)segundos; }
  virtual void PonCursor(Cursor c) { (void)c; }

  // --- Run-control poll ---------------------------------------------------
  // Handles the pending user-interface messages once (button clicks run here).
  virtual void ProcesarEventos() {}
  // While paused: waits for and handles the next user-interface messages.
  // An implementation without a user returns at once, so a pause it cannot
  // end must be ended by the caller.
  virtual void EsperarEventos() {}
  // True when a person can answer a pause (the windows); the batch runner has
  // no one to press Continuar.
  virtual bool HayUsuario() const { return false; }

  // --- Animation (drawn only while the engine's animation is on) ----------
  virtual void ModoBotones(std::string_view modo) { (void)modo; }
  virtual void DibujaParadero(const Motor& m) { (void)m; }
  virtual void CierraAnimacion() {}
  // Whether a repaint of the animation window redraws the stop (RepintaAnim).
  virtual void FijaRepintaAnim(bool si) { (void)si; }
  virtual void DibujaSemaforos(const Motor& m, double t) { (void)m, (void)t; }
  virtual void RelojAnim(int x, int y, long segundos) { (void)x, (void)y, (void)segundos; }
  virtual void ResumenAnim(const Motor& m) { (void)m; }
  virtual void DibujaSitios(const Motor& m) { (void)m; }
  virtual void DibujaSalida(const Motor& m) { (void)m; }
  virtual void DibujaCola(const Motor& m) { (void)m; }
  virtual void BorraCola(const Motor& m) { (void)m; }
  virtual void MueveBus(const Motor& m, int bus, int k, char carril, int modo) {
    (void)m, (void)bus, (void)k, (void)carril, (void)modo;
  }
  virtual void BorraBus(const Motor& m, int k, char carril, bool desplazado) {
    (void)m, (void)k, (void)carril, (void)desplazado;
  }
  virtual void RotuloSitio(const Motor& m, int k, Rotulo r) { (void)m, (void)k, (void)r; }
  virtual void MuestraPuertas(const Motor& m, int k, int tipo) { (void)m, (void)k, (void)tipo; }
  virtual void SaleBus(const Motor& m, int bus, int k, char carril) {
    (void)m, (void)bus, (void)k, (void)carril;
  }

 private:
  std::string archivoMensajes_ = "VADRO.MSG";
};

// An interface that shows nothing and answers nothing.
class InterfazMuda : public Interfaz {};

}  // namespace vadro
