/*
 * Prints a finding to stderr with its text as hex code units, so unprintable characters and lone
 * surrogates stay readable.
 */
#include "fuzz_text.h"

#include <cstdio>
#include <cstdlib>

namespace brevando::fuzzing {

void Fail(const char* what, const std::u16string& text) {
  std::fprintf(stderr, "Finding: %s\nText (UTF-16 code units):", what);
  for (char16_t c : text) std::fprintf(stderr, " %04X", static_cast<unsigned>(c));
  std::fprintf(stderr, "\n");
  std::abort();
}

}  // namespace brevando::fuzzing
