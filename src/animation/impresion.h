#pragma once
// A results file on paper or as a PDF, as the viewer shows it: its lines in a
// monospaced font that has the box-drawing characters, 60 lines to a page.
#include <QByteArray>
#include <QString>
#include <QStringList>

class QPageLayout;
class QPagedPaintDevice;

namespace vadro {

inline constexpr int kLineasPorPagina = 60;

// The pages of a report, on paper as in a PDF: A4 upright with its margins.
QPageLayout DisposicionInforme();

// Lays the lines out on the device's pages, a page per 60 lines, in the
// largest size at which 60 lines fit down the page and the widest line fits
// across it. The lines touch (no leading), so the vertical rules of the
// report's tables join from one line to the next. False when the device
// could not be painted on.
bool DibujaInforme(QPagedPaintDevice& d, const QStringList& lineas);

// The lines as a PDF document of A4 pages titled `titulo`. Throws
// FalloEstandar when it cannot be drawn.
QByteArray InformePdf(const QStringList& lineas, const QString& titulo);

}  // namespace vadro
