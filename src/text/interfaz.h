#pragma once
// How the core speaks to the user: the messages by code, the standard
// failures and the status line, which the file readers, the checks, the
// generation and the engine all need. Three programs implement it: the Qt
// windows, the console of the programs without windows and the tests'
// recorder. What a run shows while it goes is the run view, beside the engine.
//
// Every operation has a harmless default, so an implementation overrides only
// what it shows.
#include <string>
#include <string_view>

namespace vadro {

// The button a message box was answered with; Ninguno when nothing was shown
// (message file or code missing).
enum class Boton { Ninguno = 0, OK, Si, No, Cancelar };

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
  void FijaArchivoMensajes(std::string ruta) { archivoMensajes_ = std::move(ruta); }
  const std::string& ArchivoMensajes() const { return archivoMensajes_; }

  // --- Main window --------------------------------------------------------
  virtual void TituloPrincipal(std::string_view texto) { (void)texto; }
  // The animation menu item's tick and the repetitions spin edit, set when a
  // configuration file is read.
  virtual void MarcaAnimacion(bool si) { (void)si; }
  virtual void FijaRepeticiones(int n) { (void)n; }

 private:
  std::string archivoMensajes_ = "VADRO.MSG";
};

// An interface that shows nothing and answers nothing.
class InterfazMuda : public Interfaz {};

}  // namespace vadro
