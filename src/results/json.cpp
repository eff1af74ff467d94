// The whole results of a run as one JSON object.
#include "common/codificacion.h"
#include "engine/bucle.h"
#include "results/exportar.h"
#include "results/registros.h"

namespace vadro {

namespace {

Json Programa(const DatosCorrida& d) {
  return Json{{"nombre", d.programa}, {"version", VADRO_VERSION}};
}

Json Corrida(const ModeloResultados& mod, const DatosCorrida& d) {
  Json j;
  j["semilla"] = d.semilla;
  j["repeticiones_pedidas"] = d.pedidas;
  j["repeticiones_completadas"] = d.completadas;
  j["hilos"] = d.hilos;
  j["fecha"] = mod.cuando.iso;
  j["completa"] = d.Completa();
  j["fin"] = d.fin;
  j["con_detalle"] = mod.conDetalle;
  return j;
}

// The stop as the configuration file holds it, each field by its name: tsim
// in minutes; the per-bus demand only when the demand is given per bus.
Json Parada(const Configuracion& cfg) {
  const DatosParadero& d = cfg.dp;
  Json j;
  j["FileId"] = TextoArchivoAUtf8(d.FileId);
  j["q"] = d.q;
  j["RGPax"] = d.RGPax;
  j["DdaS"] = d.DdaS;
  j["DdaB"] = d.DdaB;
  j["DdaSbus"] = d.RGPax ? Json(d.DdaSbus) : Json(nullptr);
  j["DdaBbus"] = d.RGPax ? Json(d.DdaBbus) : Json(nullptr);
  j["PPara"] = d.PPara;
  j["PBLL"] = d.PBLL;
  j["Detxb"] = d.Detxb;
  j["Linic"] = d.Linic;
  j["Long"] = d.Long;
  j["Lcrit"] = d.Lcrit;
  j["tsim"] = d.tsim * 60;
  j["ed_sb1"] = d.ed_sb1;
  j["ed_bs1"] = d.ed_bs1;
  j["p2_sb1"] = d.p2_sb1;
  j["p2_bs1"] = d.p2_bs1;
  j["N"] = d.N;
  j["uniforme"] = d.uniforme;
  j["Pasan"] = d.Pasan;
  j["modelo"] = d.modelo;
  j["Det_Unica"] = d.Det_Unica;
  j["ProxSal"] = d.ProxSal;
  j["hay2Pistas"] = d.hay2Pistas;
  j["SimAnim"] = cfg.SimAnim;
  j["D_BETA"] = d.D_BETA;
  j["AltaFormalidad"] = d.AltaFormalidad;
  j["Segregado"] = d.Segregado;
  j["HaySemUS"] = d.HaySemUS;
  j["tc"] = d.tc;
  j["tv"] = d.tv;
  j["dpar"] = d.dpar;
  j["qa"] = d.qa;
  j["pctv"] = d.pctv;
  j["d_prom"] = d.d_prom;
  j["f_vira"] = d.f_vira;
  j["Uf_bus"] = d.Uf_bus;
  j["HaySemDS"] = d.HaySemDS;
  j["tc2"] = d.tc2;
  j["tv2"] = d.tv2;
  j["D_DS"] = d.D_DS;
  j["Lpi"] = d.Lpi;
  j["D_PA"] = d.D_PA;
  j["Df_bus"] = d.Df_bus;
  j["fsbus"] = d.fsbus;
  j["Ufsbas"] = d.Ufsbas;
  j["Dfsbas"] = d.Dfsbas;
  j["NRep"] = cfg.NRep;
  return j;
}

// The current model parameters as the file holds them, in its order (Vbus in m/s).
Json Actuales(const Parametros& p) {
  const std::pair<const char*, double> reales[] = {
      {"BETA0", p.BETA0.actual},   {"BETA0P", p.BETA0P.actual},   {"BETA1", p.BETA1.actual},
      {"BETA1P", p.BETA1P.actual}, {"BETA1PP", p.BETA1PP.actual}, {"BETA2", p.BETA2.actual},
      {"BETA2P", p.BETA2P.actual}, {"BETA2PP", p.BETA2PP.actual}, {"TAU1", p.TAU1.actual},
      {"TAU2", p.TAU2.actual},     {"MU", p.MU.actual},           {"Ws", p.Ws.actual},
      {"Wb", p.Wb.actual},         {"Es1", p.Es1.actual},         {"Esn", p.Esn.actual},
      {"Eb1", p.Eb1.actual},       {"Ebn", p.Ebn.actual},         {"fo", p.fo.actual},
      {"fb", p.fb.actual},         {"Vbus", p.Vbus.actual},       {"f_bus", p.f_bus.actual}};
  Json j;
  for (const auto& [nombre, v] : reales) j[nombre] = v;
  j["MaxPax"] = p.MaxPax.actual;
  j["Lbus"] = p.Lbus;
  j["NPuertas"] = p.NPuertas;
  j["C1"] = p.C1.actual;
  j["C2"] = p.C2.actual;
  j["C3"] = p.C3.actual;
  j["C4"] = p.C4.actual;
  j["ValorExplicito"] = p.ValorExplicito;
  j["AlfaS"] = p.AlfaS.actual;
  j["AlfaB"] = p.AlfaB.actual;
  j["PDSS"] = p.PDSS;
  j["PDBB"] = p.PDBB;
  j["PDSS2"] = p.PDSS2.actual;
  j["PDBB2"] = p.PDBB2.actual;
  return j;
}

Json ParametrosJson(const ModeloResultados& mod) {
  Json modificados = Json::array();
  for (const FilaParametro& f : mod.parametros)
    if (f.Modificado())
      modificados.push_back(Json{{"parametro", f.nombre}, {"valor", f.valor}, {"defecto", f.defecto}});
  Json j;
  j["actuales"] = Actuales(mod.cfg.par);
  j["derivados"] = Json{{"PDSB", mod.cfg.par.PDSB}, {"PDSB2", mod.cfg.par.PDSB2}};
  j["hay_modificados"] = mod.HayModificados();
  j["modificados"] = std::move(modificados);
  return j;
}

Json Tasas(const TasasPasajeros& t) {
  return Json{{"subidas_sola", ValorJson(t.subidaSola)},
              {"subidas_mixta", ValorJson(t.subidaMixta)},
              {"bajadas_sola", ValorJson(t.bajadaSola)},
              {"bajadas_mixta", ValorJson(t.bajadaMixta)}};
}

Json Distribucion(const DistribucionResultados& d) {
  auto extremo = [](const std::optional<ExtremoDistribucion>& e) {
    return e ? Json{{"pasajeros", e->x}, {"prob", e->p}} : Json(nullptr);
  };
  return Json{{"media", d.media},
              {"moda", d.moda},
              {"prob_moda", ValorJson(d.probModa)},
              {"minimo", extremo(d.min)},
              {"maximo", extremo(d.max)}};
}

Json Resultados(const ModeloResultados& mod) {
  Json j;
  j["repeticiones_promediadas"] = mod.corridas;
  j["repeticiones_con_capacidad"] = mod.conCapacidad;
  j["repeticiones_medidas"] = mod.medidas;
  j["repeticiones_al_final"] = mod.alFinal;
  j["interrumpida"] = mod.interrumpida;
  j["buses_salidos"] = mod.busesSalidos;
  j["buses_periodo"] = mod.busesPeriodo;
  j["flujo"] = PromedioJson(mod.flujo);
  j["flujo_incluye_cola_inicial"] = mod.flujoConColaInicial;
  j["capacidad"] = PromedioJson(mod.capacidad);
  j["capacidad_analitica"] = PromedioJson(mod.capacidadAnalitica);
  j["capacidad_tcqsm"] = PromedioJson(mod.capacidadTcqsm);
  j["grado_saturacion"] = ValorJson(mod.gradoSaturacion);
  j["demora_pasajeros"] = PromedioJson(mod.demoraPasajeros);
  j["espera_interna"] = PromedioJson(mod.esperaInterna);
  j["espera_cola"] = PromedioJson(mod.esperaCola);
  j["demora_total"] = PromedioJson(mod.demoraTotal);
  j["demora_aguas_abajo"] = PromedioJson(mod.demoraAguasAbajo);
  j["tiempo_medido"] = PromedioJson(mod.tiempoMedido);
  j["factor_cola"] = ValorJson(mod.contexto.factorCola);
  j["cola_media"] = PromedioJson(mod.colaMedia);
  j["cola_media_metros"] = ValorJson(mod.colaMediaMetros);
  j["cola_media_periodo"] = PromedioJson(mod.colaMediaPeriodo);
  j["cola_final"] = PromedioJson(mod.colaFinal);
  j["cola_final_buses"] = ValorJson(mod.colaFinalBuses);
  j["cola_final_metros"] = ValorJson(mod.colaFinalMetros);
  j["pct_critica"] = PromedioJson(mod.pctCritica);
  j["intervalo_serie_cola"] = static_cast<int>(kIntervaloReloj);
  j["eficiencia"] = Json{{"interna", ValorJson(mod.eficienciaInterna)},
                         {"cola", ValorJson(mod.eficienciaCola)},
                         {"global", ValorJson(mod.eficienciaGlobal)}};
  Json sitios = Json::array();
  for (size_t i = 0; i < mod.sitios.size(); ++i) {
    const SitioPromedio& s = mod.sitios[i];
    sitios.push_back(Json{{"sitio", i + 1},
                          {"ocupacion", PromedioJson(s.ocupacion)},
                          {"ocupacion_pct", ValorJson(s.ocupacionPct)},
                          {"detenciones", PromedioJson(s.detenciones)},
                          {"detenciones_pct", ValorJson(s.detencionesPct)}});
  }
  j["sitios"] = std::move(sitios);
  j["detenciones_total"] = PromedioJson(mod.detencionesTotal);
  const DetencionesPorBus& d = mod.detenciones;
  j["detenciones_por_bus"] = Json{{"principal",
                                   {{"solo_subida", ValorJson(d.ss1)},
                                    {"solo_bajada", ValorJson(d.bb1)},
                                    {"subida_bajada", ValorJson(d.sb1)},
                                    {"espera_interna", ValorJson(d.esperaInterna)},
                                    {"espera_cola", ValorJson(d.esperaCola)}}},
                                  {"secundaria",
                                   {{"solo_subida", ValorJson(d.ssn)},
                                    {"solo_bajada", ValorJson(d.bbn)},
                                    {"subida_bajada", ValorJson(d.sbn)}}},
                                  {"por_pasajeros", ValorJson(d.porPasajeros)},
                                  {"congestion", ValorJson(d.congestion)}};
  j["tasas_pasajeros"] =
      Json{{"principal", Tasas(mod.tasasPrincipal)},
           {"secundaria", mod.cfg.dp.Det_Unica ? Json(nullptr) : Tasas(mod.tasasSecundaria)}};
  j["bajadas_puerta_subida_pct"] = mod.bajadasPuertaSubidaPct;
  j["distribuciones"] = Json{{"subidas", Distribucion(mod.subidas)}, {"bajadas", Distribucion(mod.bajadas)}};
  return j;
}

}  // namespace

namespace {

// The whole object with the repetitions' records given.
Json Documento(const ModeloResultados& mod, const DatosCorrida& datos, std::vector<Json>&& registros) {
  Json j;
  j["formato"] = "vadro-resultados";
  j["version"] = 1;
  j["programa"] = Programa(datos);
  j["corrida"] = Corrida(mod, datos);
  j["parada"] = Parada(mod.cfg);
  j["parametros"] = ParametrosJson(mod);
  j["resultados"] = Resultados(mod);
  j["repeticiones"] = Json::array_t(std::move(registros));
  if (mod.conDetalle) {
    Json buses = Json::array();
    for (const BusDetalle& b : mod.buses) buses.push_back(RegistroBus(b, mod.cfg.dp.N));
    j["buses"] = std::move(buses);
  }
  return j;
}

}  // namespace

Json DocumentoJson(const ModeloResultados& mod, const DatosCorrida& datos) {
  std::vector<Json> propios;
  std::vector<Json>& registros = RegistrosDe(mod, nullptr, propios);
  return Documento(mod, datos, std::move(registros));
}

std::string TextoJson(const ModeloResultados& mod, const DatosCorrida& datos,
                      RepeticionesExportadas* hechas) {
  // The records go into the object for the time of writing it, and back.
  std::vector<Json> propios;
  std::vector<Json>& registros = RegistrosDe(mod, hechas, propios);
  Json j = Documento(mod, datos, std::move(registros));
  // Compact: a long run's file is read by programs, and a reader that shows
  // it indented is a command away. Invalid bytes in a text the user typed
  // become U+FFFD rather than a failure.
  std::string texto = j.dump(-1, ' ', false, Json::error_handler_t::replace);
  texto += '\n';
  registros = std::move(j["repeticiones"].get_ref<Json::array_t&>());
  return texto;
}

}  // namespace vadro
