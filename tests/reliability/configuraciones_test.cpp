// Thousands of random configurations taken through the batch runner's steps
// in-process: read, accepted as the dialog's OK would, the pre-run chain, the
// repetitions and the report. Each must either be refused with exactly one
// error or run to the end with its report written, and the engine state must
// keep its invariants after every repetition. A failing configuration is
// saved as a .dat (and printed) so that it can be reopened.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>

#include "cli/lote.h"
#include "common/archivos.h"
#include "common/fallo.h"
#include "invariantes.h"
#include "model/configfile.h"
#include "model/formconfig.h"
#include "model/valores.h"
#include "run/correr.h"
#include "run/repeticion.h"
#include "sorteo.h"
#include "support/archivos.h"
#include "support/grabadora.h"
#include "text/codigos.h"

namespace vadro::fiabilidad {
namespace {

using prueba::CarpetaTemporal;
using prueba::InterfazGrabadora;
using prueba::RutaFuente;
using prueba::SinFechaHora;

// Answers as the batch runner does: Yes to the pre-run questions; the per-bus
// detail as the run asks for it.
class InterfazLote : public InterfazGrabadora {
 public:
  bool detalle = false;
  Boton Mensaje(std::string_view codigo, char tipo, std::string_view = {}) override {
    InterfazGrabadora::Mensaje(codigo, tipo);
    if (codigo == kMsgDetalle) return detalle ? Boton::Si : Boton::No;
    return tipo == 'C' || tipo == 'Q' ? Boton::Si : Boton::OK;
  }
  // Errors shown since a mark: error boxes and standard failures.
  struct Marca {
    size_t mensajes, errores;
  };
  Marca Ahora() const { return {mensajes.size(), errores.size()}; }
  std::vector<std::string> ErroresDesde(Marca m) const {
    std::vector<std::string> e(errores.begin() + static_cast<long>(m.errores), errores.end());
    for (size_t i = m.mensajes; i < mensajes.size(); ++i)
      if (mensajes[i].tipo == 'E') e.push_back(mensajes[i].codigo);
    return e;
  }
  std::vector<std::string> CodigosDesde(Marca m) const { return CodigosEntre(m, Ahora()); }
  std::vector<std::string> CodigosEntre(Marca desde, Marca hasta) const {
    std::vector<std::string> c;
    for (size_t i = desde.mensajes; i < hasta.mensajes; ++i) c.push_back(mensajes[i].codigo);
    return c;
  }
};

enum class Salida { Rechazo, Informe };

struct Desenlace {
  Salida salida = Salida::Rechazo;
  std::string motivo;               // the refusal's message, or "informe"
  std::vector<const char*> rasgos;  // of a configuration that reached a report
  Hallazgos hallazgos;
};

std::string Une(const std::vector<std::string>& v) {
  std::string s;
  for (const std::string& x : v) s += (s.empty() ? "" : " ") + x;
  return s;
}

// Messages a repetition may show and still count: a generated count of 0
// (shown per draw, generation goes on) and the adjustment notices.
bool AvisoDeGeneracion(const std::string& c) {
  return c == kMsgCeroPasajeros || EsAvisoAjuste(c);
}

// "nan" or "inf" as printf writes them, as a word of their own.
bool NumeroNoFinito(const std::string& texto) {
  auto letra = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
  for (const char* malo : {"nan", "inf", "NAN", "INF"})
    for (size_t i = texto.find(malo); i != std::string::npos; i = texto.find(malo, i + 1))
      if ((i == 0 || !letra(texto[i - 1])) && (i + 3 >= texto.size() || !letra(texto[i + 3]))) return true;
  return false;
}

// A step that may refuse: exactly one error when it refuses, none when it passes.
void UnError(bool paso, const InterfazLote& ui, InterfazLote::Marca desde, const char* etapa, Desenlace& d) {
  const std::vector<std::string> e = ui.ErroresDesde(desde);
  if (paso) {
    d.hallazgos.Si(!e.empty(), etapa, " pasa, pero mostró: ", Une(e));
  } else {
    d.hallazgos.Si(e.size() != 1, etapa, " rechaza con ", e.size(), " errores: ", Une(e));
    d.motivo = e.empty() ? std::string(etapa) + " sin mensaje" : e.front();
  }
}

class Configuraciones : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    FijaDirectorioDatos(VADRO_BIN_DIR);
    base_ = new Configuracion;
    InterfazGrabadora ui;
    IniciarValores(*base_, ui, RutaFuente("data/VADRO.DEF"));
  }
  static void TearDownTestSuite() {
    delete base_;
    base_ = nullptr;
  }

