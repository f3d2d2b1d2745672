# Front door: `make run` builds and starts quirn, `make test` builds and runs
# every test. The sanitizer and GC-stress builds live in their own folders.
BUILD      ?= build
JOBS       ?= $(shell nproc)
CMAKE_ARGS ?=

PREFIX     ?= /usr/local
DESTDIR    ?=
# Every file that make install wrote, with DESTDIR in front; make uninstall
# removes those. (CMake's own install_manifest.txt leaves DESTDIR out.)
INSTALLED  ?= $(BUILD)/installed-files.txt

# The web build (make web, in WEB_BUILD below). Its tests run with
# every make test on a machine where emscripten is installed.
HAVE_WEB   ?= $(shell command -v emcc >/dev/null 2>&1 && echo yes)
# Debian's emscripten runs its JavaScript tools under node, which finds
# their packages (acorn) in Debian's folder only when told, whichever node
# is installed.
WEB_ENV    = NODE_PATH=/usr/share/nodejs

FUZZ_SECONDS ?= 600
FUZZ_JOBS  ?= 4

.PHONY: all run runpc test test-asan test-gc-stress test-small-limits ci bench fuzz fuzz-smoke deps clean install uninstall web

all: $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

$(BUILD)/build.ninja:
	scripts/install-deps.sh
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release $(CMAKE_ARGS)

run: all
	./$(BUILD)/quirn

runpc: all
	./$(BUILD)/quirnpc

test: all $(if $(HAVE_WEB),web)
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# The sanitizer build also has the host-allocation fault seam, and its tests
# include the sweep that refuses each host memory request in turn.
test-asan:
	$(MAKE) test HAVE_WEB= BUILD=build-asan CMAKE_ARGS="-DQUIRN_SANITIZE=ON -DQUIRN_ALLOC_FAULTS=ON -DCMAKE_BUILD_TYPE=Debug"

test-gc-stress:
	$(MAKE) test HAVE_WEB= BUILD=build-gc-stress CMAKE_ARGS="-DQUIRN_GC_STRESS=ON"

# Internal tables and buffers of a few entries each, so that the tests cross
# their boundaries (core/check.h).
test-small-limits:
	$(MAKE) test HAVE_WEB= BUILD=build-small-limits CMAKE_ARGS="-DQUIRN_SMALL_LIMITS=ON"

# What CI runs: warnings as errors, the four configurations, a fuzzing smoke.
ci:
	$(MAKE) test CMAKE_ARGS="-DQUIRN_WERROR=ON"
	$(MAKE) test-asan
	$(MAKE) test-gc-stress
	$(MAKE) test-small-limits
	$(MAKE) fuzz-smoke

# Fuzzes the reader and evaluator for FUZZ_SECONDS with FUZZ_JOBS processes
# (libFuzzer, clang, address and undefined-behaviour sanitizers).
fuzz:
	scripts/install-deps.sh fuzz
	cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	      -DCMAKE_CXX_COMPILER=clang++-14 -DQUIRN_FUZZ=ON
	cmake --build build-fuzz --target quirn_fuzz -j $(JOBS)
	tests/fuzz/run_fuzz.sh build-fuzz $(FUZZ_SECONDS) $(FUZZ_JOBS)

fuzz-smoke:
	$(MAKE) fuzz FUZZ_SECONDS=45 FUZZ_JOBS=2

# The web build is rebuilt where emscripten is installed, so that its
# columns time the same source as the native ones.
bench: all $(if $(HAVE_WEB),web)
	cmake --build $(BUILD) --target quirn_floor_rates -j $(JOBS)
	cmake -S . -B build-count -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUIRN_COUNT_EVALUATIONS=ON >/dev/null
	cmake --build build-count --target quirn -j $(JOBS)
	bench/run.sh

# The web site that make web assembles in $(WEB_BUILD)/site (the modules
# with the page, web/page/, the examples and the packages it vendors),
# served on 127.0.0.1 with the headers that make it cross-origin isolated
# (WEB_PORT=0 lets the system choose the port).
WEB_BUILD  ?= build-web
WEB_PORT   ?= 8018
.PHONY: web-serve
web-serve: web
	python3 web/serve.py --port $(WEB_PORT) $(WEB_BUILD)/site

# The README's picture of the page, taken by the page's browser test.
.PHONY: web-screenshot
web-screenshot: all web
	python3 tests/web/test_page.py --site $(WEB_BUILD)/site --quirnpc $(BUILD)/quirnpc \
	        --screenshot doc/web-page.png

# The manual's picture kept beside doc/manual.md, replaced by the one the
# build draws from the manual's example (after a change to the example or to
# how quirnpc draws; the display's unit tests fail until then).
.PHONY: manual-picture
manual-picture: all
	cp $(BUILD)/doc/quirnpc-picture.png doc/quirnpc-picture.png

# The display tests' saved pictures (tests/unit/pc_screens/) drawn anew from
# their scenes, after a change to a scene or to how quirnpc draws (the tests
# fail until then); refused where CI is set.
.PHONY: pc-screens
pc-screens: all
	cmake --build $(BUILD) --target quirn_write_pc_screens
	./$(BUILD)/tests/quirn_write_pc_screens tests/unit/pc_screens

deps:
	scripts/install-deps.sh

# Both programs as WebAssembly modules, for a page's worker and for node,
# and the page's picture composer (web/README.md); then the site.
web:
	scripts/install-deps.sh web
	$(WEB_ENV) emcmake cmake -S . -B $(WEB_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
	$(WEB_ENV) cmake --build $(WEB_BUILD) -j $(JOBS)
	python3 web/build_site.py $(WEB_BUILD)

# The programs in PREFIX/bin, their manual pages in PREFIX/share/man/man1, the
# manual and the examples in PREFIX/share/doc/quirn; DESTDIR stages the whole
# tree under another folder. uninstall removes exactly what install wrote.
install: all
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)"
	awk -v destdir="$(DESTDIR)" '{ print destdir $$0 }' $(BUILD)/install_manifest.txt >> "$(INSTALLED)"
	sort -u -o "$(INSTALLED)" "$(INSTALLED)"

uninstall:
	scripts/uninstall.sh "$(INSTALLED)"

clean:
	rm -rf build build-asan build-gc-stress build-small-limits build-fuzz build-count $(WEB_BUILD)
