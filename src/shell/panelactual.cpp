/*
 * Shows the current set-up and keeps long values readable in a narrow place. The constructor makes
 * five rows through Valor, and Muestra turns the configuration, the speed and the two optional
 * seeds into their texts. A value label keeps its whole text and displays a shortened copy, cut
 * again when the text or the width changes. The panel holds no link to the configuration, so
 * Muestra has to be called after a change for it to be seen.
 */
#include "shell/panelactual.h"

#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <algorithm>

#include "common/codificacion.h"
#include "model/datosparadero.h"

namespace vadro {

namespace {

// Undoes RutaLocal: the configuration holds paths as bytes in the system's file name encoding.
QString Nombre(const std::string& ruta) {
  return QFile::decodeName(QByteArray::fromStdString(ruta));
}

void Pon(ValorActual* l, const QString& texto, const QString& completo = {}) {
  l->FijaTexto(texto, completo.isEmpty() ? texto : completo);
}

}  // namespace

void ValorActual::FijaTexto(const QString& texto, const QString& tip) {
  texto_ = texto;
  setToolTip(tip);
  Recorta();
}

void ValorActual::resizeEvent(QResizeEvent* e) {
  QLabel::resizeEvent(e);
  Recorta();
}

// Cuts from texto_, not from the text on show, so a label made wider gets its lost words back. The
// width passed on is kept from going below 0.
void ValorActual::Recorta() {
  setText(fontMetrics().elidedText(texto_, Qt::ElideRight, std::max(0, contentsRect().width())));
}

PanelActual::PanelActual(QWidget* padre) : QFrame(padre) {
  setObjectName(QStringLiteral("PanelActual"));
  setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
  auto* g = new QGridLayout(this);
  g->setColumnStretch(1, 1);
  g->setHorizontalSpacing(12);
  LConfiguracion = Valor(QStringLiteral("Configuración :"), 0);
  LResultados = Valor(QStringLiteral("Archivo de resultados :"), 1);
  LRepeticiones = Valor(QStringLiteral("Repeticiones :"), 2);
  LAnimacion = Valor(QStringLiteral("Simulación animada :"), 3);
  LSemilla = Valor(QStringLiteral("Semilla :"), 4);
}

ValorActual* PanelActual::Valor(const QString& titulo, int fila) {
  // Relies on the grid set up in the constructor before the first row is added.
  auto* g = static_cast<QGridLayout*>(layout());
  auto* t = new QLabel(titulo, this);
  QFont negrita = t->font();
  negrita.setBold(true);
  t->setFont(negrita);
  auto* v = new ValorActual(this);
  v->setTextFormat(Qt::PlainText);
  // A long path must not widen the window: it is cut, and whole in the tip.
  v->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  g->addWidget(t, fila, 0);
  g->addWidget(v, fila, 1);
  return v;
}

// With 7 fixed and 5 used last, gives "7, fija para la próxima ejecución (la última usó 5)". When
// both are 7 the part in brackets is left out, as it would add nothing.
QString TextoSemilla(std::optional<uint32_t> ultima, std::optional<uint32_t> fija) {
  if (fija) {
    const QString t = QStringLiteral("%1, fija para la próxima ejecución").arg(*fija);
    return ultima && *ultima != *fija ? t + QStringLiteral(" (la última usó %1)").arg(*ultima) : t;
  }
  return ultima ? QStringLiteral("del reloj al ejecutar (la última ejecución usó %1)").arg(*ultima)
                : QStringLiteral("del reloj al ejecutar (ninguna ejecución todavía)");
}

void PanelActual::Muestra(const Configuracion& cfg, int velocidad, std::optional<uint32_t> ultima,
                          std::optional<uint32_t> fija) {
  // The file and whether it is accepted first: a long identification is what gets cut.
  const QString id = QString::fromStdString(TextoArchivoAUtf8(cfg.dp.FileId)).trimmed();
  const QString archivo = Nombre(cfg.ArchDat);
  QString c = archivo.isEmpty() ? QStringLiteral("sin archivo") : QFileInfo(archivo).fileName();
  // Without a file and not accepted, what is stored is no configuration of the user's.
  if (archivo.isEmpty() && !cfg.ConfigValida)
    c = QStringLiteral("ninguna");
  else
    c += cfg.ConfigValida ? QStringLiteral(", aceptada") : QStringLiteral(", sin aceptar");
  // An identification is left out when there is neither a file nor an accepted configuration, so
  // "ninguna" stands alone.
  if (!id.isEmpty() && (cfg.ConfigValida || !archivo.isEmpty())) c += QStringLiteral(" — «%1»").arg(id);
  Pon(LConfiguracion, c, archivo.isEmpty() ? c : archivo + QStringLiteral("\n") + c);

  const QString res = Nombre(cfg.ArchRes);
  // An empty second text makes Pon use the shown text as the tip.
  Pon(LResultados, res.isEmpty() ? QStringLiteral("se pedirá al ejecutar") : QFileInfo(res).fileName(),
      res.isEmpty() ? QString() : res);
  Pon(LRepeticiones, QString::number(cfg.NRep));
  Pon(LAnimacion, cfg.SimAnim ? QStringLiteral("sí, velocidad %1 (0 a 6)").arg(velocidad)
                              : QStringLiteral("no (velocidad %1 de 0 a 6)").arg(velocidad));
  Pon(LSemilla, TextoSemilla(ultima, fija));
}

}  // namespace vadro
