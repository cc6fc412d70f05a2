# SPDX-License-Identifier: GPL-3.0-or-later
# tarnedit_warnings: the warnings the program's own code (src/) is kept free of, on top of -Wall
# -Wextra. Each target built from src/ links it PRIVATE; tests, tools and benchmarks do not.
# TARNEDIT_WERROR turns these warnings into errors: CI's builds set it, a developer's build keeps
# them as warnings.
option(TARNEDIT_WERROR "Treat the warnings of the code under src/ as errors" OFF)

add_library(tarnedit_warnings INTERFACE)
target_compile_options(tarnedit_warnings INTERFACE
  -Wshadow -Wconversion
  # clang's -Wconversion also warns of every signed/unsigned mix, which GCC's leaves out for C++;
  # keep both compilers checking the same.
  $<$<CXX_COMPILER_ID:Clang>:-Wno-sign-conversion>
  $<$<BOOL:${TARNEDIT_WERROR}>:-Werror>)
