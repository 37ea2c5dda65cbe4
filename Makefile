# Quick start: `make run` builds and starts the tour, `make test` builds and runs
# every test headless. Both install the Debian packages they need first.
BUILD ?= build
JOBS ?= $(shell nproc)
# The tour starts at its title program; until that exists, at the first program
# of the tour that does.
TOUR := Ovrin Talmec Durvel Quisar Linvad Trivel Septil Ravesk Kolmar Norvath Tessil Hexmar Oktrin Pelvane Tresvan Muravel
PROGRAM ?=

SANITIZE_BUILD ?= build-sanitize

.PHONY: deps build run test sanitize bench clean

deps:
	@./tools/install-deps.sh

build: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	@program="$(PROGRAM)"; \
	if [ -z "$$program" ]; then \
	  for p in $(TOUR); do if [ -e $(BUILD)/bin/$$p ]; then program=$$p; break; fi; done; \
	fi; \
	if [ -z "$$program" ] || [ ! -e $(BUILD)/bin/$$program ]; then \
	  echo "no such program: $$program (built: $$(cat $(BUILD)/programs.txt))" >&2; exit 1; \
	fi; \
	exec $(BUILD)/bin/$$program

test: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# The whole test suite, and a smoke of random key scripts through every program,
# built with the address, leak and undefined-behaviour sanitizers. Windows use
# SDL's software renderer here: the GL driver that Mesa loads for a window leaks
# as it is unloaded, and no suppression can name an unloaded library.
sanitize: export ASAN_OPTIONS := detect_leaks=1
sanitize: export LSAN_OPTIONS := suppressions=$(CURDIR)/tools/lsan.supp:print_suppressions=0
sanitize: export UBSAN_OPTIONS := print_stacktrace=1:halt_on_error=1
sanitize: export SDL_RENDER_DRIVER := software
sanitize: export SDL_FRAMEBUFFER_ACCELERATION := 0
sanitize: deps
	@cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=Release -DORBITS_SANITIZE=ON >/dev/null
	@cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	@cd $(SANITIZE_BUILD) && ctest --output-on-failure -j $(JOBS)

bench: build
	@tools/virtual-display env SDL_AUDIODRIVER=dummy sh -c '\
	  $(BUILD)/bench/orbits_bench && $(BUILD)/bench/orbits_window_bench && \
	  $(BUILD)/bench/animation_figures $(BUILD)/bin/Septil'

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD)
