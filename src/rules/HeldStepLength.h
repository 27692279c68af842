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

}  // namespace kolvik
