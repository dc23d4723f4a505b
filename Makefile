# The two commands a fresh machine needs: `make demo` and `make test`.
# Each first installs what the machine lacks (scripts/setup.sh).
# `make help` lists every target that has a `## ` comment after its name.
JOBS ?= $(shell nproc)
# cmake's own makefiles run below this one: their "Entering directory" lines say nothing.
MAKEFLAGS += --no-print-directory

.PHONY: help setup demo demo-run check test build-sim build-sanitize build-game build-tsan build-demo build-fuzz clean bench fuzz fuzz-seeds format dist play plugin

help: ## lists the targets
	@awk -F ':.*## ' '/^[a-zA-Z0-9_.-]+:.*## / { printf "  %-16s %s\n", $$1, $$2 }' $(MAKEFILE_LIST)

# $(call build,PRESET[,TARGETS]): configures a CMake preset of CMakePresets.json
# (quietly: its folder is all it says) and builds it, or only TARGETS of it.
define build
cmake --preset $(1) >/dev/null
cmake --build --preset $(1) -j $(JOBS)$(if $(2), --target $(2))
endef

setup: ## installs what this machine lacks to build and test (apt-get)
	@scripts/setup.sh

build-sim: setup ## builds the simulator and the test suites (build/sim)
	$(call build,sim)

build-sanitize: setup ## the same under AddressSanitizer and UndefinedBehaviorSanitizer
	$(call build,sim-sanitize)

build-game: setup ## builds dist/NewspaperSeller.asi and its Wine test (build/game)
	$(call build,game)

build-tsan: setup ## builds the keyboard-thread tests under ThreadSanitizer
	$(call build,tsan)

# Only what the demo needs: the .asi and newspaper-sim, none of the test programs.
build-demo: setup
	$(call build,game,NewspaperSeller)
	$(call build,sim,newspaper-sim)

# make passes no options to newspaper-sim: OUT=DIR writes the demo into DIR
# instead of out/, FORCE=1 writes into it even when it holds files of others
# (it replaces only those of the run's names). A refusal says so.
OUT ?= out
DEMO_SIM ?= build/sim/tools/newspaper-sim/newspaper-sim
demo: build-demo ## builds dist/NewspaperSeller.asi and runs the plug-in in the simulator into out/ (OUT=DIR, FORCE=1), with an animation
	@echo "Built dist/NewspaperSeller.asi"
	@$(MAKE) demo-run

# The demo's run alone, without the builds.
demo-run:
	$(DEMO_SIM) --out $(OUT)$(if $(filter-out 0,$(FORCE)), --force) --animation || { status=$$?; \
	  [ $$status -ne 2 ] || echo "make demo: to go on, give another folder with OUT, as in" \
	    "make demo OUT=/tmp/demo, or write into $(OUT) anyway with make demo FORCE=1" >&2; \
	  exit $$status; }

# The edit-compile-test loop: the simulator build and its tests only, without
# Wine, the sanitizers, the release clones or fuzzing. `make test` is the gate.
check: build-sim ## builds the simulator and runs its tests: the quick loop after a change
	ctest --preset sim -j $(JOBS) --no-tests=error --progress

# Every step of the run goes through scripts/test-step.sh, which records it; the
# last line counts them all: the tests of every ctest preset one by one, and
# each other step as one check. A step that fails does not stop the others.
TEST_RESULTS = build/test-results
TEST_STEP = scripts/test-step.sh $(TEST_RESULTS)
test: FUZZ_SECONDS = 30
test: build-game build-sim build-sanitize build-tsan build-fuzz ## builds every configuration, runs every suite, ends with "N passed, M failed, K skipped"
	@rm -rf $(TEST_RESULTS)
	@CTEST_PARALLEL_LEVEL=$(JOBS) $(TEST_STEP) --ctest-presets
	@$(foreach target,$(FUZZ_TARGETS),$(call fuzz_test_steps,$(target)))
	@$(TEST_STEP) formatting scripts/format.sh --check
	@scripts/test-summary.sh $(TEST_RESULTS)

# The plug-in live in a window (needs a display): SCENARIO=FILE starts from
# the end of a scenario, PLAY_ARGS passes more options (newspaper-play --help).
# The window reloads the plug-in whenever `make plugin` rebuilds it.
play: setup ## the plug-in live in a window (SCENARIO=FILE, PLAY_ARGS=...), reloaded when rebuilt
	$(call build,sim,newspaper-play)
	build/sim/tools/newspaper-play/newspaper-play --watch $(if $(SCENARIO),--scenario $(SCENARIO)) $(PLAY_ARGS)

