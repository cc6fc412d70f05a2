# SPDX-License-Identifier: GPL-3.0-or-later
# The editor's translations: translations/tarnedit_<language>.ts, compiled by the build machine's
# own lrelease (Debian: qt6-l10n-tools) and built into a target as :/translations/tarnedit_<language>.qm.
# The Windows build runs the same lrelease: the Qt built for Windows has no Linguist tools.
find_program(TARNEDIT_LRELEASE NAMES lrelease lrelease-qt6 HINTS /usr/lib/qt6/bin /usr/lib/qt6/libexec
             DOC "Qt's lrelease, run on the build machine" REQUIRED)
set(TARNEDIT_TRANSLATIONS_DIR ${PROJECT_SOURCE_DIR}/translations)

function(tarnedit_add_translations target)
  file(GLOB ts_files CONFIGURE_DEPENDS ${TARNEDIT_TRANSLATIONS_DIR}/tarnedit_*.ts)
  set(qm_dir ${CMAKE_CURRENT_BINARY_DIR}/translations)
  set(qm_files)
  foreach(ts ${ts_files})
    get_filename_component(name ${ts} NAME_WE)
    set(qm ${qm_dir}/${name}.qm)
    add_custom_command(OUTPUT ${qm}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${qm_dir}
      COMMAND ${TARNEDIT_LRELEASE} -silent ${ts} -qm ${qm}
      DEPENDS ${ts}
      COMMENT "Compiling ${name}.ts"
      VERBATIM)
    list(APPEND qm_files ${qm})
  endforeach()
  qt_add_resources(${target} translations PREFIX /translations BASE ${qm_dir} FILES ${qm_files})
endfunction()
