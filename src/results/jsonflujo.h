#pragma once
// A study's results as one JSON document written as it goes: each design's
// object goes to the file as soon as it and every design before it are
// done, so that the document is never whole in memory. The file reads as
// the whole document's dump with an indent of 2 would, its list of designs
// ("disenos") last.
#include <cstddef>
#include <map>
#include <memory>
#include <string>

#include "results/registros.h"

namespace vadro {

class Escritura;

class JsonEnFlujo {
 public:
  // Opens the file (the safe writer's temporary file until Termina) and
  // writes what `cabecera` holds, every key but the list, which it is to
  // end with as an empty array. Throws FalloEstandar.
  JsonEnFlujo(const std::string& ruta, const Json& cabecera, const std::string& lista);
  ~JsonEnFlujo();
  JsonEnFlujo(const JsonEnFlujo&) = delete;
  JsonEnFlujo& operator=(const JsonEnFlujo&) = delete;

  // An object as it stands in the list: indented two levels in. Made where
  // the object is made (a worker), so that writing it costs only the copy.
  static std::string Elemento(const Json& objeto);
  // The element (Elemento) of the design at place `orden` of those to
  // appear; one that comes early waits for those before.
  void Agrega(size_t orden, std::string elemento);
  // Ends the document and puts it in place. Those still waiting for one
  // that never came (a cancelled study) follow in order.
  void Termina();

 private:
  void Sale(const std::string& elemento);

  std::unique_ptr<Escritura> w_;
  std::string fin_;
  std::map<size_t, std::string> antes_;  // objects that came before their turn
  size_t siguiente_ = 0;
  std::string bloque_;
  bool primero_ = true;
};

}  // namespace vadro
