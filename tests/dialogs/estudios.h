#pragma once
// What the tests of the two study windows share: a study under way kept by
// the question that Escape and the close box ask.
#include <QString>
#include <QtTest>

#include "dialogs/dialogoestudio.h"
#include "support/grabadora.h"

namespace vadro::prueba {

// Once some design of the study under way in `d` is done: Escape answered
// Cancelar lets it go on, the close box answered Sí stops it and keeps the
// designs done, the window open.
inline void ConservaElEstudio(InterfazGrabadora& g, DialogoEstudio* d) {
  QTRY_VERIFY_WITH_TIMEOUT(d->Avance->text().startsWith(QStringLiteral("Diseños")) &&
                               !d->Avance->text().startsWith(QStringLiteral("Diseños 0 ")),
                           60000);
  g.respuestas = {Boton::Cancelar};
  QTest::keyClick(d, Qt::Key_Escape);
  QVERIFY(d->EnCurso() && d->isVisible());
  QVERIFY(QString::fromStdString(g.cajas.back()).startsWith(QStringLiteral("Hay un estudio en curso")));
  g.respuestas = {Boton::Si};
  QVERIFY(!d->close());
  QVERIFY(!d->EnCurso() && d->isVisible());
}

}  // namespace vadro::prueba
