# The standard headers most sources include (and GoogleTest, for the tests) are
# parsed once a target instead of once a source. Targets with few sources parse
# them directly: a header's precompilation would cost more than it saves. Every
# source still includes what it uses (KX_PRECOMPILE_HEADERS=OFF,
# scripts/check-builds.sh).
option(KX_PRECOMPILE_HEADERS "Precompile the standard headers of every target with several sources" ON)
set(KX_PCH_MIN_SOURCES 4)
set(KX_PCH_STANDARD_HEADERS
  <algorithm> <cmath> <cstdint> <cstdio> <cstring> <filesystem> <functional> <map>
  <memory> <optional> <span> <string> <string_view> <vector>)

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
  target_precompile_headers(${target} PRIVATE ${headers})
endfunction()
