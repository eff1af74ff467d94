/*
 * Runs the poppler tools on a PDF and turns their output into values a test can compare: a list of
 * blank-free lines per page, or one page as an image.
 */
#include "guisupport/pdf.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>

namespace vadro::prueba {

QStringList SinBlancos(const QStringList& lineas) {
  static const QRegularExpression blancos(QStringLiteral("\\s+"));
  QStringList r;
  for (QString l : lineas) {
    l.remove(blancos);
    if (!l.isEmpty()) r << l;
  }
  return r;
}

std::vector<QStringList> TextoPdf(const QString& pdf) {
  QProcess p;
  p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-enc"),
                                        QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
  if (!p.waitForFinished(60000) || p.exitCode() != 0) return {};
  // Each page ends in a form feed, so two pages, "a\fb\f", split into three pieces and the blank
  // last one is dropped below.
  QStringList paginas = QString::fromUtf8(p.readAllStandardOutput()).split(QChar('\f'));
  // The text ends with a form feed after the last page.
  if (!paginas.isEmpty() && paginas.back().trimmed().isEmpty()) paginas.pop_back();
  std::vector<QStringList> r;
  for (const QString& pagina : paginas) r.push_back(SinBlancos(pagina.split(QChar('\n'))));
  return r;
}

QImage PaginaPdf(const QString& pdf, int pagina, int ppp, const QString& nombre) {
  QDir().mkpath(QStringLiteral(VADRO_SHOTS_DIR));
  const QString base = QStringLiteral(VADRO_SHOTS_DIR) + QLatin1Char('/') + nombre;
  const QString n = QString::number(pagina);
  // With -singlefile the tool adds no page number to the name, so the picture is exactly base plus
  // ".png", the path read back below.
  QProcess::execute(QStringLiteral("pdftoppm"),
                    {QStringLiteral("-png"), QStringLiteral("-singlefile"), QStringLiteral("-r"),
                     QString::number(ppp), QStringLiteral("-f"), n, QStringLiteral("-l"), n, pdf, base});
  return QImage(base + QStringLiteral(".png"));
}

}  // namespace vadro::prueba
