#pragma once

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "files/TempFolder.h"

namespace kolvik::testing_files {

// The lines, each ended by CR LF.
inline std::string Lines(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}

// A fixture file of tests/data/files.
inline std::string Fixture(const std::string& name)
{
    return std::string(KOLVIK_TEST_DATA) + "/files/" + name;
}

// Runs `work` in a child process that is killed when it has not ended after
// `seconds`; the child's exit code (work's result, 0 for success), or -1
// when it was killed or did not run. Lets a test look at what a killed or
// blocked save leaves behind without taking the test program with it.
inline int RunInChild(const std::function<int()>& work, unsigned seconds = 10)
{
    const pid_t child = ::fork();
    if (child < 0)
        return -1;
    if (child == 0) {
        ::alarm(seconds);
        int code = 1;
        try {
            code = work();
        } catch (...) {
            code = 2;
        }
        ::_exit(code);
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0) {
        if (errno != EINTR)
            return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

using test::ReadFile;
using test::TempFolder;
using test::WriteFile;

}  // namespace kolvik::testing_files
