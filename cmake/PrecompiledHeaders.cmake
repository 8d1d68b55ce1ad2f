# The standard headers most sources include (and GoogleTest, for the tests) are
# parsed once instead of once a source. Targets with few sources parse them
# directly: a header's precompilation would cost more than it saves. Every
# source still includes what it uses (KX_PRECOMPILE_HEADERS=OFF,
# scripts/check-builds.sh).
option(KX_PRECOMPILE_HEADERS "Precompile the standard headers of every target with several sources" ON)
set(KX_PCH_MIN_SOURCES 4)
set(KX_PCH_STANDARD_HEADERS
  <algorithm> <cmath> <cstdint> <cstdio> <cstring> <filesystem> <functional> <map>
  <memory> <optional> <span> <string> <string_view> <vector>)

# gcc's precompiled headers are about 100 MB each: targets compiled with the
# same options and definitions share one, which also saves its compile. clang's
# are small: there each target keeps its own.
function(kx_precompile_headers target)
  get_target_property(type ${target} TYPE)
  if(NOT type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|EXECUTABLE)$")
    return()
  endif()
  get_target_property(sources ${target} SOURCES)
  list(FILTER sources INCLUDE REGEX "\\.(cpp|cc|cxx)$")
  list(LENGTH sources count)
  if(count LESS KX_PCH_MIN_SOURCES)
    return()
  endif()
  set(headers ${KX_PCH_STANDARD_HEADERS})
  get_target_property(libraries ${target} LINK_LIBRARIES)
  if("GTest::gtest" IN_LIST libraries)
    list(APPEND headers <gtest/gtest.h>)
  endif()
  # A shared library's build defines its own export macro, which gcc checks.
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU" OR type MATCHES "^(SHARED|MODULE)_LIBRARY$")
    target_precompile_headers(${target} PRIVATE ${headers})
    return()
  endif()
  # Executables compile position-independent code of another kind than libraries.
  get_target_property(options ${target} COMPILE_OPTIONS)
  get_target_property(definitions ${target} COMPILE_DEFINITIONS)
  if(type STREQUAL "EXECUTABLE")
    set(kind EXECUTABLE)
  else()
    set(kind LIBRARY)
  endif()
  string(MAKE_C_IDENTIFIER "KX_PCH_OWNER_${kind}_${options}_${definitions}_${headers}" key)
  get_property(owner GLOBAL PROPERTY ${key})
  if(owner)
    target_precompile_headers(${target} REUSE_FROM ${owner})
  else()
    set_property(GLOBAL PROPERTY ${key} ${target})
    target_precompile_headers(${target} PRIVATE ${headers})
  endif()
endfunction()
