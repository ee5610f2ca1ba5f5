#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace brevando {

// The credit line of Label1, kept scrambled so that the program file holds no plain text of it
// to find and edit: two hexadecimal digits per character, first digit high, each pair the
// character's Windows-1251 code XOR CreditMask. It reads as the program's name followed by what
// the program computes.
inline constexpr std::u16string_view ScrambledCreditText =
    u"F5C5D2C1D6D9D3D89720974559585C5F5A5A5F9750575444565F975847525097584752544757535F4552975A5797"
    u"465447575357";
inline constexpr std::uint8_t CreditMask = 0xB7;

// The character that code stands for in the Windows-1251 code page.
char16_t Windows1251Character(std::uint8_t code);

// One character per complete pair of digits, in order; a digit left alone at the end is dropped.
std::u16string CreditLineText(std::u16string_view scrambled, std::uint8_t mask);

}  // namespace brevando
