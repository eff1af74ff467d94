#pragma once
// Files the tests make from fixtures and compare: a fixture with some of its
// lines replaced, and a report without what changes from run to run.
#include <map>
#include <string>

namespace vadro::prueba {

// The lines of a text with some of them (1-based) replaced, each ended by `fin`.
std::string ConLineas(const std::string& texto, const std::map<int, std::string>& cambios,
                      const char* fin = "\r\n");

// The file at `original` with those lines replaced, written to a fresh folder;
// its path.
std::string Variante(const std::string& original, const std::map<int, std::string>& cambios,
                     const char* fin = "\r\n");

// The report with the date and the time of its header masked: the only parts
// that differ between two runs of the same configuration and seed.
std::string SinFechaHora(std::string informe);

}  // namespace vadro::prueba
