#pragma once
// The edit used for every number typed in the dialogs. It lets only a number
// be typed and, when the focus leaves it, turns the text into a value inside
// its limits written in a normalised form; so a field the user has visited
// always holds a valid number. Text set from code is neither filtered nor
// normalised.
#include <QLineEdit>

namespace vadro {

class Interfaz;

class TNumEdit : public QLineEdit {
  Q_OBJECT

 public:
  explicit TNumEdit(QWidget* parent = nullptr);

  long MinValue() const { return min_; }
  long MaxValue() const { return max_; }
  void FijaMinValue(long v) { min_ = v; }
  void FijaMaxValue(long v) { max_ = v; }
  void FijaLimites(long minimo, long maximo) { min_ = minimo, max_ = maximo; }
  // 0: whole numbers; any other value: reals.
  int Tag() const { return tag_; }
  void FijaTag(int tag) { tag_ = tag; }
  bool EsReal() const { return tag_ != 0; }

  // The most characters that can be typed (0: no limit). Unlike the line
  // edit's own maximum, a longer text set from code is kept whole.
  int LargoMaximo() const { return largo_; }
  void FijaLargoMaximo(int largo) { largo_ = largo; }

  // Where the conversion error of a text that is not a number is shown.
  void FijaInterfaz(Interfaz* ui) { ui_ = ui; }

  // Whether the key filter lets character `c` into a field holding `texto`.
  static bool AceptaCaracter(char16_t c, const QString& texto, bool real);
  // The normalised text of `texto` for the limits and kind; false when the
  // text is not a number (the text is then left as it is).
  static bool Normaliza(const QString& texto, long minimo, long maximo, bool real, QString& resultado);

 signals:
  // The focus came in, and left after the normalisation (not after a failed one).
  void Entrada();
  void Salida();

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;

 private:
  long min_ = 0;
  long max_ = 100;
  int tag_ = 0;
  int largo_ = 0;
  Interfaz* ui_ = nullptr;
};

// Limits what can be typed into any line edit to `largo` characters without
// cutting a longer text set from code (a file's identification, a stored value).
void LimitaTecleo(QLineEdit* e, int largo);
// Whether one more typed character fits.
bool CabeCaracter(const QLineEdit* e, int largo);

}  // namespace vadro
