# Developer commands. Each first installs what is missing, then configures and builds.
JOBS ?= $(shell nproc)

.PHONY: deps build run test bench asan clean

deps:
	@bash scripts/install-deps.sh

build: deps
	@cmake --preset dev >/dev/null
	@cmake --build --preset dev -j $(JOBS)

run: build
	./build/dev/app/qfd

test: build
	cd build/dev && ctest --output-on-failure -j $(JOBS) --no-tests=error

bench: deps
	@cmake --preset release >/dev/null
	@cmake --build --preset release -j $(JOBS)
	@for b in build/release/bench/bench_*; do echo "== $$b"; QT_QPA_PLATFORM=offscreen $$b; done

asan: deps
	@cmake --preset asan >/dev/null
	@cmake --build --preset asan -j $(JOBS)
	cd build/asan && ctest --output-on-failure -j $(JOBS) --no-tests=error

clean:
	rm -rf build
