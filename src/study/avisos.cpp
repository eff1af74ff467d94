/*
 * Decides which lines of the designs' messages are still shown and counts the designs behind each
 * message. Nuevos takes one design's lines, finds each message's entry by the key Clave makes, and
 * updates it; Resumen later reads the same entries for those that passed the limit.
 */
#include "study/avisos.h"

#include <algorithm>

namespace vadro {

namespace {

constexpr size_t kPrimeros = 10;   // designs a summary names, the lowest numbers
constexpr long long kEnteros = 5;  // designs a message is shown for in full

// A message's code ("00490 ..."), or its text without its digits.
std::string Clave(const std::string& l) {
  if (l.size() > 5 && std::all_of(l.begin(), l.begin() + 5, [](char c) { return c >= '0' && c <= '9'; }) &&
      l[5] == ' ')
    return l.substr(0, 5);
  std::string k;
  for (char c : l)
    if (c < '0' || c > '9') k += c;
  // The \x01 marks a key made from text, which Nuevos tests for. "fila 12" and "fila 7" share one
  // key.
  return "\x01" + k;
}

}  // namespace

std::string EnteroConMiles(long long n) {
  std::string s = std::to_string(n < 0 ? -n : n);
  // For 12345 the one blank goes in at 2, and the next position, -1, ends the loop.
  for (int i = static_cast<int>(s.size()) - 3; i > 0; i -= 3) s.insert(static_cast<size_t>(i), " ");
  return n < 0 ? "-" + s : s;
}

std::vector<std::string> AvisosEstudio::Nuevos(int diseno, const std::vector<std::string>& lineas) {
  std::vector<std::string> nuevos;
  bool muestra = true;
  for (const std::string& l : lineas) {
    // A detail line follows the fate of the message above it.
    if (!l.empty() && l[0] == ' ') {
      if (muestra) nuevos.push_back(l);
      continue;
    }
    const std::string k = Clave(l);
    auto [it, primero] = avisos_.try_emplace(k);
    Aviso& a = it->second;
    if (primero) {
      a.muestra = k[0] == '\x01' ? l : k;
      a.orden = avisos_.size();
    }
    // A message repeated within a design counts once. Since `ultimo` starts at 0, design numbers
    // must start at 1.
    if (a.ultimo != diseno) {
      ++a.disenos;
      a.ultimo = diseno;
      // Designs may end in any order, so the list is kept sorted and its highest number dropped.
      a.primeros.insert(std::lower_bound(a.primeros.begin(), a.primeros.end(), diseno), diseno);
      if (a.primeros.size() > kPrimeros) a.primeros.pop_back();
    }
    muestra = a.disenos <= kEnteros;
    if (muestra) nuevos.push_back(l);
  }
  return nuevos;
}

std::vector<std::string> AvisosEstudio::Resumen() const {
  std::vector<const Aviso*> repetidos;
  for (const auto& [k, a] : avisos_)
    if (a.disenos > kEnteros) repetidos.push_back(&a);
  std::sort(repetidos.begin(), repetidos.end(),
            [](const Aviso* x, const Aviso* y) { return x->orden < y->orden; });
  std::vector<std::string> r;
  for (const Aviso* a : repetidos) {
    std::string s = a->muestra + " en " + EnteroConMiles(a->disenos) + " diseños: ";
    for (size_t i = 0; i < a->primeros.size(); ++i) s += (i ? ", " : "") + std::to_string(a->primeros[i]);
    if (a->disenos > static_cast<long long>(a->primeros.size())) s += ", …";
    r.push_back(s);
  }
  return r;
}

}  // namespace vadro
