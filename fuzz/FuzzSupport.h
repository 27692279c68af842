#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "model/WorkBound.h"

namespace kolvik::fuzz {

// The work bound of a task in the task targets, a hundredth of the solver's
// base; the bounds the task check and the solver open defer to it. A task
// that spends it ends in about a second of processor time under the
// sanitizers, where a unit of the rule searches costs some forty times what
// it costs in a release build (every node, string and vector goes through
// the sanitizer's allocator), so that inputs near one that spends it stay
// far from a fuzzing run's limit of 30 s on a loaded machine. The check and
// solution of a generated task take at most about 130,000 units, so that
// such a task is checked and solved three times over well within it.
inline constexpr uint64_t TaskWorkUnits = TWorkBound::BaseUnits / 100;

// A broken expectation of a target: abort, which the fuzzer reports.
inline void Check(bool condition)
{
    if (!condition)
        std::abort();
}

// A file of this process in its own temporary folder (the fuzzer's jobs run
// side by side), e.g. ProcessFile("settings", "kolvik.ini").
inline std::filesystem::path ProcessFile(const std::string& folder, const std::string& name)
{
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("kolvik-fuzz-" + folder + "-" + std::to_string(::getpid()));
    std::filesystem::create_directories(path);
    return path / name;
}

}  // namespace kolvik::fuzz
