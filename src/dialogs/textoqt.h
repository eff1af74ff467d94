#pragma once
// Texts between the core's UTF-8 strings and the widgets' QString.
#include <QString>
#include <string>
#include <string_view>

namespace vadro {

inline QString Q(std::string_view s) {
  return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}
inline std::string S(const QString& s) {
  return s.toUtf8().toStdString();
}
// A field's text as the core reads it: without the blanks around it.
inline std::string Recortado(const QString& s) {
  return S(s.trimmed());
}

}  // namespace vadro
