#pragma once
// The line stores of the big text view: an ordered list addressed by a
// 0-based index with no fixed upper limit, and the attribute record of a line.
#include <QRgb>
#include <cstdint>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "common/fallo.h"

namespace vadro {

// A store that could not grow. The view catches it to purge old lines and
// try again.
class FalloMemoria : public FalloEstandar {
 public:
  using FalloEstandar::FalloEstandar;
};

inline std::string TextoSinMemoria(int linea) {
  return "Out of Memory at line " + std::to_string(linea);
}

struct TTextAttributes {
  QRgb Fore = 0;
  QRgb Back = 0;
  uint8_t Alignment = 0;  // 0 left, 1 centred, 2 right
  uint8_t Style = 0;      // bit 0 bold, 1 italic, 2 underline, 3 strike-out
};

enum EstiloLinea : uint8_t { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };

// Items are held by value; deleting closes the gap at once, so Pack only
// gives back the storage the deletions left unused.
template <class T>
class TBigList {
 public:
  int Count() const { return static_cast<int>(items_.size()); }
  int Capacity() const { return static_cast<int>(items_.capacity()); }

  int Add(T item) {
    try {
      items_.push_back(std::move(item));
    } catch (const std::bad_alloc&) {
      throw FalloMemoria(TextoSinMemoria(Count()));
    }
    return Count() - 1;
  }

  T& Get(int i) {
    Comprueba(i);
    return items_[static_cast<size_t>(i)];
  }
  const T& Get(int i) const {
    Comprueba(i);
    return items_[static_cast<size_t>(i)];
  }

  // Removes `cuantos` items from index i on (fewer when the list ends first).
  void Delete(int i, int cuantos = 1) {
    Comprueba(i);
    int fin = i + cuantos < Count() ? i + cuantos : Count();
    items_.erase(items_.begin() + i, items_.begin() + fin);
  }

  void Clear() { items_.clear(); }
  void Pack() {
    try {
      items_.shrink_to_fit();
    } catch (const std::bad_alloc&) {
      // The old block stays; nothing is lost.
    }
  }

 private:
  void Comprueba(int i) const {
    if (i < 0 || i >= Count()) throw FalloEstandar("TBigList Index out of bounds");
  }
  std::vector<T> items_;
};

}  // namespace vadro
