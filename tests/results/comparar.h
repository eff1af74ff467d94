#pragma once
// Reading a report in tests: its lines as UTF-8, and the first line where two
// reports differ.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/codificacion.h"

namespace vadro::prueba {

inline std::vector<std::string> LineasInforme(const std::string& bytes) {
  std::vector<std::string> r;
  const std::string texto = Cp437AUtf8(bytes);
  size_t i = 0;
  for (size_t j; (j = texto.find("\r\n", i)) != std::string::npos; i = j + 2)
    r.push_back(texto.substr(i, j - i));
  EXPECT_EQ(i, texto.size()) << "the report ends with a line end";
  return r;
}

// Empty when equal; otherwise where and how they differ.
inline std::string PrimeraDiferencia(const std::string& obtenido, const std::string& esperado) {
  if (obtenido == esperado) return "";
  const auto a = LineasInforme(obtenido), b = LineasInforme(esperado);
  for (size_t i = 0; i < a.size() && i < b.size(); ++i)
    if (a[i] != b[i])
      return "line " + std::to_string(i + 1) + "\n  got:      [" + a[i] + "]\n  expected: [" + b[i] + "]";
  return std::to_string(a.size()) + " lines, expected " + std::to_string(b.size());
}

}  // namespace vadro::prueba
