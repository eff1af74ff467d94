#include "results/jsonflujo.h"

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

void JsonEnFlujo::Sale(const std::string& compacto) {
  // Each line of the object's own indented dump, two levels in.
  const std::string texto = Json::parse(compacto).dump(2, ' ', false, Json::error_handler_t::replace);
  bloque_ += primero_ ? "\n    " : ",\n    ";
  primero_ = false;
  for (char c : texto) {
    bloque_ += c;
    if (c == '\n') bloque_ += "    ";
  }
  if (bloque_.size() >= (1u << 20)) {
    w_->Escribe(bloque_);
    bloque_.clear();
  }
}

void JsonEnFlujo::Agrega(size_t orden, std::string compacto) {
  if (orden != siguiente_) {
    antes_.emplace(orden, std::move(compacto));
    return;
  }
  Sale(compacto);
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
