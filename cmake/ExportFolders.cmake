# SPDX-License-Identifier: GPL-3.0-or-later
# Each library exports only its own folders of src/, so that a file can include another layer's
# headers only when its target links that layer's library: the include directory a library
# hands on is a folder of the build tree with a link to each of its own folders, not src/ itself.
#   tarnedit_export_folders(tarnedit_core tables savedata)
# puts build/include/tarnedit_core/{tables,savedata} on the include path of tarnedit_core and of
# everything that links it. Where links cannot be made (Windows without the right to make them)
# the target exports src/ whole, as a build without the check.
set(TARNEDIT_EXPORT_DIR ${CMAKE_BINARY_DIR}/include)

function(tarnedit_export_folders target)
  set(dir ${TARNEDIT_EXPORT_DIR}/${target})
  file(MAKE_DIRECTORY ${dir})
  foreach(folder ${ARGN})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${dir}/${folder} RESULT failed SYMBOLIC)
    if(failed)
      message(WARNING "${target}: no link to src/${folder} (${failed}); it exports all of src/")
      set(dir ${PROJECT_SOURCE_DIR}/src)
      break()
    endif()
  endforeach()
  target_include_directories(${target} PUBLIC ${dir})
endfunction()
