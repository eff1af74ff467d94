#pragma once
// The edit used for every number typed in the dialogs. It lets only a number
// be typed and, when the focus leaves it, turns the text into a value inside
// its limits written in a normalised form; so a field the user has visited
// always holds a valid number. Text set from code is neither filtered nor
// normalised.
#include <QLabel>
#include <QLineEdit>
#include <QPointer>

#include "common/fallo.h"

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

  // Where the conversion error of a text that is not a number and the notice
  // of a value changed on leaving are shown.
  void FijaInterfaz(Interfaz* ui) { ui_ = ui; }

  // The label that names the field (and, in a row of several fields, the
  // heading of its column), for the messages about it.
  void FijaEtiqueta(QLabel* etiqueta, QString columna = {});
  // The label's words without the colon and a unit in brackets ("Duración"),
  // or the control's name when it has no label.
  QString NombreCorto() const;
  // With its notebook page: "Página Demanda, campo «Duración»".
  QString Nombre() const;

  // The field's number, as OK takes it; a text that is not a number throws
  // FalloNumEdit, which names the field.
  double Real() const;
  long long Entero() const;

  // Leaving the field without moving the focus: normalises the text (and
  // says so when a value outside the limits was changed), then Salida.
  // False when the text is not a number (its error shown, the text kept).
  bool Sale();
  // The last leaving failed and the text is still the one it failed on.
  bool Invalido() const { return invalido_; }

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
  QPointer<QLabel> etiqueta_;
  bool salido_ = false;  // Sale ran while the focus was still here
  bool invalido_ = false;
  QString columna_;
};

// A field whose text is not a number, named for the user.
class FalloNumEdit : public FalloEstandar {
 public:
  explicit FalloNumEdit(const TNumEdit* e);
  QPointer<TNumEdit> campo;
};

// The title of the notebook page that holds `w` (without its mnemonic), or
// empty when it is on no page.
QString PaginaDe(const QWidget* w);

// Limits what can be typed into any line edit to `largo` characters without
// cutting a longer text set from code (a file's identification, a stored value).
void LimitaTecleo(QLineEdit* e, int largo);
// Whether one more typed character fits.
bool CabeCaracter(const QLineEdit* e, int largo);

}  // namespace vadro
