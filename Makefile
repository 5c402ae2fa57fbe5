# The two commands of a fresh machine: `make play` and `make test`.
JOBS ?= $(shell nproc)
PREFIX ?= /usr/local
# Every C++ file of the repository, for `make format` and its check.
FORMAT_FILES = $(shell find src tests bench fuzz -name '*.cpp' -o -name '*.h' | sort)
# How long `make fuzz` runs each fuzz target.
FUZZ_SECONDS ?= 60

.PHONY: build-report play test build-release build-test build-clang fuzz bench deps clean install format format-check

deps:
	@./scripts/install-deps

# The game without debug information; DEBUG=1 keeps it for a debugger.
RELEASE_TYPE = $(if $(DEBUG),RelWithDebInfo,Release)

build-release: deps
	@cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=$(RELEASE_TYPE) -DARENA_TESTS=OFF >/dev/null
	@cmake --build build/release -j $(JOBS) --target arena arena-rooms arena-backend
	@[ -e compile_commands.json ] || ln -sfn build/release/compile_commands.json compile_commands.json

# The player's data folder defaults to $XDG_DATA_HOME/arena, else ~/.local/share/arena (--data-dir DIR picks another).
play: build-release
	./build/release/src/app/arena/arena $(ARGS)

# The executables (arena, arena-rooms, arena-backend) in $(PREFIX)/bin and the shipped data in $(PREFIX)/share/arena, where it finds them.
install: build-release
	@cmake --install build/release --prefix "$(PREFIX)"

# Warnings are errors here and in CI; the link lets an editor's language server find the compile commands.
build-test: deps
	@cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DARENA_SANITIZE=ON -DARENA_TESTS=ON \
	  -DARENA_WERROR=ON -DARENA_SHARED_LIBS=ON -DARENA_UNITY=ON >/dev/null
	@cmake --build build/test -j $(JOBS)
	@ln -sfn build/test/compile_commands.json compile_commands.json

# The game built again with clang, for its warnings, and the fuzz targets, which `make test` runs over their
# seeds; with FULL=1 also the tests, and `make test` runs the whole suite a second time.
build-clang: deps
	@cmake -S . -B build/clang -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug -DARENA_FUZZ=ON \
	  -DARENA_TESTS=$(if $(FULL),ON,OFF) -DARENA_WERROR=ON -DARENA_SHARED_LIBS=ON >/dev/null
	@cmake --build build/clang -j $(JOBS)

test: format-check build-test build-clang
	@cd build/test && ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest --output-on-failure -j $(JOBS)
	@cd build/clang && ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest --output-on-failure -j $(JOBS) $(if $(FULL),,-L fuzz)

# Each fuzz target for FUZZ_SECONDS, from its seeds and what earlier runs found; crashes go to build/clang/fuzz-crashes.
fuzz: build-clang
	@mkdir -p build/clang/fuzz-crashes
	@for t in build/clang/fuzz/fuzz_*; do n=$${t##*/fuzz_}; echo "fuzz: $$n for $(FUZZ_SECONDS) s"; \
	  $$t -max_total_time=$(FUZZ_SECONDS) -timeout=30 -print_final_stats=1 \
	    -artifact_prefix=build/clang/fuzz-crashes/$$n- build/clang/fuzz/corpus/$$n fuzz/corpus/$$n || exit 1; \
	done

format: deps
	@clang-format -i $(FORMAT_FILES)

format-check: deps
	@clang-format --dry-run --Werror $(FORMAT_FILES) || \
	  { echo "Some files are not formatted: run make format"; exit 1; }

bench: deps
	@cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DARENA_TESTS=OFF -DARENA_BENCH=ON >/dev/null
	@cmake --build build/bench -j $(JOBS)
	@url=$$(./scripts/postgres-cluster start build/bench/postgres) || { echo "bench: PostgreSQL did not start"; exit 1; }; \
	  status=0; for b in build/bench/bench/*_bench; do ARENA_BENCH_POSTGRES_URL=$$url $$b || status=1; done; \
	  ./scripts/postgres-cluster stop build/bench/postgres; exit $$status

# Sizes of the build trees, their largest programs and the peak memory of their links (--clean: a timed make test first).
build-report:
	@./bench/build_report $(if $(CLEAN),--clean)

clean:
	rm -rf build
	rm -f compile_commands.json
