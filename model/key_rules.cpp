#include "key_rules.h"

#include <cstddef>

#include "characters.h"

namespace brevando {
namespace {

constexpr std::int16_t Swallowed = 0;
constexpr std::int16_t Backspace = 8;
constexpr std::int16_t Minus = u'-';
constexpr std::int16_t Point = u'.';

// The length at which digits stop: exactly this length, so digits pass again behind a "." typed
// as the seventh character. Lengths are the true ones, also past 255 characters.
constexpr std::size_t StopLength = 6;

void PointOrDigit(std::int16_t& KeyAscii, std::u16string_view text) {
  if (KeyAscii == Point && text.find(u'.') == std::u16string_view::npos) return;
  if (!IsDigit(static_cast<char16_t>(KeyAscii))) KeyAscii = Swallowed;
  if (text.size() == StopLength) KeyAscii = Swallowed;
}

}  // namespace

void SizeFilter(std::int16_t& KeyAscii, std::u16string_view text) {
  if (KeyAscii == Backspace) return;
  PointOrDigit(KeyAscii, text);
}

void TemperatureFilter(std::int16_t& KeyAscii, std::u16string_view text) {
  if (KeyAscii == Backspace) return;
  if (KeyAscii == Minus && text.empty()) return;
  PointOrDigit(KeyAscii, text);
}

namespace {

bool Typable(std::u16string_view text, bool minus_allowed) {
  int points = 0;
  int minuses = 0;
  for (char16_t c : text) {
    if (c == u'.') {
      ++points;
    } else if (c == u'-' && minus_allowed) {
      ++minuses;
    } else if (!IsDigit(c)) {
      return false;
    }
  }
  return points <= 1 && minuses <= 1;
}

}  // namespace

bool TypableSize(std::u16string_view text) {
  return Typable(text, false);
}

bool TypableTemperature(std::u16string_view text) {
  return Typable(text, true);
}

void ChooserFilter(std::int16_t& KeyAscii) {
  KeyAscii = Swallowed;
}

}  // namespace brevando
