# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows build: what the programs load, put beside them in bin/ (so that the tests run there
# under wine), and the zip a player unpacks: TarnEdit-<version>-windows-x64.zip.

set(TARNEDIT_DEPLOY ${PROJECT_SOURCE_DIR}/scripts/windows/deploy)
set(TARNEDIT_BIN ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})

add_custom_target(windows-runtime ALL
  COMMAND ${TARNEDIT_DEPLOY} ${TARNEDIT_WINDOWS_DEPS} ${TARNEDIT_BIN} $<TARGET_FILE:tarnedit> $<TARGET_FILE:tarnedit-cli>
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${TARNEDIT_WINDOWS_DEPS}/bin/Qt6Test.dll ${TARNEDIT_BIN}
  DEPENDS tarnedit tarnedit-cli ${TARNEDIT_DEPLOY}
  COMMENT "Putting the DLLs, plugins and ICU data beside the programs"
  VERBATIM)

# The linker's map of each program says which libraries went into it; deploy checks their notices.
foreach(program tarnedit tarnedit-cli)
  target_link_options(${program} PRIVATE LINKER:-Map=${CMAKE_BINARY_DIR}/${program}.map)
endforeach()
file(GLOB TARNEDIT_NOTICES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/licenses/*.txt
     ${PROJECT_SOURCE_DIR}/licenses/common-licenses/*.txt ${PROJECT_SOURCE_DIR}/scripts/windows/patches/*.patch)

set(TARNEDIT_ZIP_NAME TarnEdit-${PROJECT_VERSION}-windows-x64)
set(TARNEDIT_ZIP_STAGE ${CMAKE_BINARY_DIR}/zip/${TARNEDIT_ZIP_NAME})
set(TARNEDIT_ZIP ${CMAKE_BINARY_DIR}/${TARNEDIT_ZIP_NAME}.zip)
# 说明.txt, for the player, names the version.
set(TARNEDIT_README_ZH ${CMAKE_BINARY_DIR}/说明.txt)
configure_file(${PROJECT_SOURCE_DIR}/src/app/windows/说明.txt.in ${TARNEDIT_README_ZH} @ONLY NEWLINE_STYLE CRLF)
set(TARNEDIT_PACK ${PROJECT_SOURCE_DIR}/scripts/pack-archive)
add_custom_command(OUTPUT ${TARNEDIT_ZIP}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${CMAKE_BINARY_DIR}/zip ${TARNEDIT_ZIP}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${TARNEDIT_ZIP_STAGE}
  COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:tarnedit> $<TARGET_FILE:tarnedit-cli> ${TARNEDIT_README_ZH}
          ${TARNEDIT_ZIP_STAGE}
  COMMAND ${CMAKE_STRIP} ${TARNEDIT_ZIP_STAGE}/tarnedit.exe ${TARNEDIT_ZIP_STAGE}/tarnedit-cli.exe
  COMMAND ${TARNEDIT_DEPLOY} --notices --map ${CMAKE_BINARY_DIR}/tarnedit.map --map ${CMAKE_BINARY_DIR}/tarnedit-cli.map
          ${TARNEDIT_WINDOWS_DEPS} ${TARNEDIT_ZIP_STAGE}
          ${TARNEDIT_ZIP_STAGE}/tarnedit.exe ${TARNEDIT_ZIP_STAGE}/tarnedit-cli.exe
  # The same files give the same zip (times from SOURCE_DATE_EPOCH); names marked as UTF-8, which
  # Windows' own unzip honours.
  COMMAND ${TARNEDIT_PACK} ${TARNEDIT_ZIP} ${TARNEDIT_ZIP_STAGE}
  DEPENDS tarnedit tarnedit-cli ${TARNEDIT_README_ZH} ${TARNEDIT_DEPLOY} ${TARNEDIT_PACK} ${PROJECT_SOURCE_DIR}/LICENSE
          ${TARNEDIT_NOTICES} ${PROJECT_SOURCE_DIR}/scripts/licenses/check-notices
  COMMENT "Packing ${TARNEDIT_ZIP_NAME}.zip"
  VERBATIM)
add_custom_target(windows-zip DEPENDS ${TARNEDIT_ZIP})
