#pragma once

#include <cstdint>
#include <string_view>

namespace brevando {

// Key-press rules of the number fields and the material chooser. Each gets the typed character's
// code and, for the fields, the field's text before the character goes in; it lets the character
// pass by leaving the code alone or swallows it by setting the code to 0.

// Text1 to Text3: digits, one ".", and no seventh character unless it is that ".".
void SizeFilter(std::int16_t& KeyAscii, std::u16string_view text);

// Text4 and Text5: the size rule, and a "-" as the first character of an empty field.
void TemperatureFilter(std::int16_t& KeyAscii, std::u16string_view text);

// The texts a user can make in a field under its rule, with the cursor anywhere and Delete as well:
// digits and at most one "."; in a temperature field also at most one "-" (digits may be typed in
// front of it later). A field can grow past six characters by way of a "." typed as the seventh,
// so the length does not count.
bool TypableSize(std::u16string_view text);
bool TypableTemperature(std::u16string_view text);

// Combo1: nothing can be typed, not even Backspace; the material is picked from the list.
void ChooserFilter(std::int16_t& KeyAscii);

}  // namespace brevando
