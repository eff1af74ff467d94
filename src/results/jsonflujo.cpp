#include "results/jsonflujo.h"

#include <chrono>
#include <utility>
#include <vector>

#include "common/escritura.h"
#include "common/fallo.h"

namespace vadro {

namespace {

// What the writing thread gathers before it hands it to the file, and how
// much it hands over before the file is flushed to the disk: a study
// outruns the disk's flush, which is paid as the file grows, beside the
// writing, rather than all at the end.
constexpr size_t kBloque = 1u << 20;
constexpr size_t kTramoAlDisco = 8u << 20;
constexpr size_t kPorAviso = 32;  // objects handed over for each wake-up

}  // namespace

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
  bloque_.reserve(kBloque + kBloque / 4);
  hilo_ = std::thread([this] { Escribe(); });
}

JsonEnFlujo::~JsonEnFlujo() {
  Para();
}

std::string JsonEnFlujo::Elemento(const std::function<void(EscritorJson&)>& escribe) {
  std::string e;
  e.reserve(16384);  // a design's object, without growing it step by step
  e = "    ";
  EscritorJson w(e, 2, 4);
  escribe(w);
  return e;
}

void JsonEnFlujo::Sale(const std::string& elemento) {
  bloque_ += primero_ ? "\n" : ",\n";
  primero_ = false;
  bloque_ += elemento;
  if (bloque_.size() >= kBloque) {
    w_->Escribe(bloque_);
    sinVolcar_ += bloque_.size();
    bloque_.clear();
    // One flush at a time, on a thread of its own; the next once it is over.
    if (sinVolcar_ >= kTramoAlDisco &&
        (!volcado_.valid() || volcado_.wait_for(std::chrono::seconds(0)) == std::future_status::ready)) {
      if (volcado_.valid()) volcado_.get();  // its failure, if it failed
      volcado_ = std::async(std::launch::async, [w = w_.get()] { w->Adelanta(); });
      sinVolcar_ = 0;
    }
  }
}

void JsonEnFlujo::Agrega(size_t orden, std::string elemento) {
  // The writing thread is woken for several at a time: waking it costs the
  // calling thread more than handing an object over.
  bool avisa = false;
  {
    std::lock_guard<std::mutex> l(m_);
    avisa = ++sinAviso_ >= kPorAviso;
    if (avisa) sinAviso_ = 0;
    antes_.emplace(orden, std::move(elemento));
  }
  if (avisa) cv_.notify_one();
}

void JsonEnFlujo::Escribe() {
  std::vector<std::string> tanda;
  std::unique_lock<std::mutex> l(m_);
  for (;;) {
    cv_.wait(l, [&] { return parar_ || (!antes_.empty() && antes_.begin()->first == siguiente_); });
    // Those in turn are taken out at once, and written with the lock free.
    for (auto it = antes_.begin(); it != antes_.end() && it->first == siguiente_; it = antes_.erase(it)) {
      tanda.push_back(std::move(it->second));
      ++siguiente_;
    }
    if (tanda.empty() && parar_) return;
    l.unlock();
    try {
      if (!error_)
        for (const std::string& e : tanda) Sale(e);
    } catch (...) {
      // Said at the end; what follows is let go, unwritten.
      error_ = std::current_exception();
    }
    tanda.clear();
    l.lock();
  }
}

void JsonEnFlujo::Para() {
  if (!hilo_.joinable()) return;
  {
    std::lock_guard<std::mutex> l(m_);
    parar_ = true;
  }
  cv_.notify_one();
  hilo_.join();
}

void JsonEnFlujo::Termina() {
  Para();
  if (error_) std::rethrow_exception(error_);
  for (const auto& [n, o] : antes_) Sale(o);
  antes_.clear();
  bloque_ += primero_ ? "]\n}\n" : "\n  ]\n}\n";
  w_->Escribe(bloque_);
  bloque_.clear();
  // The flush under way ends (and says if it failed) before the file is closed.
  if (volcado_.valid()) volcado_.get();
  w_->Confirma();
}

}  // namespace vadro
