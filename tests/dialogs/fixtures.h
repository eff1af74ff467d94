#pragma once
// What the dialog tests share: a defaults file, a main window to open the
// dialogs over, typing into a field as a user does, and the layout checks of
// a screenshot.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabWidget>
#include <QtTest>
#include <string>

#include "common/archivos.h"
#include "guisupport/capturas.h"
#include "model/datosparadero.h"
#include "model/defectos.h"
#include "support/grabadora.h"

namespace vadro::prueba {

// A defaults file in the layout of VADRO.DEF (segregated, formal, informal,
// min, max), with different values per mode so that a test sees which one
// was taken.
inline const char* kDefectos =
    "0 0.5 1.2 0 10\r\n"
    "1 2.36 2.5 0 10\r\n"
    "2.5 2.99 3.2 1 10\r\n"
    "0.3 0.4 0.45 0 5\r\n"
    "0.4 0.43 0.5 0 5\r\n"
    "1.5 2 2.2 0 10\r\n"
    "0.03 0.035 0.04 0 1\r\n"
    "1 1.14 1.2 0 5\r\n"
    "4.2 1 10\r\n"
    "2.5 1 10\r\n"
    "1.3 0.5 5\r\n"
    "0.59 0.6 0.81 0 1\r\n"
    "0.5 0.55 0.83 0 1\r\n"
    "1.09 1.1 1 1 5\r\n"
    "1.48 1.5 1 1 5\r\n"
    "1 1.05 1 1 5\r\n"
    "1.13 1.15 1 1 5\r\n"
    "0.9 0.1 5\r\n"
    "1.2 0.1 5\r\n"
    "13.889 5 20\r\n"
    "1.8 1 9\r\n"
    "1800 500 3000\r\n"
    "1111 100 3000\r\n"
    "60 1 200\r\n"
    "10\r\n"
    "0.1 0.2 0.3 -1 1\r\n"
    "0.05 0.06 0.07 -1 1\r\n"
    "0.5 0.6 0.7 -5 5\r\n"
    "0 0.1 0.2 -5 5\r\n"
    "0.15 0.157 0.16 0 1\r\n"
    "0.28 0.288 0.29 0 1\r\n"
    "80 90 85 0 100\r\n"
    "10 5 8 0 100\r\n";

// Each test runs in its own empty working directory holding VADRO.DEF, so
// the dialogs read and write their files there. The previous test's folder
// goes when the next one is made, the last one at exit.
inline std::string CarpetaConDefectos() {
  struct Anterior {
    QString ruta;
    void Borra() {
      if (ruta.isEmpty()) return;
      QDir::setCurrent(QDir::tempPath());
      QDir(ruta).removeRecursively();
    }
    ~Anterior() { Borra(); }
  };
  static Anterior anterior;
  anterior.Borra();
  std::string dir = CarpetaTemporal();
  anterior.ruta = QString::fromStdString(dir);
  QDir::setCurrent(anterior.ruta);
  EscribeArchivo(dir + "/VADRO.DEF", kDefectos);
  return dir;
}

// A configuration as the program has it after start-up.
inline void CargaDefectos(Configuracion& cfg, Interfaz& ui) {
  LeerDefectos(cfg, ui, "VADRO.DEF");
}

// Key clicks of any text (QTest::keyClicks takes ASCII only).
inline void Caracteres(QWidget* w, const QString& texto) {
  for (QChar c : texto) {
    if (c.unicode() < 128) {
      QTest::keyClick(w, c.toLatin1());
      continue;
    }
    QKeyEvent p(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
    QKeyEvent r(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
    QApplication::sendEvent(w, &p);
    QApplication::sendEvent(w, &r);
  }
}

// Replaces the text of a field as a user does: focus, select all, type.
inline void Teclea(QWidget* campo, const QString& texto) {
  campo->setFocus(Qt::TabFocusReason);
  QTRY_VERIFY(campo->hasFocus());
  if (auto* s = qobject_cast<QSpinBox*>(campo)) {
    s->selectAll();
  } else {
    auto* e = qobject_cast<QLineEdit*>(campo);
    QVERIFY(e);
    e->selectAll();
  }
  Caracteres(campo, texto);
}

// A click where the button takes it: on a check box or radio button that is
// the box and its text, not the whole width it is given.
inline void Pulsa(QAbstractButton* b) {
  QPoint donde = b->rect().center();
  QStyleOptionButton o;
  o.initFrom(b);
  o.text = b->text();
  if (qobject_cast<QCheckBox*>(b))
    donde = b->style()->subElementRect(QStyle::SE_CheckBoxClickRect, &o, b).center();
  else if (qobject_cast<QRadioButton*>(b))
    donde = b->style()->subElementRect(QStyle::SE_RadioButtonClickRect, &o, b).center();
  QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, donde);
}

// The page of the notebook that holds the widget is shown first, as a user
// would have to.
inline void MuestraPagina(QTabWidget* libreta, QWidget* w) {
  for (int i = 0; i < libreta->count(); ++i)
    if (libreta->widget(i)->isAncestorOf(w)) libreta->setCurrentIndex(i);
}

// Every visible control of the current page lies inside the dialog, and no
// two of them overlap.
inline void CompruebaDisposicion(QDialog* d) {
  QList<QWidget*> hojas;
  for (QWidget* w : d->findChildren<QWidget*>()) {
    if (!w->isVisible()) continue;
    if (qobject_cast<QLabel*>(w) || qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractButton*>(w) ||
        qobject_cast<QAbstractSpinBox*>(w)) {
      if (qobject_cast<QLineEdit*>(w) && qobject_cast<QAbstractSpinBox*>(w->parentWidget())) continue;
      hojas << w;
    }
  }
  const QRect marco = d->rect();
  for (QWidget* w : hojas) {
    const QRect r(w->mapTo(d, QPoint(0, 0)), w->size());
    QVERIFY2(marco.contains(r), qPrintable(w->objectName() + " queda fuera del diálogo"));
    if (auto* l = qobject_cast<QLabel*>(w); l && !l->wordWrap())
      QVERIFY2(l->sizeHint().width() <= l->width() + 1, qPrintable(w->objectName() + " cortada"));
  }
  for (int i = 0; i < hojas.size(); ++i)
    for (int j = i + 1; j < hojas.size(); ++j) {
      if (hojas[i]->isAncestorOf(hojas[j]) || hojas[j]->isAncestorOf(hojas[i])) continue;
      const QRect a(hojas[i]->mapTo(d, QPoint(0, 0)), hojas[i]->size());
      const QRect b(hojas[j]->mapTo(d, QPoint(0, 0)), hojas[j]->size());
      QVERIFY2(!a.intersects(b),
               qPrintable(hojas[i]->objectName() + " se superpone a " + hojas[j]->objectName()));
    }
}

// The letter a text gives Alt (after a single '&'), or none.
inline QChar LetraDe(const QString& t) {
  for (qsizetype i = 0; i + 1 < t.size(); ++i)
    if (t[i] == QLatin1Char('&')) {
      if (t[i + 1] != QLatin1Char('&')) return t[i + 1].toLower();
      ++i;
    }
  return {};
}

// The controls of a dialog that share an Alt letter while both are there:
// buttons, group titles, labels of a field and notebook page titles. A
// control on a notebook page meets those outside the notebook, the page
// titles and those of its own page; hidden ones do not count.
inline QStringList LetrasRepetidas(QWidget* d) {
  struct Letra {
    QChar letra;
    QString texto;
    QWidget* pagina;  // nullptr: live on every page
  };
  const QList<QTabWidget*> libretas = d->findChildren<QTabWidget*>();
  auto pagina = [&](QWidget* w) -> QWidget* {
    for (QTabWidget* l : libretas)
      for (int i = 0; i < l->count(); ++i)
        if (l->widget(i)->isAncestorOf(w)) return l->widget(i);
    return nullptr;
  };
  std::vector<Letra> letras;
  auto agrega = [&](QWidget* w, const QString& texto) {
    QWidget* p = pagina(w);
    if (const QChar c = LetraDe(texto); !c.isNull() && w->isVisibleTo(p ? p : d))
      letras.push_back({c, texto, p});
  };
  for (QWidget* w : d->findChildren<QWidget*>()) {
    if (auto* b = qobject_cast<QAbstractButton*>(w)) agrega(w, b->text());
    if (auto* g = qobject_cast<QGroupBox*>(w)) agrega(w, g->title());
    if (auto* l = qobject_cast<QLabel*>(w); l && l->buddy()) agrega(w, l->text());
  }
  for (QTabWidget* l : libretas)
    for (int i = 0; i < l->count(); ++i)
      if (const QChar c = LetraDe(l->tabText(i)); !c.isNull()) letras.push_back({c, l->tabText(i), nullptr});
  QStringList repetidas;
  for (size_t i = 0; i < letras.size(); ++i)
    for (size_t j = i + 1; j < letras.size(); ++j)
      if (letras[i].letra == letras[j].letra &&
          (!letras[i].pagina || !letras[j].pagina || letras[i].pagina == letras[j].pagina))
        repetidas
            << QStringLiteral("Alt+%1: «%2» y «%3»").arg(letras[i].letra, letras[i].texto, letras[j].texto);
  return repetidas;
}

// Dark pixels (text) inside a widget of a screenshot of its dialog.
inline int PixelesOscuros(const QImage& captura, QDialog* d, QWidget* w) {
  const qreal escala = captura.devicePixelRatio();
  const QRect r(w->mapTo(d, QPoint(0, 0)) * escala, w->size() * escala);
  int n = 0;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x)
      if (captura.valid(x, y) && qGray(captura.pixel(x, y)) < 96) ++n;
  return n;
}

// Saves every page of the dialog as <nombre>-<n>.png, checking the layout of each.
inline void CapturaPaginas(QDialog* d, QTabWidget* libreta, const QString& nombre) {
  for (int i = 0; i < libreta->count(); ++i) {
    libreta->setCurrentIndex(i);
    QApplication::processEvents();
    CompruebaDisposicion(d);
    if (QTest::currentTestFailed()) return;
    const QString ruta = GuardaCaptura(d, QStringLiteral("%1-%2").arg(nombre).arg(i + 1));
    QVERIFY(QFile::exists(ruta));
  }
}

}  // namespace vadro::prueba
