# Fails when a file under src/ includes a project header from a higher folder.
#   cmake -DSRC=<src folder> -P IncludeLevels.cmake
#
# Folders stand in layers (docs/ARCHITECTURE.md). An include may stay in its
# own folder or go down; between two folders of one layer only a subsystem's
# own folders may meet. Every folder with code must have a layer here, so a
# new one gets its place on purpose.

set(subsystems store editor accounts listsort layout skin print)

# The platform layer at the bottom, then the forms,
set(layer_runtime/core 0)
set(layer_runtime/platform 1)
set(layer_runtime/printing 1)
set(layer_runtime/web 1)
set(layer_runtime 2)
set(layer_runtime/controls 2)
set(layer_runtime/qt 3)
set(layer_forms 4)
# each subsystem's core (and the layout's adapter to widgets),
set(layer_layout/qt 5)
foreach(name IN LISTS subsystems)
  set(layer_${name} 5)
  set(layer_${name}/handlers 7)
endforeach()
# the running diary, each subsystem's handlers (7), and the application.
set(layer_diary 6)
set(layer_app 8)
set(layer_. 9)  # main.cpp

file(GLOB_RECURSE sources RELATIVE ${SRC} ${SRC}/*.h ${SRC}/*.cpp)
list(SORT sources)
set(faults "")
foreach(source IN LISTS sources)
  get_filename_component(folder ${source} DIRECTORY)
  if(folder STREQUAL "")
    set(folder .)
  endif()
  if(NOT DEFINED layer_${folder})
    string(APPEND faults "${source}: folder ${folder} has no layer\n")
    continue()
  endif()
  string(REGEX MATCH "^[^/]*" own_subsystem ${folder})
  # Quoted, or in angle brackets where the header is one of ours under src/.
  file(STRINGS ${SRC}/${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<][^\">]+/[^\">]+[\">]")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[^\"<]*[\"<]([^\">]+)[\">].*" "\\1" header "${line}")
    if(line MATCHES "^[ \t]*#[ \t]*include[ \t]*<" AND NOT EXISTS ${SRC}/${header})
      continue()
    endif()
    get_filename_component(target ${header} DIRECTORY)
    if(NOT DEFINED layer_${target})
      string(APPEND faults "${source}: ${header} is in no known folder\n")
      continue()
    endif()
    string(REGEX MATCH "^[^/]*" target_subsystem ${target})
    if(layer_${target} LESS layer_${folder})
      continue()
    endif()
    if(layer_${target} EQUAL layer_${folder} AND target_subsystem STREQUAL own_subsystem)
      continue()
    endif()
    string(APPEND faults "${source}: includes ${header} from a higher or neighbouring folder\n")
  endforeach()
endforeach()

if(faults)
  message(FATAL_ERROR "Includes that do not run downward:\n${faults}")
endif()
list(LENGTH sources count)
message(STATUS "${count} files: every include runs to the same or a lower folder")
