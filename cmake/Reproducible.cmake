# SPDX-License-Identifier: GPL-3.0-or-later
# The same commit gives the same programs, whichever folder it is cloned into and built in:
# - no folder in the binaries: __FILE__ and the debug information name the source tree "." and the
#   build folder "build" (the later map wins, so a build folder inside the source tree is "build");
# - no link time in a Windows program's header;
# - static libraries without times, owners or modes (Debian's binutils do this by default).
# The resources' times come from SOURCE_DATE_EPOCH, which the Makefile and the scripts set to the
# commit's time (Qt's rcc reads it).
add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}=. -ffile-prefix-map=${CMAKE_BINARY_DIR}=build)
if(WIN32)
  add_link_options(-Wl,--no-insert-timestamp)
endif()
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcD <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qD <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_FINISH "<CMAKE_RANLIB> -D <TARGET>")

# moc's files include their header by a path relative to the build folder ("../../../../src/..."),
# which the maps above cannot make the same for build folders at different depths; their debug
# information would change the Linux programs' build id. The code moc writes is not stepped
# through, so it is compiled without debug information.
function(tarnedit_reproducible_automoc target)
  get_target_property(autogen_dir ${target} AUTOGEN_BUILD_DIR)
  if(NOT autogen_dir)
    set(autogen_dir ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen)
  endif()
  set_source_files_properties(${autogen_dir}/mocs_compilation.cpp PROPERTIES COMPILE_OPTIONS -g0)
endfunction()
