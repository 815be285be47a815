# Developer commands. Each first installs what is missing, then configures and builds.
JOBS ?= $(shell nproc)
SOURCES = $(shell git ls-files '*.cpp' '*.h')

.PHONY: deps build run test bench bench-build asan fuzz fuzz-build format format-check clean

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

# The fuzz targets (fuzz/), each run for FUZZ_SECONDS on a copy of its corpus in
# build/fuzz/corpus/ (the committed seeds stay as they are). Any crash, leak,
# hang, sanitizer report or failed check stops the run with an error; the
# input that caused it is left in build/fuzz/artifacts/<target>/.
FUZZ_SECONDS ?= 60
# Inputs up to the 4 MiB the readers accept (libFuzzer's own default follows the seeds' sizes).
FUZZ_MAX_LEN ?= 4194304
FUZZ_TARGETS = ini qfd_file compare version_page
FUZZ_ENV = QT_QPA_PLATFORM=offscreen LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

fuzz-build: deps
	@cmake --preset fuzz >/dev/null
	@cmake --build --preset fuzz -j $(JOBS)

fuzz: fuzz-build
	@set -e; for t in $(FUZZ_TARGETS); do \
	  mkdir -p build/fuzz/corpus/$$t build/fuzz/artifacts/$$t; \
	  cp fuzz/corpus/$$t/* build/fuzz/corpus/$$t/; \
	  echo "== fuzz_$$t for $(FUZZ_SECONDS) s"; \
	  $(FUZZ_ENV) build/fuzz/fuzz/fuzz_$$t $(CURDIR)/build/fuzz/corpus/$$t -dict=$(CURDIR)/fuzz/$$t.dict \
	    -max_total_time=$(FUZZ_SECONDS) -max_len=$(FUZZ_MAX_LEN) -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
	    -artifact_prefix=$(CURDIR)/build/fuzz/artifacts/$$t/ 2>build/fuzz/fuzz_$$t.log \
	    || { tail -n 60 build/fuzz/fuzz_$$t.log; echo "fuzz_$$t failed: see build/fuzz/fuzz_$$t.log"; exit 1; }; \
	  if grep -qE '(ERROR|WARNING): [A-Za-z]+Sanitizer|runtime error:' build/fuzz/fuzz_$$t.log; then \
	    echo "fuzz_$$t: sanitizer report in build/fuzz/fuzz_$$t.log"; exit 1; fi; \
	  grep -E '^(stat::number_of_executed_units|Done)' build/fuzz/fuzz_$$t.log || true; \
	done

# Rewrites every tracked C++ file in the style of .clang-format.
format: deps
	@clang-format -i $(SOURCES)

# Fails when a tracked C++ file is not in that style.
format-check: deps
	@clang-format --dry-run --Werror $(SOURCES)

clean:
	rm -rf build
