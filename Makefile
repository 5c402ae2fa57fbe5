# The two commands of a fresh machine: `make play` and `make test`.
JOBS ?= $(shell nproc)
DATA_DIR ?= $(HOME)/.local/share/arena

.PHONY: play test build-release build-test bench deps clean

deps:
	@./scripts/install-deps

build-release: deps
	@cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DARENA_TESTS=OFF >/dev/null
	@cmake --build build/release -j $(JOBS) --target arena arena-rooms

play: build-release
	@mkdir -p "$(DATA_DIR)"
	ARENA_DATA_DIR="$${ARENA_DATA_DIR:-$(DATA_DIR)}" ./build/release/src/app/arena/arena $(ARGS)

build-test: deps
	@cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DARENA_SANITIZE=ON -DARENA_TESTS=ON >/dev/null
	@cmake --build build/test -j $(JOBS)

test: build-test
	@cd build/test && ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest --output-on-failure -j $(JOBS)

bench: deps
	@cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DARENA_TESTS=OFF -DARENA_BENCH=ON >/dev/null
	@cmake --build build/bench -j $(JOBS)
	@for b in build/bench/bench/*_bench; do $$b; done

clean:
	rm -rf build
