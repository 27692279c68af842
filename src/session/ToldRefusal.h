#pragma once

#include <functional>
#include <optional>
#include <string>

#include "model/CommonTypes.h"
#include "rules/RuleExceptions.h"

namespace kolvik {

// The refusal of a typed result as the learner is told it: the rule's own,
// or the difference named where the result differs from one the rule's
// check takes in nothing but that difference. So far one such difference
// is named here, a session's matter of two boxes: a sign typed twice, in a
// sign box (constraint code 3 or 10) holding "+" or "-" and again before
// the term in the box right after it (`-` and `-3` for `-` and `3`). The
// rule's check has refused it, a value of its own, and the refusal stays
// an error; its text says that the sign was typed twice
// (SignTwiceError, texts/RuleErrorTexts.h) at the term's box.
class TToldRefusal {
public:
    // takes(text): whether the rule's check of the input stage takes the
    // step's text so. Asked only where a sign box and the box after it both
    // hold a sign; a warning is told as it is.
    TToldRefusal(const ERuleException& refusal, const std::string& stepText, const TConstraintCodes& codes,
                 const std::function<bool(const std::string&)>& takes);

    const ERuleException& Refusal() const
    {
        if (named_)
            return *named_;
        return refusal_;
    }

private:
    const ERuleException& refusal_;
    std::optional<ERuleInputException> named_;
};

}  // namespace kolvik
