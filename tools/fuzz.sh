#!/usr/bin/env bash
# Builds the fuzz targets with clang (AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs one of them or all of them:
#   tools/fuzz.sh                       list the targets
#   tools/fuzz.sh NAME [SECONDS]        run NAME for SECONDS (default 300)
#   tools/fuzz.sh all [SECONDS]         run every target for SECONDS each
# Options before the name:
#   --jobs N     with "all": how many targets run side by side (default: the number of cores)
#   --runs N     stop a target after N inputs even if its time is not up
#   --build-jobs N  compile with N processes (default: the number of cores)
# A target's corpus grows in fuzz-corpus/NAME; the seeds in fuzz/corpus/NAME
# are read as well and never changed. A finding is written as
# fuzz-corpus/NAME-crash-* (or -timeout-, -oom-, -leak-) and ends that target;
# an input slower than 10 s is kept as fuzz-corpus/NAME-slow-unit-* and the
# run goes on (see run_one for the limit of a finding).
# Each run's output goes to fuzz-corpus/NAME.log; the summary gives per
# target its inputs run, seconds, coverage (cov, ft) and findings.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cores=$(nproc 2>/dev/null || echo 2)
jobs=$cores
build_jobs=$cores
runs=-1
while [ $# -gt 0 ]; do
  case $1 in
    --jobs) jobs=$2; shift 2 ;;
    --runs) runs=$2; shift 2 ;;
    --build-jobs) build_jobs=$2; shift 2 ;;
    *) break ;;
  esac
done

KOLVIK_BUILD_JOBS=$build_jobs "$root/tools/build-asan.sh" --target kolvik_fuzz_targets

targets=()
for f in "$root"/fuzz/*.cpp; do targets+=("$(basename "$f" .cpp)"); done
if [ $# -eq 0 ]; then
  printf '%s\n' "${targets[@]}"
  exit 0
fi
name=$1; seconds=${2:-300}
if [ "$name" != all ] && [ ! -x "$root/build-asan/fuzz/$name" ]; then
  echo "no fuzz target $name; the targets: ${targets[*]}" >&2
  exit 2
fi
export ASAN_SYMBOLIZER_PATH=${ASAN_SYMBOLIZER_PATH:-$(ls /usr/lib/llvm-*/bin/llvm-symbolizer 2>/dev/null | tail -n1)}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

# Runs one target; its output goes to its log. An input that runs longer
# than 30 seconds (wall clock) is a finding: the rule searches run 30 to 40
# times slower under the sanitizers than in a release build, and a loaded
# machine stretches that again, so a shorter limit reports work that takes a
# tenth of a second in the program.
run_one() {
  local target=$1 corpus="$root/fuzz-corpus/$1" seeds=()
  mkdir -p "$corpus"
  [ -d "$root/fuzz/corpus/$target" ] && seeds=("$root/fuzz/corpus/$target")
  "$root/build-asan/fuzz/$target" -max_total_time="$seconds" -runs="$runs" -timeout=30 -rss_limit_mb=2048 \
    -max_len=512 -print_final_stats=1 -artifact_prefix="$root/fuzz-corpus/$target-" \
    "$corpus" "${seeds[@]}" >"$root/fuzz-corpus/$target.log" 2>&1
}

# One line per target from the end of its log.
summary() {
  local target=$1 log="$root/fuzz-corpus/$1.log" findings
  local done_line runs_line time_line
  done_line=$(grep -E '^#[0-9]+[[:space:]]+(DONE|pulse|NEW|REDUCE|INITED)' "$log" | tail -n1 || true)
  runs_line=$(grep -E '^stat::number_of_executed_units' "$log" | awk '{print $2}' || true)
  [ -n "$runs_line" ] || runs_line=$(echo "$done_line" | sed -E 's/^#([0-9]+).*/\1/')
  time_line=$(grep -E 'Done [0-9]+ runs in [0-9]+ second' "$log" | sed -E 's/.*in ([0-9]+) second.*/\1/' || true)
  findings=$(ls "$root/fuzz-corpus/$target"-{crash,timeout,oom,leak}-* 2>/dev/null | wc -l || true)
  printf '%-18s runs %-10s seconds %-6s %s  findings %s\n' "$target" "${runs_line:-?}" "${time_line:-?}" \
    "$(echo "$done_line" | grep -oE 'cov: [0-9]+ ft: [0-9]+' || echo 'cov: ? ft: ?')" "$findings"
}

if [ "$name" = all ]; then
  running=0
  for target in "${targets[@]}"; do
    run_one "$target" &
    running=$((running + 1))
    if [ "$running" -ge "$jobs" ]; then
      wait -n || true
      running=$((running - 1))
    fi
  done
  wait || true
  for target in "${targets[@]}"; do summary "$target"; done
else
  status=0
  run_one "$name" || status=$?
  summary "$name"
  exit $status
fi
