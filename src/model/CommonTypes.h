#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kolvik {

// A marked part of an expression: 0-based character positions into the
// expression's text without input-box marks, end exclusive.
struct TSelection {
    int32_t Start = 0;
    int32_t End = 0;
    friend bool operator==(const TSelection&, const TSelection&) = default;
};
using TSelections = std::vector<TSelection>;

// One code per input box, in text order: what may be typed into the box.
using TConstraintCodes = std::vector<uint8_t>;

using TIntegers = std::vector<int32_t>;  // lists of rule codes
using TStrings = std::vector<std::string>;
using TTStrings = std::vector<std::string>;  // a task's parameters

}  // namespace kolvik
