#include "credit_line.h"

#include <charconv>
#include <cstddef>

namespace brevando {
namespace {

// Windows-1251 from 0x80 to 0xFF; 0x98 has no character of its own and stays U+0098.
constexpr std::u16string_view UpperHalf =
    u"\u0402\u0403\u201A\u0453\u201E\u2026\u2020\u2021\u20AC\u2030\u0409\u2039\u040A\u040C\u040B"
    u"\u040F\u0452\u2018\u2019\u201C\u201D\u2022\u2013\u2014\u0098\u2122\u0459\u203A\u045A\u045C"
    u"\u045B\u045F\u00A0\u040E\u045E\u0408\u00A4\u0490\u00A6\u00A7\u0401\u00A9\u0404\u00AB\u00AC"
    u"\u00AD\u00AE\u0407\u00B0\u00B1\u0406\u0456\u0491\u00B5\u00B6\u00B7\u0451\u2116\u0454\u00BB"
    u"\u0458\u0405\u0455\u0457"
    u"АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдежзийклмнопрстуфхцчшщъыьэюя";
static_assert(UpperHalf.size() == 128);

}  // namespace

char16_t Windows1251Character(std::uint8_t code) {
  if (code < 0x80) return code;
  return UpperHalf[code - 0x80];
}

std::u16string CreditLineText(std::u16string_view scrambled, std::uint8_t mask) {
  std::u16string line;
  for (std::size_t at = 0; at + 1 < scrambled.size(); at += 2) {
    char pair[2];
    for (std::size_t i = 0; i < 2; ++i) {
      const char16_t digit = scrambled[at + i];
      pair[i] = digit < 0x80 ? static_cast<char>(digit) : '?';
    }
    std::uint8_t code = 0;
    std::from_chars(pair, pair + 2, code, 16);
    line += Windows1251Character(static_cast<std::uint8_t>(code ^ mask));
  }
  return line;
}

}  // namespace brevando
