# Every target of a fuzzing build is instrumented for libFuzzer and runs under AddressSanitizer and
# UBSan, so that a finding inside the model or the window shows where it happens. Undefined
# behaviour stops the run like a crash does.
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(FATAL_ERROR "BREVANDO_FUZZ needs clang (libFuzzer): configure with the fuzz preset")
endif()

add_compile_options(
  -fsanitize=address,undefined,fuzzer-no-link
  -fno-sanitize-recover=undefined
  -fno-omit-frame-pointer
)
add_link_options(-fsanitize=address,undefined)
