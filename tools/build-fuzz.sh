#!/usr/bin/env bash
# Installs what is missing and builds the fuzz targets in build-fuzz/ with
# clang (libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer), together
# with their quick check (ctest --test-dir build-fuzz). Used by tools/fuzz.sh
# and tools/test.sh; KOLVIK_BUILD_JOBS sets the compile processes.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/install-deps.sh"
"$root/tools/build.sh" build-fuzz -DKOLVIK_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++-19 -DCMAKE_BUILD_TYPE=RelWithDebInfo
