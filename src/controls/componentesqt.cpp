/*
 * Reads and writes the hints and captions of a window's widgets and menu actions through a 0-based
 * index. Agrega gives out the indices in call order, so swapping two calls renumbers both
 * components. Each hint or caption call finds the entry, then tries the Qt classes one after
 * another until a cast fits; an object that fits none reads as empty and ignores writes. Text
 * crosses as UTF-8 in both directions.
 */
#include "controls/componentesqt.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>

namespace vadro {

namespace {
QString Q(std::string_view s) {
  return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}
std::string S(const QString& s) {
  return s.toUtf8().toStdString();
}
}  // namespace

ComponentesQt::ComponentesQt(QWidget* ventana, std::set<Tipo> conCaption)
    : ventana_(ventana), conCaption_(std::move(conCaption)) {}

int ComponentesQt::Agrega(QObject* objeto, Tipo tipo) {
  // Entries are not removed, so an index stays valid after its object is destroyed; the QPointer
  // then reads as null.
  entradas_.push_back({objeto, tipo});
  return static_cast<int>(entradas_.size()) - 1;
}

QObject* ComponentesQt::Objeto(int i) const {
  // at() throws std::out_of_range for a bad index, -1 included, since the cast makes it huge. The
  // hint and caption calls tolerate such an index instead.
  return entradas_.at(static_cast<size_t>(i)).objeto;
}
ComponentesQt::Tipo ComponentesQt::TipoDe(int i) const {
  return entradas_.at(static_cast<size_t>(i)).tipo;
}
int ComponentesQt::Cuenta() const {
  return static_cast<int>(entradas_.size());
}

bool ComponentesQt::AceptaHint(int i) const {
  if (i < 0 || i >= Cuenta()) return false;
  const Entrada& e = entradas_[static_cast<size_t>(i)];
  return e.tipo != Tipo::NoVisual && e.objeto;
}

bool ComponentesQt::AceptaCaption(int i) const {
  if (i < 0 || i >= Cuenta()) return false;
  const Entrada& e = entradas_[static_cast<size_t>(i)];
  return e.objeto && conCaption_.count(e.tipo) > 0;
}

std::string ComponentesQt::Hint(int i) const {
  if (!AceptaHint(i)) return {};
  QObject* o = entradas_[static_cast<size_t>(i)].objeto;
  if (auto* a = qobject_cast<QAction*>(o)) return S(a->statusTip());
  if (auto* w = qobject_cast<QWidget*>(o)) return S(w->statusTip());
  return {};
}

// The hint shows in the main window's status line (status tip) and, in the
// dialogs, as the pointer's tooltip.
void ComponentesQt::FijaHint(int i, std::string_view texto) {
  if (!AceptaHint(i)) return;
  QObject* o = entradas_[static_cast<size_t>(i)].objeto;
  if (auto* a = qobject_cast<QAction*>(o)) {
    a->setStatusTip(Q(texto));
  } else if (auto* w = qobject_cast<QWidget*>(o)) {
    w->setStatusTip(Q(texto));
    w->setToolTip(Q(texto));
  }
}

std::string ComponentesQt::Caption(int i) const {
  // Only the range is checked, so a caption can be read even from a kind that FijaCaption refuses.
  // A null object fails every cast and gives an empty text.
  if (i < 0 || i >= Cuenta()) return {};
  QObject* o = entradas_[static_cast<size_t>(i)].objeto;
  if (auto* a = qobject_cast<QAction*>(o)) return a->isSeparator() ? std::string("-") : S(a->text());
  if (auto* l = qobject_cast<QLabel*>(o)) return S(l->text());
  if (auto* b = qobject_cast<QAbstractButton*>(o)) return S(b->text());
  if (auto* g = qobject_cast<QGroupBox*>(o)) return S(g->title());
  return {};
}

void ComponentesQt::FijaCaption(int i, std::string_view texto) {
  if (!AceptaCaption(i)) return;
  QObject* o = entradas_[static_cast<size_t>(i)].objeto;
  if (auto* a = qobject_cast<QAction*>(o)) {
    // A menu caption of "-" is a separator line; the style would draw the
    // text of a separator, so it keeps none.
    if (texto == "-") {
      a->setSeparator(true);
      a->setText(QString());
    } else {
      // Clearing the flag turns a former separator back into an ordinary item; otherwise Caption
      // would go on answering "-" for it.
      a->setSeparator(false);
      a->setText(Q(texto));
    }
  } else if (auto* l = qobject_cast<QLabel*>(o)) {
    l->setText(Q(texto));
  } else if (auto* b = qobject_cast<QAbstractButton*>(o)) {
    b->setText(Q(texto));
  } else if (auto* g = qobject_cast<QGroupBox*>(o)) {
    g->setTitle(Q(texto));
  }
}

std::string ComponentesQt::TituloVentana() const {
  return ventana_ ? S(ventana_->windowTitle()) : std::string();
}
void ComponentesQt::FijaTituloVentana(std::string_view texto) {
  if (ventana_) ventana_->setWindowTitle(Q(texto));
}

}  // namespace vadro
