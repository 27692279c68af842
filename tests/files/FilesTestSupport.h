#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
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

using test::ReadFile;
using test::TempFolder;
using test::WriteFile;

}  // namespace kolvik::testing_files
