# The two commands a fresh machine needs: `make demo` and `make test`.
# Each first installs what the machine lacks (scripts/setup.sh).
JOBS ?= $(shell nproc)

.PHONY: setup demo test build-sim build-sanitize build-game clean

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

demo: build-game build-sim
	@echo "Built dist/NewspaperSeller.asi"
	build/sim/sim/command/newspaper-sim --out out

test: build-game build-sim build-sanitize
	ctest --preset sim -j $(JOBS)
	ctest --preset sim-sanitize -j $(JOBS)
	ctest --preset game

clean:
	rm -rf build dist/NewspaperSeller.asi
