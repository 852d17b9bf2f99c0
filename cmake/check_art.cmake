# Fails when a file outside an art/ folder paints pictures in code: above the runtime, only art/ folders
# include the raster kit or the built-in font's CPU drawing, and makers reach the sprite loader through
# the kit's book of makers, never sprite_set_generated_art directly.
# Run as: cmake -DSOURCE_DIR=<top folder> -P cmake/check_art.cmake
file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR}/src ${SOURCE_DIR}/src/*.h ${SOURCE_DIR}/src/*.cpp)
set(faults "")
foreach(rel IN LISTS sources)
  if(rel MATCHES "^runtime/" OR rel MATCHES "(^|/)art/")
    continue()
  endif()
  file(STRINGS ${SOURCE_DIR}/src/${rel} lines REGEX "runtime/gfx/canvas\\.h|runtime/gfx/builtin_font\\.h|sprite_set_generated_art")
  foreach(line IN LISTS lines)
    string(STRIP "${line}" line)
    string(APPEND faults "  src/${rel}: ${line}\n")
  endforeach()
endforeach()
if(NOT faults STREQUAL "")
  message(FATAL_ERROR "Pictures drawn in code outside an art/ folder:\n${faults}")
endif()
message(STATUS "Art: every picture drawn in code lives in an art/ folder")
