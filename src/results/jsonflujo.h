#pragma once
// A study's results as one JSON document written as it goes: each design's
// object goes to the file as soon as it and every design before it are
// done, so that the document is never whole in memory. The file reads as
// the whole document's dump with an indent of 2 would, its list of designs
// ("disenos") last. The writing is done on a thread of its own, so that the
// thread that hands the objects over only moves them.
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "results/escritorjson.h"

namespace vadro {

class Escritura;

class JsonEnFlujo {
 public:
  // Opens the file (the safe writer's temporary file until Termina) and
  // writes what `cabecera` holds, every key but the list, which it is to
  // end with as an empty array. Throws FalloEstandar.
  JsonEnFlujo(const std::string& ruta, const Json& cabecera, const std::string& lista);
  // Without Termina the file is left as it was.
  ~JsonEnFlujo();
  JsonEnFlujo(const JsonEnFlujo&) = delete;
  JsonEnFlujo& operator=(const JsonEnFlujo&) = delete;

  // An element as it stands in the list, two levels in, written by
  // `escribe` with a writer in place. Made where the object is made (a
  // worker), so that writing it costs only the copy.
  static std::string Elemento(const std::function<void(EscritorJson&)>& escribe);
  // The element (Elemento) of the design at place `orden` of those to
  // appear; one that comes early waits for those before.
  void Agrega(size_t orden, std::string elemento);
  // Ends the document and puts it in place. Those still waiting for one
  // that never came (a cancelled study) follow in order. Throws
  // FalloEstandar, also for a failure while the elements were written.
  void Termina();

 private:
  void Escribe();  // the writing thread
  void Sale(const std::string& elemento);
  void Para();  // stops the writing thread once it has written what it can

  std::unique_ptr<Escritura> w_;
  std::string bloque_;
  size_t sinVolcar_ = 0;       // written since the last flush to the disk began
  std::future<void> volcado_;  // the flush under way (after w_: it ends first)
  bool primero_ = true;

  std::mutex m_;
  std::condition_variable cv_;
  std::map<size_t, std::string> antes_;  // those handed over and not written yet
  size_t siguiente_ = 0;                 // the place of the next to write
  size_t sinAviso_ = 0;                  // handed over since the writing thread was woken
  bool parar_ = false;
  std::exception_ptr error_;  // the writing's failure, for Termina
  std::thread hilo_;          // last: it starts once everything it uses is there
};

}  // namespace vadro
