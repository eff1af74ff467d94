#pragma once
// The ordered component list of a Qt window, for the hint and caption files
// and the dumps. Each window adds its widgets and menu items in the order of
// its design, right where it creates them.
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <set>
#include <vector>

#include "text/componentes.h"

namespace vadro {

class ComponentesQt : public ListaComponentes {
 public:
  enum class Tipo {
    Etiqueta,  // QLabel
    Boton,     // QAbstractButton other than a check box
    Casilla,   // QCheckBox
    Edicion,   // line edits, numeric edits, spin edits, text views
    Panel,     // QFrame/QGroupBox/QWidget containers, notebooks, radio groups
    ItemMenu,  // QAction of a menu
    NoVisual,  // file dialogs, the main menu itself: no hint, no caption
  };

  // `ventana` gets the caption of a line whose number is at or beyond the count.
  // `conCaption` lists the kinds whose caption a caption line may set.
  ComponentesQt(QWidget* ventana, std::set<Tipo> conCaption);

  // Adds the next component (a QWidget or a QAction; nullptr for a non-visual one).
  int Agrega(QObject* objeto, Tipo tipo);
  QObject* Objeto(int i) const;
  Tipo TipoDe(int i) const;

  int Cuenta() const override;
  bool AceptaHint(int i) const override;
  bool AceptaCaption(int i) const override;
  std::string Hint(int i) const override;
  void FijaHint(int i, std::string_view texto) override;
  std::string Caption(int i) const override;
  void FijaCaption(int i, std::string_view texto) override;
  std::string TituloVentana() const override;
  void FijaTituloVentana(std::string_view texto) override;

 private:
  struct Entrada {
    QPointer<QObject> objeto;
    Tipo tipo;
  };
  QPointer<QWidget> ventana_;
  std::set<Tipo> conCaption_;
  std::vector<Entrada> entradas_;
};

}  // namespace vadro
