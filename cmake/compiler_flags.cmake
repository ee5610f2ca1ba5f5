# Warnings on for every target of the project, in the dialect of the compiler at hand.
if(MSVC)
  add_compile_options(/W4 /permissive- /utf-8)
else()
  add_compile_options(-Wall -Wextra -Wpedantic)
endif()

# Every figure must come out bit for bit in the order the formulas give: no contraction into fused
# multiply-add and no fast-math reassociation. Public, so that whatever links the target (the
# window, the tests, the benchmarks) computes by the same rules.
function(brevando_exact_floating_point target)
  if(MSVC)
    # Since Visual Studio 2022, /fp:precise no longer contracts into fused multiply-add.
    target_compile_options(${target} PUBLIC /fp:precise)
  else()
    target_compile_options(${target} PUBLIC -ffp-contract=off -fno-fast-math)
  endif()
endfunction()
