#!/usr/bin/env bash
# Installs the Debian packages the build needs; packages already present are
# skipped. clang-19 and its sanitizer and libFuzzer runtimes build the fuzz
# targets and the sanitizer build of the tests; lld-19 links that build; Xvfb,
# openbox and xdotool run the placement and close tests on a display with a
# window manager, where the close tests send its close through libxcb; jq
# reads the compile commands for tools/check-includes.sh; llvm's
# llvm-symbolizer names the functions, files and lines in the thread
# checker's reports (tools/tsan.sh).
set -euo pipefail

packages=(cmake g++ make pkg-config libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev fonts-dejavu-core fonts-liberation libsodium-dev libzip-dev xvfb xauth
  clang-19 libclang-rt-19-dev lld-19 llvm openbox xdotool libxcb1-dev jq)

missing=()
for p in "${packages[@]}"; do
  if [ "$(dpkg-query -W -f='${db:Status-Abbrev}' "$p" 2>/dev/null)" != "ii " ]; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -q
"${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
