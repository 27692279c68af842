#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs one of them:
#   tools/fuzz.sh                 list the targets
#   tools/fuzz.sh NAME [SECONDS]  run NAME (default 300 s), corpus in fuzz-corpus/NAME
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
packages=(clang-19 libclang-rt-19-dev cmake make)
missing=()
for p in "${packages[@]}"; do
  [ "$(dpkg-query -W -f='${db:Status-Abbrev}' "$p" 2>/dev/null)" = "ii " ] || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=(); [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -q
  "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
"$root/tools/build.sh" build-fuzz -DKOLVIK_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++-19 -DCMAKE_BUILD_TYPE=RelWithDebInfo
if [ $# -eq 0 ]; then
  ls "$root/fuzz"/*.cpp | xargs -n1 basename | sed 's/\.cpp$//'
  exit 0
fi
name=$1; seconds=${2:-300}
mkdir -p "$root/fuzz-corpus/$name"
export ASAN_SYMBOLIZER_PATH=${ASAN_SYMBOLIZER_PATH:-$(ls /usr/lib/llvm-*/bin/llvm-symbolizer 2>/dev/null | tail -n1)}
exec "$root/build-fuzz/fuzz/$name" -max_total_time="$seconds" -timeout=10 -max_len=512 "$root/fuzz-corpus/$name"
