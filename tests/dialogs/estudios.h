#pragma once
// What the tests of the two study windows share: a study under way kept by
// the question that Escape and the close box ask, and panels on one X axis.
#include <QString>
#include <QtCharts/QChartView>
#include <QtTest>
#include <cstdlib>
#include <utility>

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

// Charts shown one above another read on one X axis: their plots' left and
// right sides, in the window, within a pixel.
inline void CompruebaAlineados(const QList<QChartView*>& columna) {
  auto lados = [](QChartView* v) {
    const QRectF a = v->chart()->plotArea();
    return std::make_pair(v->mapTo(v->window(), a.topLeft().toPoint()).x(),
                          v->mapTo(v->window(), a.topRight().toPoint()).x());
  };
  const auto primero = lados(columna.front());
  for (QChartView* v : columna) {
    const auto [izquierda, derecha] = lados(v);
    QVERIFY2(std::abs(izquierda - primero.first) <= 1 && std::abs(derecha - primero.second) <= 1,
             qPrintable(v->chart()->title() + QStringLiteral(": %1..%2 y no %3..%4")
                                                  .arg(izquierda)
                                                  .arg(derecha)
                                                  .arg(primero.first)
                                                  .arg(primero.second)));
  }
}

}  // namespace vadro::prueba
