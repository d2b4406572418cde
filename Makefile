# farmbook: `make run` plays the picture book, `make test` builds and runs every test.
JOBS ?= $(shell nproc)
BUILD := build
ASAN_BUILD := build-asan
FUZZ_BUILD := build-fuzz
FUZZERS := $(basename $(notdir $(wildcard fuzz/fuzz_*.cpp)))

.PHONY: deps configure build run test test-asan fuzz bench format clean

deps:
	@./scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

# The farm yard in a window; without a display, a short headless tour that leaves pictures.
# Only the player and what it links are built, so a first look is quick.
run: configure
	@cmake --build $(BUILD) -j $(JOBS) --target farmbook
	@if [ -n "$$DISPLAY$$WAYLAND_DISPLAY" ]; then \
	  $(BUILD)/farmbook; \
	else \
	  rm -rf $(BUILD)/tour && \
	  (cd $(BUILD) && ./farmbook --headless --scene FarmScene --script $(CURDIR)/content/scripts/tour.txt) && \
	  echo "No display: played a headless tour of the farm yard; its pictures are in $(BUILD)/tour/"; \
	fi

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)
	@$(MAKE) --no-print-directory test-asan
	@$(MAKE) --no-print-directory fuzz

test-asan: deps
	@cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DFARMBOOK_SANITIZE=ON >/dev/null
	@cmake --build $(ASAN_BUILD) -j $(JOBS)
	ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --test-dir $(ASAN_BUILD) --output-on-failure -j $(JOBS)

# Each fuzzer runs for a bounded time on its seed corpus fuzz/corpus/<name>/ (with the dictionary
# fuzz/<name>.dict when there is one; new inputs go to the build folder); a crash fails the target
# and leaves the input in $(FUZZ_BUILD).
fuzz: deps
	@CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -G Ninja -DFARMBOOK_FUZZ=ON -DFARMBOOK_BENCH=OFF >/dev/null
	@cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzzers
	@for f in $(FUZZERS); do \
	  name=$${f#fuzz_}; work=$(FUZZ_BUILD)/corpus/$$name; mkdir -p $$work; \
	  dict=; [ -f fuzz/$$name.dict ] && dict=-dict=fuzz/$$name.dict; \
	  echo "== $$f"; \
	  $(FUZZ_BUILD)/$$f -max_total_time=20 -rss_limit_mb=2048 -print_final_stats=1 $$dict \
	    -artifact_prefix=$(FUZZ_BUILD)/$$f- $$work fuzz/corpus/$$name || exit 1; \
	done

bench: build
	@for b in $(BUILD)/bench_*; do echo "== $$b"; $$b; done

format:
	@find engine app player tools tests bench fuzz -name '*.h' -o -name '*.cpp' | xargs clang-format -i

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD)
