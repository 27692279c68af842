#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the normal build, then
# the core library and its tests again under AddressSanitizer and
# UndefinedBehaviorSanitizer.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc 2>/dev/null || echo 2)
"$root/tools/install-deps.sh"

"$root/tools/build.sh" build
ctest --test-dir "$root/build" --output-on-failure -j "$jobs"

"$root/tools/build.sh" build-asan -DKOLVIK_SANITIZE=ON -DKOLVIK_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir "$root/build-asan" --output-on-failure -j "$jobs"
