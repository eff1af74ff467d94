#pragma once
// Message codes raised by the engine (always as text: a leading zero in a
// number literal would make it octal).
#include <string_view>

namespace vadro {

inline constexpr std::string_view kMsgSinLlegadasUS = "00521";
inline constexpr std::string_view kMsgTablaLlena = "00540";
inline constexpr std::string_view kMsgOrdenEventos = "00550";
inline constexpr std::string_view kMsgRelojAtras = "00560";
inline constexpr std::string_view kMsgDetalle = "00570";

inline constexpr std::string_view kMsgLimiteTiempo = "00650";
inline constexpr std::string_view kMsgSaturacion = "00651";
inline constexpr std::string_view kMsgTSat = "00652";
inline constexpr std::string_view kMsgFrenado = "00653";
inline constexpr std::string_view kMsgSemaforoDS = "00654";
inline constexpr std::string_view kMsgSemaforoUS = "00655";
inline constexpr std::string_view kMsgSobresaturadoUS = "00656";
inline constexpr std::string_view kMsgSinEventos = "00657";

}  // namespace vadro
