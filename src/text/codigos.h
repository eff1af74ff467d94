/*
 * Gives each message code a name, as a constant text that Interfaz::Mensaje can take directly, and
 * tells the four adjustment warnings from the rest. Codes are compared as texts, so the leading
 * zeros count: "490" is not "00490". Written as a number, 00010 would be 8 and 00280 would not
 * compile. The groups follow where a code is raised and not its number, so look through all of
 * them before choosing a new code; no two constants share one.
 */
#pragma once
// Every message code the program raises, by name. Codes are five-character
// texts of the message file: never write them as number literals (a leading
// zero makes a C++ literal octal).
#include <string_view>

namespace vadro {

// The main window and its commands.
inline constexpr std::string_view kMsgSinConfigEjecutar = "00010";
inline constexpr std::string_view kMsgSalir = "00020";
inline constexpr std::string_view kMsgReemplazarConfig = "00030";
// CargarHints raises this with kind E when the hint file is not there; a missing caption file
// raises nothing.
inline constexpr std::string_view kMsgSinAyudas = "00040";
inline constexpr std::string_view kMsgSinUltimoInforme = "00050";
inline constexpr std::string_view kMsgReemplazarArchivo = "00060";
inline constexpr std::string_view kMsgReemplazarExportacion = "00070";

// The configuration dialog's acceptance.
inline constexpr std::string_view kMsgFaltanDatos = "00100";
inline constexpr std::string_view kMsgSinConfigModificar = "00110";
// Neighbouring numbers are separate messages: 00110 and 00111 have nothing in common for the
// lookup, which goes by the whole text.
inline constexpr std::string_view kMsgSinDemanda = "00111";
inline constexpr std::string_view kMsgDetxbMenorQue1 = "00120";
inline constexpr std::string_view kMsgSaturacionArea = "00121";
inline constexpr std::string_view kMsgPorcentajesTipos = "00130";
inline constexpr std::string_view kMsgSS1Total = "00140";
inline constexpr std::string_view kMsgBB1Total = "00150";
inline constexpr std::string_view kMsgVerdeCiclo = "00160";
inline constexpr std::string_view kMsgUnSitioMultiple = "00169";
inline constexpr std::string_view kMsgProximoSinUnica = "00170";
inline constexpr std::string_view kMsgPasanAdyacente = "00180";
inline constexpr std::string_view kMsgDetxbUno = "00190";
inline constexpr std::string_view kMsgFormalUnicaProximo = "00200";
inline constexpr std::string_view kMsgEspecializadasUnaPuerta = "00201";
inline constexpr std::string_view kMsgEspecializadasPuertas = "00202";
inline constexpr std::string_view kMsgCambioModalidad = "00203";
inline constexpr std::string_view kMsgLongitudSitio = "00204";
// A configuration file holding values outside the dialogs' limits (the list follows).
inline constexpr std::string_view kMsgFueraDeLimites = "00205";

// The defaults file.
inline constexpr std::string_view kMsgSinDefectos = "00210";
inline constexpr std::string_view kMsgGuardarDefectos = "00220";
inline constexpr std::string_view kMsgDefectosSinCambios = "00230";
inline constexpr std::string_view kMsgModificarDefectos = "00240";
// The next number, 00246, already belongs to the pre-run chain, so this group has no room to grow
// in sequence.
inline constexpr std::string_view kMsgModificarRangos = "00245";

// The pre-run chain.
inline constexpr std::string_view kMsgSinDetencionSubida = "00246";
inline constexpr std::string_view kMsgSinDetencionBajada = "00247";
// From here to 00320 the names come in pairs, the one ending in n ten above the one ending in 1:
// 00250 and 00260, 00270 and 00280. Swapping the two compiles without complaint and shows the
// wrong text.
inline constexpr std::string_view kMsgMediaSS1 = "00250";
inline constexpr std::string_view kMsgMediaSSn = "00260";
inline constexpr std::string_view kMsgMediaBB1 = "00270";
inline constexpr std::string_view kMsgMediaBBn = "00280";
inline constexpr std::string_view kMsgMediaSubidaSB1 = "00290";
inline constexpr std::string_view kMsgMediaSubidaSBn = "00300";
inline constexpr std::string_view kMsgMediaBajadaSB1 = "00310";
inline constexpr std::string_view kMsgMediaBajadaSBn = "00320";
inline constexpr std::string_view kMsgSinBuses = "00330";
inline constexpr std::string_view kMsgDetencionesPorHora = "00340";
inline constexpr std::string_view kMsgModaGrande = "00350";
// Three sets of three follow, each a base code with its Si and No forms 10 and 20 above it: 00360,
// 00370, 00380, then from 00390 and from 00420. Despite their names, EsAvisoAjuste is false for
// all nine.
inline constexpr std::string_view kMsgAjusteModas = "00360";
inline constexpr std::string_view kMsgAjusteModasSi = "00370";
inline constexpr std::string_view kMsgAjusteModasNo = "00380";
inline constexpr std::string_view kMsgAjusteSubida = "00390";
inline constexpr std::string_view kMsgAjusteSubidaSi = "00400";
inline constexpr std::string_view kMsgAjusteSubidaNo = "00410";
inline constexpr std::string_view kMsgAjusteBajada = "00420";
inline constexpr std::string_view kMsgAjusteBajadaSi = "00430";
inline constexpr std::string_view kMsgAjusteBajadaNo = "00440";
inline constexpr std::string_view kMsgMemoria = "00450";
inline constexpr std::string_view kMsgModaMenorQue1 = "00460";
inline constexpr std::string_view kMsgSinPoligonal = "00470";
inline constexpr std::string_view kMsgCeroPasajeros = "00480";
// This code and the next three are the ones EsAvisoAjuste recognises. Another warning of the kind
// has to be added there too, since the function lists them by name and tests no range.
inline constexpr std::string_view kMsgAjusteSS = "00490";
inline constexpr std::string_view kMsgAjusteBB = "00500";
inline constexpr std::string_view kMsgAjusteSBSubida = "00510";
inline constexpr std::string_view kMsgAjusteSBBajada = "00520";
// The numbers jump from 00520 to 00590 here; 00521 to 00570 are taken by the run's group below.
inline constexpr std::string_view kMsgVehiculosUS = "00590";
inline constexpr std::string_view kMsgConteoByte = "00600";
inline constexpr std::string_view kMsgConteo16Bits = "00610";
inline constexpr std::string_view kMsgPesoSubida = "00620";
inline constexpr std::string_view kMsgPesoBajada = "00621";
inline constexpr std::string_view kMsgEs1Cero = "00630";
inline constexpr std::string_view kMsgEb1Cero = "00631";
inline constexpr std::string_view kMsgCapDS = "00640";

// The run.
inline constexpr std::string_view kMsgSinLlegadasUS = "00521";
// The numbers are not in one sequence in this group either: after 00570 it goes on at 00650,
// because 00590 to 00640 belong to the pre-run chain.
inline constexpr std::string_view kMsgResultadosExiste = "00530";
inline constexpr std::string_view kMsgTablaLlena = "00540";
inline constexpr std::string_view kMsgOrdenEventos = "00550";
inline constexpr std::string_view kMsgRelojAtras = "00560";
inline constexpr std::string_view kMsgDetalle = "00570";
// 00650 to 00658 are used without a gap, the last of them by kMsgNoSimulable.
inline constexpr std::string_view kMsgLimiteTiempo = "00650";
inline constexpr std::string_view kMsgSaturacion = "00651";
inline constexpr std::string_view kMsgTSat = "00652";
inline constexpr std::string_view kMsgFrenado = "00653";
inline constexpr std::string_view kMsgSemaforoDS = "00654";
inline constexpr std::string_view kMsgSemaforoUS = "00655";
inline constexpr std::string_view kMsgSobresaturadoUS = "00656";
inline constexpr std::string_view kMsgSinEventos = "00657";

// The generation's warning that a passenger total could not be met, shown
// once per run whatever its class.
// A value the model cannot simulate (a speed of 0 or less, a huge magnitude).
inline constexpr std::string_view kMsgNoSimulable = "00658";

// Compares contents, not addresses, so a code held in another string matches as well: "00490"
// gives true, "00480", "00521" and an empty text give false. Being constexpr, it can also be used
// in compile-time checks.
inline constexpr bool EsAvisoAjuste(std::string_view c) {
  return c == kMsgAjusteSS || c == kMsgAjusteBB || c == kMsgAjusteSBSubida || c == kMsgAjusteSBBajada;
}

}  // namespace vadro
