#pragma once

#include <cstddef>
#include <string_view>

#include "model/Avaldis.h"

namespace kolvik {

// The length of a step as the session holds it while the learner types: its
// text with the boxes' marks, each box holding what is typed in it. The
// session measures the text it holds; the task's check measures every input
// mode's stage as the rule builds it, each box holding its right contents
// (the text the input help gives the session, and the longest right result
// typed), so that it takes a task exactly when the session can hold every
// step of its solution in every mode.
std::size_t HeldStepLength(std::string_view heldText);
std::size_t HeldStepLength(const TAvaldis& stage);

// Whether the session can hold a step of that length: a longer text could
// not be read again, and no step goes on from it.
bool HeldStepFits(std::size_t length);

// A step's length as the session holds it in any input mode is at most its
// result's length and HeldPerChangedCharacter characters for each
// character of the part of its result that differs from the text it is
// made from (`changedLength`, ChangedLength; or the whole result's length),
// and a few more for a part taken away: the boxes and their marks stand in
// what the step writes anew. Over every step of the generated tasks of
// every type and level, and of those tasks joined to longer ones, the most
// was 5.3 (rule 6's common denominators of type 26); a test keeps it so
// for the generated tasks in every input mode.
inline constexpr std::size_t HeldPerChangedCharacter = 8;
inline constexpr std::size_t HeldChangedRoom = 4;
std::size_t HeldLengthBound(std::size_t resultLength, std::size_t changedLength);

// The length of the part of `result` that differs from `source`: between
// their common beginning and their common end.
std::size_t ChangedLength(std::string_view source, std::string_view result);

}  // namespace kolvik
