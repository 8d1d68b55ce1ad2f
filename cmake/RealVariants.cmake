# The real-number variants every library is compiled in: "d" (AIReal is double)
# and "f" (AIReal is float, for the CS6 build).
set(KX_REAL_VARIANTS d f)

function(kx_real_variant_definitions target variant)
  if(variant STREQUAL "f")
    target_compile_definitions(${target} PUBLIC KX_REAL_IS_FLOAT=1)
    target_compile_options(${target} PUBLIC ${KX_FLOAT_ROUNDING_OPTIONS})
  endif()
endfunction()
