#!/usr/bin/env bash
# Installs what is missing, builds, and starts the student program; with
# --teacher, the teacher program. Other arguments go to the program.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
program=Kolvik
if [ "${1:-}" = "--teacher" ]; then
  program=Kolvik_opetaja
  shift
fi
"$root/tools/install-deps.sh"
"$root/tools/build.sh" build
if [ -x "$root/build/src/apps/$program" ]; then
  exec "$root/build/src/apps/$program" "$@"
fi
echo "Built the libraries. The program $program is not part of this version yet."