plugin: setup ## rebuilds the simulator's plug-in module, which a running make play reloads
	$(call build,sim,NewspaperSeller)

# The frame benchmarks (Google Benchmark): each frame pass against the replay
# of its own native calls; the table at the end gives the ratios. Then the
# play window's picture at 1920 x 1080.
BENCH_ARGS ?= --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
bench: setup ## runs the frame and draw-time benchmarks
	$(call build,bench)
	build/bench/bench/frame-bench $(BENCH_ARGS)
	build/bench/bench/draw-bench $(BENCH_ARGS)

# Fuzzing (libFuzzer, ASan + UBSan), each target of FUZZ_TARGETS in turn:
# frame-fuzz plays tapes of frames (its corpus fuzz/corpus), scenario-fuzz
# reads scenario texts (fuzz/scenario-corpus); FUZZ_TARGETS=scenario-fuzz
# runs one alone. Each replays its corpus, then fuzzes for FUZZ_SECONDS. New
# finds go to build/fuzz/found/<target>, what breaks a rule to
# build/fuzz/<target>-crash-*; with FUZZ_MERGE=1 the finds that add coverage
# are merged into the target's corpus.
FUZZ_SECONDS ?= 600
FUZZ_MERGE ?= 1
FUZZ_TARGETS ?= frame-fuzz scenario-fuzz
frame-fuzz.corpus = fuzz/corpus
# Long enough for about 200 frames of play (fuzz/FuzzTape.h).
frame-fuzz.run = -max_len=2048
scenario-fuzz.corpus = fuzz/scenario-corpus
# A text is read in microseconds and in a few kilobytes: one that takes 5 s,
# a single allocation of 64 MiB or a process past 1 GiB is a fault.
scenario-fuzz.limits = -timeout=5 -malloc_limit_mb=64 -rss_limit_mb=1024
# Longer than any scenario file that ships, and than a snapshot's longest
# name; the dictionary puts quotes, comment marks and line ends into words.
scenario-fuzz.run = -max_len=4096 -dict=fuzz/scenario.dict
fuzz_bin = build/fuzz/fuzz/$(1) $($(1).limits) -artifact_prefix=build/fuzz/$(1)-
fuzz_replay = $(fuzz_bin) -runs=0 $($(1).corpus)
fuzz_run = $(fuzz_bin) -max_total_time=$(FUZZ_SECONDS) $($(1).run) -print_final_stats=1 build/fuzz/found/$(1) $($(1).corpus)
fuzz_merge = $(fuzz_bin) -merge=1 $($(1).corpus) build/fuzz/found/$(1)
# `make test`'s two steps for a target: its corpus replayed, then a short run.
fuzz_test_steps = $(TEST_STEP) $(1)-corpus-replay $(fuzz_replay); $(TEST_STEP) $(1)-run $(fuzz_run);
define fuzz_target
$(call fuzz_replay,$(1))
$(call fuzz_run,$(1))
if [ "$(FUZZ_MERGE)" = 1 ]; then $(call fuzz_merge,$(1)); fi

endef
build-fuzz: setup
	$(call build,fuzz)
	mkdir -p $(addprefix build/fuzz/found/,$(FUZZ_TARGETS))

fuzz: build-fuzz ## replays each fuzz corpus, then fuzzes for FUZZ_SECONDS (600); FUZZ_TARGETS=scenario-fuzz for one
	$(foreach target,$(FUZZ_TARGETS),$(call fuzz_target,$(target)))

# The seeds each corpus starts from, files named seed-*: tapes of play, and
# the scenario files with the scenario reader's known mistakes.
fuzz-seeds: build-fuzz ## writes the fuzz targets' seed files into their corpora
	build/fuzz/fuzz/seed-corpus fuzz/corpus
	build/fuzz/fuzz/scenario-seeds scenarios fuzz/scenario-corpus

format: ## formats the C++ sources with clang-format (.clang-format); shows the C++ snippets of the docs that are not
	scripts/format.sh

# The release: dist/NewspaperSeller-<version>.zip, dist/SHA256SUMS and the
# debug file dist/NewspaperSeller.asi.debug for reading crash reports.
dist: setup ## builds the release archive, its checksums and debug file into dist/
	$(call build,game,dist)

# build/ and dist/ are the build's output folders, and go whole.
clean: ## removes the builds and the release (build/ and dist/)
	rm -rf build dist
