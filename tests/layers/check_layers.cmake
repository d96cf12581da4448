# The layer check: every source file of the program may include only headers of its own folder
# and of the layers below it. Run as a script:
#   cmake -DSOURCE_DIR=<tree> -P check_layers.cmake
# It lists every include that reaches up (or sideways, to another folder of the same rank) and
# fails when there is one; a part's state header is a header like any other. Tests and
# benchmarks are not checked: they may use anything.

# Folder and rank, lowest first. Folders of equal rank are independent of each other.
set(TRELMOR_LAYERS
    platform/runtime 0
    platform/dao 1
    platform/controls 1
    platform/qtview 2
    db 2
    core 3
    casestore 4
    caseform 5
    logon 6
    reftables 6
    search 6
    reports 6
    app 7
    wiring 8
    app/main 9
    helpviewer 9
    reportapp 9
    tools 9)
# The program's code knows nothing of Qt: only the program's entry may use the Qt view, and the
# report program, a Qt program of its own, which shares its paper sizes by name.
set(TRELMOR_QTVIEW_USERS app/main reportapp)

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "SOURCE_DIR is not set")
endif()

# The layer of a path (its longest matching folder) into `out_dir` and `out_rank`; empty when
# the path lies in no layer.
function(layer_of path out_dir out_rank)
  set(best_dir "")
  set(best_rank "")
  set(layers ${TRELMOR_LAYERS})
  list(LENGTH layers n)
  math(EXPR last "${n} - 1")
  foreach(i RANGE 0 ${last} 2)
    math(EXPR j "${i} + 1")
    list(GET layers ${i} dir)
    list(GET layers ${j} rank)
    string(LENGTH "${dir}/" len)
    string(SUBSTRING "${path}" 0 ${len} head)
    string(LENGTH "${best_dir}" best_len)
    if(head STREQUAL "${dir}/" AND len GREATER best_len)
      set(best_dir "${dir}")
      set(best_rank "${rank}")
    endif()
  endforeach()
  set(${out_dir} "${best_dir}" PARENT_SCOPE)
  set(${out_rank} "${best_rank}" PARENT_SCOPE)
endfunction()

set(layer_dirs "")
set(layers ${TRELMOR_LAYERS})
list(LENGTH layers n)
math(EXPR last "${n} - 1")
foreach(i RANGE 0 ${last} 2)
  list(GET layers ${i} dir)
  list(APPEND layer_dirs "${dir}")
endforeach()

set(violations "")
set(checked 0)
foreach(top IN LISTS layer_dirs)
  if(NOT IS_DIRECTORY "${SOURCE_DIR}/${top}")
    continue()
  endif()
  file(GLOB_RECURSE files RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/${top}/*.h"
       "${SOURCE_DIR}/${top}/*.cpp")
  foreach(file IN LISTS files)
    layer_of("${file}" src_dir src_rank)
    if(NOT src_dir STREQUAL top)
      continue() # a file of a nested layer is checked as that layer's
    endif()
    math(EXPR checked "${checked} + 1")
    file(STRINGS "${SOURCE_DIR}/${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line IN LISTS lines)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*$" "\\1" target "${line}")
      layer_of("${target}" dst_dir dst_rank)
      if(dst_dir STREQUAL "")
        continue() # not a header of the program's layers
      endif()
      set(allowed FALSE)
      if(dst_dir STREQUAL src_dir OR dst_rank LESS src_rank)
        set(allowed TRUE)
      endif()
      if(dst_dir STREQUAL "platform/qtview" AND NOT src_dir STREQUAL "platform/qtview")
        list(FIND TRELMOR_QTVIEW_USERS "${src_dir}" user)
        if(user EQUAL -1)
          set(allowed FALSE)
        endif()
      endif()
      if(NOT allowed)
        list(APPEND violations "${file} includes ${target} (${src_dir} may not use ${dst_dir})")
      endif()
    endforeach()
  endforeach()
endforeach()

if(violations)
  list(JOIN violations "\n  " text)
  message(FATAL_ERROR "layer violations:\n  ${text}")
endif()
message(STATUS "layers: ${checked} files, no include reaches up")