  // The batch runner's steps on one configuration file, with the checks of
  // every step and of the engine state after every repetition.
  Desenlace Corre(const std::string& dat, uint32_t semilla, bool detalle, const std::string& informe) {
    Desenlace d;
    Configuracion cfg = *base_;
    InterfazLote ui;
    ui.detalle = detalle;
    FormularioConfigMemoria f;
    try {
      LeerConfig(cfg, dat, f, ui);
    } catch (const FalloEstandar&) {
      d.motivo = "lectura";  // the standard wording, and nothing else to show
      return d;
    }
    InterfazLote::Marca marca = ui.Ahora();
    const bool aceptada = AceptaDialogoConfig(f, cfg, ui);
    UnError(aceptada, ui, marca, "la aceptación", d);
    if (!aceptada) return d;

    const int NRep = cfg.NRep;
    ControlCorrida ctl;

    // The engine state is checked after every repetition, on the thread that ran it.
    struct Revisor : ObservadorCorrida {
      const Motor* m = nullptr;
      InterfazLote& ui;
      Hallazgos& h;
      int NRep;
      InterfazLote::Marca antes{};
      InterfazLote::Marca despues{};  // after the last repetition taken
      Revisor(InterfazLote& ui, Hallazgos& h, int NRep) : ui(ui), h(h), NRep(NRep) {}
      void Empieza(int) override { antes = ui.Ahora(); }
      void Termina(int r, FinRepeticion fin, const ResultadoCorrida& res) override {
        const bool completa = fin == FinRepeticion::Completa;
        if (fin == FinRepeticion::Abortada) {
          // Stopped only by a set-up short of buses (00521).
          std::vector<std::string> c;
          for (const std::string& x : ui.CodigosDesde(antes))
            if (!AvisoDeGeneracion(x)) c.push_back(x);
          h.Si(c != std::vector<std::string>{std::string(kMsgSinLlegadasUS)}, "repetición ", r,
               " abandonada con: ", Une(c));
        } else {
          RevisaBuses(*m, completa, h);
          RevisaConteos(*m, h);
        }
        if (completa) RevisaFinal(*m, h);
        // Cut short only by the time bound (00650), never by an engine failure.
        h.Si(!completa && m->falla != Falla::Limite && fin != FinRepeticion::Abortada, "repetición ", r,
             " cortada por una falla del motor (", static_cast<int>(m->falla), ")");
        if (CuentaRepeticion(fin, NRep)) RevisaResultado(res, h);
        if (!h.Vacia()) h.Si(true, "en la repetición ", r, " de ", NRep);
        despues = ui.Ahora();
      }
    } revisor(ui, d.hallazgos, NRep);

    PedidoCorrida pedido;
    pedido.semilla = semilla;
    pedido.archivo = informe;
    pedido.observador = &revisor;
    marca = ui.Ahora();
    pedido.alPreparar = [&](CorridaPreparada& c, AcumuladorCorridas&) {
      UnError(true, ui, marca, "la preparación", d);
      revisor.m = &c.motor;
      marca = revisor.despues = ui.Ahora();
    };
    const CorridaHecha hecha = CorreCorrida(cfg, ctl, ui, pedido);
    if (hecha.etapa == EtapaCorrida::Preparacion) {
      if (hecha.fin == FinCorrida::Fallo) {
        // A count beyond its field may abandon the run with the standard wording.
        d.hallazgos.Si(ui.ErroresDesde(marca).size() != 0, "fallo estándar tras otros errores");
        d.motivo = "fallo estándar: " + hecha.motivo;
      } else {
        UnError(false, ui, marca, "la preparación", d);
      }
      return d;
    }
    if (hecha.fin == FinCorrida::Rechazada) {
      // Repetitions outside 1..999, as vadro-lote refuses them.
      d.motivo = hecha.motivo;
      return d;
    }
    if (hecha.fin == FinCorrida::Fallo) {
      // The pre-run chain refuses what does not fit the model's fields.
      d.hallazgos.Si(
          true, "fallo estándar ",
          hecha.etapa == EtapaCorrida::Informe ? "en el informe: " : "en una repetición: ", hecha.motivo);
      return d;
    }
    // The repetitions' messages: from the preparation to the last one taken.
    std::vector<std::string> avisos;
    for (const std::string& x : ui.CodigosEntre(marca, revisor.despues))
      if (!AvisoDeGeneracion(x)) avisos.push_back(x);
    if (hecha.fin == FinCorrida::SinInforme) {
      d.hallazgos.Si(avisos.size() != 1, "la corrida termina sin informe con ", avisos.size(),
                     " mensajes: ", Une(avisos));
      d.motivo = avisos.empty() ? "sin informe" : avisos.front();
      return d;
    }
    // With one repetition, one cut short by the time bound is reported as far as it went.
    d.hallazgos.Si(!avisos.empty() && avisos != std::vector<std::string>{std::string(kMsgLimiteTiempo)},
                   "la corrida tiene informe pero mostró: ", Une(avisos));
    const Motor& m = *hecha.desenlace.ultima;
    const std::string texto = ExisteArchivo(informe) ? LeeArchivo(informe) : "";
    d.hallazgos.Si(texto.find(cfg.dp.FileId) == std::string::npos,
                   "informe sin la identificación del paradero");
    d.hallazgos.Si(NumeroNoFinito(texto), "informe con un número no finito");
    d.salida = Salida::Informe;
    d.motivo = "informe";
    const DatosParadero& dp = cfg.dp;
    const std::pair<bool, const char*> rasgos[] = {
        {dp.HaySemUS, "semáforo aguas arriba"},
        {dp.HaySemDS, "semáforo aguas abajo"},
        {dp.Linic > 0, "cola inicial"},
        {dp.Det_Unica, "detención única"},
        {!dp.Det_Unica, "varias detenciones"},
        {dp.hay2Pistas, "salida por pista adyacente"},
        {dp.Pasan, "todos pasan"},
        {NRep > 1, "varias repeticiones"},
        {detalle && NRep == 1, "con detalle"},
        {m.falla == Falla::Limite, "cortada por el límite de tiempo"}};
    for (const auto& [si, nombre] : rasgos)
      if (si) d.rasgos.push_back(nombre);
    return d;
  }

