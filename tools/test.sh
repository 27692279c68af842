#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test:
# 1. the normal build (gcc) and all its tests; the window-placement and the
#    close tests once more under Xvfb with a window manager;
# 2. the sanitizer build with clang (tools/build-asan.sh): the core library
#    and its tests again under AddressSanitizer and UndefinedBehaviorSanitizer,
#    and the fuzz targets over the same compile of the core; the window
#    libraries, the programs, their tests and the benchmarks are compiled there
#    as well (not run), so that a warning of either compiler in any file of
#    ours stops the run;
# 3. the README's fuzz command, which lists the fuzz targets (built in 2.);
# 4. the core's tests under the sanitizers and the fuzz targets' quick check
#    (each target briefly on its seeds), side by side in one run;
# 5. the thread check's brief run (tools/tsan.sh --brief): the session's
#    tests and the window tests of the works under ThreadSanitizer, begun
#    beside 4.
# Each stage prints its time when it ends. The sanitizer tests leave a
# processor idle as their longest cases end alone: the thread check's build
# and run begin beside them and fill those gaps, at a lower priority, so
# that the tests keep the processors when they need them; its output
# follows when it ends.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc 2>/dev/null || echo 2)
# A stage begun beside another ends with the script, whichever way it ends.
trap 'kill $(jobs -p) 2>/dev/null || true' EXIT
"$root/tools/install-deps.sh"

# Prints the stage's wall-clock time and the processor time used so far
# (user and system; the second line of `times` is that of the commands run).
stage_start=$SECONDS
stage_end() {
  echo "== $1: $((SECONDS - stage_start)) s; processor time so far:"
  times
  stage_start=$SECONDS
}

"$root/tools/build.sh" build
stage_end "gcc build"
ctest --test-dir "$root/build" --output-on-failure -j "$jobs"
stage_end "gcc build's tests"

# The placement tests and the closes during a work once more on a display
# with a window manager, which frames the windows, takes the frame away on
# hiding and lets a person move them; there the close tests send the window
# manager's own close (through the X server), which the toolkit drops for a
# window under a modal one (the main windows hear it themselves); and the
# student's Tab stops, where the window manager decides which window is
# active and so whether a focus is drawn.
xvfb-run -a -s "-screen 0 1366x768x24" bash -c 'openbox & wm=$!; sleep 1
  export QT_QPA_PLATFORM=xcb KOLVIK_EXPECT_WINDOW_MANAGER=1; status=0
  "$0/PlacementQtTest" || status=1
  "$0/StudentMainWindowQtTest" ACloseDuringAnOpeningWaitsForIt SolvingToTheEndIsAWorkTheWindowRepaintsThrough \
    AProgressWindowClosedAsItsWorkEndsClosesTheProgram ACloseAsTheNamedFileOpensEndsTheProgram \
    ACloseUnderARulesWindowClosesItThenAsks || status=1
  "$0/TeacherMainQtTest" aCloseDuringTheCheckWaitsForIt aCloseDuringAnOpeningOrTheExamplesWaitsForIt \
    aCloseOfTheProgressWindowAsItGoesClosesTheProgram || status=1
  "$0/StudentWorkQtTest" EveryTabStopIsAControlInSight || status=1
  kill $wm; exit $status' "$root/build/tests"
stage_end "placement and close tests under a window manager"

# The include check, briefly: the files of one folder each compiled on its
# own (the whole check is too long for this command; see README).
"$root/tools/check-includes.sh" src/files
stage_end "include check of src/files"

"$root/tools/build-asan.sh"
stage_end "sanitizer build"

# The thread check, briefly: the session's tests and the cases of the works
# of both programs under ThreadSanitizer (the whole check, ./tools/tsan.sh,
# is too long for this command; see README).
tsan_log=$root/build/tsan-brief.log
nice -n 10 "$root/tools/tsan.sh" --brief >"$tsan_log" 2>&1 &
tsan=$!
"$root/tools/fuzz.sh"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir "$root/build-asan" --output-on-failure -j "$jobs"
stage_end "sanitizer tests and fuzz quick check (the thread check's brief run begun beside them)"

tsan_status=0
wait "$tsan" || tsan_status=$?
cat "$tsan_log"
if [ "$tsan_status" -ne 0 ]; then
  echo "The thread check's brief run failed." >&2
  exit 1
fi
stage_end "thread check, brief"
