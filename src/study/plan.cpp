/*
 * Reads precision targets from text into checked values, and turns a filled plan back into a
 * command line. That line repeats each field and target from the text the user gave (`dado`), so
 * LeeObjetivo stores the text before it checks anything.
 */
#include "study/plan.h"

#include "common/numeros.h"
#include "study/figuras.h"

namespace vadro {

std::string ArgumentoCitado(const std::string& s) {
  if (!s.empty() &&
      s.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_./=:,+-") ==
          std::string::npos)
    return s;
  std::string q = "'";
  // A quote cannot be escaped inside single quotes, so each one closes the string, adds an escaped
  // quote and reopens it: a'b becomes 'a'\''b'. An empty argument becomes '', which keeps its
  // place on the line.
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

std::optional<std::string> LeeObjetivo(const std::string& dado, Objetivo& o) {
  o.dado = dado;
  const size_t igual = dado.find('=');
  if (igual == std::string::npos)
    return "--precision " + dado + ": falta '=' (FIGURA=SEMIAMPLITUD, p. ej. capacidad=2)";
  o.figura = dado.substr(0, igual);
  const FiguraFila* f = BuscaFigura(o.figura);
  if (!f || o.figura == "grado_saturacion") {
    std::string nombres;
    for (const FiguraFila& g : FigurasFila())
      if (std::string(g.nombre) != "grado_saturacion")
        nombres += (nombres.empty() ? "" : ", ") + std::string(g.nombre);
    return "--precision " + dado + ": '" + o.figura + "' no es una figura con intervalo (" + nombres + ")";
  }
  // The negated comparison also refuses a NaN, and the upper bound an infinity. On failure `o`
  // keeps what was read so far.
  if (!TryStrToFloat(dado.substr(igual + 1), o.semiAmplitud) || !(o.semiAmplitud > 0) ||
      o.semiAmplitud > 1e300)
    return "--precision " + dado + ": la semiamplitud debe ser un número mayor que 0";
  return std::nullopt;
}

std::string OrdenDelEstudio(const PlanEstudio& plan, std::optional<uint32_t> semilla) {
  std::string s = "vadro-estudio";
  if (semilla) s += " -s " + std::to_string(*semilla);
  if (plan.lote.repeticiones) s += " -r " + std::to_string(*plan.lote.repeticiones);
  for (const Objetivo& o : plan.precision) s += " --precision " + ArgumentoCitado(o.dado);
  for (const Variacion& v : plan.campos) s += " --variar " + ArgumentoCitado(v.dado);
  if (!plan.lote.defectos.empty()) s += " --defectos " + ArgumentoCitado(plan.lote.defectos);
  if (!plan.lote.mensajes.empty()) s += " --mensajes " + ArgumentoCitado(plan.lote.mensajes);
  if (plan.lote.aceptarFueraDeRango) s += " --aceptar-fuera-de-rango";
  return s + " " + ArgumentoCitado(plan.lote.configuracion);
}

}  // namespace vadro
