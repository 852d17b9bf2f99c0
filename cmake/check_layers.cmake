# Fails when a folder of src/ includes a header of a layer above it. The layers, lowest first:
#   runtime      the platform layer; the only folder that includes SDL, GL or other platform headers
#   foundation   the shared game library; includes the runtime
#   subsystems   office, roster, dialogue, frontend, minigames, scenes, run, freeroam, bosses, extras:
#                include the foundation, the runtime and each other
#   rooms        joins the subsystems into the game; nothing includes it but main.cpp and the tests
# Run as: cmake -DSOURCE_DIR=<top folder> -P cmake/check_layers.cmake
set(layer_runtime 0)
set(layer_foundation 1)
foreach(f office roster dialogue frontend minigames scenes run freeroam bosses extras)
  set(layer_${f} 2)
endforeach()
set(layer_rooms 3)

file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR}/src ${SOURCE_DIR}/src/*.h ${SOURCE_DIR}/src/*.cpp)
set(faults "")
foreach(rel IN LISTS sources)
  string(REGEX MATCH "^[^/]+" folder "${rel}")
  if(NOT DEFINED layer_${folder})
    continue()  # main.cpp
  endif()
  set(own ${layer_${folder}})
  get_filename_component(dir "${rel}" DIRECTORY)
  file(STRINGS ${SOURCE_DIR}/src/${rel} lines REGEX "^[ \t]*#[ \t]*include")
  foreach(line IN LISTS lines)
    if(line MATCHES "#[ \t]*include[ \t]*<(SDL|GL/|epoxy/|EGL/)")
      if(NOT folder STREQUAL "runtime")
        string(APPEND faults "  src/${rel}: ${line} (only the runtime talks to the platform)\n")
      endif()
      continue()
    endif()
    if(NOT line MATCHES "#[ \t]*include[ \t]*\"([^\"]+)\"")
      continue()
    endif()
    set(inc "${CMAKE_MATCH_1}")
    # A header beside the file (or reached from it by a relative path) counts as the path it lands on.
    if(EXISTS ${SOURCE_DIR}/src/${dir}/${inc})
      get_filename_component(target "${SOURCE_DIR}/src/${dir}/${inc}" ABSOLUTE)
      file(RELATIVE_PATH inc ${SOURCE_DIR}/src ${target})
    endif()
    string(REGEX MATCH "^[^/]+" to "${inc}")
    if(NOT DEFINED layer_${to})
      continue()  # a generated or system header
    endif()
    if(${layer_${to}} GREATER ${own})
      string(APPEND faults "  src/${rel}: includes \"${inc}\" of a higher layer\n")
    endif()
  endforeach()
endforeach()
if(NOT faults STREQUAL "")
  message(FATAL_ERROR "Includes across layers (runtime < foundation < subsystems < rooms):\n${faults}")
endif()
message(STATUS "Layers: no folder includes a higher layer")
