#!/usr/bin/env bash
# Installs what is missing, builds the thread-checking build in build-tsan/
# with clang (KOLVIK_TSAN: everything of ours under ThreadSanitizer) and runs
# its tests: the core's tests, each program in four parts, and the window
# tests of the works on the opening thread (the student's opening and solving
# to the end, the teacher's opening, check, answer, steps page and generated
# examples; see tests/CMakeLists.txt), on the offscreen platform. A test fails
# when ThreadSanitizer reports anything but what tools/tsan-suppressions.txt
# names.
#
#   tools/tsan.sh [--brief] [ctest arguments...]
#
# --brief builds and runs only the brief run that tools/test.sh makes: the
# session's tests and, of each program, the cases of its works (label
# tsan_brief in tests/CMakeLists.txt). Further arguments go to ctest, e.g.
# -R TeacherMainQtTest; KOLVIK_BUILD_JOBS sets the compile processes and the
# tests run side by side.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=${KOLVIK_BUILD_JOBS:-$(nproc 2>/dev/null || echo 2)}
label=tsan_full
targets=(kolvik_tests_texts kolvik_tests_model kolvik_tests_rules kolvik_tests_problems kolvik_tests_generators
  kolvik_tests_files kolvik_tests_session
  StudentMainWindowQtTest LearnerWalkQtTest TeacherMainQtTest TeacherPagesQtTest)
if [ "${1:-}" = --brief ]; then
  shift
  label=tsan_brief
  targets=(kolvik_tests_session StudentMainWindowQtTest TeacherMainQtTest)
  # The session's cases that solve tasks of tens of thousands of characters
  # on the test's own thread start no thread: the sanitizer has nothing to
  # see in them, and they take three quarters of the session's time under
  # it. The whole run keeps them; the normal and the address-checking runs
  # of the test command run them too.
  long_single_thread_cases=(SolveToEnd.AStepTooLongForTheModeStopsTheSolvingAndSaysSo
    SolveToEnd.ALongTaskOfManyPassesEndsWithItsAnswerInEveryMode
    RightStepThenSolveToEnd.AResultTooLongToBeReadAgainIsRefused
    SolutionPreview.EndsALongTaskOfManyPassesWithItsAnswer
    SolveToEndBarSteps.FollowsStepsSplitIntoParts
    SolveToEndBarSteps.TheTeachersStepsPageOfStepsSplitIntoParts)
  GTEST_FILTER="-$(IFS=:; echo "${long_single_thread_cases[*]}")"
  export GTEST_FILTER
fi
"$root/tools/install-deps.sh"

"$root/tools/configure-clang.sh" build-tsan -DKOLVIK_TSAN=ON -DKOLVIK_GUI=ON -DKOLVIK_BENCH=OFF
cmake --build "$root/build-tsan" -j "$jobs" --target "${targets[@]}"
ctest --test-dir "$root/build-tsan" --output-on-failure -j "$jobs" -L "$label" "$@"
