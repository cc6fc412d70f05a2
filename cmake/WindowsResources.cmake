# SPDX-License-Identifier: GPL-3.0-or-later
# tarnedit_windows_resources(TARGET FILE_NAME DESCRIPTION): gives a Windows program the version
# information Explorer shows among its properties (product TarnEdit, DESCRIPTION, the project's
# version, the copyright and licence) and the application manifest src/tarnedit.manifest.
# Does nothing on other systems.
function(tarnedit_windows_resources target file_name description)
  if(NOT WIN32)
    return()
  endif()
  set(TARNEDIT_RC_FILE_NAME ${file_name})
  set(TARNEDIT_RC_DESCRIPTION ${description})
  set(TARNEDIT_RC_COPYRIGHT "Copyright © ${TARNEDIT_COPYRIGHT_YEAR} TarnEdit 贡献者。GPL-3.0-or-later 许可，不提供任何担保。")
  set(TARNEDIT_RC_MANIFEST ${PROJECT_SOURCE_DIR}/src/tarnedit.manifest)
  set(rc ${CMAKE_CURRENT_BINARY_DIR}/${target}-version.rc)
  configure_file(${PROJECT_SOURCE_DIR}/src/VersionInfo.rc.in ${rc} @ONLY)
  target_sources(${target} PRIVATE ${rc})
  # windres reads the manifest; a change to it builds the resource again.
  set_source_files_properties(${rc} PROPERTIES OBJECT_DEPENDS ${TARNEDIT_RC_MANIFEST})
endfunction()
