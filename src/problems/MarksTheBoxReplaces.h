#pragma once

#include <string>

#include "model/CommonTypes.h"

namespace kolvik {

// A marking is painted as the box of the rule's result replaces it. A
// marking of a term or factor may leave out the sign before it ("-" of
// -2(1+8a), "+" of +(a+b)(a-b), ":" of :{2/1}) and the marking still takes
// it, and so may the rule's result: its one box then stands in place of the
// marked parts with that sign. Where `pattern` (the rule's result with its
// box empty, "??") is `text` with one box in place of a stretch that is the
// marked parts and a run of signs (+, -, *, :) before the first of them, the
// first part begins at that run, so that the painting shows what the learner
// types over; otherwise (a sign box of its own beside the value's, several
// boxes, text the rule writes outside its box) the marks are returned as
// they are. `marks`: merged, in order, in positions of `text` (no box marks
// in either text).
TSelections MarksTheBoxReplaces(const std::string& text, const std::string& pattern, TSelections marks);

}  // namespace kolvik
