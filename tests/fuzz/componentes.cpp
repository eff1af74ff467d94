// Hint and caption lines over any content, applied to a window of a few
// components of mixed kinds: only components that exist and take the text
// are touched, every text is UTF-8 of at most 255 characters, and captions
// of plain ASCII survive a dump read back.
#include "text/componentes.h"

#include <cstdint>
#include <string>
#include <vector>

#include "common/codificacion.h"
#include "comun.h"
#include "text/lineas.h"

namespace {

using vadro::fuzz::Exige;

size_t Caracteres(std::string_view s) {
  size_t n = 0;
  for (char c : s) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return n;
}

void RevisaTexto(std::string_view t) {
  Exige(vadro::EsUtf8Valido(t), "texto que no es UTF-8", t);
  Exige(Caracteres(t) <= vadro::kMaxTextoLinea, "texto de más de 255 caracteres", t);
}

// Every third component takes no hint (a label), every other one no caption.
class Ventana : public vadro::ListaComponentes {
 public:
  explicit Ventana(int n) : hint_(static_cast<size_t>(n)), cap_(static_cast<size_t>(n)) {}
  int Cuenta() const override { return static_cast<int>(hint_.size()); }
  bool AceptaHint(int i) const override { return i % 3 != 2; }
  bool AceptaCaption(int i) const override { return i % 2 == 0; }
  std::string Hint(int i) const override { return hint_.at(static_cast<size_t>(i)); }
  void FijaHint(int i, std::string_view t) override {
    Exige(i >= 0 && i < Cuenta() && AceptaHint(i), "hint de un componente que no lo admite");
    RevisaTexto(t);
    hint_.at(static_cast<size_t>(i)) = std::string(t);
  }
  std::string Caption(int i) const override { return cap_.at(static_cast<size_t>(i)); }
  void FijaCaption(int i, std::string_view t) override {
    Exige(i >= 0 && i < Cuenta() && AceptaCaption(i), "caption de un componente que no lo admite");
    RevisaTexto(t);
    cap_.at(static_cast<size_t>(i)) = std::string(t);
  }
  std::string TituloVentana() const override { return titulo_; }
  void FijaTituloVentana(std::string_view t) override {
    RevisaTexto(t);
    titulo_ = std::string(t);
  }

  bool Ascii() const {
    auto ascii = [](const std::string& s) {
      for (char c : s)
        if (c < 0x20 || c > 0x7E) return false;
      return true;
    };
    for (const std::string& c : cap_)
      if (!ascii(c)) return false;
    return ascii(titulo_);
  }
  bool MismosCaptions(const Ventana& o) const { return cap_ == o.cap_ && titulo_ == o.titulo_; }

 private:
  std::vector<std::string> hint_, cap_;
  std::string titulo_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t n) {
  using namespace vadro;
  if (n < 2) return 0;
  // The first two bytes choose the window's size and digit; the rest is the file.
  const int cuenta = datos[0] % 64;
  const int digito = datos[1] % 10;
  const std::string_view contenido = fuzz::Texto(datos + 2, n - 2);
  Ventana v(cuenta);
  AplicaHints(v, digito, contenido);
  AplicaCaps(v, digito, contenido);
  // A hint dump read back as a hint file is just as valid.
  Ventana h(cuenta);
  AplicaHints(h, digito, TextoVolcadoHints(v, digito));
  if (v.Ascii()) {
    Ventana c(cuenta);
    const std::string volcado = TextoVolcadoCaps(v, digito);
    AplicaCaps(c, digito, volcado);
    fuzz::Exige(c.MismosCaptions(v), "los captions volcados no se releen igual", volcado);
  }
  return 0;
}
