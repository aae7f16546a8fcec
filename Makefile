# Front door to the CMake presets. `make run PRESET=release` plays the optimised build.
PRESET ?= dev
JOBS ?= $(shell nproc)
FORMATTED = find src apps tests bench \( -name '*.h' -o -name '*.cpp' \) -print0
# How many times `make soak` runs each network-facing test, and a regular expression that, when
# given, picks the tests it runs by name.
ROUNDS ?= 30
TESTS ?=
# `make bench-compare BASE=<commit>` runs each benchmark of both trees by turns so many times;
# BASE_TREE, when given, is where the base is checked out and built.
BENCH_ROUNDS ?= 3
BASE_TREE ?=

.PHONY: build run test sanitize threads coverage lint format fuzz soak bench bench-compare screenshots packages \
	configure clean

build: configure
	cmake --build build/$(PRESET) -j $(JOBS)

run: configure
	cmake --build build/$(PRESET) -j $(JOBS) --target varnex varnex-standin content
	build/$(PRESET)/bin/varnex $(ARGS)

test: build
	ctest --preset $(PRESET) -j $(JOBS)

sanitize:
	$(MAKE) test PRESET=sanitize

# The same tests on a build with ThreadSanitizer, which reports data races; CI does not run it.
threads:
	$(MAKE) test PRESET=threads

# Runs every test on a build that counts what runs, then writes the report under
# build/coverage/report/, also when a test failed; the exit status is that of the tests.
coverage:
	$(MAKE) build PRESET=coverage
	rm -rf build/coverage/profiles build/coverage/report
	ctest --preset coverage -j $(JOBS); status=$$?; \
	  tools/coverage_report.py build/coverage --jobs $(JOBS) && exit $$status

lint: build
	$(FORMATTED) | xargs -0 -n 64 -P $(JOBS) clang-format-19 --dry-run --Werror
	tools/check_includes.py
	tools/check_screens.py
	tools/check_doc_paths.py
	tools/list_registrations.py
	tools/tidy.py build/$(PRESET) --jobs $(JOBS)

format: packages
	$(FORMATTED) | xargs -0 -n 64 -P $(JOBS) clang-format-19 -i

fuzz:
	$(MAKE) configure PRESET=sanitize
	cmake --build build/sanitize -j $(JOBS) --target fuzz

soak: build
	tools/soak.py build/$(PRESET) --rounds $(ROUNDS) --jobs $(JOBS) $(if $(TESTS),--regex '$(TESTS)')

bench:
	$(MAKE) configure PRESET=release
	cmake --build build/release -j $(JOBS) --target bench

bench-compare: packages
	@test -n "$(BASE)" || { echo "usage: make bench-compare BASE=<commit>" >&2; exit 2; }
	tools/bench_compare.py --base '$(BASE)' --rounds $(BENCH_ROUNDS) --jobs $(JOBS) \
	    $(if $(BASE_TREE),--worktree '$(BASE_TREE)')

screenshots: build
	PRESET=$(PRESET) tools/screenshots.sh

configure: packages
	@test -f build/$(PRESET)/build.ninja || cmake --preset $(PRESET)

packages:
	@test -n "$(SKIP_INSTALL)" || tools/install_packages.sh

clean:
	rm -rf build
