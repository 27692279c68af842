#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace kolvik {

// An entry of a language table; empty for a negative index or one past its end.
inline std::string TableText(const std::vector<std::string>& table, int64_t index)
{
    return index >= 0 && static_cast<std::size_t>(index) < table.size() ? table[static_cast<std::size_t>(index)]
                                                                          : std::string();
}

// A window caption, followed by ": " and the solver's name when there is one.
inline std::string CaptionWithSolver(const std::string& caption, const std::string& solverName)
{
    return solverName.empty() ? caption : caption + ": " + solverName;
}

}  // namespace kolvik