  static Configuracion* base_;
};

Configuracion* Configuraciones::base_ = nullptr;

int Cuantas() {
  const char* n = std::getenv("VADRO_FIABILIDAD_CONFIGURACIONES");
  return n && *n ? std::atoi(n) : 4000;
}

TEST_F(Configuraciones, RechazadasConUnMensajeOSimuladasHastaElInforme) {
  const std::string carpeta = CarpetaTemporal();
  const std::string dat = carpeta + "/sorteada.dat";
  const std::filesystem::path fallos = std::filesystem::current_path() / "fiabilidad-fallos";
  std::map<std::string, int> desenlaces;
  int rotas = 0, informes = 0, corridas = 0;
  const int total = Cuantas();
  const auto inicio = std::chrono::steady_clock::now();
  for (int n = 1; n <= total && rotas < 10; ++n) {
    ++corridas;
    const ConfigSorteada c = SorteaConfig(static_cast<uint32_t>(n), *base_);
    const std::string texto = c.Texto();
    EscribeArchivo(dat, texto);
    const uint32_t semilla = Mezcla32(static_cast<uint32_t>(n) ^ 0x5EEDu);
    const bool detalle = n % 2 == 0;
    const Desenlace d = Corre(dat, semilla, detalle, carpeta + "/propio.res");
    ++desenlaces[(c.fueraDeRango ? "fuera de rango: " : "") + d.motivo];
    for (const char* r : d.rasgos) ++desenlaces[std::string("informe con ") + r];
    informes += d.salida == Salida::Informe;

    Hallazgos lote;
    // Every tenth one also through the batch runner itself, on 1 to 3
    // threads: the same outcome and, for a report, the same report.
    if (n % 10 == 0) {
      OpcionesLote op;
      op.configuracion = dat;
      op.salida = carpeta + "/lote.res";
      op.semilla = semilla;
      op.hilos = 1 + n / 10 % 3;
      op.defectos = RutaFuente("data/VADRO.DEF");
      op.mensajes = RutaFuente("data/VADRO.MSG");
      // Taken as the dialog's OK takes them, as the steps above do.
      op.aceptarFueraDeRango = true;
      std::filesystem::remove(op.salida);
      std::ostringstream err;
      Configuracion leida = *base_;
      FormularioConfigMemoria f;
      InterfazGrabadora muda;
      try {
        LeerConfig(leida, dat, f, muda);
      } catch (const FalloEstandar&) {
      }
      op.detalle = detalle && leida.NRep == 1;
      const int salida = EjecutaLote(op, err);
      // A report of a run cut short ends with its own status.
      const bool conInforme = salida == kSalidaInforme || salida == kSalidaCorta;
      if (d.salida == Salida::Informe) {
        lote.Si(!conInforme, "vadro-lote termina con ", salida, " donde hay informe: ", err.str());
        if (conInforme)
          lote.Si(SinFechaHora(LeeArchivo(op.salida)) != SinFechaHora(LeeArchivo(carpeta + "/propio.res")),
                  "vadro-lote escribe otro informe");
      } else {
        lote.Si(conInforme, "vadro-lote escribe un informe donde se rechaza (", d.motivo, ")");
      }
    }

    if (d.hallazgos.Vacia() && lote.Vacia()) continue;
    ++rotas;
    std::filesystem::create_directories(fallos);
    const std::string archivo = (fallos / ("configuracion-" + std::to_string(n) + ".dat")).string();
    EscribeArchivo(archivo, texto);
    std::string lista;
    for (const auto& h : {d.hallazgos.Lista(), lote.Lista()})
      for (const std::string& x : h) lista += "  " + x + "\n";
    ADD_FAILURE() << "configuración " << n << " (semilla " << semilla << ", " << (detalle ? "con" : "sin")
                  << " detalle), guardada en " << archivo << ":\n"
                  << lista << "--- " << archivo << " ---\n"
                  << texto;
  }
  const double segundos = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
  std::ostringstream resumen;
  for (const auto& [motivo, veces] : desenlaces) resumen << "  " << veces << "  " << motivo << "\n";
  std::printf("%d configuraciones en %.1f s, %d con informe:\n%s", corridas, segundos, informes,
              resumen.str().c_str());
  // The draws must keep reaching the engine, or the test says little.
  EXPECT_GE(informes, corridas / 4);
  std::filesystem::remove_all(carpeta);
}

}  // namespace
}  // namespace vadro::fiabilidad
