#!/usr/bin/env bash
# Checks that every file of ours names the includes it needs and that the
# files of one target can be compiled together. The normal builds compile
# the files in batches (KOLVIK_UNITY_BATCH, CMakeLists.txt), where a file
# that leaves out an include still builds when an earlier file of its batch
# has it; a build that compiles each file on its own would then fail. Two
# parts, each printing its wall-clock and processor time:
# 1. each .cpp file of src/, tests/ and bench/ on its own, syntax only, with
#    the flags and include paths of its target: build-alone/ is configured
#    without batches and its compile commands exported; the moc output the
#    Qt Test files include is generated first;
# 2. build-one-batch/ configured with every file of a target in one batch
#    (KOLVIK_UNITY_BATCH=1000) and built whole: a name at file level that
#    two files of a target share fails there whatever the batches.
# KOLVIK_BUILD_JOBS sets the number of compile processes (default: the
# number of cores). Run it before committing a change of includes or of
# file-level names; tools/install-deps.sh installs what it needs (jq).
#
#   tools/check-includes.sh            both parts, the whole tree
#   tools/check-includes.sh FOLDER...  part 1 only, for the files below the
#                                      folders (e.g. src/workspace)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=${KOLVIK_BUILD_JOBS:-$(nproc 2>/dev/null || echo 2)}

part_start=$SECONDS
part_end() {
  echo "== $1: $((SECONDS - part_start)) s; processor time so far:"
  times
  part_start=$SECONDS
}

alone=$root/build-alone
cmake -S "$root" -B "$alone" -DKOLVIK_UNITY_BATCH=0 -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >/dev/null
folders=("$@")
[ ${#folders[@]} -gt 0 ] || folders=(src tests bench)
prefixes=$(for f in "${folders[@]}"; do echo "$root/${f%/}/"; done | jq -R . | jq -s .)
# The moc output that the Qt Test files include, made as their build makes
# it but without building what they link: for the targets with a file below
# the folders (none for src/files).
for info in "$alone"/*/CMakeFiles/*_autogen.dir/AutogenInfo.json; do
  jq -e --argjson prefixes "$prefixes" \
    'any(.SOURCES[][0]; . as $f | any($prefixes[]; . as $p | $f | startswith($p)))' "$info" >/dev/null || continue
  (cd "$(jq -r .CMAKE_CURRENT_BINARY_DIR "$info")" && cmake -E cmake_autogen "$info" Release >/dev/null)
done
# One line per file of ours: its compile command, syntax only, that names
# the file when it fails.
jq -r --argjson prefixes "$prefixes" '.[]
  | select(.file as $f | any($prefixes[]; . as $p | $f | startswith($p)))
  | "cd \(.directory | @sh) && \(.command | sub(" -o [^ ]+ "; " -o /dev/null ")) -fsyntax-only"
    + " || { echo \"on its own: \(.file) fails\" >&2; exit 1; }"' \
  "$alone/compile_commands.json" >"$alone/alone-commands.txt"
echo "Compiling $(wc -l <"$alone/alone-commands.txt") files each on its own"
xargs -d '\n' -n 1 -P "$jobs" sh -c <"$alone/alone-commands.txt"
part_end "each file on its own"

if [ $# -eq 0 ]; then
  "$root/tools/build.sh" build-one-batch -DKOLVIK_UNITY_BATCH=1000
  part_end "every file of a target in one batch"
fi
