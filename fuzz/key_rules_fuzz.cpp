// The size, temperature and chooser rules on any text and any key sequence. A small editor plays
// the field: it types each character the rule lets through at the caret (over the selection), and
// moves the caret or selects as the arrow keys, Home, End and Shift would. Every decision is
// compared with the rules as written; in a field that starts as the program leaves it, every text
// reached must be one the rules allow.
#include <fuzzer/FuzzedDataProvider.h>
#include <algorithm>
#include <cstdint>
#include <string>

#include "catalogue.h"
#include "fuzz_text.h"
#include "key_rules.h"

namespace {

using brevando::fuzzing::Fail;

enum class Rule { Size, Temperature, Chooser };

constexpr std::int16_t Backspace = 8;

bool IsDecimalDigit(std::int16_t code) {
  return code >= '0' && code <= '9';
}

// Lengths are the true ones, also past 255 characters.
bool Passes(Rule rule, std::int16_t code, const std::u16string& text) {
  if (rule == Rule::Chooser) return false;
  if (code == Backspace) return true;
  if (rule == Rule::Temperature && code == '-' && text.empty()) return true;
  if (code == '.' && text.find(u'.') == std::u16string::npos) return true;
  return IsDecimalDigit(code) && text.size() != 6;
}

// What a user can make in the field under its rule.
bool Typable(Rule rule, const std::u16string& text) {
  return rule == Rule::Size ? brevando::TypableSize(text) : brevando::TypableTemperature(text);
}

void Apply(Rule rule, std::int16_t& code, const std::u16string& text) {
  switch (rule) {
    case Rule::Size:
      brevando::SizeFilter(code, text);
      break;
    case Rule::Temperature:
      brevando::TemperatureFilter(code, text);
      break;
    case Rule::Chooser:
      brevando::ChooserFilter(code);
      break;
  }
}

// The characters a user types most, and any other 16-bit code.
std::int16_t TypedCode(FuzzedDataProvider& input) {
  static constexpr std::int16_t Common[] = {'0', '5',  '9', '.', '-', Backspace, ',', 'a',
                                            'E', '\r', 27,  ' ', '+', 0x0436,    127, 0};
  const auto pick = input.ConsumeIntegralInRange<int>(0, 19);
  if (pick < 16) return Common[pick];
  return input.ConsumeIntegral<std::int16_t>();
}

struct Field {
  std::u16string text;
  std::size_t caret = 0;
  std::size_t anchor = 0;  // the other end of the selection

  void Type(char16_t c) {
    const auto [from, to] = std::minmax(caret, anchor);
    if (c == Backspace && from == to) {
      if (from == 0) return;
      text.erase(from - 1, 1);
      caret = anchor = from - 1;
      return;
    }
    text.erase(from, to - from);
    if (c != Backspace) text.insert(from, 1, c);
    caret = anchor = from + (c != Backspace ? 1 : 0);
  }

  void Move(std::size_t to, bool select) {
    caret = std::min(to, text.size());
    if (!select) anchor = caret;
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const auto rule = static_cast<Rule>(input.ConsumeIntegralInRange<int>(0, 2));
  Field field;
  bool as_left_by_program = true;
  switch (input.ConsumeIntegralInRange<int>(0, 3)) {
    case 0:
      break;
    case 1:
      if (rule == Rule::Chooser) field.text = brevando::MaterialCatalogue[0];
      if (rule == Rule::Temperature) field.text = u"22";
      break;
    case 2:
      if (rule == Rule::Temperature) field.text = u"-12";
      break;
    default:
      // Any text, as pasting or the program might leave it: only the decisions are checked.
      const std::string bytes = input.ConsumeRandomLengthString(400);
      field.text = brevando::fuzzing::Text(reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                           bytes.size());
      as_left_by_program = false;
  }
  const std::u16string start = field.text;
  field.Move(field.text.size(), false);

  while (input.remaining_bytes() > 0) {
    switch (input.ConsumeIntegralInRange<int>(0, 7)) {
      case 0:
        field.Move(0, input.ConsumeBool());  // Home
        break;
      case 1:
        field.Move(field.text.size(), input.ConsumeBool());  // End
        break;
      case 2:
        field.Move(field.caret > 0 ? field.caret - 1 : 0, input.ConsumeBool());  // Left
        break;
      case 3:
        field.Move(field.caret + 1, input.ConsumeBool());  // Right
        break;
      default: {
        const std::int16_t typed = TypedCode(input);
        std::int16_t code = typed;
        Apply(rule, code, field.text);
        if (code != 0 && code != typed) Fail("a rule replaced the character", field.text);
        if ((code != 0) != Passes(rule, typed, field.text))
          Fail("a rule decided wrongly", field.text);
        if (code != 0) field.Type(static_cast<char16_t>(code));
      }
    }
    if (rule == Rule::Chooser) {
      if (field.text != start) Fail("the chooser's text changed", field.text);
    } else if (as_left_by_program && !Typable(rule, field.text)) {
      Fail("a text no rule allows", field.text);
    }
  }
  return 0;
}
