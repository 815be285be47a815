# Developer commands. Each first installs what is missing, then configures and builds.
JOBS ?= $(shell nproc)
SOURCES = $(shell git ls-files '*.cpp' '*.h')

.PHONY: deps build run test bench bench-build asan format format-check clean

deps:
	@bash scripts/install-deps.sh

build: deps
	@cmake --preset dev >/dev/null
	@cmake --build --preset dev -j $(JOBS)

run: build
	./build/dev/app/qfd

test: build
	cd build/dev && ctest --output-on-failure -j $(JOBS) --no-tests=error

# The release build of the program and of every benchmark.
bench-build: deps
	@cmake --preset release >/dev/null
	@cmake --build --preset release -j $(JOBS)

bench: bench-build
	@set -e; for b in build/release/bench/bench_*; do \
	  [ -x "$$b" ] || continue; echo "== $$b"; QT_QPA_PLATFORM=offscreen "$$b"; done

asan: deps
	@cmake --preset asan >/dev/null
	@cmake --build --preset asan -j $(JOBS)
	cd build/asan && LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest --output-on-failure -j $(JOBS) --no-tests=error

# Rewrites every tracked C++ file in the style of .clang-format.
format: deps
	@clang-format -i $(SOURCES)

# Fails when a tracked C++ file is not in that style.
format-check: deps
	@clang-format --dry-run --Werror $(SOURCES)

clean:
	rm -rf build
