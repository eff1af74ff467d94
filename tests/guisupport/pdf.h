#pragma once
// A PDF read back as its readers see it, through poppler-utils: its text
// page by page (pdftotext) and a page as a picture (pdftoppm).
#include <QImage>
#include <QString>
#include <QStringList>
#include <vector>

namespace vadro::prueba {

// Each page's lines with their blanks taken out, empty lines dropped:
// pdftotext places words by their position, so only the blanks between them
// are its guess.
std::vector<QStringList> TextoPdf(const QString& pdf);
// The same of the lines a page was drawn from.
QStringList SinBlancos(const QStringList& lineas);

// Page `pagina` (from 1) at `ppp` dots per inch, saved as VADRO_SHOTS_DIR/<nombre>.png.
QImage PaginaPdf(const QString& pdf, int pagina, int ppp, const QString& nombre);

}  // namespace vadro::prueba
