#pragma once

#include <functional>
#include <cstdint>
#include <optional>
#include <string>

#include "model/CommonTypes.h"
#include "rules/RuleExceptions.h"

namespace kolvik {

// The refusal of a typed result as the learner is told it: the rule's own,
// or the difference named where the result differs from one the rule's
// check takes in nothing but that difference. The rule's check has refused
// it, a value of its own, and the refusal stays an error. Named here:
// - a sign typed twice, in a sign box (constraint code 3 or 10) holding
//   "+" or "-" and again before the term in the box right after it (`-`
//   and `-3` for `-` and `3`): its own code (SignTwiceError,
//   texts/RuleErrorTexts.h) at the term's box;
// - a mixed number's whole part typed in brackets (`(3){6/13}`, a product):
//   the rule's code, the text saying how a mixed number is written;
// - a box of the rule's value with the other sign (`-2x-2` for `(2x+2)`),
//   where the check takes the result as typed with that box's sign changed
//   and nothing else (a sign box's "+" and "-" exchanged, another box's
//   content negated as `-(...)`): the rule's code at that box, the text
//   saying that the sign is wrong;
// - what the session tells of the values the boxes hold (Tell: the step's
//   source typed back, a value computed further than the rule writes it),
//   the rule's code, where the rule names no difference of its own.
class TToldRefusal {
public:
    // takes(text): whether the rule's check of the input stage takes the
    // step's text so, its other boxes read by their values (a writing of the
    // learner's in another box is no other difference). Asked only where a
    // sign box and the box after it both hold a sign, or a whole part stands
    // in brackets; a warning is told as it is.
    // takesAsTyped(text): whether the check takes the text as typed, no box
    // read otherwise.
    TToldRefusal(const ERuleException& refusal, const std::string& stepText, const TConstraintCodes& codes,
                 const std::function<bool(const std::string&)>& takes,
                 const std::function<bool(const std::string&)>& takesAsTyped = {});

    const ERuleException& Refusal() const
    {
        if (named_)
            return *named_;
        return refusal_;
    }
    // Tells `text` of the refusal, its code kept, where nothing is named
    // yet and the refusal's code is the rule's table's (or the source typed
    // back's, SourceTypedBackError, which names nothing: the check took the
    // result).
    void Tell(const std::string& text);
    // The text the learner is told: the one told of it, else its code's.
    std::string Text(int32_t ruleCode) const;

private:
    const ERuleException& refusal_;
    std::optional<ERuleInputException> named_;
    std::string text_;
};

}  // namespace kolvik
