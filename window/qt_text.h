#pragma once

#include <QString>
#include <QStringView>
#include <string_view>

namespace brevando {

// The model's UTF-16 texts as Qt strings, without re-encoding.
inline QString ToQString(std::u16string_view text) {
  return QStringView(text).toString();
}

// The layout's ASCII control names.
inline QString ToQString(std::string_view name) {
  return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

}  // namespace brevando
