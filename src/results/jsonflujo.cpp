#include "results/jsonflujo.h"

#include <algorithm>

#include "common/escritura.h"
#include "common/fallo.h"

namespace vadro {

JsonEnFlujo::JsonEnFlujo(const std::string& ruta, const Json& cabecera, const std::string& lista) {
  Json doc = cabecera;
  doc[lista] = Json::array();
  // The empty list ends the document: what comes before it is the head.
  const std::string texto = doc.dump(2) + "\n";
  const std::string vacia = "[]\n}\n";
  if (texto.size() < vacia.size() || texto.compare(texto.size() - vacia.size(), vacia.size(), vacia) != 0)
    throw FalloEstandar("la lista '" + lista + "' no es la última clave del documento");
  w_ = std::make_unique<Escritura>(ruta, false);
  bloque_ = texto.substr(0, texto.size() - vacia.size()) + "[";
}

JsonEnFlujo::~JsonEnFlujo() = default;

std::string JsonEnFlujo::Elemento(const Json& objeto) {
  // Invalid bytes in a text the user typed become U+FFFD rather than a failure.
  const std::string texto = objeto.dump(2, ' ', false, Json::error_handler_t::replace);
  std::string e;
  e.reserve(texto.size() + texto.size() / 4);
  for (size_t ini = 0; ini < texto.size();) {
    const size_t fin = std::min(texto.find('\n', ini), texto.size() - 1) + 1;
    e.append("    ").append(texto, ini, fin - ini);
    ini = fin;
  }
  return e;
}

void JsonEnFlujo::Sale(const std::string& elemento) {
  bloque_ += primero_ ? "\n" : ",\n";
  primero_ = false;
  bloque_ += elemento;
  if (bloque_.size() >= (1u << 20)) {
    w_->Escribe(bloque_);
    bloque_.clear();
  }
}

void JsonEnFlujo::Agrega(size_t orden, std::string elemento) {
  if (orden != siguiente_) {
    antes_.emplace(orden, std::move(elemento));
    return;
  }
  Sale(elemento);
  ++siguiente_;
  for (auto it = antes_.begin(); it != antes_.end() && it->first == siguiente_; it = antes_.erase(it)) {
    Sale(it->second);
    ++siguiente_;
  }
}

void JsonEnFlujo::Termina() {
  for (const auto& [n, o] : antes_) Sale(o);
  antes_.clear();
  bloque_ += primero_ ? "]\n}\n" : "\n  ]\n}\n";
  w_->Escribe(bloque_);
  bloque_.clear();
  w_->Confirma();
}

}  // namespace vadro
