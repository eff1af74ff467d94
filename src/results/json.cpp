// The whole results of a run as one JSON object.
#include "common/codificacion.h"
#include "common/escritura.h"
#include "engine/bucle.h"
#include "results/escritorjson.h"
#include "results/exportar.h"
#include "results/registros.h"

namespace vadro {

namespace {

void Programa(EscritorJson& e, const DatosCorrida& d) {
  e.Objeto();
  e.Campo("nombre", d.programa);
  e.Campo("version", VADRO_VERSION);
  e.Cierra();
}

// Draws on two sources: the date and the detail flag come from the model, the rest from the
// DatosCorrida handed in beside it.
void Corrida(EscritorJson& e, const ModeloResultados& mod, const DatosCorrida& d) {
  e.Objeto();
  e.Campo("semilla", d.semilla);
  e.Campo("repeticiones_pedidas", d.pedidas);
  e.Campo("repeticiones_completadas", d.completadas);
  e.Campo("hilos", d.hilos);
  e.Campo("fecha", mod.cuando.iso);
  e.Campo("completa", d.Completa());
  e.Campo("fin", d.fin);
  e.Campo("con_detalle", mod.conDetalle);
  e.Cierra();
}

// The stop as the configuration file holds it, each field by its name: tsim
// in minutes; the per-bus demand only when the demand is given per bus.
void Parada(EscritorJson& e, const Configuracion& cfg) {
  const DatosParadero& d = cfg.dp;
  e.Objeto();
  // Converted to UTF-8 first, since JSON text has to be UTF-8 and this field is held in the
  // configuration file's own encoding.
  e.Campo("FileId", TextoArchivoAUtf8(d.FileId));
  e.Campo("q", d.q);
  e.Campo("RGPax", d.RGPax);
  e.Campo("DdaS", d.DdaS);
  e.Campo("DdaB", d.DdaB);
  // The key is written either way, with null when RGPax is false, so a reader finds the same
  // fields in every document. Both arms are wrapped in Json because the conditional operator needs
  // one common type.
  e.Campo("DdaSbus", d.RGPax ? Json(d.DdaSbus) : Json(nullptr));
  e.Campo("DdaBbus", d.RGPax ? Json(d.DdaBbus) : Json(nullptr));
  e.Campo("PPara", d.PPara);
  e.Campo("PBLL", d.PBLL);
  e.Campo("Detxb", d.Detxb);
  e.Campo("Linic", d.Linic);
  e.Campo("Long", d.Long);
  e.Campo("Lcrit", d.Lcrit);
  // Held in hours and written in minutes: a tsim of 1.5 comes out as 90.
  e.Campo("tsim", d.tsim * 60);
  e.Campo("ed_sb1", d.ed_sb1);
  e.Campo("ed_bs1", d.ed_bs1);
  e.Campo("p2_sb1", d.p2_sb1);
  e.Campo("p2_bs1", d.p2_bs1);
  e.Campo("N", d.N);
  e.Campo("uniforme", d.uniforme);
  e.Campo("Pasan", d.Pasan);
  e.Campo("modelo", d.modelo);
  e.Campo("Det_Unica", d.Det_Unica);
  e.Campo("ProxSal", d.ProxSal);
  e.Campo("hay2Pistas", d.hay2Pistas);
  // SimAnim here and NRep at the end come from cfg itself, not from its dp; they sit among the
  // stop's fields to keep the order of the output.
  e.Campo("SimAnim", cfg.SimAnim);
  e.Campo("D_BETA", d.D_BETA);
  e.Campo("AltaFormalidad", d.AltaFormalidad);
  e.Campo("Segregado", d.Segregado);
  e.Campo("HaySemUS", d.HaySemUS);
  e.Campo("tc", d.tc);
  e.Campo("tv", d.tv);
  e.Campo("dpar", d.dpar);
  e.Campo("qa", d.qa);
  e.Campo("pctv", d.pctv);
  e.Campo("d_prom", d.d_prom);
  e.Campo("f_vira", d.f_vira);
  e.Campo("Uf_bus", d.Uf_bus);
  e.Campo("HaySemDS", d.HaySemDS);
  e.Campo("tc2", d.tc2);
  e.Campo("tv2", d.tv2);
  e.Campo("D_DS", d.D_DS);
  e.Campo("Lpi", d.Lpi);
  e.Campo("D_PA", d.D_PA);
  e.Campo("Df_bus", d.Df_bus);
  e.Campo("fsbus", d.fsbus);
  e.Campo("Ufsbas", d.Ufsbas);
  e.Campo("Dfsbas", d.Dfsbas);
  e.Campo("NRep", cfg.NRep);
  e.Cierra();
}

// The current model parameters as the file holds them, in its order (Vbus in m/s).
void Actuales(EscritorJson& e, const Parametros& p) {
  // The order of this table is the order of the keys in the output. The array holds every value as
  // a double, so a parameter that must keep another type belongs with the separate calls after the
  // loop.
  const std::pair<const char*, double> reales[] = {
      {"BETA0", p.BETA0.actual},   {"BETA0P", p.BETA0P.actual},   {"BETA1", p.BETA1.actual},
      {"BETA1P", p.BETA1P.actual}, {"BETA1PP", p.BETA1PP.actual}, {"BETA2", p.BETA2.actual},
      {"BETA2P", p.BETA2P.actual}, {"BETA2PP", p.BETA2PP.actual}, {"TAU1", p.TAU1.actual},
      {"TAU2", p.TAU2.actual},     {"MU", p.MU.actual},           {"Ws", p.Ws.actual},
      {"Wb", p.Wb.actual},         {"Es1", p.Es1.actual},         {"Esn", p.Esn.actual},
      {"Eb1", p.Eb1.actual},       {"Ebn", p.Ebn.actual},         {"fo", p.fo.actual},
      {"fb", p.fb.actual},         {"Vbus", p.Vbus.actual},       {"f_bus", p.f_bus.actual}};
  e.Objeto();
  for (const auto& [nombre, v] : reales) e.Campo(nombre, v);
  e.Campo("MaxPax", p.MaxPax.actual);
  e.Campo("Lbus", p.Lbus);
  e.Campo("NPuertas", p.NPuertas);
  e.Campo("C1", p.C1.actual);
  e.Campo("C2", p.C2.actual);
  e.Campo("C3", p.C3.actual);
  e.Campo("C4", p.C4.actual);
  e.Campo("ValorExplicito", p.ValorExplicito);
  e.Campo("AlfaS", p.AlfaS.actual);
  e.Campo("AlfaB", p.AlfaB.actual);
  e.Campo("PDSS", p.PDSS);
  e.Campo("PDBB", p.PDBB);
  e.Campo("PDSS2", p.PDSS2.actual);
  e.Campo("PDBB2", p.PDBB2.actual);
  e.Cierra();
}

// Gives the parameters in three parts: the current values, the derived ones, which are kept apart
// from those the configuration file holds, and the rows that differ from their defaults.
void ParametrosJson(EscritorJson& e, const ModeloResultados& mod) {
  e.Objeto();
  e.Clave("actuales");
  Actuales(e, mod.cfg.par);
  e.Clave("derivados");
  e.Objeto();
  e.Campo("PDSB", mod.cfg.par.PDSB);
  e.Campo("PDSB2", mod.cfg.par.PDSB2);
  e.Cierra();
  e.Campo("hay_modificados", mod.HayModificados());
  e.Clave("modificados");
  e.Lista();
  for (const FilaParametro& f : mod.parametros) {
    // Rows still at their default are passed over, so with nothing modified the list is written
    // empty rather than left out.
    if (!f.Modificado()) continue;
    e.Objeto();
    e.Campo("parametro", f.nombre);
    e.Campo("valor", f.valor);
    e.Campo("defecto", f.defecto);
    e.Cierra();
  }
  // The first Cierra ends the list of modified rows and the next one the object opened at the top;
  // Cierra takes no name, so the calls must pair with Objeto and Lista in reverse order.
  e.Cierra();
  e.Cierra();
}

void Tasas(EscritorJson& e, const TasasPasajeros& t) {
  e.Objeto();
  e.Campo("subidas_sola", ValorJson(t.subidaSola));
  e.Campo("subidas_mixta", ValorJson(t.subidaMixta));
  e.Campo("bajadas_sola", ValorJson(t.bajadaSola));
  e.Campo("bajadas_mixta", ValorJson(t.bajadaMixta));
  e.Cierra();
}

void Distribucion(EscritorJson& e, const DistribucionResultados& d) {
  // Writes the key before looking at the optional, so a missing extreme still appears in the
  // document, as null in place of the object with its passengers and probability.
  auto extremo = [&](const char* clave, const std::optional<ExtremoDistribucion>& x) {
    e.Clave(clave);
    // A key has just been written and must be followed by exactly one value; returning without
    // this null would leave the object malformed.
    if (!x) return e.Valor(nullptr);
    e.Objeto();
    e.Campo("pasajeros", x->x);
    e.Campo("prob", x->p);
    e.Cierra();
  };
  e.Objeto();
  e.Campo("media", d.media);
  e.Campo("moda", d.moda);
  e.Campo("prob_moda", ValorJson(d.probModa));
  extremo("minimo", d.min);
  extremo("maximo", d.max);
  e.Cierra();
}

// Writes one flat object of run figures with nested groups for efficiency, berths, stops per bus,
// passenger rates and distributions. The keys are what readers of the file look up, so renaming or
// regrouping one changes the format.
void Resultados(EscritorJson& e, const ModeloResultados& mod) {
  // Takes the average as auto so that one helper serves whatever types EscribePromedio accepts. It
  // writes into whichever object is open at the time, which is why the berth loop can use it too.
  auto promedio = [&](const char* clave, const auto& p) {
    e.Clave(clave);
    EscribePromedio(e, p);
  };
  e.Objeto();
  e.Campo("repeticiones_promediadas", mod.corridas);
  e.Campo("repeticiones_con_capacidad", mod.conCapacidad);
  e.Campo("repeticiones_medidas", mod.medidas);
  e.Campo("repeticiones_al_final", mod.alFinal);
  e.Campo("interrumpida", mod.interrumpida);
  e.Campo("buses_salidos", mod.busesSalidos);
  e.Campo("buses_periodo", mod.busesPeriodo);
  promedio("flujo", mod.flujo);
  e.Campo("flujo_incluye_cola_inicial", mod.flujoConColaInicial);
  promedio("capacidad", mod.capacidad);
  promedio("capacidad_analitica", mod.capacidadAnalitica);
  promedio("capacidad_tcqsm", mod.capacidadTcqsm);
  e.Campo("grado_saturacion", ValorJson(mod.gradoSaturacion));
  promedio("demora_pasajeros", mod.demoraPasajeros);
  promedio("espera_interna", mod.esperaInterna);
  promedio("espera_cola", mod.esperaCola);
  promedio("demora_total", mod.demoraTotal);
  promedio("demora_aguas_abajo", mod.demoraAguasAbajo);
  promedio("tiempo_medido", mod.tiempoMedido);
  e.Campo("factor_cola", ValorJson(mod.contexto.factorCola));
  promedio("cola_media", mod.colaMedia);
  e.Campo("cola_media_metros", ValorJson(mod.colaMediaMetros));
  promedio("cola_media_periodo", mod.colaMediaPeriodo);
  promedio("cola_final", mod.colaFinal);
  e.Campo("cola_final_buses", ValorJson(mod.colaFinalBuses));
  e.Campo("cola_final_metros", ValorJson(mod.colaFinalMetros));
  promedio("pct_critica", mod.pctCritica);
  // Written as a whole number; the cast would drop a fraction if the constant were given one.
  e.Campo("intervalo_serie_cola", static_cast<int>(kIntervaloReloj));
  e.Clave("eficiencia");
  e.Objeto();
  e.Campo("interna", ValorJson(mod.eficienciaInterna));
  e.Campo("cola", ValorJson(mod.eficienciaCola));
  e.Campo("global", ValorJson(mod.eficienciaGlobal));
  e.Cierra();
  e.Clave("sitios");
  e.Lista();
  for (size_t i = 0; i < mod.sitios.size(); ++i) {
    const SitioPromedio& s = mod.sitios[i];
    e.Objeto();
    // Berths are numbered from 1 in the file: the element at index 0 is written as sitio 1.
    e.Campo("sitio", i + 1);
    promedio("ocupacion", s.ocupacion);
    e.Campo("ocupacion_pct", ValorJson(s.ocupacionPct));
    promedio("detenciones", s.detenciones);
    e.Campo("detenciones_pct", ValorJson(s.detencionesPct));
    e.Cierra();
  }
  e.Cierra();
  promedio("detenciones_total", mod.detencionesTotal);
  // The flat fields of DetencionesPorBus are regrouped here: those ending in 1 go under principal
  // together with the two waits, those ending in n under secundaria, and the last two figures
  // stand beside both groups.
  const DetencionesPorBus& d = mod.detenciones;
  e.Clave("detenciones_por_bus");
  e.Objeto();
  e.Clave("principal");
  e.Objeto();
  e.Campo("solo_subida", ValorJson(d.ss1));
  e.Campo("solo_bajada", ValorJson(d.bb1));
  e.Campo("subida_bajada", ValorJson(d.sb1));
  e.Campo("espera_interna", ValorJson(d.esperaInterna));
  e.Campo("espera_cola", ValorJson(d.esperaCola));
  e.Cierra();
  e.Clave("secundaria");
  e.Objeto();
  e.Campo("solo_subida", ValorJson(d.ssn));
  e.Campo("solo_bajada", ValorJson(d.bbn));
  e.Campo("subida_bajada", ValorJson(d.sbn));
  e.Cierra();
  e.Campo("por_pasajeros", ValorJson(d.porPasajeros));
  e.Campo("congestion", ValorJson(d.congestion));
  e.Cierra();
  e.Clave("tasas_pasajeros");
  e.Objeto();
  e.Clave("principal");
  Tasas(e, mod.tasasPrincipal);
  e.Clave("secundaria");
  // With Det_Unica set the secondary rates are null instead of an object, so a reader has to test
  // for null before looking inside; the key itself is there in both cases.
  if (mod.cfg.dp.Det_Unica)
    e.Valor(nullptr);
  else
    Tasas(e, mod.tasasSecundaria);
  e.Cierra();
  e.Campo("bajadas_puerta_subida_pct", mod.bajadasPuertaSubidaPct);
  e.Clave("distribuciones");
  e.Objeto();
  e.Clave("subidas");
  Distribucion(e, mod.subidas);
  e.Clave("bajadas");
  Distribucion(e, mod.bajadas);
  e.Cierra();
  e.Cierra();
}

}  // namespace

// Writes the whole document through the writer it is given, without knowing whether the text stays
// in memory or goes to a file; TextoJson and EscribeArchivoJson both rely on it. Each section is a
// Clave followed by a helper that opens and closes exactly one object, and a new section must keep
// to that pairing.
void EscribeResultados(EscritorJson& e, const ModeloResultados& mod, const DatosCorrida& datos,
                       bool serieCola) {
  e.Objeto();
  e.Campo("formato", "vadro-resultados");
  // The number of the document's layout, separate from the program version written under programa.
  e.Campo("version", 1);
  e.Clave("programa");
  Programa(e, datos);
  e.Clave("corrida");
  Corrida(e, mod, datos);
  e.Clave("parada");
  Parada(e, mod.cfg);
  e.Clave("parametros");
  ParametrosJson(e, mod);
  e.Clave("resultados");
  Resultados(e, mod);
  // A copy, since the model is const and the change is meant for this document alone. The argument
  // can only add the queue series: passing false leaves it on when the context already asks for
  // it.
  ContextoFiguras c = mod.contexto;
  c.serieCola = c.serieCola || serieCola;
  e.Clave("repeticiones");
  e.Lista();
  // Repetitions are numbered from 1 in their order in the model, so index 0 is passed on as 1.
  for (size_t i = 0; i < mod.repeticiones.size(); ++i)
    EscribeRepeticion(e, mod.repeticiones[i], static_cast<int>(i) + 1, c);
  e.Cierra();
  // Unlike the fields that turn to null, this key is absent altogether without detail; con_detalle
  // under corrida tells a reader which case to expect.
  if (mod.conDetalle) {
    e.Clave("buses");
    e.Lista();
    for (const BusDetalle& b : mod.buses) e.Valor(RegistroBus(b, mod.cfg.dp.N));
    e.Cierra();
  }
  e.Cierra();
}

std::string TextoJson(const ModeloResultados& mod, const DatosCorrida& datos) {
  // Compact: a long run's file is read by programs, and a reader that shows
  // it indented is a command away.
  std::string texto;
  // The writer appends to texto, so the string must outlive it and can be read only once
  // EscribeResultados has closed the outer object.
  EscritorJson e(texto);
  // With false the queue series appears only if the model's own context asks for it.
  EscribeResultados(e, mod, datos, false);
  texto += '\n';
  return texto;
}

void EscribeArchivoJson(const std::string& ruta, const ModeloResultados& mod, const DatosCorrida& datos,
                        bool serieCola) {
  // Handed to the file a piece at a time, put in place only once whole.
  constexpr size_t kTrozo = 256u << 10;
  // Declared before the writer because the callback below holds a reference to it; it must stay
  // alive for as long as pieces may be handed over.
  Escritura w(ruta, false);
  std::string texto;
  // Room for a quarter more than a piece, 262144 + 65536 = 327680 bytes, so that text running past
  // the threshold before it is handed over need not make the string grow.
  texto.reserve(kTrozo + kTrozo / 4);
  EscritorJson e(texto);
  e.AlLlenarse(kTrozo, [&w](std::string& t) { w.Escribe(t); });
  EscribeResultados(e, mod, datos, serieCola);
  texto += '\n';
  // The callback runs only when a piece has filled up, so the tail of the document and the final
  // newline are still in texto and have to be written here.
  w.Escribe(texto);
  // Must come last: an exception from any step before it skips this call, and the file at ruta is
  // then left as it was.
  w.Confirma();
}

}  // namespace vadro
