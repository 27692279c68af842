#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test:
# 1. the normal build (gcc) and all its tests;
# 2. the sanitizer build with clang: the core library and its tests again under
#    AddressSanitizer and UndefinedBehaviorSanitizer; the window libraries, the
#    programs, their tests and the benchmarks are compiled there as well (not
#    run), so that a warning of either compiler in any file of ours stops the run;
# 3. the fuzz targets (tools/fuzz.sh builds and lists them) and their quick check: each target
#    briefly on its seeds, and the check that a freed expression node is reported.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc 2>/dev/null || echo 2)
"$root/tools/install-deps.sh"

"$root/tools/build.sh" build
ctest --test-dir "$root/build" --output-on-failure -j "$jobs"

# The placement tests once more on a display with a window manager, which
# frames the windows, takes the frame away on hiding and lets a person move them.
xvfb-run -a -s "-screen 0 1366x768x24" bash -c 'openbox & wm=$!; sleep 1
  QT_QPA_PLATFORM=xcb KOLVIK_EXPECT_WINDOW_MANAGER=1 "$0"; status=$?; kill $wm; exit $status' \
  "$root/build/tests/PlacementQtTest"

# A folder configured earlier with another compiler is configured afresh.
cache="$root/build-asan/CMakeCache.txt"
if [ -f "$cache" ] && ! grep -q '^CMAKE_CXX_COMPILER:[A-Z]*=.*clang++-19$' "$cache"; then
  rm -rf "$cache" "$root/build-asan/CMakeFiles"
fi
"$root/tools/build.sh" build-asan -DKOLVIK_SANITIZE=ON -DCMAKE_CXX_COMPILER=clang++-19 -DCMAKE_BUILD_TYPE=Debug \
  -DKOLVIK_GUI=ON -DKOLVIK_BENCH=ON
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir "$root/build-asan" --output-on-failure -j "$jobs"

# The README's fuzz command itself: it builds the targets and lists them.
"$root/tools/fuzz.sh"
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir "$root/build-fuzz" --output-on-failure -j "$jobs"
