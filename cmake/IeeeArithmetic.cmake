# The finite checks (std::isfinite, the coordinate bound) hold only under IEEE
# arithmetic: with -ffinite-math-only the compilers fold them to true. A flag
# that gives it up is refused at configure time, wherever it is set: the
# CMAKE_<LANG>_FLAGS of each configuration, a folder's, a target's or a
# source's options. AITypes.h refuses such a build of a source as well.
set(KX_NON_IEEE_FLAGS -ffast-math -ffinite-math-only -Ofast -fno-honor-infinities -fno-honor-nans)

# kx_refuse_non_ieee(<where> <flags...>): stops the configuration if the flags
# name one of KX_NON_IEEE_FLAGS.
function(kx_refuse_non_ieee where)
  string(REPLACE ";" " " flags " ${ARGN} ")
  foreach(flag IN LISTS KX_NON_IEEE_FLAGS)
    # Alone or at the end of a generator expression.
    if(flags MATCHES "[ :]${flag}[ >]")
      list(JOIN KX_NON_IEEE_FLAGS ", " refused)
      message(FATAL_ERROR "${where} holds ${flag}: the finite checks need IEEE arithmetic; build without ${refused}")
    endif()
  endforeach()
endfunction()

function(kx_refuse_non_ieee_below folder)
  get_property(options DIRECTORY ${folder} PROPERTY COMPILE_OPTIONS)
  kx_refuse_non_ieee("the options of ${folder}" ${options})
  get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    foreach(property COMPILE_OPTIONS INTERFACE_COMPILE_OPTIONS COMPILE_FLAGS)
      get_target_property(options ${target} ${property})
      if(options)
        kx_refuse_non_ieee("${property} of the target ${target}" ${options})
      endif()
    endforeach()
    get_target_property(sources ${target} SOURCES)
    foreach(source IN LISTS sources)
      get_source_file_property(options ${source} TARGET_DIRECTORY ${target} COMPILE_OPTIONS)
      get_source_file_property(flags ${source} TARGET_DIRECTORY ${target} COMPILE_FLAGS)
      foreach(found IN ITEMS options flags)
        if(${found})
          kx_refuse_non_ieee("the options of ${source} in ${target}" ${${found}})
        endif()
      endforeach()
    endforeach()
  endforeach()
  get_property(folders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS folders)
    kx_refuse_non_ieee_below(${sub})
  endforeach()
endfunction()

function(kx_refuse_non_ieee_everywhere)
  foreach(language C CXX)
    string(TOUPPER "_${CMAKE_BUILD_TYPE}" built)
    foreach(config "" _DEBUG _RELEASE _RELWITHDEBINFO _MINSIZEREL ${built})
      kx_refuse_non_ieee("CMAKE_${language}_FLAGS${config}" ${CMAKE_${language}_FLAGS${config}})
    endforeach()
  endforeach()
  kx_refuse_non_ieee_below(${CMAKE_CURRENT_SOURCE_DIR})
endfunction()

# The flags set on the command line are refused before anything is read; the
# folders' and the targets' once all are defined.
kx_refuse_non_ieee_everywhere()
cmake_language(DEFER CALL kx_refuse_non_ieee_everywhere)
