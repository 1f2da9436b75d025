BUILD ?= build
CMAKE_FLAGS ?=

# $(call build,FOLDER,SETTINGS) talks on standard error, so `make run > FILE` saves only the listing.
build = cmake -S . -B $(1) $(2) $(CMAKE_FLAGS) >&2 && cmake --build $(1) --parallel >&2
windows = -DCMAKE_SYSTEM_NAME=Windows -DCMAKE_CXX_COMPILER=$(1)-w64-mingw32-g++ -DBUILD_TESTING=OFF
ctest = ctest --output-on-failure --no-tests=error --test-dir

MAKEFLAGS += --no-print-directory
.NOTPARALLEL:
.PHONY: run program test test-windows bench

run: program
	@$(BUILD)/quadrilateral

program:
	@scripts/need g++ cmake
	@$(call build,$(BUILD),-DBUILD_TESTING=OFF)

test:
	@scripts/need g++ cmake libgtest-dev
	@$(call build,$(BUILD),-DBUILD_TESTING=ON)
	@$(ctest) $(BUILD)

test-windows:
	@scripts/need g++ cmake libgtest-dev g++-mingw-w64-i686-win32 g++-mingw-w64-x86-64-win32 wine wine64
	@$(call build,$(BUILD)/win32,$(call windows,i686))
	@$(call build,$(BUILD)/win64,$(call windows,x86_64))
	@$(call build,$(BUILD)/wine,-DWINDOWS_PROGRAM="$(abspath $(BUILD))/win64/quadrilateral.exe")
	@scripts/with-wine "$(abspath $(BUILD))/wine/prefix" $(ctest) $(BUILD)/wine

bench: program
	@scripts/need hyperfine time
	@scripts/bench $(BUILD)
