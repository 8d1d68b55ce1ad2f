# kx_add_plugin_build(<name> <variant> <profile>)
# Links one plug-in build from the core of its real-number variant and its own
# profile, exports only PluginMain and the values through which the stand-in
# host hands it its durability and its lock wait (presetFilesSynced,
# presetFileLockWait), and lays the folders the plug-in looks for beside the
# built file.
set(KX_PLUGIN_ROOT ${CMAKE_BINARY_DIR}/plugins)
set(KX_PLUGIN_BUILDS "" CACHE INTERNAL "")

function(kx_add_plugin_build name variant profile)
  set(dir ${KX_PLUGIN_ROOT}/${name})
  # The profile is compiled once: the tests and benchmarks that start the core
  # in-process link the same object ($<TARGET_OBJECTS:kxprofile_<profile>>).
  add_library(kxprofile_${profile} OBJECT ${CMAKE_SOURCE_DIR}/src/builds/${profile}.cpp)
  target_link_libraries(kxprofile_${profile} PRIVATE kxcore_${variant})
  set_target_properties(kxprofile_${profile} PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  add_library(${name} MODULE $<TARGET_OBJECTS:kxprofile_${profile}>)
  target_link_libraries(${name} PRIVATE kxplugin_${variant})
  set_target_properties(${name} PROPERTIES
    PREFIX "" SUFFIX ".so"
    LINKER_LANGUAGE CXX
    LIBRARY_OUTPUT_DIRECTORY ${dir})
  # No undefined symbols of its own; clang's sanitizer runtimes are left to
  # the program that loads the plug-in, which holds them.
  if(NOT ((KX_SANITIZE OR KX_FUZZ) AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang"))
    target_link_options(${name} PRIVATE -Wl,--no-undefined)
  endif()
  target_link_options(${name} PRIVATE
    -Wl,--undefined=PluginMain
    -Wl,--version-script=${CMAKE_SOURCE_DIR}/cmake/plugin.exports)
  set_property(TARGET ${name} APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/cmake/plugin.exports)
  # The folders are laid anew whenever the plug-in or a file in them changes.
  file(GLOB_RECURSE resources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/resources/*)
  set_property(TARGET ${name} APPEND PROPERTY LINK_DEPENDS ${resources})
  add_custom_command(TARGET ${name} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${dir}/KALDORIX5_Default_Settings_US ${dir}/KALDORIX5_Help_US
    COMMAND ${CMAKE_COMMAND} -E copy_directory
            ${CMAKE_SOURCE_DIR}/resources/KALDORIX5_Default_Settings_US ${dir}/KALDORIX5_Default_Settings_US
    COMMAND ${CMAKE_COMMAND} -E copy_directory
            ${CMAKE_SOURCE_DIR}/resources/KALDORIX5_Help_US ${dir}/KALDORIX5_Help_US
    VERBATIM)
  # A build's own plug-in resources (the CS6 cursor images), read through the
  # host's data filters.
  set(own ${CMAKE_SOURCE_DIR}/resources/${name}.resources)
  if(EXISTS ${own})
    add_custom_command(TARGET ${name} POST_BUILD
      COMMAND ${CMAKE_COMMAND} -E rm -rf ${dir}/${name}.resources
      COMMAND ${CMAKE_COMMAND} -E copy_directory ${own} ${dir}/${name}.resources
      VERBATIM)
  endif()
  set(KX_PLUGIN_BUILDS ${KX_PLUGIN_BUILDS} ${name} CACHE INTERNAL "")
endfunction()
