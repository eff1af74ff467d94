#pragma once
// What the four data-entry dialogs share: the notebook and the three buttons,
// the ordered component list for the hint and caption files, the keys the
// dialog sees before its controls (Enter, Shift+Enter, Shift+F1, Shift+F2),
// and closing by a button or by the close box.
#include <QDialog>
#include <QString>
#include <set>

#include "controls/componentesqt.h"

class QLabel;
class QPushButton;
class QTabWidget;

namespace vadro {

class FalloEstandar;
class Interfaz;
class TNumEdit;

class DialogoDatos : public QDialog {
  Q_OBJECT

 public:
  // `digito` is the window digit of the hint and caption files; `hnt` and
  // `cap` are the dump files of Shift+F1 and Shift+F2.
  DialogoDatos(QWidget* parent, Interfaz& ui, int digito, QString hnt, QString cap,
               std::set<ComponentesQt::Tipo> conCaption);

  ComponentesQt& Componentes() { return lista_; }
  int Digito() const { return digito_; }
  // Applies the window's lines of VADRO.HNT and VADRO.CAP.
  void CargaTextos();

  QTabWidget* Libreta() const { return libreta_; }
  QPushButton* OKBtn() const { return ok_; }
  QPushButton* CancelBtn() const { return cancel_; }
  QPushButton* HelpBtn() const { return help_; }

  // The help of the notebook's current page.
  virtual QString TextoAyuda(int pagina) const = 0;

  // Shows a field: its page, and the focus on it.
  void Senala(QWidget* campo);
  // Shows page i with the focus on its first field.
  void VaAPagina(int i);
  // A failure of OK: its box, and the field it names shown.
  void MuestraFallo(const FalloEstandar& f);

  // Closed by Aceptar, its values taken (else cancelled: Cancelar, Escape or the close box).
  bool Aceptado() const { return aceptado_; }

  // The label that names a field in the messages about it (`columna`: the
  // heading of its column in a row of several fields).
  static void Rotula(QLabel* etiqueta, QWidget* campo, const QString& columna = {});

 protected:
  // The notebook is the first component of every dialog.
  QTabWidget* CreaLibreta(const char* nombre);
  QWidget* CreaPagina(const QString& titulo);
  // The three buttons come last in the component list; the notebook above
  // them, the buttons in a row below on the right.
  void CreaBotones();

  QLabel* Etiqueta(QWidget* padre, const char* nombre, const QString& texto);
  QLabel* Titulo(QWidget* padre, const char* nombre, const QString& texto);
  TNumEdit* Numero(QWidget* padre, const char* nombre, long minimo, long maximo, int largo, bool real,
                   const QString& texto);

  // Once every control exists: the dialog sees their keys first.
  void PreparaTeclas();

  virtual void AlAceptar() = 0;
  virtual void AlCerrarConCaja() {}
  // Closing by a button: no close-box behaviour.
  void CierraPorBoton();
  // Closing once Aceptar has taken the values.
  void CierraAceptado();

  Interfaz& ui_;

  bool eventFilter(QObject* objeto, QEvent* evento) override;
  void closeEvent(QCloseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void showEvent(QShowEvent* e) override;
  bool focusNextPrevChild(bool siguiente) override;

 signals:
  // Closed by a button or the close box (it is released next).
  void cerrado();

 public slots:
  // Escape is the Cancel button.
  void reject() override;

 private:
  bool Tecla(QKeyEvent* e);
  void Vuelca(bool hints);

  ComponentesQt lista_;
  int digito_;
  QString hnt_, cap_;
  QTabWidget* libreta_ = nullptr;
  QPushButton* ok_ = nullptr;
  QPushButton* cancel_ = nullptr;
  QPushButton* help_ = nullptr;
  bool porBoton_ = false;
  bool aceptado_ = false;
  bool mostrado_ = false;
};

// A heading inside a page.
void Negrita(QLabel* l);

// A width that shows `largo` characters of a numeric field.
int AnchoCampo(const QWidget* w, int largo);

}  // namespace vadro
