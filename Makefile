# The two commands a fresh machine needs: `make demo` and `make test`.
# Each first installs what the machine lacks (scripts/setup.sh).
JOBS ?= $(shell nproc)

.PHONY: setup demo test build-sim build-sanitize build-game build-tsan clean bench fuzz dist

setup:
	@scripts/setup.sh

build-sim: setup
	cmake --preset sim >/dev/null
	cmake --build --preset sim -j $(JOBS)

build-sanitize: setup
	cmake --preset sim-sanitize >/dev/null
	cmake --build --preset sim-sanitize -j $(JOBS)

build-game: setup
	cmake --preset game >/dev/null
	cmake --build --preset game -j $(JOBS)

# The keyboard-thread tests under ThreadSanitizer.
build-tsan: setup
	cmake --preset tsan >/dev/null
	cmake --build --preset tsan -j $(JOBS)

demo: build-game build-sim
	@echo "Built dist/NewspaperSeller.asi"
	build/sim/tools/newspaper-sim/newspaper-sim --out out

test: build-game build-sim build-sanitize build-tsan
	ctest --preset sim -j $(JOBS)
	ctest --preset sim-sanitize -j $(JOBS)
	ctest --preset tsan -j $(JOBS)
	ctest --preset game
	$(MAKE) --no-print-directory fuzz FUZZ_SECONDS=30 FUZZ_MERGE=0

# The frame benchmarks (Google Benchmark): each frame pass against the replay
# of its own native calls; the table at the end gives the ratios.
BENCH_ARGS ?= --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
bench: setup
	cmake --preset bench >/dev/null
	cmake --build --preset bench -j $(JOBS)
	build/bench/bench/frame-bench $(BENCH_ARGS)

# Fuzzing (libFuzzer, ASan + UBSan): replays the corpus kept in fuzz/corpus,
# then fuzzes for FUZZ_SECONDS. New finds go to build/fuzz/found; with
# FUZZ_MERGE=1 those that add coverage are merged into fuzz/corpus.
FUZZ_SECONDS ?= 600
FUZZ_MERGE ?= 1
# Long enough for about 200 frames of play (fuzz/FuzzTape.h).
FUZZ_MAX_LEN ?= 2048
FUZZ_BIN = build/fuzz/fuzz/frame-fuzz
fuzz: setup
	cmake --preset fuzz >/dev/null
	cmake --build --preset fuzz -j $(JOBS)
	mkdir -p build/fuzz/found
	$(FUZZ_BIN) -runs=0 -artifact_prefix=build/fuzz/ fuzz/corpus
	$(FUZZ_BIN) -max_total_time=$(FUZZ_SECONDS) -max_len=$(FUZZ_MAX_LEN) -print_final_stats=1 -artifact_prefix=build/fuzz/ build/fuzz/found fuzz/corpus
	if [ "$(FUZZ_MERGE)" = 1 ]; then $(FUZZ_BIN) -merge=1 -artifact_prefix=build/fuzz/ fuzz/corpus build/fuzz/found; fi

# The release: dist/NewspaperSeller-<version>.zip, dist/SHA256SUMS and the
# debug file dist/NewspaperSeller.asi.debug for reading crash reports.
dist: setup
	cmake --preset game >/dev/null
	cmake --build --preset game -j $(JOBS) --target dist

# dist/ keeps whatever else was put there.
clean:
	scripts/dist-files clean dist
	rm -rf build
