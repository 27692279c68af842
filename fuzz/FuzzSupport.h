#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace kolvik::fuzz {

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
