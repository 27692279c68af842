#pragma once

#include <string>
#include <vector>

#include "files/FilesTestSupport.h"
#include "files/SolutionFile.h"
#include "files/WholeFileText.h"

namespace kolvik::testing_files {

// The fixture of a whole solution file, in the built-in code page 1257 as
// the program writes it: three tasks (solved, unsolved with steps of rules 6,
// 53, 33 and 36, a generated one never started), an error record of every
// kind and a help record of every kind.
inline std::string FullSolutionPath()
{
    return Fixture("solution-full.lah");
}

// The fixture as the program reads it.
inline TSolutionFile FullSolutionFile()
{
    return ReadSolutionFile(FullSolutionPath());
}

// The fixture's text as the solution-file reader gets it from the file
// (decoded, line ends as read), for tests that change single lines of it.
inline std::string FullSolution()
{
    return ReadStringFromLahFile(FullSolutionPath());
}

// The text's lines without their CR LF.
inline std::vector<std::string> SplitLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t from = 0;
    for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", from)) {
        lines.push_back(text.substr(from, at - from));
        from = at + 2;
    }
    return lines;
}

// The text with its 0-based line `index` replaced.
inline std::string WithLine(const std::string& text, std::size_t index, const std::string& replacement)
{
    std::vector<std::string> lines = SplitLines(text);
    lines.at(index) = replacement;
    return Lines(lines);
}

}  // namespace kolvik::testing_files
