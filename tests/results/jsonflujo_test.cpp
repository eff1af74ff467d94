// A study's JSON written design by design reads byte for byte as the whole
// document's indented dump, whatever order the designs complete in.
#include "results/jsonflujo.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>

#include "common/archivos.h"
#include "common/escritura.h"
#include "common/fallo.h"
#include "support/archivos.h"
#include "support/grabadora.h"

namespace vadro {
namespace {

TEST(JsonEnFlujo, ComoElDocumentoEnteroEnCualquierOrden) {
  const std::string dir = prueba::CarpetaTemporal();
  Json cabecera;
  cabecera["formato"] = "vadro-estudio";
  cabecera["programa"] = Json{{"nombre", "vadro-estudio"}, {"version", "1.0"}};
  cabecera["vacio"] = Json::object();
  const std::vector<Json> disenos = {
      Json{{"diseno", 1}, {"valores", Json::object()}, {"resultados", nullptr}},
      Json{{"diseno", 2}, {"valores", Json{{"q", 60}}}, {"lista", Json{1, Json::array(), "a\nb"}}},
      Json{{"diseno", 3}, {"texto", "ñandú \"x\""}},
  };
  // The order the designs complete in; fewer than all: a cancelled study.
  const struct {
    std::vector<size_t> llegan;
  } casos[] = {{{0, 1, 2}}, {{2, 0, 1}}, {{1, 2, 0}}, {{}}, {{2, 1}}};
  for (const auto& c : casos) {
    SCOPED_TRACE(testing::PrintToString(c.llegan));
    const std::string ruta = dir + "/e.json";
    JsonEnFlujo j(ruta, cabecera, "disenos");
    Json entero = cabecera;
    entero["disenos"] = Json::array();
    std::vector<size_t> hechos = c.llegan;
    std::sort(hechos.begin(), hechos.end());
    for (size_t k : hechos) entero["disenos"].push_back(disenos[k]);
    for (size_t k : c.llegan)
      j.Agrega(k, JsonEnFlujo::Elemento([&](EscritorJson& e) { e.Valor(disenos[k]); }));
    j.Termina();
    EXPECT_EQ(LeeArchivo(ruta), entero.dump(2) + "\n");
  }
}

ssize_t DiscoLleno(int, const void*, size_t) {
  errno = ENOSPC;
  return -1;
}

// The writing goes on on a thread of its own: a failure there is told by
// Termina, and the file is not made.
TEST(JsonEnFlujo, UnaFallaAlEscribirSeDiceAlTerminar) {
  const std::string dir = prueba::CarpetaTemporal() + "/lleno";
  std::filesystem::create_directory(dir);
  LlamadasDisco disco = LlamadasDelSistema();
  disco.write = DiscoLleno;
  const LlamadasDisco antes = CambiaLlamadasDisco(disco);
  {
    JsonEnFlujo j(dir + "/e.json", Json{{"formato", "vadro-estudio"}}, "disenos");
    // More than a block's worth, some out of turn.
    const std::string grande(300000, 'x');
    for (size_t k : {1, 0, 2, 4, 3, 5})
      j.Agrega(k, JsonEnFlujo::Elemento([&](EscritorJson& e) { e.Valor(grande); }));
    EXPECT_THROW(j.Termina(), FalloEstandar);
  }
  CambiaLlamadasDisco(antes);
  EXPECT_TRUE(std::filesystem::is_empty(dir));
}

}  // namespace
}  // namespace vadro
