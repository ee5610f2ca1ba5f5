#pragma once

#include <QString>
#include <QStringView>
#include <string_view>

namespace brevando {

// The model's UTF-16 texts as Qt strings, without re-encoding.
inline QString ToQString(std::u16string_view text) {
  return QStringView(text).toString();
}

// A Qt string as the model reads it, without a copy: valid while text lives and stays unchanged.
inline std::u16string_view View(const QString& text) {
  return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}

// The layout's ASCII control names.
inline QString ToQString(std::string_view name) {
  return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

}  // namespace brevando
