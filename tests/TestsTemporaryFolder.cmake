# The temporary folder the tests of a ctest run share (FOLDER): STEP=empty
# makes it anew as the run starts; STEP=check, as it ends, fails naming what
# the tests left in it, and removes that.
if(STEP STREQUAL "empty")
  file(REMOVE_RECURSE "${FOLDER}")
  file(MAKE_DIRECTORY "${FOLDER}")
elseif(STEP STREQUAL "check")
  file(GLOB left RELATIVE "${FOLDER}" "${FOLDER}/*")
  file(REMOVE_RECURSE "${FOLDER}")
  if(left)
    list(JOIN left ", " names)
    message(FATAL_ERROR "the tests left in their temporary folder ${FOLDER}: ${names}")
  endif()
else()
  message(FATAL_ERROR "STEP must be empty or check, not '${STEP}'")
endif()
