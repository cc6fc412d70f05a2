# SPDX-License-Identifier: GPL-3.0-or-later
# The libraries behind the spreadsheet export and import, found here and nowhere else, so that a
# cross build can point at its own copies (PKG_CONFIG_PATH or PKG_CONFIG_LIBDIR, pugixml_DIR):
#   libxlsxwriter  writes .xlsx workbooks          (Debian: libxlsxwriter-dev)
#   minizip        reads a workbook's zip package  (Debian: libminizip-dev; libxlsxwriter uses it too)
#   pugixml        reads the package's XML parts   (Debian: libpugixml-dev)
#   zlib           under minizip, named after it since a static minizip does not bring it along
# They come as one target, tarnedit_spreadsheet_libs.
find_package(PkgConfig REQUIRED)
pkg_check_modules(XLSXWRITER REQUIRED IMPORTED_TARGET xlsxwriter)
pkg_check_modules(MINIZIP REQUIRED IMPORTED_TARGET minizip)
find_package(pugixml REQUIRED CONFIG)
find_package(ZLIB REQUIRED)

add_library(tarnedit_spreadsheet_libs INTERFACE)
target_link_libraries(tarnedit_spreadsheet_libs INTERFACE PkgConfig::XLSXWRITER PkgConfig::MINIZIP pugixml::pugixml
                      ZLIB::ZLIB)
