#!/usr/bin/env bash
# Configures a clang build folder (the sanitizer build, tools/build-asan.sh,
# and the thread-checking build, tools/tsan.sh):
#   tools/configure-clang.sh FOLDER [cmake options...]
# A folder configured earlier with another compiler is configured afresh.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=$1; shift
cache="$root/$dir/CMakeCache.txt"
if [ -f "$cache" ] && ! grep -q '^CMAKE_CXX_COMPILER:[A-Z]*=.*clang++-19$' "$cache"; then
  rm -rf "$cache" "$root/$dir/CMakeFiles"
fi
cmake -S "$root" -B "$root/$dir" -DCMAKE_CXX_COMPILER=clang++-19 -DCMAKE_BUILD_TYPE=Debug "$@" >/dev/null
