// ParseNumber on any text, against a reader written from the rules: blanks, tabs and line feeds
// dropped; "&H" and up to eight hexadecimal digits; otherwise the longest decimal prefix, read by
// the C library in the "C" locale. Both results must agree to the bit.
#include <bit>
#include <cstdint>
#include <string>

#include "fuzz_text.h"
#include "number_oracle.h"
#include "number_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::u16string text = brevando::fuzzing::Text(data, size);
  const double value = brevando::ParseNumber(text);
  const double expected = brevando::testing::ExpectedNumber(text);
  if (std::bit_cast<std::uint64_t>(value) != std::bit_cast<std::uint64_t>(expected)) {
    brevando::fuzzing::Fail("ParseNumber differs from the rules", text);
  }
  return 0;
}
