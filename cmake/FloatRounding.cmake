# The single-precision build rounds each point it works out in double to
# float, and its results hold only if that rounding stays. gcc 12 drops it
# where it vectorises straight-line code (-ftree-slp-vectorize, on from -O2):
# a pair of floats stored from doubles and read back as doubles reads the
# unrounded doubles. A probe compiled with this build type's flags tells;
# where the rounding is dropped, the single-precision variant's targets, and
# those that use them, do without that vectorisation
# (KX_FLOAT_ROUNDING_OPTIONS, RealVariants.cmake), and a build that still
# drops it is refused. The double variant's code is left as the compiler makes it.
set(KX_FLOAT_ROUNDING_OPTIONS "")
function(kx_keep_float_rounding)
  set(CMAKE_TRY_COMPILE_CONFIGURATION ${CMAKE_BUILD_TYPE})
  set(probe ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/FloatRoundingProbe.cpp)
  try_run(dropped compiled SOURCES ${probe} CXX_STANDARD 20 NO_CACHE COMPILE_OUTPUT_VARIABLE out)
  if(NOT compiled)
    message(FATAL_ERROR "the float rounding probe does not compile:\n${out}")
  endif()
  if(dropped EQUAL 0)
    return()
  endif()
  try_run(dropped compiled SOURCES ${probe} CXX_STANDARD 20 NO_CACHE
          COMPILE_DEFINITIONS -fno-tree-slp-vectorize COMPILE_OUTPUT_VARIABLE out)
  if(NOT compiled OR NOT dropped EQUAL 0)
    message(FATAL_ERROR "${CMAKE_CXX_COMPILER} drops the rounding to float with the flags of ${CMAKE_BUILD_TYPE} "
                        "even without -ftree-slp-vectorize: the single-precision build would not hold\n${out}")
  endif()
  message(STATUS "${CMAKE_CXX_COMPILER} drops the rounding to float where it vectorises straight-line code: "
                 "built with -fno-tree-slp-vectorize")
  set(KX_FLOAT_ROUNDING_OPTIONS -fno-tree-slp-vectorize PARENT_SCOPE)
endfunction()

kx_keep_float_rounding()
