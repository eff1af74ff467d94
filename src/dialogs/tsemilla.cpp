/*
 * Lets the user choose between a clock seed and a fixed one, and writes the choice into the shared
 * ControlCorrida when accepted. AbreSemilla creates the dialog, disables the main window and
 * returns at once; the dialog deletes itself on closing, which enables the window again.
 * Cancelling leaves ControlCorrida as it was.
 */
#include "dialogs/tsemilla.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPointer>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "text/interfaz.h"

namespace vadro {

std::optional<uint32_t> LeeSemilla(const QString& texto) {
  const QString t = texto.trimmed();
  // 4294967295 has ten digits, so nothing longer can be valid, and ten digits cannot overflow the
  // 64-bit conversion below.
  if (t.isEmpty() || t.size() > 10) return std::nullopt;
  for (QChar c : t)
    if (c < u'0' || c > u'9') return std::nullopt;
  const unsigned long long v = t.toULongLong();
  // Ten digits still reach 9999999999, so 4294967296 and above are refused here instead of
  // wrapping in the cast.
  if (v > 4294967295ULL) return std::nullopt;
  return static_cast<uint32_t>(v);
}

TSemilla::TSemilla(QWidget* principal, ControlCorrida& ctl, Interfaz& ui, std::optional<uint32_t> ultima)
    : QDialog(principal), ctl_(ctl), ui_(ui) {
  setObjectName(QStringLiteral("TSemilla"));
  setWindowTitle(QStringLiteral("Semilla de la corrida"));
  // Closing by either button destroys the dialog, so the pointer AbreSemilla returns is valid only
  // while it is open.
  setAttribute(Qt::WA_DeleteOnClose);

  DelReloj = new QRadioButton(QStringLiteral("Tomarla del &reloj al ejecutar"), this);
  Fija = new QRadioButton(QStringLiteral("&Usar esta semilla:"), this);
  Valor = new QLineEdit(this);
  Valor->setObjectName(QStringLiteral("Valor"));
  Valor->setValidator(
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,10}")), Valor));
  Valor->setMaxLength(10);
  Valor->setToolTip(QStringLiteral("Un entero entre 0 y 4294967295"));
  Ultima = new QLabel(this);
  Ultima->setObjectName(QStringLiteral("Ultima"));
  BAceptar = new QPushButton(QStringLiteral("Aceptar"), this);
  BCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
  BAceptar->setDefault(true);

  auto* grilla = new QGridLayout;
  grilla->addWidget(DelReloj, 0, 0, 1, 2);
  grilla->addWidget(Fija, 1, 0);
  grilla->addWidget(Valor, 1, 1);
  auto* botones = new QHBoxLayout;
  botones->addStretch(1);
  botones->addWidget(BAceptar);
  botones->addWidget(BCancelar);
  auto* columna = new QVBoxLayout(this);
  columna->addLayout(grilla);
  columna->addWidget(Ultima);
  columna->addLayout(botones);

  (ctl.semillaFijada ? Fija : DelReloj)->setChecked(true);
  // The seed fixed, else the last run's, ready to be fixed to repeat it;
  // before any run there is none to offer.
  if (ctl.semillaFijada)
    Valor->setText(QString::number(ctl.semillaCorrida));
  else if (ultima)
    Valor->setText(QString::number(*ultima));
  Valor->setEnabled(ctl.semillaFijada);
  Ultima->setText(ultima ? QStringLiteral("Semilla de la última corrida: %1").arg(*ultima)
                         : QStringLiteral("Todavía no se ha ejecutado ninguna corrida."));
  connect(Fija, &QRadioButton::toggled, this, [this](bool si) {
    Valor->setEnabled(si);
    if (si) {
      Valor->setFocus();
      Valor->selectAll();
    }
  });
  connect(BAceptar, &QPushButton::clicked, this, &TSemilla::Aceptar);
  connect(BCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

// Both members are written after the text has been read successfully, so a refused seed changes
// nothing and leaves the dialog open. With the clock chosen, semillaCorrida keeps its value.
void TSemilla::Aceptar() {
  if (Fija->isChecked()) {
    const std::optional<uint32_t> s = LeeSemilla(Valor->text());
    if (!s) {
      ui_.ErrorEstandar("Semilla: '" + Valor->text().toStdString() +
                        "' no es un entero entre 0 y 4294967295");
      Valor->setFocus();
      Valor->selectAll();
      return;
    }
    ctl_.semillaCorrida = *s;
  }
  ctl_.semillaFijada = Fija->isChecked();
  accept();
}

TSemilla* AbreSemilla(QWidget* principal, ControlCorrida& ctl, Interfaz& ui, std::optional<uint32_t> ultima) {
  auto* d = new TSemilla(principal, ctl, ui, ultima);
  d->adjustSize();
  if (principal) {
    d->move(principal->frameGeometry().center() - d->rect().center());
    // The dialog is a child of the main window and may be destroyed along with it; the guarded
    // pointer is null by then, so the handler does nothing.
    QPointer<QWidget> p(principal);
    QObject::connect(d, &QObject::destroyed, [p] {
      if (p) p->setEnabled(true);
    });
    principal->setEnabled(false);
    // Disabling the parent also disables its children, this dialog among them, so it has to be
    // enabled again afterwards.
    d->setEnabled(true);
  }
  d->setWindowModality(Qt::WindowModal);
  d->show();
  (ctl.semillaFijada ? static_cast<QWidget*>(d->Valor) : d->DelReloj)->setFocus();
  return d;
}

}  // namespace vadro
