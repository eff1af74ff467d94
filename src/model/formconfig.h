#pragma once
// The configuration dialog as the core sees it: its controls by name, their
// texts, ticks, visibility and limits. The dependent-field behaviours, the
// configuration-file reader and the three steps of OK (CamposLlenos,
// ValidarConfig, AceptarConfig) work on this interface, so the same code runs
// behind the Qt dialog and behind the batch runner, which has no window.
#include <string>
#include <string_view>

#include "model/datosparadero.h"
#include "model/valores.h"

namespace vadro {

class Interfaz;

// Every control of the dialog that the core reads or writes.
// clang-format off
enum class CtlConfig {
  // Page "Paradero"
  FileId, N, Long, Lcrit, fsbus,
  modelo, hay2Pistas, HaySemUS, HaySemDS, AltaFormalidad, D_BETA, Det_Unica, ProxSal,
  uniforme, Pasan, Segregado,
  // Page "Demanda"
  tsim, Linic, DdaS, DdaB, q, PPara, Detxb, ed_sb1, ed_bs1, p2_sb1, p2_bs1, PBLL,
  DdaSbus, DdaBbus, Lp2_sb1, Lp2_bs1,
  // Page "Semáforo Arriba"
  tc, tv, dpar, qa, pctv, Uf_bus, f_vira, d_prom, Ufsbas,
  // Page "Semáforo Abajo"
  tc2, tv2, D_DS, Lpi, D_PA, Df_bus, Dfsbas,
};
// clang-format on

class FormularioConfig {
 public:
  virtual ~FormularioConfig() = default;

  // Text of an edit or spin edit (UTF-8; FileId as typed).
  virtual std::string Texto(CtlConfig c) const = 0;
  virtual void FijaTexto(CtlConfig c, std::string_view texto) = 0;
  // Tick of a check box. Setting it runs no behaviour: callers run the
  // matching AlClic... themselves, as a click would.
  virtual bool Marcado(CtlConfig c) const = 0;
  virtual void FijaMarcado(CtlConfig c, bool si) = 0;
  virtual void FijaVisible(CtlConfig c, bool si) = 0;
  virtual bool Visible(CtlConfig c) const = 0;
  virtual void FijaHabilitado(CtlConfig c, bool si) = 0;
  // Whole-number limits of a numeric edit, enforced when the user leaves it.
  virtual void FijaLimites(CtlConfig c, long minimo, long maximo) = 0;
  // The demand radio group: true = "media por bus", false = "por hora".
  virtual bool PorBus() const = 0;
  virtual void FijaPorBus(bool si) = 0;
  virtual void FijaTitulo(std::string_view titulo) = 0;
  // How a message names a field for the user ("Página Demanda, campo
  // «Duración»"); empty where there is nobody to show it (the failure keeps
  // its standard wording alone).
  virtual std::string NombreCampo(CtlConfig c) const {
    (void)c;
    return {};
  }
  // Shows the field a failure is about: its page, and the focus on it.
  virtual void SenalaCampo(CtlConfig c) const { (void)c; }
};

// Dependent fields (click and exit behaviours of the dialog).
void AlClicAltaFormalidad(FormularioConfig& f);
void AlClicDetUnica(FormularioConfig& f);  // also on entering Detxb
void AlSalirN(FormularioConfig& f);
void AlSalirEdSb1(FormularioConfig& f);
void AlSalirEdBs1(FormularioConfig& f);  // the window puts the focus back itself
void AlCambiarEdBs1(FormularioConfig& f);
void AlSalirQa(FormularioConfig& f);
// The turning cars' share can be typed only when there are cars; also when
// the car flow was filled from a file or the stored configuration.
void HabilitaPctv(FormularioConfig& f);
void AlClicModelo(FormularioConfig& f, const Configuracion& cfg, Interfaz& ui);
void AlClicRGPax(FormularioConfig& f);

// The whole-number limits of a numeric field as designed (fsbus 0..9999,
// tsim 15..90 ...); {0, 0} for a control that is not a numeric field.
Limites LimitesDeDiseno(CtlConfig c);
// Its name, as the configuration file's table and the dialog's design give it.
std::string_view NombreCampo(CtlConfig c);

// The dialog as designed: texts, ticks, visibility, enabling and limits of
// every control and the demand mode "por hora". The caption is not touched.
void AplicaDiseno(FormularioConfig& f);
// The dialog filled for the new command (design values, the defaults of
// fsbus, Ufsbas, Dfsbas, Uf_bus, Df_bus and their range limits).
void LlenaNueva(FormularioConfig& f, const Configuracion& cfg);
// The dialog filled from the stored configuration (modify command), the
// demand mode selected and its fields shown. Ticking modelo with buses of one
// door shows 00201 through `ui` and clears the box; the form without `ui`
// clears it silently.
void LlenarConfig(FormularioConfig& f, const Configuracion& cfg, Interfaz& ui);
void LlenarConfig(FormularioConfig& f, const Configuracion& cfg);

// The three steps of OK; each returns false after showing its message (or,
// for a text that is not a number, after ui.ErrorEstandar), with nothing stored.
// A failure about one field names it and shows it (NombreCampo, SenalaCampo).
// The completeness check covers the mode probabilities while their fields
// are shown.
bool CamposLlenos(const FormularioConfig& f, Interfaz& ui);
bool ValidarConfig(FormularioConfig& f, const Configuracion& cfg, Interfaz& ui);
bool AceptarConfig(const FormularioConfig& f, Configuracion& cfg, Interfaz& ui);
// OK as a whole: CamposLlenos, ValidarConfig, AceptarConfig.
bool AceptaDialogoConfig(FormularioConfig& f, Configuracion& cfg, Interfaz& ui);
// The close box: puts back the values taken after the last file read
// (RespaldoArchivo). Only while that read has not been accepted (DesdeArchivo
// set, ConfigValida clear): after an accept the dialog has stored nothing
// that needs undoing, and an accepted configuration is never reverted.
void RestaurarConfig(Configuracion& cfg);

// A dialog without a window: the batch runner and the tests fill and accept it.
// Like the window's spin boxes, its spin edits (N, Long, Lcrit) keep a value
// set from code within their limits.
class FormularioConfigMemoria : public FormularioConfig {
 public:
  FormularioConfigMemoria();
  std::string Texto(CtlConfig c) const override;
  void FijaTexto(CtlConfig c, std::string_view texto) override;
  bool Marcado(CtlConfig c) const override;
  void FijaMarcado(CtlConfig c, bool si) override;
  void FijaVisible(CtlConfig c, bool si) override;
  bool Visible(CtlConfig c) const override;
  void FijaHabilitado(CtlConfig c, bool si) override;
  bool Habilitado(CtlConfig c) const;
  void FijaLimites(CtlConfig c, long minimo, long maximo) override;
  long Minimo(CtlConfig c) const;
  long Maximo(CtlConfig c) const;
  bool PorBus() const override { return porBus_; }
  void FijaPorBus(bool si) override { porBus_ = si; }
  void FijaTitulo(std::string_view titulo) override { titulo_ = std::string(titulo); }
  const std::string& Titulo() const { return titulo_; }

 private:
  static constexpr int kN = static_cast<int>(CtlConfig::Dfsbas) + 1;
  std::string texto_[kN];
  bool marca_[kN] = {};
  bool visible_[kN];
  bool habilitado_[kN];
  long min_[kN] = {};
  long max_[kN] = {};
  bool porBus_ = false;
  std::string titulo_ = "Nueva Configuración";
};

}  // namespace vadro
