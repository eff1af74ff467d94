#pragma once
// A component list held in memory: a few controls, each able or not to carry
// a hint and a caption.
#include <cstdint>
#include <string>
#include <vector>

#include "text/componentes.h"

namespace vadro::prueba {

class ListaMemoria : public ListaComponentes {
 public:
  struct Componente {
    bool conHint;
    bool conCaption;
    std::string hint;
    std::string caption;
  };
  std::vector<Componente> c;
  std::string titulo;

  int Cuenta() const override { return static_cast<int>(c.size()); }
  bool AceptaHint(int i) const override { return c.at(Ind(i)).conHint; }
  bool AceptaCaption(int i) const override { return c.at(Ind(i)).conCaption; }
  std::string Hint(int i) const override { return c.at(Ind(i)).hint; }
  void FijaHint(int i, std::string_view t) override { c.at(Ind(i)).hint = t; }
  std::string Caption(int i) const override { return c.at(Ind(i)).caption; }
  void FijaCaption(int i, std::string_view t) override { c.at(Ind(i)).caption = t; }
  std::string TituloVentana() const override { return titulo; }
  void FijaTituloVentana(std::string_view t) override { titulo = t; }

  std::vector<std::string> Hints() const {
    std::vector<std::string> v;
    for (const auto& k : c) v.push_back(k.hint);
    return v;
  }
  std::vector<std::string> Captions() const {
    std::vector<std::string> v;
    for (const auto& k : c) v.push_back(k.caption);
    return v;
  }

 private:
  // at() turns an index the loaders should never pass into a test failure.
  static size_t Ind(int i) { return i < 0 ? SIZE_MAX : static_cast<size_t>(i); }
};

// Four components: a label (caption, hint), an edit (hint only), a panel
// (neither) and a button (caption, hint).
inline ListaMemoria ListaDePrueba() {
  ListaMemoria l;
  l.c = {{true, true, "h0", "c0"},
         {true, false, "h1", "c1"},
         {false, false, "h2", "c2"},
         {true, true, "h3", "c3"}};
  l.titulo = "Ventana";
  return l;
}

}  // namespace vadro::prueba
