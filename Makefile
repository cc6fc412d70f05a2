# SPDX-License-Identifier: GPL-3.0-or-later
# TarnEdit: the README's two commands are `make run` and `make test`; both install what is missing first.
BUILD_DIR     ?= build
FUZZ_DIR      ?= build-fuzz
SANITIZE_DIR  ?= build-sanitize
BUILD_TYPE    ?= RelWithDebInfo
FUZZ_SECONDS  ?= 60
PREFIX        ?= /usr/local
JOBS          ?= $(shell nproc)
# ON: warnings in src/ are errors (CI's builds; read when a build folder is first configured).
WERROR        ?= OFF

WINDOWS_DIR   ?= build-windows
RELEASE_DIR   ?= build-release

# Times written into the programs' resources and into the packages: the commit's, so that the same
# commit builds the same bytes (cmake/Reproducible.cmake).
SOURCE_DATE_EPOCH ?= $(shell git log -1 --format=%ct 2>/dev/null)
ifneq ($(SOURCE_DATE_EPOCH),)
export SOURCE_DATE_EPOCH
endif

.PHONY: deps configure build test test-sanitize lint format run bench fuzz demo install clean windows test-windows \
        release check-reproducible

deps:
	@scripts/install-deps

$(BUILD_DIR)/build.ninja:
	cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DTARNEDIT_WERROR=$(WERROR)

configure: deps $(BUILD_DIR)/build.ninja

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

demo: build
	$(BUILD_DIR)/bin/tarnedit-mkdemo $(BUILD_DIR)

test: build
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# The whole test suite built with AddressSanitizer and UndefinedBehaviorSanitizer (leak checks on).
# -O1 -g1 as the sanitizers advise: reports keep their files and lines, and the build takes about a
# third less time than at -O2 -g.
test-sanitize: deps
	cmake -S . -B $(SANITIZE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARNEDIT_SANITIZE=ON \
	  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" -DTARNEDIT_WERROR=$(WERROR)
	cmake --build $(SANITIZE_DIR) -j $(JOBS)
	cd $(SANITIZE_DIR) && QT_QPA_PLATFORM=offscreen \
	  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest --output-on-failure -j $(JOBS)

# clang-tidy's bugprone and performance checks (.clang-tidy) over the Qt-free core; fails on any finding.
lint: configure
	scripts/run-lint $(BUILD_DIR) $(JOBS)

# Lays out the lines changed since the last commit as .clang-format says; the rest stays as it is.
format: deps
	git clang-format-14 --binary clang-format-14

# The two programs, the desktop entry, its icon and the .sav file type under $(PREFIX).
install: build
	cmake --install $(BUILD_DIR) --prefix $(PREFIX)

run: demo
	@scripts/run-editor $(BUILD_DIR)

bench: demo
	cmake --build $(BUILD_DIR) -j $(JOBS) --target benchmarks
	scripts/run-benchmarks $(BUILD_DIR)

fuzz: deps
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARNEDIT_FUZZ=ON \
	  -DTARNEDIT_WERROR=$(WERROR)
	cmake --build $(FUZZ_DIR) -j $(JOBS)
	scripts/run-fuzzers $(FUZZ_DIR) $(FUZZ_SECONDS)

# The zip for Windows: $(WINDOWS_DIR)/TarnEdit-<version>-windows-x64.zip. The first run builds Qt
# and ICU for Windows into ~/.cache/tarnedit (about half an hour); later runs reuse them.
windows:
	@scripts/windows/build $(WINDOWS_DIR)

# The Windows build's tests under wine, and tarnedit-cli compared with the Linux one.
test-windows: build
	@scripts/windows/test $(WINDOWS_DIR)

# What a player downloads, in $(RELEASE_DIR)/: the Windows zip, the Linux tarball and SHA256SUMS,
# built from empty folders at a commit. The same commit gives the same bytes.
release:
	@scripts/release $(RELEASE_DIR)

# The release built twice from empty folders and compared byte for byte.
check-reproducible:
	@scripts/check-reproducible

clean:
	rm -rf $(BUILD_DIR) $(FUZZ_DIR) $(SANITIZE_DIR) $(WINDOWS_DIR) $(RELEASE_DIR) build-reproducible
