#!/usr/bin/env bash
# Installs what is missing, builds, and starts the student program.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/install-deps.sh"
"$root/tools/build.sh" build
if [ -x "$root/build/src/apps/Kolvik" ]; then
  exec "$root/build/src/apps/Kolvik" "$@"
fi
echo "Built the core library. The student program is not part of this version yet."
