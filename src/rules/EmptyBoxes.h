#pragma once

#include <string>

#include "model/CommonTypes.h"

namespace kolvik {

// Drops the empty input boxes "??" from a linear text together with their
// constraint codes (codes may be null), and the empty templates "^{}", "{}",
// "{/}". Returns the new text; newCodes (when given) receives the codes that
// remain.
std::string RemoveEmptyBoxes(const std::string& text, const TConstraintCodes* codes, TConstraintCodes* newCodes);

}  // namespace kolvik
