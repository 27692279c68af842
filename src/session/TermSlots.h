#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/CommonTypes.h"

namespace kolvik {

// A sum's template in input mode "Struktuurne" writes each term of the
// result in a slot of two boxes: the term's sign box and its term box right
// after it. The learner who types the result in one go where the template
// has too few slots leaves the rest of the line in the last term box:
// the terms found there are laid out again into slots of their own.

// One term of a box's content with the sign typed before it ("" for none).
struct TBoxTerm {
    std::string Sign;
    std::string Body;
};

// The terms of a box's content: split at each "+" or "-" outside brackets
// and braces that follows a value (not one that begins the content or
// follows an operation's sign, "*" or ":"). One term, the content whole,
// where a split would leave a term without its body.
std::vector<TBoxTerm> TermsOfBox(const std::string& content);

// The boxes' contents with each term box (of a slot: a term's sign box and
// the term box right after it, nothing between them) that holds more than
// one term laid out into slots: its first term stays (its sign goes into
// the empty sign box before it), each further one takes a new slot right
// after it, its sign in the slot's sign box. `codes` the boxes' constraint
// codes, `outside` the template's text before each box (TBoxedText).
struct TLaidTerms {
    std::vector<std::string> Contents;
    TConstraintCodes Codes;           // the codes of the boxes laid out
    int32_t AddedSlots = 0;           // the slots added
    std::vector<std::size_t> Boxes;   // the term boxes that held more than one term
};
TLaidTerms LayTermsIntoSlots(const std::vector<std::string>& contents, const TConstraintCodes& codes,
                             const std::vector<std::string>& outside);

}  // namespace kolvik
