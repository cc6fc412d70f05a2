# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-building for 64-bit Windows with Debian's mingw-w64 (the posix thread variant, which has
# std::thread and std::mutex). TARNEDIT_WINDOWS_DEPS names the folder holding the libraries built
# for Windows (scripts/windows/build-deps prints it).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(TARNEDIT_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${TARNEDIT_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TARNEDIT_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${TARNEDIT_MINGW_TRIPLE}-windres)

list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES TARNEDIT_WINDOWS_DEPS)
set(CMAKE_FIND_ROOT_PATH /usr/${TARNEDIT_MINGW_TRIPLE})
if(TARNEDIT_WINDOWS_DEPS)
  list(APPEND CMAKE_FIND_ROOT_PATH ${TARNEDIT_WINDOWS_DEPS})
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# pkg-config sees the Windows libraries only, never the host's.
set(ENV{PKG_CONFIG_PATH} "")
set(ENV{PKG_CONFIG_LIBDIR} "${TARNEDIT_WINDOWS_DEPS}/lib/pkgconfig:/usr/${TARNEDIT_MINGW_TRIPLE}/lib/pkgconfig")
