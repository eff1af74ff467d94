#pragma once
// Hints and captions by window and component number. Every window keeps one
// ordered list of its components (controls, and in the main window its menu
// items) in the order of its design; the hint and caption files and the dumps
// address components by their 0-based index in that list.
#include <string>
#include <string_view>

namespace vadro {

class Interfaz;

class ListaComponentes {
 public:
  virtual ~ListaComponentes() = default;
  virtual int Cuenta() const = 0;
  // Whether component i can carry a hint (a control, or a menu item of the
  // main window), and whether a caption line may set its caption (labels,
  // buttons and the kinds the window allows).
  virtual bool AceptaHint(int i) const = 0;
  virtual bool AceptaCaption(int i) const = 0;
  // Texts in UTF-8.
  virtual std::string Hint(int i) const = 0;
  virtual void FijaHint(int i, std::string_view texto) = 0;
  virtual std::string Caption(int i) const = 0;
  virtual void FijaCaption(int i, std::string_view texto) = 0;
  virtual std::string TituloVentana() const = 0;
  virtual void FijaTituloVentana(std::string_view texto) = 0;
};

// Applies the lines of window `digito` of a hint file. A missing file shows
// message 00040 through ui; one that is there but cannot be read throws
// FalloEstandar. Lines of other windows, numbers at or beyond the count,
// components that take no hint and lines whose number field is not a number
// are skipped.
void CargarHints(ListaComponentes& lista, int digito, const std::string& rutaHnt, Interfaz& ui);
// The same for a caption file; a missing file is ignored. A number at or
// beyond the component count sets the window's caption.
void CargarCaps(ListaComponentes& lista, int digito, const std::string& rutaCap);

// The same rules over a file's content already read.
void AplicaHints(ListaComponentes& lista, int digito, std::string_view contenido);
void AplicaCaps(ListaComponentes& lista, int digito, std::string_view contenido);

// The dump files' contents (8-bit text, CR LF), and writing them to a file in
// the working directory (throws FalloEstandar on a file error).
std::string TextoVolcadoHints(const ListaComponentes& lista, int digito);
std::string TextoVolcadoCaps(const ListaComponentes& lista, int digito);
void VolcarHints(const ListaComponentes& lista, int digito, const std::string& archivo);
void VolcarCaps(const ListaComponentes& lista, int digito, const std::string& archivo);

}  // namespace vadro
