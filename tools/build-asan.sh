#!/usr/bin/env bash
# Installs what is missing and builds the sanitizer build in build-asan/ with
# clang: the core and its tests under AddressSanitizer and
# UndefinedBehaviorSanitizer, the fuzz targets (libFuzzer) over the same
# compile of the core, and the window libraries, programs, window tests and
# benchmarks compiled for clang's warnings. Arguments go to cmake --build,
# e.g. --target kolvik_fuzz_targets (tools/fuzz.sh). Used by tools/test.sh and
# tools/fuzz.sh; KOLVIK_BUILD_JOBS sets the compile processes.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=${KOLVIK_BUILD_JOBS:-$(nproc 2>/dev/null || echo 2)}
"$root/tools/install-deps.sh"

"$root/tools/configure-clang.sh" build-asan -DKOLVIK_FUZZ=ON -DKOLVIK_GUI=ON -DKOLVIK_BENCH=ON
cmake --build "$root/build-asan" -j "$jobs" "$@"
