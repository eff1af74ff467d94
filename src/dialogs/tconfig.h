#pragma once
// The configuration dialog: the stop, its operating mode, the demand and the
// signals. The core reads and fills it through FormularioConfig; its
// dependent fields and the three steps of OK are the core's behaviours.
#include <QString>
#include <array>

#include "dialogs/dialogodatos.h"
#include "model/formconfig.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QRadioButton;
class QSpinBox;

namespace vadro {

struct Configuracion;

class TConfig : public DialogoDatos, public FormularioConfig {
  Q_OBJECT

 public:
  TConfig(QWidget* parent, Configuracion& cfg, Interfaz& ui);

  // FormularioConfig
  std::string Texto(CtlConfig c) const override;
  void FijaTexto(CtlConfig c, std::string_view texto) override;
  bool Marcado(CtlConfig c) const override;
  void FijaMarcado(CtlConfig c, bool si) override;
  void FijaVisible(CtlConfig c, bool si) override;
  bool Visible(CtlConfig c) const override;
  void FijaHabilitado(CtlConfig c, bool si) override;
  void FijaLimites(CtlConfig c, long minimo, long maximo) override;
  bool PorBus() const override;
  void FijaPorBus(bool si) override;
  void FijaTitulo(std::string_view titulo) override;
  std::string NombreCampo(CtlConfig c) const override;
  void SenalaCampo(CtlConfig c) const override;

  // The widget of a control (tests and the layout).
  QWidget* Control(CtlConfig c) const { return ctl_[static_cast<size_t>(c)]; }
  QButtonGroup* RGPax() const { return rgpax_; }

  QString TextoAyuda(int pagina) const override;

 protected:
  void AlAceptar() override;
  void AlCerrarConCaja() override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  static constexpr size_t kN = static_cast<size_t>(CtlConfig::Dfsbas) + 1;

  void CreaPaginaParadero();
  void CreaPaginaDemanda();
  void CreaPaginaArriba();
  void CreaPaginaAbajo();
  void ConectaDependientes();
  void OrdenTabulacion();
  QCheckBox* Casilla(QWidget* padre, CtlConfig c, const char* nombre, const QString& texto);
  QSpinBox* Giro(QWidget* padre, CtlConfig c, const char* nombre, int minimo, int maximo, int valor);
  TNumEdit* Num(QWidget* padre, CtlConfig c, const char* nombre, long minimo, long maximo, int largo,
                bool real, const QString& texto = QString());
  // The field a refusal of the acceptance speaks of (nothing: none).
  QWidget* CampoDelMensaje(std::string_view codigo) const;
  // Runs a core behaviour, showing a failure instead of letting it escape.
  template <class F>
  void Ejecuta(F f);

  Configuracion& cfg_;
  std::array<QWidget*, kN> ctl_{};
  QButtonGroup* rgpax_ = nullptr;
  QGroupBox* cajaRGPax_ = nullptr;
  QRadioButton* porBus_ = nullptr;
  QRadioButton* porHora_ = nullptr;
};

// What the status line says when a configuration is accepted.
std::string TextoAceptada(const Configuracion& cfg);

}  // namespace vadro
